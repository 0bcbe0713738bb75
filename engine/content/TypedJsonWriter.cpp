/*
 * Builds one line of typed JSON text in m_out as a record's fields are visited, appending as it
 * goes and never going back. The constructor opens the root object, each visited field passes
 * through Key for its separator and name, and Finish closes the root. A stack of frames, one per
 * open object or list, tells Key whether a comma and a name are due. Each Begin call therefore
 * needs its matching End before the parent's next field or Finish.
 */
#include "engine/content/TypedJsonWriter.h"

#include "engine/content/FloatFormat.h"
#include "engine/json/TypedJsonValue.h"

#include <cmath>
#include <cstdio>

namespace engine {

namespace {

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
                // The cast matters where char is signed: bytes of 0x80 and up would be negative,
                // pass this test and be escaped, instead of being copied through as UTF-8.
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

}  // namespace

TypedJsonWriter::TypedJsonWriter(std::string_view rootTag) {
    m_out = "{\"$type\":";
    AppendEscaped(m_out, rootTag);
    // The root starts as not first because its "$type" is already written, so even the first field
    // needs a comma before it.
    m_frames.push_back(Frame{false, false});
}

// Adds only the root's brace, so nested objects and lists must be closed by then. The text is
// moved out and the frame stack emptied, which leaves Key no frame to work on: a writer serves for
// one record.
std::string TypedJsonWriter::Finish() {
    m_out.push_back('}');
    m_frames.clear();
    return std::move(m_out);
}

void TypedJsonWriter::Key(std::string_view name) {
    Frame& frame = m_frames.back();
    if (!frame.first) m_out.push_back(',');
    frame.first = false;
    // List elements take the comma but no name: 4 then 7 in a list gives 4,7.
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
    // JSON has no number form for NaN or infinity, so those go out as quoted strings.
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

// Writes an object without a "$type", its members named from AXES in order, so count may be at
// most 4.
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

void TypedJsonWriter::Asset(std::string_view name, AssetSlot slot) {
    // Value takes a non-const reference, so it gets a local copy; an empty path comes out as null.
    std::string path = *slot.path;
    Value(name, path);
}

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

bool TypedJsonWriter::BeginList(std::string_view name, std::string_view elementTag, size_t&) {
    Key(name);
    m_out += "{\"$type\":";
    AppendEscaped(m_out, ListTypeTag(elementTag));
    m_out += ",\"$values\":[";
    // The array is still empty, so the first element goes without a comma, unlike the first field
    // of an object.
    m_frames.push_back(Frame{true, true});
    return true;
}

void TypedJsonWriter::EndList() {
    // Closes both the "$values" array and the object wrapped round it.
    m_out += "]}";
    m_frames.pop_back();
}

}  // namespace engine
