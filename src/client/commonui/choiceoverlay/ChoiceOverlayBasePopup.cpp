#include "client/commonui/choiceoverlay/ChoiceOverlayBasePopup.h"

#include "base/NotBuiltYet.h"

namespace tl {

void ChoiceOverlayBasePopup::OpenWith(const Ref<ChoiceOverlayConfiguration>&) {
    NotBuiltYet("the choice overlay");
}

}  // namespace tl
