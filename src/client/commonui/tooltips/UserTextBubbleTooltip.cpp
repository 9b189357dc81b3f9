#include "client/commonui/tooltips/UserTextBubbleTooltip.h"

#include "base/NotBuiltYet.h"

namespace tl {

void UserTextBubbleTooltip::Dispose() {
    NotBuiltYet("chat speech bubbles");
}

}  // namespace tl
