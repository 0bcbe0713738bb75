#include "game/core/EventService.h"

namespace TRUV {

std::unordered_map<std::type_index, std::vector<EventService::Entry>>& EventService::Dictionary() {
    static std::unordered_map<std::type_index, std::vector<Entry>> eventDictionary;
    return eventDictionary;
}

void EventService::Dispatch(BaseEvent& e) {
    auto& map = Dictionary();
    auto it = map.find(std::type_index(typeid(e)));
    if (it == map.end()) return;
    // A listener may subscribe or unsubscribe while we call; that takes effect next time.
    const std::vector<Entry> snapshot = it->second;
    for (const Entry& entry : snapshot) entry.thunk(entry.object, e);
}

}  // namespace TRUV
