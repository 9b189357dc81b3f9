#include "client/commonui/ui/quests/EventsPopup.h"

#include "base/NotBuiltYet.h"

namespace tl {

void EventsPopup::Open() {
    NotBuiltYet("EventsPopup");
}

}  // namespace tl
