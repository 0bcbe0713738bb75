/*
 * Keeps a process-wide list of hook sets, which add and remove themselves as they are made and
 * destroyed, and walks it to find required hooks left empty.
 */
#include "game/core/Hook.h"

namespace TRUV {

namespace {
// Built on first use, so a global set in another source file can register during static
// initialisation, whatever the order of the files.
std::vector<const HookSet*>& Sets() {
    static std::vector<const HookSet*> sets;
    return sets;
}
}  // namespace

HookSlot::HookSlot(HookSet& set, const char* name, bool optional) : m_name(name), m_optional(optional) {
    set.m_slots.push_back(this);
}

HookSet::HookSet(const char* name) : m_name(name) {
    Sets().push_back(this);
}

// Removes the set's address so that later walks do not follow a dangling pointer.
HookSet::~HookSet() {
    std::erase(Sets(), this);
}

void HookSet::Clear() {
    for (HookSlot* slot : m_slots) slot->Clear();
}

const std::vector<const HookSet*>& AllHookSets() {
    return Sets();
}

std::vector<std::string> MissingHooks() {
    std::vector<std::string> missing;
    for (const HookSet* set : Sets())
        for (const HookSlot* slot : set->Slots())
            if (!slot->IsOptional() && !slot->IsSet())
                missing.push_back(std::string(set->Name()) + "." + slot->Name());
    return missing;
}

// Collects all missing names before throwing, so one failed start lists them together.
void CheckHooksSet() {
    const std::vector<std::string> missing = MissingHooks();
    if (missing.empty()) return;
    std::string line = "installation: ";
    line += missing.size() == 1 ? "the hook " : "the hooks ";
    for (size_t i = 0; i < missing.size(); ++i) line += (i ? ", " : "") + missing[i];
    line += missing.size() == 1 ? " is not set" : " are not set";
    throw MissingHookError(line);
}

}  // namespace TRUV
