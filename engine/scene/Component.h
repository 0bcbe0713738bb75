#pragma once
// A component belongs to exactly one scene object and dies with it. Components that are authored
// in content declare their editor fields once, in VisitFields; loading, instantiating and saving
// all go through that one declaration.

#include "engine/scene/Object.h"

#include <string_view>

namespace engine {

class ContentReport;
class FieldVisitor;
class GameObject;
class Transform;

class Component : public Object {
public:
    ~Component() override = default;

    GameObject& GetGameObject() const { return *m_gameObject; }
    Transform& GetTransform() const;
    // The registered type name ("WorkSlot"), used by content and error messages.
    virtual std::string_view TypeName() const = 0;
    virtual void VisitFields(FieldVisitor&) {}
    // Checks what content must keep (a table per level, an id a list holds) once fields and
    // references are bound, before anything wakes; report.Fail stops the load.
    virtual void Validate(const ContentReport& /*report*/) const {}

private:
    friend class GameObject;
    GameObject* m_gameObject = nullptr;
};

// Declares the registered type name of a component class.
#define ENGINE_COMPONENT(Type)                           \
public:                                                  \
    static constexpr std::string_view TYPE_NAME = #Type; \
    std::string_view TypeName() const override {         \
        return TYPE_NAME;                                \
    }                                                    \
                                                         \
private:

}  // namespace engine
