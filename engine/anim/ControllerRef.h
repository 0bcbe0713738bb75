#pragma once
// A field that names an animation controller by its content path ("controllers/Worker.json"),
// for classes that keep several and switch between them:
//   v.Field("Controllers", Controllers);   // std::vector<ControllerRef>
// The owner loads each path when the field is read, so a bad controller stops the load.

#include <string>
#include <string_view>

namespace engine {

class ControllerRef {
public:
    static constexpr std::string_view ASSET_KIND = "controller";

    ControllerRef() = default;
    explicit ControllerRef(std::string path) : m_path(std::move(path)) {}

    const std::string& Path() const { return m_path; }
    std::string& AssetPath() { return m_path; }
    bool IsNone() const { return m_path.empty(); }

private:
    std::string m_path;
};

}  // namespace engine
