#pragma once
// A call from a lower game folder into a higher one, filled by the higher folder's installer.
// Hooks are declared in sets (GameHooks, WorldHooks, ...) with TRUV_HOOK, which registers each with
// its set as it is declared, so the installation check sees every hook without a second list:
//
//   struct WorldHooks : HookSet {
//       WorldHooks() : HookSet("WorldHooks") {}
//       TRUV_HOOK(coalChopText, void());            // the running game must set it
//       TRUV_OPTIONAL_HOOK(somethingRare, void());  // may stay empty
//   };
//
// An empty hook still does nothing when called through CallHook, so a folder's tests can run it
// alone; the installed game, though, refuses to start while a required hook is empty.

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace TRUV {

class HookSet;

// What a set knows of each of its hooks.
class HookSlot {
public:
    HookSlot(const HookSlot&) = delete;
    HookSlot& operator=(const HookSlot&) = delete;

    const char* Name() const { return m_name; }
    bool IsOptional() const { return m_optional; }
    virtual bool IsSet() const = 0;
    virtual void Clear() = 0;

protected:
    HookSlot(HookSet& set, const char* name, bool optional);
    ~HookSlot() = default;

private:
    const char* m_name;
    bool m_optional;
};

// A set of hooks; every set of the process is known, so one check walks them all.
class HookSet {
public:
    explicit HookSet(const char* name);
    ~HookSet();
    HookSet(const HookSet&) = delete;
    HookSet& operator=(const HookSet&) = delete;

    const char* Name() const { return m_name; }
    const std::vector<HookSlot*>& Slots() const { return m_slots; }
    // Empties every hook of the set (tests).
    void Clear();

private:
    friend class HookSlot;
    const char* m_name;
    std::vector<HookSlot*> m_slots;
};

template <class Signature>
class Hook;

template <class R, class... Args>
class Hook<R(Args...)> final : public HookSlot {
public:
    Hook(HookSet& set, const char* name, bool optional) : HookSlot(set, name, optional) {}

    Hook& operator=(std::function<R(Args...)> call) {
        m_call = std::move(call);
        return *this;
    }
    explicit operator bool() const { return static_cast<bool>(m_call); }
    R operator()(Args... args) const { return m_call(std::forward<Args>(args)...); }

    bool IsSet() const override { return static_cast<bool>(m_call); }
    void Clear() override { m_call = nullptr; }

private:
    std::function<R(Args...)> m_call;
};

// The signature comes last, as it may hold commas.
#define TRUV_HOOK(Name, ...)         \
    ::TRUV::Hook<__VA_ARGS__> Name { \
        *this, #Name, false          \
    }
#define TRUV_OPTIONAL_HOOK(Name, ...) \
    ::TRUV::Hook<__VA_ARGS__> Name {  \
        *this, #Name, true            \
    }

// The installation left a hook the running game calls empty.
class MissingHookError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Every set of the process, in the order they were made.
const std::vector<const HookSet*>& AllHookSets();
// The required hooks that are empty, as "Set.hook", in declaration order.
std::vector<std::string> MissingHooks();
// Throws MissingHookError naming every required hook that is empty, on one line.
void CheckHooksSet();

// Calls a hook when it is set.
template <class F, class... Args>
void CallHook(const F& hook, Args&&... args) {
    if (hook) hook(std::forward<Args>(args)...);
}

}  // namespace TRUV
