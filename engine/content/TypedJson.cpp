/*
 * Turns records into compact tagged JSON text and back. The record's field visit drives both
 * sides: the writer appends to one string, and the reader looks each member up in a parsed tree
 * and stores it in the field. Both keep a stack of frames for the open objects and lists, so a
 * Begin call that returns true needs its End call before the visit returns to the outer record. An
 * absent member leaves its field alone, while a value of the wrong kind throws TypedJsonError. The
 * reader points into the tree it is given, so that tree must outlive it.
 */
#include "engine/content/TypedJson.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace engine {

namespace {

// Shortest digits and decimal exponent of a finite value, from the library's round-trip form.
template <class F>
std::string FormatShortest(F value, int shortPrecision, int longPrecision) {
    // The non-finite values go first, because to_chars spells them without the exponent that the
    // steps below look for.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buf[64];
    // With no precision given, to_chars yields the fewest digits that read back to the same value.
    // 1500 becomes 1.5e+03, which is then split into the digits 15 and the exponent 3.
    const auto result = std::to_chars(buf, buf + sizeof(buf), value, std::chars_format::scientific);
    std::string_view sci(buf, static_cast<size_t>(result.ptr - buf));
    std::string out;
    if (sci.front() == '-') {
        out.push_back('-');
        sci.remove_prefix(1);
    }
    const size_t ePos = sci.find('e');
    std::string digits;
    for (char c : sci.substr(0, ePos))
        if (c != '.') digits.push_back(c);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    int exponent = 0;
    std::string_view expText = sci.substr(ePos + 1);
    // from_chars accepts a minus sign but not a plus, so the plus has to go first.
    if (!expText.empty() && expText.front() == '+') expText.remove_prefix(1);
    std::from_chars(expText.data(), expText.data() + expText.size(), exponent);
    if (digits == "0") exponent = 0;

    const int n = static_cast<int>(digits.size());
    // The number of digits decides where plain notation ends. For a float, 1e7 has one digit, so
    // the limit is 7 and it comes out as 1E+07; 16777216 has eight digits, so the limit is 9 and
    // it stays 16777216.0.
    const int precision = n <= shortPrecision ? shortPrecision : longPrecision;
    if (exponent > -5 && exponent < precision) {
        if (exponent >= 0) {
            // The number of digits left of the point. 1500 has the digits 15 and a whole of 4, so
            // two zeros and ".0" follow; 12.5 has the digits 125 and a whole of 2, so the point
            // goes after 12.
            const int whole = exponent + 1;
            if (n <= whole) {
                out += digits;
                out.append(static_cast<size_t>(whole - n), '0');
                out += ".0";
            } else {
                out += digits.substr(0, static_cast<size_t>(whole));
                out += '.';
                out += digits.substr(static_cast<size_t>(whole));
            }
        } else {
            // 0.00012 has the digits 12 and the exponent -4, so three zeros come between the point
            // and the digits.
            out += "0.";
            out.append(static_cast<size_t>(-exponent - 1), '0');
            out += digits;
        }
        return out;
    }
    out += digits.substr(0, 1);
    if (n > 1) {
        out += '.';
        out += digits.substr(1);
    }
    char expBuf[16];
    // The exponent has at least two digits, as in 1.5E-05, and a double may need three, as in
    // 1E+100.
    std::snprintf(expBuf, sizeof(expBuf), "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    out += expBuf;
    return out;
}

// Writes a quoted JSON string. Bytes of UTF-8 sequences are copied as they are; only quotes,
// backslashes and control characters are escaped.
void AppendEscaped(std::string& out, std::string_view text) {
    out.push_back('"');
    for (char c : text) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                // The cast matters where char is signed: a UTF-8 byte such as 0xC3 would be
                // negative there and pass for a control character.
                if (static_cast<unsigned char>(c) < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof(buf), "\\u%04x",
                                  static_cast<unsigned>(static_cast<unsigned char>(c)));
                    out += buf;
                } else {
                    out.push_back(c);
                }
        }
    }
    out.push_back('"');
}

// Takes the place of a list stored as null. It is static because the reader's frame keeps a
// pointer to it after BeginList returns.
const TypedJsonValue& EmptyArray() {
    static const TypedJsonValue empty = TypedJsonValue::array();
    return empty;
}

}  // namespace

std::string FormatFloat(float value) {
    return FormatShortest(value, 7, 9);
}
// A double of up to 15 digits stays in plain notation below 1e15, a longer one below 1e17.
std::string FormatDouble(double value) {
    return FormatShortest(value, 15, 17);
}

// The writer puts this tag on lists and the reader compares against it, so changing the text makes
// tagged lists in existing files fail the check.
std::string ListTypeTag(std::string_view elementTag) {
    return "System.Collections.Generic.List`1[[" + std::string(elementTag) + "]], mscorlib";
}

// ---- writer ----

TypedJsonWriter::TypedJsonWriter(std::string_view rootTag) {
    // The object is left open with its tag already inside, so the frame starts as not first and
    // the first field gets a comma before it.
    m_out = "{\"$type\":";
    AppendEscaped(m_out, rootTag);
    m_frames.push_back(Frame{false, false});
}

// Closes the root object only, so nested objects and lists must have been ended before. The writer
// is spent afterwards: its frames are gone and its text has been moved out.
std::string TypedJsonWriter::Finish() {
    m_out.push_back('}');
    m_frames.clear();
    return std::move(m_out);
}

// Must run once before each value, since it places the comma. In a list the name is dropped, so
// three numbers come out as 1,2,3 with no keys.
void TypedJsonWriter::Key(std::string_view name) {
    Frame& frame = m_frames.back();
    if (!frame.first) m_out.push_back(',');
    frame.first = false;
    if (frame.list) return;
    AppendEscaped(m_out, name);
    m_out.push_back(':');
}

void TypedJsonWriter::Value(std::string_view name, bool& v) {
    Key(name);
    m_out += v ? "true" : "false";
}

void TypedJsonWriter::Value(std::string_view name, int32_t& v) {
    Key(name);
    m_out += std::to_string(v);
}

void TypedJsonWriter::Value(std::string_view name, int64_t& v) {
    Key(name);
    m_out += std::to_string(v);
}

void TypedJsonWriter::Value(std::string_view name, float& v) {
    Key(name);
    // JSON has no number for NaN or infinity, so these go out as quoted text, which ReadReal turns
    // back into the value.
    if (std::isfinite(v))
        m_out += FormatFloat(v);
    else
        AppendEscaped(m_out, FormatFloat(v));
}

void TypedJsonWriter::Value(std::string_view name, double& v) {
    Key(name);
    if (std::isfinite(v))
        m_out += FormatDouble(v);
    else
        AppendEscaped(m_out, FormatDouble(v));
}

void TypedJsonWriter::Value(std::string_view name, std::string& v) {
    Key(name);
    // Records have no way to hold "no text" but an empty one; files spell that null.
    if (v.empty())
        m_out += "null";
    else
        AppendEscaped(m_out, v);
}

// Writes an object of axes without a type tag, such as {"x":1.0,"y":2.5}. The count may be at most
// 4, the length of AXES.
void TypedJsonWriter::Floats(std::string_view name, const float* values, int count) {
    static constexpr const char* AXES[] = {"x", "y", "z", "w"};
    Key(name);
    m_out.push_back('{');
    for (int i = 0; i < count; ++i) {
        if (i) m_out.push_back(',');
        m_out += "\"";
        m_out += AXES[i];
        m_out += "\":";
        m_out += FormatFloat(values[i]);
    }
    m_out.push_back('}');
}

void TypedJsonWriter::Value(std::string_view name, Vec2& v) {
    const float f[] = {v.x, v.y};
    Floats(name, f, 2);
}
void TypedJsonWriter::Value(std::string_view name, Vec3& v) {
    const float f[] = {v.x, v.y, v.z};
    Floats(name, f, 3);
}
void TypedJsonWriter::Value(std::string_view name, Vec4& v) {
    const float f[] = {v.x, v.y, v.z, v.w};
    Floats(name, f, 4);
}
void TypedJsonWriter::Value(std::string_view name, Quat& v) {
    const float f[] = {v.x, v.y, v.z, v.w};
    Floats(name, f, 4);
}

void TypedJsonWriter::Reference(std::string_view name, ReferenceSlot) {
    // Scene references do not outlive the scene, so a save file never carries one.
    Key(name);
    m_out += "null";
}

// The path goes out like any text field, so an asset with an empty path is written as null.
void TypedJsonWriter::Asset(std::string_view name, AssetSlot slot) {
    std::string path = *slot.path;
    Value(name, path);
}

// The tag is the first member, so the new frame starts as not first. The result is always true,
// because a record being written is there to be visited.
bool TypedJsonWriter::BeginObject(std::string_view name, std::string_view typeTag) {
    Key(name);
    m_out += "{\"$type\":";
    AppendEscaped(m_out, typeTag);
    m_frames.push_back(Frame{false, false});
    return true;
}

void TypedJsonWriter::EndObject() {
    m_out.push_back('}');
    m_frames.pop_back();
}

// The frame starts as first because the array is still empty. The count is not needed: elements
// follow one another until EndList closes both the array and the object around it.
bool TypedJsonWriter::BeginList(std::string_view name, std::string_view elementTag, size_t&) {
    Key(name);
    m_out += "{\"$type\":";
    AppendEscaped(m_out, ListTypeTag(elementTag));
    m_out += ",\"$values\":[";
    m_frames.push_back(Frame{true, true});
    return true;
}

void TypedJsonWriter::EndList() {
    m_out += "]}";
    m_frames.pop_back();
}

// ---- reader ----

bool ParseTypedJson(std::string_view text, TypedJsonValue& out) {
    // Blank text means no record, not a malformed one, so it is answered before the parser can
    // throw on it.
    if (text.find_first_not_of(" \t\r\n\f\v") == std::string_view::npos) return false;
    try {
        out = TypedJsonValue::parse(text);
    } catch (const nlohmann::json::exception& e) {
        // The library's exception is turned into TypedJsonError, so callers have one type to catch
        // for bad text.
        throw TypedJsonError(std::string("not valid JSON: ") + e.what());
    }
    if (out.is_null()) return false;
    if (!out.is_object()) throw TypedJsonError("the file does not hold an object");
    return true;
}

TypedJsonReader::TypedJsonReader(const TypedJsonValue& root, std::string_view rootTag) {
    if (!root.is_object()) throw TypedJsonError("the file does not hold an object");
    CheckTag(root, rootTag, "");
    m_frames.push_back(Frame{&root});
}

// An absent tag is accepted, but one that is present must be a string equal to the expected tag.
// An empty expected tag turns the check off.
void TypedJsonReader::CheckTag(const TypedJsonValue& node, std::string_view expected,
                               std::string_view name) const {
    if (expected.empty() || !node.is_object()) return;
    auto it = node.find("$type");
    if (it == node.end()) return;
    if (!it->is_string() || it->get_ref<const std::string&>() != expected)
        throw TypedJsonError("\"$type\" " + it->dump() +
                             (name.empty() ? "" : " of \"" + std::string(name) + "\"") + " does not fit " +
                             std::string(expected));
}

// In an object the value is found by name, so the order of members in the file does not matter. In
// a list the name is ignored and each call uses up one element. A null result means there is
// nothing to read, and callers then keep what the field holds.
const TypedJsonValue* TypedJsonReader::Lookup(std::string_view name) {
    Frame& frame = m_frames.back();
    if (frame.list) {
        if (frame.next >= frame.node->size()) return nullptr;
        return &(*frame.node)[frame.next++];
    }
    auto it = frame.node->find(name);
    return it == frame.node->end() ? nullptr : &*it;
}

// Always throws, so the code after a failed check in the callers is not reached. List elements are
// visited without a name and get a fixed label in the message.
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

void TypedJsonReader::Value(std::string_view name, int32_t& v) {
    const TypedJsonValue* j = Lookup(name);
    if (!j) return;
    if (!j->is_number_integer()) Wrong(name, "a whole number");
    // The number is read wide first, so 3000000000 is seen to be out of range instead of wrapping
    // when narrowed.
    const int64_t wide = j->get<int64_t>();
    if (wide < std::numeric_limits<int32_t>::min() || wide > std::numeric_limits<int32_t>::max())
        Wrong(name, "a 32-bit whole number");
    v = static_cast<int32_t>(wide);
}

void TypedJsonReader::Value(std::string_view name, int64_t& v) {
    const TypedJsonValue* j = Lookup(name);
    if (!j) return;
    if (!j->is_number_integer()) Wrong(name, "a whole number");
    v = j->get<int64_t>();
}

namespace {
// Numbers, and the texts the writer uses for values JSON cannot spell.
bool ReadReal(const TypedJsonValue& j, double& out) {
    if (j.is_number_float()) {
        out = j.get<float>();
        return true;
    }
    if (j.is_number_integer()) {
        out = static_cast<double>(j.get<int64_t>());
        return true;
    }
    if (j.is_number_unsigned()) {
        out = static_cast<double>(j.get<uint64_t>());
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
}  // namespace

void TypedJsonReader::Value(std::string_view name, float& v) {
    const TypedJsonValue* j = Lookup(name);
    if (!j) return;
    double d = 0.0;
    if (!ReadReal(*j, d)) Wrong(name, "a number");
    // Whole numbers are converted once; floats were parsed as floats, so this is exact.
    v = static_cast<float>(d);
}

void TypedJsonReader::Value(std::string_view name, double& v) {
    const TypedJsonValue* j = Lookup(name);
    if (!j) return;
    // ReadReal sets its output only when it returns true, so v is unchanged if Wrong throws.
    if (!ReadReal(*j, v)) Wrong(name, "a number");
}

void TypedJsonReader::Value(std::string_view name, std::string& v) {
    const TypedJsonValue* j = Lookup(name);
    if (!j) return;
    if (j->is_null()) {
        // The writer spells an empty text as null, so null has to read back as empty.
        v.clear();
        return;
    }
    if (!j->is_string()) Wrong(name, "a text");
    v = j->get<std::string>();
}

void TypedJsonReader::Floats(std::string_view name, float* values, int count) {
    static constexpr const char* AXES[] = {"x", "y", "z", "w"};
    const TypedJsonValue* j = Lookup(name);
    if (!j) return;
    if (!j->is_object()) Wrong(name, "an object of axes");
    for (int i = 0; i < count; ++i) {
        auto it = j->find(AXES[i]);
        // The array arrives holding the field's present axes, so an absent one keeps its value:
        // {"y":2} read into (1, 5, 3) gives (1, 2, 3).
        if (it == j->end()) continue;
        double d = 0.0;
        if (!ReadReal(*it, d)) Wrong(name, "an object of numbers");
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
    // The value is dropped, but the lookup must still run: inside a list it moves on to the next
    // element.
    Lookup(name);
}

void TypedJsonReader::Asset(std::string_view name, AssetSlot slot) {
    Value(name, *slot.path);
}

// A null record counts as absent. No frame is pushed when the result is false, so EndObject may
// follow only a true result.
bool TypedJsonReader::BeginObject(std::string_view name, std::string_view typeTag) {
    const TypedJsonValue* j = Lookup(name);
    if (!j || j->is_null()) return false;
    if (!j->is_object()) Wrong(name, "an object");
    CheckTag(*j, typeTag, name);
    m_frames.push_back(Frame{j});
    return true;
}

void TypedJsonReader::EndObject() {
    m_frames.pop_back();
}

// Accepts three forms: null as an empty list, a bare array, and an object with "$values". An
// absent list returns false, pushes no frame and leaves count as it was.
bool TypedJsonReader::BeginList(std::string_view name, std::string_view elementTag, size_t& count) {
    const TypedJsonValue* j = Lookup(name);
    if (!j) return false;
    const TypedJsonValue* values = nullptr;
    if (j->is_null()) {
        values = &EmptyArray();
    } else if (j->is_array()) {
        values = j;
    } else if (j->is_object()) {
        // ListTypeTag of an empty tag is not itself empty, so CheckTag would not skip the
        // comparison without this test.
        if (!elementTag.empty()) CheckTag(*j, ListTypeTag(elementTag), name);
        auto it = j->find("$values");
        if (it == j->end() || !it->is_array()) Wrong(name, "a list with \"$values\"");
        values = &*it;
    } else {
        Wrong(name, "a list");
    }
    // The caller learns how many elements to visit. For [3, 5] the count is 2, and the next two
    // lookups yield 3 and 5.
    count = values->size();
    m_frames.push_back(Frame{values, true, 0});
    return true;
}

void TypedJsonReader::EndList() {
    m_frames.pop_back();
}

}  // namespace engine
