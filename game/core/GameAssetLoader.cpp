/*
 * Loads one asset file by letting the caller's visit function pull its fields through a JSON
 * reader. The reader reports to AssetSink, which turns a problem into a ContentError carrying the
 * file's label, so the first problem ends the load.
 */
#include "game/core/GameAssetLoader.h"

#include "engine/content/ContentError.h"
#include "engine/content/ContentPaths.h"
#include "engine/content/JsonFieldReader.h"
#include "engine/content/Template.h"

#include <string>

namespace TRUV {

namespace {

class AssetSink final : public engine::JsonFieldSink {
public:
    explicit AssetSink(std::string file) : m_file(std::move(file)) {}
    [[noreturn]] void Fail(const std::string& problem) override {
        throw engine::ContentError(m_file, "", problem);
    }
    void OnReference(const std::string& field, engine::ReferenceSlot, const nlohmann::json&) override {
        Fail("field \"" + field + "\": an asset cannot refer to scene objects");
    }
    void OnAsset(const std::string& field, const engine::AssetSlot& slot) override {
        // AssetProblem answers with text, and an empty answer means the path is accepted for that
        // kind.
        const std::string problem = engine::AssetProblem(slot.kind, *slot.path);
        if (!problem.empty()) Fail("field \"" + field + "\": " + problem);
    }

private:
    std::string m_file;
};

}  // namespace

void LoadGameAsset(std::string_view path, const std::function<void(engine::FieldVisitor&)>& visit) {
    const nlohmann::json root = engine::ReadContentJson(path);
    const std::string label = engine::ContentLabel(path);
    AssetSink sink(label);
    // Fail does not return, so the reader is built only on an object.
    if (!root.is_object()) sink.Fail("the file does not hold an object");
    engine::JsonFieldReader reader(root, std::string(path), sink);
    visit(reader);
    // Must follow visit: a member counts as unknown only once the fields have been asked for.
    reader.CheckAllUsed();
}

}  // namespace TRUV
