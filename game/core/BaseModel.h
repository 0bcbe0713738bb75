#pragma once
// Base of every save record. A record's data key names its file (player_data.json); the record
// writes its fields in declaration order and then its key as "GetDataKey", which loading skips.

#include "engine/scene/FieldVisitor.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace TRUV {

// The fields a load found damaged: named by the reader (a number no field may hold, already back
// at its fresh value) and by the record's own check of values the game never produces.
struct LoadDamage {
    std::vector<std::string> fields;

    bool Has(std::string_view field) const;
    // Names the field, once.
    void Add(std::string_view field);
    // Sets `value` to `fresh` when it is below `lowest`, naming the field.
    void ResetBelow(int& value, int lowest, int fresh, std::string_view field);
    bool Empty() const { return fields.empty(); }
};

class BaseModel {
public:
    virtual ~BaseModel() = default;

    // The key that names the record's file; per-instance records append their ID.
    virtual std::string GetDataKey() const { return {}; }
    // The record's "$type" in its file ("TRUV.Player, GameAssembly").
    virtual std::string_view TypeTag() const = 0;
    virtual void VisitFields(engine::FieldVisitor& v) = 0;
    // Mends the values a loaded record holds that the game never produces (a negative level, a
    // level above its maximum), naming each in `damage`, so that the record can be saved back.
    virtual void MendValues(LoadDamage& damage) { (void)damage; }

    // Saves under GetDataKey, or under a key the owner composes. Throws when the write fails.
    void SaveData();
    void SaveData(const std::string& key);

protected:
    // Every record ends its field list with this: written, never read back.
    void VisitDataKey(engine::FieldVisitor& v) const;
};

}  // namespace TRUV

namespace TRUV {

// One member of a record's field list. A list of shared records (the villagers, shared with the
// live villagers) is filled with fresh objects on reading.
template <class T>
void VisitRecordField(engine::FieldVisitor& v, std::string_view name, T& value) {
    v.Field(name, value);
}

template <class T>
void VisitRecordField(engine::FieldVisitor& v, std::string_view name, std::vector<std::shared_ptr<T>>& list) {
    size_t count = list.size();
    if (!v.BeginList(name, T::TYPE_TAG, count)) return;
    if (v.IsReading()) {
        list.clear();
        for (size_t i = 0; i < count; ++i) list.push_back(std::make_shared<T>());
    }
    for (auto& element : list) {
        if (!element) element = std::make_shared<T>();
        v.Field({}, *element);
    }
    v.EndList();
}

}  // namespace TRUV

// Declares a record class's file tag.
#define TRUV_RECORD(Tag)                              \
public:                                               \
    static constexpr std::string_view TYPE_TAG = Tag; \
    std::string_view TypeTag() const override {       \
        return TYPE_TAG;                              \
    }                                                 \
                                                      \
private:

// Declares a record's members and its field visitor from one list, so that the members are
// declared once and the save order is their declaration order. The list is a macro taking FIELD
// and naming each member as FIELD(type, name, initial value); see BuildingModels.h.
#define TRUV_RECORD_MEMBER(Type, Name, Initial) Type Name = Initial;
#define TRUV_RECORD_VISIT(Type, Name, Initial) ::TRUV::VisitRecordField(v, #Name, Name);
#define TRUV_RECORD_FIELDS(LIST)                         \
    LIST(TRUV_RECORD_MEMBER)                             \
    void VisitFields(engine::FieldVisitor& v) override { \
        LIST(TRUV_RECORD_VISIT)                          \
        VisitDataKey(v);                                 \
    }
