#pragma once
// Writes a class's fields out as the JSON that JsonFieldReader reads back. How a reference is
// written is the caller's choice (a path inside a tree, an index inside a copy).

#include "engine/scene/FieldVisitor.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <vector>

namespace engine {

class JsonFieldWriter final : public FieldVisitor {
public:
    // Turns a referenced object (nullptr for none) into its JSON.
    using ReferenceEncoder = std::function<nlohmann::json(GameObject* target)>;

    // Fields go into `out`, which becomes an object if it is not one.
    JsonFieldWriter(nlohmann::json& out, ReferenceEncoder encoder);

    bool IsReading() const override { return false; }
    void Value(std::string_view name, bool& v) override { Put(name, v); }
    void Value(std::string_view name, int32_t& v) override { Put(name, v); }
    void Value(std::string_view name, int64_t& v) override { Put(name, v); }
    void Value(std::string_view name, float& v) override { Put(name, v); }
    void Value(std::string_view name, double& v) override { Put(name, v); }
    void Value(std::string_view name, std::string& v) override { Put(name, v); }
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
    // The new slot for a named field, or the next list element.
    nlohmann::json& Slot(std::string_view name);
    void Put(std::string_view name, nlohmann::json value) { Slot(name) = std::move(value); }

    ReferenceEncoder m_encoder;
    std::vector<nlohmann::json*> m_frames;
};

}  // namespace engine
