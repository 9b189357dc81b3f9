#include "client/game/scenes/parkour/ui/ParkourSceneHUD.h"

#include "base/NotBuiltYet.h"
#include "client/managers/localization/Localize.h"
#include "client/utils/string/StringFormatter.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "plovettecustom/text/TextField.h"

namespace tl {

void ParkourSceneHUD::OnComponentsCreated() {
    GameSceneHUD::OnComponentsCreated();
    mTimerText = GetComponentByName<TextField>("timer_text");
    mPersonalBest = GetComponentByName<TextField>("personal_best");
    ConnectButton("lobby_button", [](const Ref<BaseButton>&) { NotBuiltYet("the parkour's quit confirmation"); });
    mInviteFriendsButton = ConnectButton("invite_friends_button", [](const Ref<BaseButton>&) { InviteFriends(); });
    mBestTimesButton =
        ConnectButton("best_times_button", [](const Ref<BaseButton>&) { NotBuiltYet("the parkour's best times"); });
    mNextLevelButton = ConnectButton("next_level_button",
                                     [](const Ref<BaseButton>&) { NotBuiltYet("skipping to another parkour course"); });
    setPersonalRecord(-1);
}

void ParkourSceneHUD::StartCountDown() {
    queueStep(COUNTDOWN_READY, true);
    queueStep(COUNTDOWN_SET, false);
}

void ParkourSceneHUD::StartTimer() {
    queueStep(COUNTDOWN_GO, true);
}

void ParkourSceneHUD::queueStep(const char* key, bool clearFirst) {
    if (clearFirst) {
        ResetMessageQueue();
    }
    EnqueueMessage(localize(key), std::string(), COUNT_HOLD_MS, COUNT_FADE_MS, COUNT_FADE_MS);
}

void ParkourSceneHUD::UpdateTime(double ms) {
    if (mTimerText) {
        mTimerText->setText(StringFormatter::FormatMillisecondsInMSM(ms));
    }
}

void ParkourSceneHUD::setPersonalRecord(double ms) {
    if (mPersonalBest) {
        mPersonalBest->setText(ms < 0 ? std::string(NO_TIME) : StringFormatter::FormatMillisecondsInMSM(ms));
    }
}

void ParkourSceneHUD::OnDispose() {
    mTimerText = nullptr;
    mPersonalBest = nullptr;
    mInviteFriendsButton = nullptr;
    mBestTimesButton = nullptr;
    mNextLevelButton = nullptr;
    GameSceneHUD::OnDispose();
}

void ParkourTutorialSceneHUD::OnComponentsCreated() {
    ParkourSceneHUD::OnComponentsCreated();
    for (const Ref<BaseButton>& extra : {mInviteFriendsButton, mBestTimesButton, mNextLevelButton}) {
        if (extra) {
            extra->setVisible(false);
        }
    }
    if (const Ref<DisplayObject> best = GetComponentByName<DisplayObject>("personal_best_container")) {
        best->setVisible(false);
    }
}

}  // namespace tl
