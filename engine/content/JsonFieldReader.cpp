/*
 * Reads a component's or struct's fields out of parsed JSON, strictly: a missing field leaves the
 * caller's value as it was, while a wrong type or an unknown name goes to the sink's Fail. A stack
 * of frames follows the nesting. BeginObject and BeginList push a frame, the matching End call
 * pops it, and each read goes through Lookup on the top frame. References and asset paths are
 * handed on to the sink with their full label. CheckAllUsed comes last, once every field has been
 * read.
 */
#include "engine/content/JsonFieldReader.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace engine {

// Lists and objects are named by kind only. Other text over 40 characters keeps its first 37 plus
// "...", so it is 40 long at most.
std::string DescribeJson(const nlohmann::json& value) {
    if (value.is_array()) return "a list";
    if (value.is_object()) return "an object";
    std::string text = value.dump();
    if (text.size() > 40) text = text.substr(0, 37) + "...";
    return text;
}

// Keeps a pointer to `fields`, which must outlive the reader. `ignored` seeds the root frame's
// used names, so those keys are never reported as unknown.
JsonFieldReader::JsonFieldReader(const nlohmann::json& fields, std::string label, JsonFieldSink& sink,
                                 std::vector<std::string> ignored)
    : m_sink(sink) {
    m_frames.push_back(Frame{&fields, std::move(label), false, 0, std::move(ignored)});
    if (!fields.is_object())
        m_sink.Fail(m_frames.back().label + ": expected an object, got " + DescribeJson(fields));
}

// Covers the root object only; nested ones are checked as EndObject closes them.
void JsonFieldReader::CheckAllUsed() {
    CheckUnused(m_frames.front());
}

void JsonFieldReader::CheckUnused(const Frame& frame) {
    for (const auto& [key, value] : frame.node->items())
        if (std::find(frame.used.begin(), frame.used.end(), key) == frame.used.end())
            m_sink.Fail("unknown field \"" + (frame.label.empty() ? key : frame.label + "." + key) + "\"");
}

// In a list the name is disregarded and each call takes the next element, so callers must not read
// more than the count BeginList gave. In an object the name is marked used even if its value is
// then rejected.
const nlohmann::json* JsonFieldReader::Lookup(std::string_view name) {
    Frame& frame = m_frames.back();
    if (frame.list) return &(*frame.node)[frame.next++];
    auto it = frame.node->find(name);
    if (it == frame.node->end()) return nullptr;
    frame.used.emplace_back(name);
    return &*it;
}

// Call after Lookup, which has already moved `next` on, hence the -1: the first element of
// "shapes" is "shapes[0]", and a field inside it "shapes[0].weight".
std::string JsonFieldReader::LabelOf(std::string_view name) const {
    const Frame& frame = m_frames.back();
    if (frame.list) return frame.label + "[" + std::to_string(frame.next - 1) + "]";
    return frame.label.empty() ? std::string(name) : frame.label + "." + std::string(name);
}

// Must not return, since callers convert the value right after their check; the throw ensures that
// even if the sink's Fail comes back.
void JsonFieldReader::Expected(std::string_view name, const char* what, const nlohmann::json& got) {
    m_sink.Fail("field \"" + LabelOf(name) + "\": expected " + what + ", got " + DescribeJson(got));
    throw std::logic_error("JsonFieldSink::Fail returned");
}

void JsonFieldReader::Value(std::string_view name, bool& v) {
    const nlohmann::json* j = Lookup(name);
    if (!j) return;
    if (!j->is_boolean()) Expected(name, "true or false", *j);
    v = j->get<bool>();
}

void JsonFieldReader::Value(std::string_view name, int32_t& v) {
    const nlohmann::json* j = Lookup(name);
    if (!j) return;
    if (!j->is_number_integer()) Expected(name, "a whole number", *j);
    // Unsigned values are compared as unsigned: 18446744073709551615 read as int64_t would turn
    // into -1 and pass the range check.
    if (j->is_number_unsigned() ? j->get<uint64_t>() > uint64_t{std::numeric_limits<int32_t>::max()}
                                : j->get<int64_t>() < std::numeric_limits<int32_t>::min() ||
                                      j->get<int64_t>() > std::numeric_limits<int32_t>::max())
        Expected(name, "a 32-bit whole number", *j);
    v = static_cast<int32_t>(j->get<int64_t>());
}

void JsonFieldReader::Value(std::string_view name, int64_t& v) {
    const nlohmann::json* j = Lookup(name);
    if (!j) return;
    if (!j->is_number_integer()) Expected(name, "a whole number", *j);
    if (j->is_number_unsigned() && j->get<uint64_t>() > uint64_t{std::numeric_limits<int64_t>::max()})
        Expected(name, "a 64-bit whole number", *j);
    v = j->get<int64_t>();
}

void JsonFieldReader::Value(std::string_view name, float& v) {
    const nlohmann::json* j = Lookup(name);
    if (!j) return;
    if (!j->is_number()) Expected(name, "a number", *j);
    v = j->get<float>();
}

void JsonFieldReader::Value(std::string_view name, double& v) {
    const nlohmann::json* j = Lookup(name);
    if (!j) return;
    if (!j->is_number()) Expected(name, "a number", *j);
    v = j->get<double>();
}

void JsonFieldReader::Value(std::string_view name, std::string& v) {
    const nlohmann::json* j = Lookup(name);
    if (!j) return;
    if (!j->is_string()) Expected(name, "a string", *j);
    v = j->get<std::string>();
}

namespace {
bool IsNumberList(const nlohmann::json& j, size_t size) {
    return j.is_array() && j.size() == size &&
           std::all_of(j.begin(), j.end(), [](const auto& e) { return e.is_number(); });
}
}  // namespace

// The whole list is checked before the first write, so a rejected one leaves `out` untouched.
// `out` must have room for N floats.
template <int N>
void JsonFieldReader::Numbers(std::string_view name, float* out, const char* what) {
    const nlohmann::json* j = Lookup(name);
    if (!j) return;
    if (!IsNumberList(*j, N)) Expected(name, what, *j);
    for (int i = 0; i < N; ++i) out[i] = (*j)[static_cast<size_t>(i)].get<float>();
}

void JsonFieldReader::Value(std::string_view name, Vec2& v) {
    Numbers<2>(name, &v.x, "a list of 2 numbers");
}
void JsonFieldReader::Value(std::string_view name, Vec3& v) {
    Numbers<3>(name, &v.x, "a list of 3 numbers");
}
void JsonFieldReader::Value(std::string_view name, Vec4& v) {
    Numbers<4>(name, &v.x, "a list of 4 numbers");
}

void JsonFieldReader::Value(std::string_view name, Quat& v) {
    const nlohmann::json* j = Lookup(name);
    if (!j) return;
    if (IsNumberList(*j, 3)) {
        v = QuatFromEuler(Vec3((*j)[0].get<float>(), (*j)[1].get<float>(), (*j)[2].get<float>()));
    } else if (IsNumberList(*j, 4)) {
        // Written x, y, z, w; glm's constructor takes w first.
        if (glm::length(Vec4((*j)[0].get<float>(), (*j)[1].get<float>(), (*j)[2].get<float>(),
                             (*j)[3].get<float>())) < 1e-6f)
            Expected(name, "a quaternion of non-zero length", *j);
        // Any non-zero length is accepted and scaled to 1: [0, 0, 0, 2] gives the identity
        // rotation.
        v = glm::normalize(
            Quat((*j)[3].get<float>(), (*j)[0].get<float>(), (*j)[1].get<float>(), (*j)[2].get<float>()));
    } else {
        Expected(name, "Euler degrees [x, y, z] or a quaternion [x, y, z, w]", *j);
    }
}

// Null clears the handle here, without the sink hearing of it.
void JsonFieldReader::Reference(std::string_view name, ReferenceSlot slot) {
    const nlohmann::json* j = Lookup(name);
    if (!j) return;
    if (j->is_null()) {
        slot.set(slot.handle, nullptr);
        return;
    }
    m_sink.OnReference(LabelOf(name), slot, *j);
}

void JsonFieldReader::Asset(std::string_view name, AssetSlot slot) {
    const nlohmann::json* j = Lookup(name);
    if (!j) return;
    if (j->is_null()) {
        slot.path->clear();
    } else if (j->is_string()) {
        *slot.path = j->get<std::string>();
    } else {
        Expected(name, "a content path or null", *j);
    }
    // Null reaches the sink too, as an empty path; an absent field does not.
    m_sink.OnAsset(LabelOf(name), slot);
}

// On false no frame was pushed, so EndObject must not be called; the same holds for BeginList and
// EndList.
bool JsonFieldReader::BeginObject(std::string_view name, std::string_view /*typeTag*/) {
    const nlohmann::json* j = Lookup(name);
    if (!j) return false;
    if (!j->is_object()) Expected(name, "an object", *j);
    m_frames.push_back(Frame{j, LabelOf(name), false, 0, {}});
    return true;
}

void JsonFieldReader::EndObject() {
    CheckUnused(m_frames.back());
    m_frames.pop_back();
}

bool JsonFieldReader::BeginList(std::string_view name, std::string_view /*elementTag*/, size_t& count) {
    const nlohmann::json* j = Lookup(name);
    if (!j) return false;
    if (!j->is_array()) Expected(name, "a list", *j);
    count = j->size();
    m_frames.push_back(Frame{j, LabelOf(name), true, 0, {}});
    return true;
}

// Elements have no names to check, so any left unread go unreported.
void JsonFieldReader::EndList() {
    m_frames.pop_back();
}

}  // namespace engine
