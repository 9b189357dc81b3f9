#pragma once

#include <string>

#include "client/commonui/popups/SimpleTextPopup.h"

namespace tl {

/// The kind reminder that follows the messages of a player in safety mode: be nice, keep secrets secret, and tell a
/// grown-up when someone is not nice.
class SafetyNotNicePopup final : public SimpleTextPopup {
public:
    static constexpr const char* TITLE = "KT_SAFETY_NOT_NICE_TITLE";
    static constexpr const char* TEXT = "KT_SAFETY_NOT_NICE_TEXT";

    /// Queues the reminder on the ordinary layer.
    static void Open();

    std::string popupName() const override { return "SafetyNotNicePopup"; }
};

}  // namespace tl
