#pragma once

#include <string>

#include "client/commonui/popups/SimpleTextPopup.h"

namespace tl {

/// Tells a player who gave an experience gift a short while ago that the next one must wait.
class XpGiftNotAvailableWarningPopup final : public SimpleTextPopup {
public:
    static constexpr const char* TITLE = "KT_XP_GIFT_WAIT_TITLE";
    static constexpr const char* TEXT = "KT_XP_GIFT_WAIT_TEXT";

    /// Queues the warning on the ordinary layer.
    static void Open();

    std::string popupName() const override { return "XpGiftNotAvailableWarningPopup"; }
};

}  // namespace tl
