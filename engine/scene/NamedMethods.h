#pragma once
// A behaviour's methods by name, for its ReceiveMessage (animation events, buttons bound in
// content): one row a method, so the names a class answers stand in one list.

#include <initializer_list>
#include <string_view>
#include <type_traits>

namespace engine {

template <class T>
struct NamedMethod {
    std::string_view name;
    void (T::*method)();
};

// Calls the method of `self` named `method`; false when no row has that name.
template <class T>
bool CallNamed(T& self, std::string_view method,
               std::type_identity_t<std::initializer_list<NamedMethod<T>>> methods) {
    for (const NamedMethod<T>& row : methods)
        if (row.name == method) {
            (self.*row.method)();
            return true;
        }
    return false;
}

}  // namespace engine
