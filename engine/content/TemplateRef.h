#pragma once
// A field that holds a template: its content path ("templates/Villager.json"), with the parsed
// file shared through the template cache. Declared in VisitFields like any field:
//   v.Field("m_woodObject", m_woodObject);              // TemplateRef
//   v.Field("AllHumanComponents", AllHumanComponents);  // std::vector<TemplateOf<HumanComponent>>
// Content checks the file when the field loads, so a bad template stops the load, not the play.

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Template;

class TemplateRef {
public:
    static constexpr std::string_view ASSET_KIND = "template";

    TemplateRef() = default;
    explicit TemplateRef(std::string path) : m_path(std::move(path)) {}

    const std::string& Path() const { return m_path; }
    std::string& AssetPath() { return m_path; }
    bool IsNone() const { return m_path.empty(); }
    explicit operator bool() const { return !IsNone(); }
    // The parsed template; throws ContentError when there is none or the file is bad.
    const Template& Get() const;

private:
    std::string m_path;
    mutable std::shared_ptr<const Template> m_cached;
};

// A template whose root carries a component of type T; Instantiate returns that component.
template <class T>
class TemplateOf : public TemplateRef {
public:
    using TemplateRef::TemplateRef;
    static constexpr std::string_view RootComponent() { return T::TYPE_NAME; }
};

}  // namespace engine
