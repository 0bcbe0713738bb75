/*
 * Builds JSON in place, with a stack of pointers to the open objects and lists. Slot makes room in
 * the top one and Put fills it. A pointer to a list element stays valid because its parent list
 * cannot grow until that element is closed.
 */
#include "engine/content/JsonFieldWriter.h"

namespace engine {

JsonFieldWriter::JsonFieldWriter(nlohmann::json& out, ReferenceEncoder encoder)
    : m_encoder(std::move(encoder)) {
    if (!out.is_object()) out = nlohmann::json::object();
    m_frames.push_back(&out);
}

// A list gets a null placeholder and ignores the name; an object reuses an existing key, so its
// old value is overwritten.
nlohmann::json& JsonFieldWriter::Slot(std::string_view name) {
    nlohmann::json& top = *m_frames.back();
    if (top.is_array()) {
        top.push_back(nullptr);
        return top.back();
    }
    return top[std::string(name)];
}

void JsonFieldWriter::Value(std::string_view name, Vec2& v) {
    Put(name, {v.x, v.y});
}
void JsonFieldWriter::Value(std::string_view name, Vec3& v) {
    Put(name, {v.x, v.y, v.z});
}
void JsonFieldWriter::Value(std::string_view name, Vec4& v) {
    Put(name, {v.x, v.y, v.z, v.w});
}
void JsonFieldWriter::Value(std::string_view name, Quat& v) {
    Put(name, {v.x, v.y, v.z, v.w});
}

void JsonFieldWriter::Reference(std::string_view name, ReferenceSlot slot) {
    // With no encoder, references are written as null.
    Put(name, m_encoder ? m_encoder(slot.get(slot.handle)) : nlohmann::json());
}

void JsonFieldWriter::Asset(std::string_view name, AssetSlot slot) {
    // An empty path becomes null, which the reader turns back into an empty path.
    Put(name, slot.path->empty() ? nlohmann::json() : nlohmann::json(*slot.path));
}

bool JsonFieldWriter::BeginObject(std::string_view name, std::string_view /*typeTag*/) {
    nlohmann::json& slot = Slot(name);
    slot = nlohmann::json::object();
    m_frames.push_back(&slot);
    return true;
}

void JsonFieldWriter::EndObject() {
    m_frames.pop_back();
}

bool JsonFieldWriter::BeginList(std::string_view name, std::string_view /*elementTag*/, size_t& /*count*/) {
    nlohmann::json& slot = Slot(name);
    // The array type set here is what makes Slot append.
    slot = nlohmann::json::array();
    m_frames.push_back(&slot);
    return true;
}

void JsonFieldWriter::EndList() {
    m_frames.pop_back();
}

}  // namespace engine
