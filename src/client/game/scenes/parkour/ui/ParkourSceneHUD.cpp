/*
 * Runs the parkour HUD and its variant for the training. OnComponentsCreated finds the texts and
 * connects the buttons once the layout exists, after which the scene states push times and banner
 * steps in; the HUD keeps no clock of its own. Buttons open popups, and where a popup asks a
 * question, a static callback acts on the answer. The training variant lets the base class set
 * everything up, then hides what it does not use and replaces the lobby question.
 */
#include "client/game/scenes/parkour/ui/ParkourSceneHUD.h"

#include "base/Log.h"
#include "client/commonui/popups/SimpleYesNoPopup.h"
#include "client/game/scenes/game/GameScene.h"
#include "client/game/scenes/parkour/popups/ParkourQuitConfirmationPopup.h"
#include "client/game/scenes/parkour/popups/ParkourRankingPopup.h"
#include "client/managers/localization/Localize.h"
#include "client/managers/popups/PopupManager.h"
#include "client/managers/popups/transitions/NonePopupTransition.h"
#include "client/managers/popups/transitions/SlideFromBottomPopupTransition.h"
#include "client/managers/scene/SceneManager.h"
#include "client/managers/sound/SoundConfig.h"
#include "client/online/domain/GameInstanceAggregate.h"
#include "client/online/game/GameModeQuickPlayFlow.h"
#include "client/utils/session/SessionHelpers.h"
#include "client/utils/session/UserSessionHelper.h"
#include "client/utils/string/StringFormatter.h"
#include "client/valueobjects/game/GameUserRecordData.h"
#include "client/valueobjects/user/UserArenaValueObject.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "plovettecustom/text/TextField.h"

namespace tl {
namespace {

constexpr int32_t PARKOUR_HUD_GAME_MODE = 4;

// A missing room counts as not private, so the skip button is then connected as in a public room.
// The game and its level must already be set, as they are read without a check.
bool InPrivateRoom() {
    const Ref<GameInstanceAggregate>& room = UserSessionHelper::pGame->pLevel->pAggregate;
    return room && !room->publicMode();
}

}  // namespace

void ParkourSceneHUD::OnComponentsCreated() {
    GameSceneHUD::OnComponentsCreated();
    mTimerText = GetComponentByName<TextField>("timer_text");
    mPersonalBest = GetComponentByName<TextField>("personal_best");
    // OnLobbyButton is virtual, so this one connection also reaches the training's override.
    ConnectButton("lobby_button", Bind(this, &ParkourSceneHUD::OnLobbyButton));
    mInviteFriendsButton = ConnectButton("invite_friends_button", [](const Ref<BaseButton>&) { InviteFriends(); });
    mBestTimesButton = ConnectButton("best_times_button", Bind(this, &ParkourSceneHUD::OnRankingButton));
    if (InPrivateRoom()) {
        // In a private room the button is fetched only to hide it, and no handler is connected.
        mNextLevelButton = GetComponentByName<BaseButton>("next_level_button");
        if (mNextLevelButton) {
            mNextLevelButton->setVisible(false);
        }
    } else {
        mNextLevelButton = ConnectButton("next_level_button", Bind(this, &ParkourSceneHUD::onNextLevelButton));
    }
    const Ref<UserArenaValueObject>& world = UserSessionHelper::pGame->pLevel->pSelectedLevel;
    // Without a selected world the value for no record is passed on. The call is virtual, and in
    // the training it lands in the empty override.
    setPersonalRecord(world ? world->GetTimeRecord(std::string(GameUserRecordData::TYPE_PARKOUR_PERSONAL_TIME_BEST))
                            : GameUserRecordData::NO_RAW_VALUE);
}

void ParkourSceneHUD::OnLobbyButton(const Ref<BaseButton>& /*button*/) {
    // The question goes to the top layer, while the ranking below is queued on the default one.
    PopupManager::GetInstance()->EnqueuePopup(ClassOf<BasePopup>::Of<ParkourQuitConfirmationPopup>(),
                                              ClassOf<BasePopupTransition>::Of<NonePopupTransition>(), Value(),
                                              PopupManager::TOP_LAYER);
}

void ParkourSceneHUD::OnRankingButton(const Ref<BaseButton>& /*button*/) {
    PopupManager::GetInstance()->EnqueuePopup(ClassOf<BasePopup>::Of<ParkourRankingPopup>(),
                                              ClassOf<BasePopupTransition>::Of<SlideFromBottomPopupTransition>());
}

void ParkourSceneHUD::onNextLevelButton(const Ref<BaseButton>& /*button*/) {
    SimpleYesNoPopup::OpenWith(SKIP_TEXT, SKIP_TITLE, Callback<void(int32_t)>(&ParkourSceneHUD::onSkipAnswer));
}

// Static, so the waiting question holds no pointer to a HUD that may be disposed before the answer
// comes. Any answer but yes leaves the player in the run.
void ParkourSceneHUD::onSkipAnswer(int32_t answer) {
    if (answer == SimpleYesNoPopup::RESPONSE_YES) {
        New<GameModeQuickPlayFlow>(PARKOUR_HUD_GAME_MODE, true);
    }
}

void ParkourSceneHUD::StartCountDown() {
    // The first step clears the banner and the second does not, or it would wipe out the first
    // before it was seen.
    queueStep(COUNTDOWN_READY, true, SoundConfig::PARKOUR_READY());
    queueStep(COUNTDOWN_SET, false, SoundConfig::PARKOUR_SET());
}

void ParkourSceneHUD::StartTimer() {
    // Clears the queue again, so a countdown step still waiting cannot appear after the start.
    queueStep(COUNTDOWN_GO, true, SoundConfig::PARKOUR_GO());
}

// Puts one localized text on the banner along with its sound. Each step passes a hold of 1000 ms
// and two fades of 250 ms, 1500 ms in sum. A null sound is logged as an empty path.
void ParkourSceneHUD::queueStep(const char* key, bool clearFirst, const Ref<SoundConfig>& sound) {
    if (clearFirst) {
        ResetMessageQueue();
    }
    const std::string text = localize(key);
    LogInfo("parkour: the banner \"{}\" is queued with the sound {}", text, sound ? sound->pPath : std::string());
    EnqueueMessage(text, std::string(), COUNT_HOLD_MS, COUNT_FADE_MS, COUNT_FADE_MS, sound);
}

void ParkourSceneHUD::UpdateTime(double ms) {
    // The text is null before the components are created and after OnDispose, and a time that
    // arrives then is dropped.
    if (mTimerText) {
        mTimerText->setText(StringFormatter::FormatMillisecondsInMSM(ms));
    }
}

void ParkourSceneHUD::setPersonalRecord(double ms) {
    // Any negative value shows the dashes, while 0 is formatted as a real time.
    const std::string text = ms < 0 ? std::string(NO_TIME) : StringFormatter::FormatMillisecondsInMSM(ms);
    LogInfo("parkour: the personal best shows {}", text);
    if (mPersonalBest) {
        mPersonalBest->setText(text);
    }
}

void ParkourSceneHUD::OnDispose() {
    // The HUD's references are let go before the base class disposes of its own parts.
    mTimerText = nullptr;
    mPersonalBest = nullptr;
    mInviteFriendsButton = nullptr;
    mBestTimesButton = nullptr;
    mNextLevelButton = nullptr;
    GameSceneHUD::OnDispose();
}

// The training's HUD.

void ParkourTutorialSceneHUD::OnComponentsCreated() {
    // Must come first: the base call fills the button members that the loop below hides.
    ParkourSceneHUD::OnComponentsCreated();
    // The next level button may already be hidden by the base class in a private room; hiding it
    // twice changes nothing.
    for (const Ref<BaseButton>& extra : {mInviteFriendsButton, mBestTimesButton, mNextLevelButton}) {
        if (extra) {
            extra->setVisible(false);
        }
    }
    const Ref<DisplayObject> best = GetComponentByName<DisplayObject>("personal_best_container");
    const Ref<DisplayObject> clock = GetComponentByName<DisplayObject>("timer_text_pill");
    if (best) {
        best->setVisible(false);
        // The clock takes the personal best's place, nearer the middle of the view.
        if (clock) {
            // Moves only the vertical position, and only when both parts exist; otherwise the
            // clock stays where the layout put it.
            clock->setY(best->y());
        }
    }
}

void ParkourTutorialSceneHUD::OnLobbyButton(const Ref<BaseButton>& /*button*/) {
    SimpleYesNoPopup::OpenWith(LEAVE_TRAINING_TEXT, LEAVE_TRAINING_TITLE,
                               Callback<void(int32_t)>(&ParkourTutorialSceneHUD::onLeaveAnswer));
}

// Yes leads straight to the lobby; any other answer changes nothing and the training goes on.
void ParkourTutorialSceneHUD::onLeaveAnswer(int32_t answer) {
    if (answer == SimpleYesNoPopup::RESPONSE_YES) {
        SceneManager::GetInstance()->ChangeScene(SceneManager::SCENE_ID_LOBBY);
    }
}

}  // namespace tl
