#pragma once
// A field that names a game asset file of content/ ("levels/Level0.json") and holds it once
// loaded. T provides ASSET_KIND and a static Load(path) that returns shared_ptr<const T> and
// throws engine::ContentError for bad content.
//
//   std::vector<AssetOf<Level>> Levels;   // v.Field("Levels", Levels);

#include <memory>
#include <string>
#include <string_view>

namespace TRUV {

template <class T>
class AssetOf {
public:
    static constexpr std::string_view ASSET_KIND = T::ASSET_KIND;

    AssetOf() = default;
    explicit AssetOf(std::string path) : m_path(std::move(path)) {}
    // An asset made in code (tests, defaults).
    explicit AssetOf(std::shared_ptr<const T> asset) : m_asset(std::move(asset)) {}

    const std::string& Path() const { return m_path; }
    std::string& AssetPath() { return m_path; }
    bool IsNone() const { return m_path.empty() && !m_asset; }

    // The asset, loaded on first use; nullptr when the field names none.
    const T* Get() const {
        if (!m_asset && !m_path.empty()) m_asset = T::Load(m_path);
        return m_asset.get();
    }

private:
    std::string m_path;
    mutable std::shared_ptr<const T> m_asset;
};

}  // namespace TRUV
