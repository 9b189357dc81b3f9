#pragma once

#include "client/app/state/ApplicationStateHandler.h"

namespace tl {

/// The bottom of the row of buttons that every HUD keeps along the top edge, in reference pixels.
inline constexpr double HUD_TOP_ROW_BOTTOM = 96;

/// Where the notices of the top-right corner (a quest's progress, a level reached) rest while they show: just under
/// the HUD's top row, so that its buttons stay in sight and can be tapped. They slide in from above the top edge.
inline double CornerNoticeRestY() {
    return HUD_TOP_ROW_BOTTOM * ApplicationStateHandler::ScreenMinScale();
}

}  // namespace tl
