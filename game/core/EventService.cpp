#include "game/core/EventService.h"

#include <algorithm>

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
    DropDead(it->second);
    const std::vector<Entry> snapshot = it->second;
    // One listener may destroy another during the dispatch: test each before its call.
    for (const Entry& entry : snapshot)
        if (!entry.IsDead()) entry.thunk(entry.object, e);
}

void EventService::DropDead(std::vector<Entry>& list) {
    std::erase_if(list, [](const Entry& entry) { return entry.IsDead(); });
}

}  // namespace TRUV
