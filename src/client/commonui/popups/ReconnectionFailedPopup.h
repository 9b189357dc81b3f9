#pragma once

#include <cstdint>
#include <string>

#include "client/commonui/popups/SimpleYesNoPopup.h"

namespace tl {

/// The question whether to try again when the servers cannot be reached, or are back after maintenance. Only one
/// is open at a time.
class ReconnectionFailedPopup final : public SimpleYesNoPopup {
public:
    /// Nothing while one is open already.
    static void OpenServerDown(const Answered& callback = nullptr, int32_t style = POPUP_NORMAL);
    static void OpenUnderMaintenance(const Answered& callback = nullptr, int32_t style = POPUP_NORMAL);
    /// Closes every open question of this kind.
    static void RemoveOpen();

private:
    static void OpenOnce(const char* message, const char* title, const Answered& callback, int32_t style);
};

}  // namespace tl
