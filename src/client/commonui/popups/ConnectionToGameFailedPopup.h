#pragma once

#include <cstdint>
#include <string>

#include "client/commonui/popups/SimpleTextPopup.h"

namespace tl {

class ServerError;

/// The notice that joining a game room failed. Opened for the game mode of the running scene, its OK leads to a
/// fresh automatic login; otherwise it closes and its callback runs.
class ConnectionToGameFailedPopup final : public SimpleTextPopup {
public:
    static constexpr const char* PARAM_AGGREGATE = "aggregate";

    static void OpenWith(int32_t gameMode, const std::string& message, const std::string& title = "",
                         const Closed& callback = nullptr);
    static void OpenError(int32_t gameMode, const Ref<ServerError>& error, const Closed& callback = nullptr);

    std::string popupName() const override { return "ConnectionToGameFailedPopup"; }

protected:
    void OnOkButton(const Ref<BaseButton>& button) override;
};

}  // namespace tl
