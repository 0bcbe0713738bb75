#pragma once
// Base of every save record. A record's data key names its file (player_data.json); the record
// writes its fields in declaration order and then its key as "GetDataKey", which loading skips.

#include "engine/content/FieldVisitor.h"

#include <string>
#include <string_view>

namespace TRUV {

class BaseModel {
public:
    virtual ~BaseModel() = default;

    // The key that names the record's file; per-instance records append their ID.
    virtual std::string GetDataKey() const { return {}; }
    // The record's "$type" in its file ("TRUV.Player, GameAssembly").
    virtual std::string_view TypeTag() const = 0;
    virtual void VisitFields(engine::FieldVisitor& v) = 0;

    // Saves under GetDataKey, or under a key the owner composes. Throws when the write fails.
    void SaveData();
    void SaveData(const std::string& key);

protected:
    // Every record ends its field list with this: written, never read back.
    void VisitDataKey(engine::FieldVisitor& v) const;
};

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
