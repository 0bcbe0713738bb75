#pragma once
// The save-file form of a record: one compact JSON object whose first member "$type" names the
// record's class, then its fields in declaration order; nested records carry their own "$type",
// and lists are {"$type": <list tag>, "$values": [...]}. Floats are written as the shortest text
// that reads back to the same value (FormatFloat). The reader is lenient where files of another
// shape are expected (missing members keep their initial values, unknown members are skipped) and
// strict where the text cannot be trusted (malformed JSON, a "$type" that does not fit, a value of
// the wrong kind): those throw TypedJsonError.

#include "engine/content/FieldVisitor.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class TypedJsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// JSON whose numbers are single-precision floats, so a float member reads back exactly as written.
using TypedJsonValue =
    nlohmann::basic_json<std::map, std::vector, std::string, bool, std::int64_t, std::uint64_t, float>;

// Shortest round-trip text in the invariant form, with ".0" added when the text has neither a
// point nor an exponent. Up to 7 significant digits the fixed form is used while the decimal
// exponent is in [-4, 7), with 8 or 9 digits while it is in [-4, 9); otherwise the exponent form
// "d.dddE+XX" (at least two exponent digits). 0 -> "0.0", 100000 -> "100000.0", 1e7 -> "1E+07".
std::string FormatFloat(float value);
// The same rule for doubles, with thresholds 15 and 17.
std::string FormatDouble(double value);
// The tag of a list of elements tagged `elementTag`.
std::string ListTypeTag(std::string_view elementTag);

class TypedJsonWriter final : public FieldVisitor {
public:
    // Opens the root object with its "$type".
    explicit TypedJsonWriter(std::string_view rootTag);
    // Closes the root and returns the whole text.
    std::string Finish();

    bool IsReading() const override { return false; }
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
        bool first = true;
        bool list = false;
    };
    std::string m_out;
    std::vector<Frame> m_frames;
};

class TypedJsonReader final : public FieldVisitor {
public:
    // Checks the root's "$type" against `rootTag` (when the root has one).
    TypedJsonReader(const TypedJsonValue& root, std::string_view rootTag);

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

    std::vector<Frame> m_frames;
    std::string m_path;
};

// Parses save-file text. Returns false (leaving `out` alone) for empty text, blanks only or the
// literal null; throws TypedJsonError for anything that is not JSON.
bool ParseTypedJson(std::string_view text, TypedJsonValue& out);

// The save-file text of a record (a class with VisitFields and TYPE_TAG).
template <class T>
std::string ToTypedJson(T& record) {
    TypedJsonWriter writer(T::TYPE_TAG);
    record.VisitFields(writer);
    return writer.Finish();
}

// Fills `record` from save-file text. False when the text holds no record (empty, blank, null);
// TypedJsonError when it is malformed or names another class.
template <class T>
bool FromTypedJson(std::string_view text, T& record) {
    TypedJsonValue root;
    if (!ParseTypedJson(text, root)) return false;
    TypedJsonReader reader(root, T::TYPE_TAG);
    record.VisitFields(reader);
    return true;
}

}  // namespace engine
