#pragma once

#include <optional>
#include <string>
#include <vector>

#include "client/managers/popups/BasePopup.h"

namespace tl {

class BaseButton;
class DisplayObjectList;

/// The parkour's question before leaving: back to the lobby, the course again (from the start, or from the last
/// checkpoint for a life when the run has one), or on to another course in a public room.
class ParkourQuitConfirmationPopup final : public BasePopup {
public:
    static constexpr const char* POPUP_NAME = "ParkourQuitConfirmationPopup";
    static constexpr const char* LAYOUT = "parkour_quit_confirmation_json_sprite";
    static constexpr const char* CHECKPOINT_TITLE = "KT_FIRST_CHOICE_TITLE";
    static constexpr int32_t NEXT_COURSE_GAME_MODE = 4;

    static const std::vector<std::string>& RESOURCES_DEPENDENCIES();

    std::optional<std::string> resourceId() const override { return std::string(LAYOUT); }
    std::string popupName() const override { return POPUP_NAME; }
    bool closeAfterBlockerClick() const override { return true; }
    void Enter() override;

    void OnBackToLobby(const Ref<BaseButton>& button);
    void OnPlayAgain(const Ref<BaseButton>& button);
    void OnPlayAgainFromCheckpoint(const Ref<BaseButton>& button);
    void OnNextLevel(const Ref<BaseButton>& button);

protected:
    void OnComponentsCreated() override;
    void OnInnerDispose() override;

private:
    Ref<DisplayObjectList> mActions;
    Ref<BaseButton> mBackToLobby;
    Ref<BaseButton> mPlayAgain;
    Ref<BaseButton> mPlayAgainWithCrystal;
    Ref<BaseButton> mNextLevel;
};

}  // namespace tl
