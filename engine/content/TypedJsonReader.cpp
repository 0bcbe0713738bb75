/*
 * Walks an already parsed JSON tree in step with a record's field visits, copying each member it
 * finds into the matching field. A stack of frames marks the object or list being read: the
 * constructor pushes the root, BeginObject and BeginList push nested nodes, and their End calls
 * pop them. Field reads go through Lookup on the top frame, so the visits must nest exactly as the
 * frames do. An absent member leaves its field alone, a value of the wrong kind throws, and a
 * number the field cannot hold is noted by Damage while reading goes on.
 */
#include "engine/content/TypedJsonReader.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace engine {

namespace {

// One shared static, because BeginList keeps a pointer to it in a frame after the call returns.
const TypedJsonValue& EmptyArray() {
    static const TypedJsonValue empty = TypedJsonValue::array();
    return empty;
}

}  // namespace

// Frames point into `root` and copy nothing, so the tree must outlive the reader. The root frame
// is never popped by balanced calls, which keeps m_frames.back() valid in Lookup.
TypedJsonReader::TypedJsonReader(const TypedJsonValue& root, std::string_view rootTag) {
    if (!root.is_object()) throw TypedJsonError("the file does not hold an object");
    CheckTag(root, rootTag, "");
    m_frames.push_back(Frame{&root});
}

void TypedJsonReader::CheckTag(const TypedJsonValue& node, std::string_view expected,
                               std::string_view name) const {
    // A tag is checked only when both sides have one: an empty `expected` or a node without
    // "$type" passes.
    if (expected.empty() || !node.is_object()) return;
    auto it = node.find("$type");
    if (it == node.end()) return;
    if (!it->is_string() || it->get_ref<const std::string&>() != expected)
        throw TypedJsonError("\"$type\" " + it->dump() +
                             (name.empty() ? "" : " of \"" + std::string(name) + "\"") + " does not fit " +
                             std::string(expected));
}

// In an object the name selects the member. In a list the name is ignored and each call consumes
// one element, so every element visit must call this exactly once; past the end it returns
// nullptr, as for an absent member.
const TypedJsonValue* TypedJsonReader::Lookup(std::string_view name) {
    Frame& frame = m_frames.back();
    if (frame.list) {
        if (frame.next >= frame.node->size()) return nullptr;
        return &(*frame.node)[frame.next++];
    }
    auto it = frame.node->find(name);
    return it == frame.node->end() ? nullptr : &*it;
}

// Always throws, so callers go on to use the value without a further check of its kind.
void TypedJsonReader::Wrong(std::string_view name, const char* expected) const {
    throw TypedJsonError("member \"" + std::string(name.empty() ? "(list element)" : name) + "\" is not " +
                         expected);
}

void TypedJsonReader::Value(std::string_view name, bool& v) {
    const TypedJsonValue* j = Lookup(name);
    if (!j) return;
    if (!j->is_boolean()) Wrong(name, "true or false");
    v = j->get<bool>();
}

namespace {

// A whole number within [lo, hi]. Non-negative numbers parse as unsigned, so they are compared
// as unsigned: read as signed, 18446744073709551615 would pass as -1.
bool WholeNumber(const TypedJsonValue& j, int64_t lo, int64_t hi, int64_t& out) {
    if (j.is_number_unsigned()) {
        const uint64_t u = j.get<uint64_t>();
        // `lo` needs no test here, since both callers pass a negative one.
        if (u > static_cast<uint64_t>(hi)) return false;
        out = static_cast<int64_t>(u);
        return true;
    }
    const int64_t s = j.get<int64_t>();
    if (s < lo || s > hi) return false;
    out = s;
    return true;
}

// Numbers, and the texts the writer uses for values JSON cannot spell.
bool ReadReal(const TypedJsonValue& j, double& out) {
    if (j.is_number_float()) {
        out = j.get<float>();
        return true;
    }
    if (j.is_number_unsigned()) {
        out = static_cast<double>(j.get<uint64_t>());
        return true;
    }
    if (j.is_number_integer()) {
        out = static_cast<double>(j.get<int64_t>());
        return true;
    }
    if (j.is_string()) {
        const auto& s = j.get_ref<const std::string&>();
        if (s == "NaN")
            out = std::numeric_limits<double>::quiet_NaN();
        else if (s == "Infinity")
            out = std::numeric_limits<double>::infinity();
        else if (s == "-Infinity")
            out = -std::numeric_limits<double>::infinity();
        else
            return false;
        return true;
    }
    return false;
}

// A real where a whole number belongs that is a whole number out of [lo, hi] or not finite: the
// parser keeps whole numbers beyond 64 bits (and beyond float range, see above) as reals.
bool BeyondWholeRange(const TypedJsonValue& j, int64_t lo, int64_t hi) {
    // Separates damage from a wrong kind. For an int32_t field, 3000000000.0 is whole and beyond
    // 2147483647, so it is damage, as is the text "NaN"; 2.5 and 2.0 return false, and the caller
    // then throws.
    double d = 0.0;
    if (j.is_number_integer() || !ReadReal(j, d)) return false;
    if (!std::isfinite(d)) return true;
    // hi + 1 is a power of two, exact as a double where hi itself is not.
    return std::trunc(d) == d && (d < static_cast<double>(lo) || d >= static_cast<double>(hi) + 1.0);
}

// Tested before narrowing to float, because converting a double outside float's range is undefined
// behaviour.
bool FitsFloat(double d) {
    return std::isfinite(d) && std::fabs(d) <= static_cast<double>(std::numeric_limits<float>::max());
}

}  // namespace

void TypedJsonReader::Damage(std::string_view name) {
    m_damaged.emplace_back(name.empty() ? "(list element)" : name);
}

void TypedJsonReader::Value(std::string_view name, int32_t& v) {
    const TypedJsonValue* j = Lookup(name);
    if (!j) return;
    constexpr int64_t LO = std::numeric_limits<int32_t>::min(), HI = std::numeric_limits<int32_t>::max();
    // Anything not stored as an integer ends here, either as damage or as an exception. Integers
    // go on to the range test: 2147483648 is one too many for this field, so it is reported and
    // `v` stays as it was.
    if (!j->is_number_integer())
        return BeyondWholeRange(*j, LO, HI) ? Damage(name) : Wrong(name, "a whole number");
    int64_t wide = 0;
    if (!WholeNumber(*j, LO, HI, wide)) return Damage(name);
    v = static_cast<int32_t>(wide);
}

void TypedJsonReader::Value(std::string_view name, int64_t& v) {
    const TypedJsonValue* j = Lookup(name);
    if (!j) return;
    constexpr int64_t LO = std::numeric_limits<int64_t>::min(), HI = std::numeric_limits<int64_t>::max();
    if (!j->is_number_integer())
        return BeyondWholeRange(*j, LO, HI) ? Damage(name) : Wrong(name, "a whole number");
    int64_t wide = 0;
    if (!WholeNumber(*j, LO, HI, wide)) return Damage(name);
    v = wide;
}

void TypedJsonReader::Value(std::string_view name, float& v) {
    const TypedJsonValue* j = Lookup(name);
    if (!j) return;
    double d = 0.0;
    // Text other than the three special spellings throws here; those three pass ReadReal and are
    // then reported as damage, being not finite.
    if (!ReadReal(*j, d)) Wrong(name, "a number");
    if (!FitsFloat(d)) return Damage(name);
    // Whole numbers are converted once; floats were parsed as floats, so this is exact.
    v = static_cast<float>(d);
}

void TypedJsonReader::Value(std::string_view name, double& v) {
    const TypedJsonValue* j = Lookup(name);
    if (!j) return;
    double d = 0.0;
    if (!ReadReal(*j, d)) Wrong(name, "a number");
    if (!std::isfinite(d)) return Damage(name);
    v = d;
}

void TypedJsonReader::Value(std::string_view name, std::string& v) {
    const TypedJsonValue* j = Lookup(name);
    if (!j) return;
    // Null empties the string, unlike an absent member, which keeps the current text.
    if (j->is_null()) {
        v.clear();
        return;
    }
    if (!j->is_string()) Wrong(name, "a text");
    v = j->get<std::string>();
}

// `values` comes in holding the field's current numbers, so a missing or damaged axis keeps its
// old one. With {"x": 1, "y": "NaN"} for "pos", x becomes 1, "pos.y" is reported and z is
// untouched.
void TypedJsonReader::Floats(std::string_view name, float* values, int count) {
    static constexpr const char* AXES[] = {"x", "y", "z", "w"};
    const TypedJsonValue* j = Lookup(name);
    if (!j) return;
    if (!j->is_object()) Wrong(name, "an object of axes");
    for (int i = 0; i < count; ++i) {
        auto it = j->find(AXES[i]);
        if (it == j->end()) continue;
        double d = 0.0;
        // Callers pass a local array, so a throw here leaves the whole vector unchanged even if
        // earlier axes were read.
        if (!ReadReal(*it, d)) Wrong(name, "an object of numbers");
        if (!FitsFloat(d)) {
            Damage(std::string(name) + "." + AXES[i]);
            continue;
        }
        values[i] = static_cast<float>(d);
    }
}

void TypedJsonReader::Value(std::string_view name, Vec2& v) {
    float f[] = {v.x, v.y};
    Floats(name, f, 2);
    v = Vec2(f[0], f[1]);
}
void TypedJsonReader::Value(std::string_view name, Vec3& v) {
    float f[] = {v.x, v.y, v.z};
    Floats(name, f, 3);
    v = Vec3(f[0], f[1], f[2]);
}
void TypedJsonReader::Value(std::string_view name, Vec4& v) {
    float f[] = {v.x, v.y, v.z, v.w};
    Floats(name, f, 4);
    v = Vec4(f[0], f[1], f[2], f[3]);
}
void TypedJsonReader::Value(std::string_view name, Quat& v) {
    float f[] = {v.x, v.y, v.z, v.w};
    Floats(name, f, 4);
    v.x = f[0];
    v.y = f[1];
    v.z = f[2];
    v.w = f[3];
}

void TypedJsonReader::Reference(std::string_view name, ReferenceSlot) {
    // The value is discarded and the slot left alone, but inside a list the call still moves past
    // the element, keeping later reads aligned.
    Lookup(name);
}

void TypedJsonReader::Asset(std::string_view name, AssetSlot slot) {
    Value(name, *slot.path);
}

bool TypedJsonReader::BeginObject(std::string_view name, std::string_view typeTag) {
    const TypedJsonValue* j = Lookup(name);
    // Absent and null both return false without pushing a frame, so EndObject must follow only a
    // true return.
    if (!j || j->is_null()) return false;
    if (!j->is_object()) Wrong(name, "an object");
    CheckTag(*j, typeTag, name);
    m_frames.push_back(Frame{j});
    return true;
}

void TypedJsonReader::EndObject() {
    m_frames.pop_back();
}

bool TypedJsonReader::BeginList(std::string_view name, std::string_view elementTag, size_t& count) {
    const TypedJsonValue* j = Lookup(name);
    if (!j) return false;
    const TypedJsonValue* values = nullptr;
    if (j->is_null()) {
        // Null reads as a list of no elements: count becomes 0 and a frame is pushed, so EndList
        // is still due. An absent list returns false and leaves `count` untouched.
        values = &EmptyArray();
    } else if (j->is_array()) {
        // A bare array is accepted too, with no tag to check.
        values = j;
    } else if (j->is_object()) {
        if (!elementTag.empty()) CheckTag(*j, ListTypeTag(elementTag), name);
        auto it = j->find("$values");
        if (it == j->end() || !it->is_array()) Wrong(name, "a list with \"$values\"");
        values = &*it;
    } else {
        Wrong(name, "a list");
    }
    count = values->size();
    // The frame points at the array itself, not at the object wrapping it, and its cursor starts
    // at element 0.
    m_frames.push_back(Frame{values, true, 0});
    return true;
}

void TypedJsonReader::EndList() {
    m_frames.pop_back();
}

}  // namespace engine
