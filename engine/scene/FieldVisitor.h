#pragma once
// One declaration of a class's fields serves every reader and writer: content loading,
// instantiating templates and the save files. A class lists its fields in VisitFields; a
// visitor reads into them or writes them out, in declaration order.
//
//   void VisitFields(FieldVisitor& v) override {
//       v.Field("m_health", m_health);
//       v.Field("m_pieces", m_pieces);      // std::vector<Handle<GameObject>>
//       v.Field("Level", Level);
//   }

#include "engine/scene/Handle.h"
#include "engine/scene/MathTypes.h"

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

class GameObject;
class Component;
class FieldVisitor;

// Something with fields of its own, visited as a nested object (records, list entries).
template <class T>
concept VisitableStruct = requires(T& t, FieldVisitor& v) {
    t.VisitFields(v);
};

// A type-erased reference field: a handle to an object, or to a component found on it.
struct ReferenceSlot {
    // The object currently referenced, or nullptr.
    GameObject* (*get)(const void* handle);
    // Points the handle at `target` (nullptr clears it); false when the target lacks the component.
    bool (*set)(void* handle, GameObject* target);
    void* handle;
    std::string_view componentType;  // empty for a plain object reference
};

// An asset reference field (a template, a sprite, a mesh, a controller): its content path.
struct AssetSlot {
    AssetSlot(std::string* pathField, std::string_view assetKind, std::string_view root = {})
        : path(pathField), kind(assetKind), rootComponent(root) {}
    std::string* path;
    std::string_view kind;           // "template", "sprite", "mesh", "controller", "material", ...
    std::string_view rootComponent;  // templates only: a component type the root must carry
};

// A typed asset field (TemplateRef): visited as an asset of its kind through its path.
template <class T>
concept AssetReference = requires(T& t) {
    { T::ASSET_KIND } -> std::convertible_to<std::string_view>;
    { t.AssetPath() } -> std::same_as<std::string&>;
};

class FieldVisitor {
public:
    virtual ~FieldVisitor() = default;

    // True for visitors that write into the fields (loading); false for those that read them out.
    virtual bool IsReading() const = 0;

    virtual void Value(std::string_view name, bool& v) = 0;
    virtual void Value(std::string_view name, int32_t& v) = 0;
    virtual void Value(std::string_view name, int64_t& v) = 0;
    virtual void Value(std::string_view name, float& v) = 0;
    virtual void Value(std::string_view name, double& v) = 0;
    virtual void Value(std::string_view name, std::string& v) = 0;
    virtual void Value(std::string_view name, Vec2& v) = 0;
    virtual void Value(std::string_view name, Vec3& v) = 0;
    virtual void Value(std::string_view name, Vec4& v) = 0;
    virtual void Value(std::string_view name, Quat& v) = 0;
    virtual void Reference(std::string_view name, ReferenceSlot slot) = 0;
    virtual void Asset(std::string_view name, AssetSlot slot) = 0;

    // Nested objects and lists. BeginObject returns false when the field is absent (reading);
    // BeginList sets `count` when reading and reads it when writing. Elements of a list are
    // visited with an empty name between BeginList and EndList. Type tags are those of the save
    // format ("TRUV.Player, GameAssembly"); visitors that have no use for them ignore them.
    virtual bool BeginObject(std::string_view name, std::string_view typeTag) = 0;
    virtual void EndObject() = 0;
    virtual bool BeginList(std::string_view name, std::string_view elementTag, size_t& count) = 0;
    virtual void EndList() = 0;

    // The one entry point of classes: dispatches on the field's type.
    template <class T>
    void Field(std::string_view name, T& value);
};

// The type tag of a visitable struct: its static TYPE_TAG, else empty.
template <class T>
constexpr std::string_view TypeTagOf() {
    if constexpr (requires { T::TYPE_TAG; })
        return T::TYPE_TAG;
    else if constexpr (std::is_same_v<T, int32_t> || std::is_enum_v<T>)
        return "System.Int32, mscorlib";
    else if constexpr (std::is_same_v<T, float>)
        return "System.Single, mscorlib";
    else if constexpr (std::is_same_v<T, bool>)
        return "System.Boolean, mscorlib";
    else if constexpr (std::is_same_v<T, std::string>)
        return "System.String, mscorlib";
    else
        return {};
}

template <class T>
struct IsHandle : std::false_type {};
template <class T>
struct IsHandle<Handle<T>> : std::true_type {
    using Target = T;
};
template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {
    using Element = T;
};

namespace detail {
template <class T>
GameObject* GetReferencedObject(const void* handle);
template <class T>
bool SetReferencedObject(void* handle, GameObject* target);
}  // namespace detail

template <class T>
void FieldVisitor::Field(std::string_view name, T& value) {
    if constexpr (std::is_enum_v<T>) {
        // Enums are stored as their integer value.
        int32_t raw = static_cast<int32_t>(value);
        Value(name, raw);
        if (IsReading()) value = static_cast<T>(raw);
    } else if constexpr (IsHandle<T>::value) {
        using Target = typename IsHandle<T>::Target;
        std::string_view componentType;
        if constexpr (!std::is_same_v<Target, GameObject>) componentType = Target::TYPE_NAME;
        Reference(name, ReferenceSlot{&detail::GetReferencedObject<Target>,
                                      &detail::SetReferencedObject<Target>, &value, componentType});
    } else if constexpr (IsVector<T>::value) {
        using Element = typename IsVector<T>::Element;
        size_t count = value.size();
        if (!BeginList(name, TypeTagOf<Element>(), count)) return;
#if defined(__GNUC__) && !defined(__clang__)
// GCC 12 at -O3, inlining a reader, takes this for a use of `count` through a dangling pointer.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdangling-pointer"
#endif
        if (IsReading()) value.resize(count);
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
        if constexpr (std::is_same_v<Element, bool>) {
            // std::vector<bool> hands out proxies, not references.
            for (size_t i = 0; i < value.size(); ++i) {
                bool b = value[i];
                Field(std::string_view(), b);
                value[i] = b;
            }
        } else {
            for (auto& element : value) Field(std::string_view(), element);
        }
        EndList();
    } else if constexpr (AssetReference<T>) {
        std::string_view rootComponent;
        if constexpr (requires { T::RootComponent(); }) rootComponent = T::RootComponent();
        Asset(name, AssetSlot(&value.AssetPath(), T::ASSET_KIND, rootComponent));
    } else if constexpr (VisitableStruct<T>) {
        if (!BeginObject(name, TypeTagOf<T>())) return;
        value.VisitFields(*this);
        EndObject();
    } else {
        Value(name, value);
    }
}

}  // namespace engine

#include "engine/scene/FieldVisitorReferences.h"
