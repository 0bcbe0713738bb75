#pragma once
// Fills a class's fields from the JSON of one component (or record). Strict: a field of the wrong
// JSON type, or a key no field claims, is a content error; a field the JSON leaves out keeps the
// class's default. References and assets are handed to the sink, which binds and checks them.

#include "engine/scene/FieldVisitor.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace engine {

class JsonFieldSink {
public:
    virtual ~JsonFieldSink() = default;
    // Stops the read; `problem` names the field ("field \"Tree.m_health\": expected ...").
    [[noreturn]] virtual void Fail(const std::string& problem) = 0;
    // A reference whose JSON is not null; `field` is its label ("Tree.m_pieces[2]").
    virtual void OnReference(const std::string& field, ReferenceSlot slot, const nlohmann::json& value) = 0;
    // An asset whose path has just been set.
    virtual void OnAsset(const std::string& field, const AssetSlot& slot) = 0;
};

class JsonFieldReader final : public FieldVisitor {
public:
    // `label` names the whole ("Tree" for a component of type Tree); keys in `ignored` are not fields.
    JsonFieldReader(const nlohmann::json& fields, std::string label, JsonFieldSink& sink,
                    std::vector<std::string> ignored = {});

    // Fails on the first key of the top object that no field claimed.
    void CheckAllUsed();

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
        const nlohmann::json* node;
        std::string label;
        bool list = false;
        size_t next = 0;
        std::vector<std::string> used;
    };
    // The JSON of the named field (or the next list element), or nullptr when absent.
    const nlohmann::json* Lookup(std::string_view name);
    // What messages call the field Lookup last found ("Tree.m_pieces[2]"); made only when asked,
    // as most fields read are never named.
    std::string LabelOf(std::string_view name) const;
    [[noreturn]] void Expected(std::string_view name, const char* what, const nlohmann::json& got);
    void CheckUnused(const Frame& frame);
    template <int N>
    void Numbers(std::string_view name, float* out, const char* what);

    JsonFieldSink& m_sink;
    std::vector<Frame> m_frames;
};

// How a JSON value reads in a message: "\"four\"", "3.5", "a list", "null".
std::string DescribeJson(const nlohmann::json& value);

}  // namespace engine
