/*
 * Declares a field visitor that appends each visited field to a JSON text in call order. The
 * constructor opens the root, the visiting calls fill it, and Finish closes it and moves the text
 * out, so one writer serves one record.
 */
#pragma once
// Writes a record's fields as save-file text (see TypedJson.h for the form).

#include "engine/scene/FieldVisitor.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class TypedJsonWriter final : public FieldVisitor {
public:
    // Opens the root object with its "$type".
    explicit TypedJsonWriter(std::string_view rootTag);
    // Closes the root and returns the whole text.
    std::string Finish();

    bool IsReading() const override { return false; }
    // The non-const references come from the interface shared with the reader; the writer changes
    // none of these values.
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
    void Key(std::string_view name);
    void Floats(std::string_view name, const float* values, int count);

    struct Frame {
        // True until something is written at this level, so that no comma comes before it.
        bool first = true;
        bool list = false;
    };
    std::string m_out;
    // The innermost open object or list is last; the root stays at the bottom until Finish.
    std::vector<Frame> m_frames;
};

}  // namespace engine
