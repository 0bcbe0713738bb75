#pragma once
// Reads a record's fields from parsed save-file text (see TypedJson.h for the form and for what
// the reader forgives and what it refuses).

#include "engine/json/TypedJsonParse.h"
#include "engine/json/TypedJsonValue.h"
#include "engine/scene/FieldVisitor.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class TypedJsonReader final : public FieldVisitor {
public:
    // Checks the root's "$type" against `rootTag` (when the root has one).
    TypedJsonReader(const TypedJsonValue& root, std::string_view rootTag);

    // The fields whose stored number was damaged (not finite, or out of the field's range):
    // each kept its value from before the read, and the rest of the record was read as usual.
    const std::vector<std::string>& Damaged() const { return m_damaged; }

    bool IsReading() const override { return true; }
    void Value(std::string_view name, bool& v) override;
    void Value(std::string_view name, int32_t& v) override;
    void Value(std::string_view name, int64_t& v) override;
    void Value(std::string_view name, float& v) override;
    void Value(std::string_view name, double& v) override;
    void Value(std::string_view name, std::string& v) override;
    void Value(std::string_view name, Vec2& v) override;
    void Value(std::string_view name, Vec3& v) override;
    void Value(std::string_view name, Vec4& v) override;
    void Value(std::string_view name, Quat& v) override;
    void Reference(std::string_view name, ReferenceSlot slot) override;
    void Asset(std::string_view name, AssetSlot slot) override;
    bool BeginObject(std::string_view name, std::string_view typeTag) override;
    void EndObject() override;
    bool BeginList(std::string_view name, std::string_view elementTag, size_t& count) override;
    void EndList() override;

private:
    struct Frame {
        const TypedJsonValue* node;
        bool list = false;
        size_t next = 0;
    };
    // The member (or next list element), or nullptr when absent.
    const TypedJsonValue* Lookup(std::string_view name);
    [[noreturn]] void Wrong(std::string_view name, const char* expected) const;
    void CheckTag(const TypedJsonValue& node, std::string_view expected, std::string_view name) const;
    void Floats(std::string_view name, float* values, int count);
    void Damage(std::string_view name);

    std::vector<Frame> m_frames;
    std::vector<std::string> m_damaged;
    std::string m_path;
};

}  // namespace engine
