#pragma once

#include <optional>
#include <string>

#include "client/managers/popups/BasePopup.h"

namespace tl {

class BaseButton;
class MessagesKTZNewsSystemMessage;

/// One news message in a popup of its own layout: its title, its text and a button that leads where the news
/// points, or only closes.
class GameInformationPopup final : public BasePopup {
public:
    static constexpr const char* PARAM_MESSAGE = "PARAM_MESSAGE";

    /// Queues the popup for a news message that brings its own layout; one without a layout opens nothing.
    static void OpenWith(const Ref<MessagesKTZNewsSystemMessage>& message);

    std::optional<std::string> resourceId() const override;
    std::string popupName() const override { return "GameInformationPopup"; }
    bool closeAfterBlockerClick() const override { return true; }
    void Enter() override;

    const Ref<MessagesKTZNewsSystemMessage>& message() const { return mMessage; }

protected:
    void OnComponentsCreated() override;
    void OnInnerDispose() override;

private:
    void onAction(const Ref<BaseButton>& button);
    void onClose(const Ref<BaseButton>& button);

    Ref<MessagesKTZNewsSystemMessage> mMessage;
};

}  // namespace tl
