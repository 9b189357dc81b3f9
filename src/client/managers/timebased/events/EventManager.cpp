#include "client/managers/timebased/events/EventManager.h"

#include "base/NotBuiltYet.h"

namespace tl {

const Ref<EventManager>& EventManager::GetInstance() {
    static const Ref<EventManager> instance = New<EventManager>();
    return instance;
}

void EventManager::FillWith(const WireObject&) {
    NotBuiltYet("event manager");
}

}  // namespace tl
