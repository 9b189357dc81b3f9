#include "client/game/scenes/mining/ui/MiningSceneHUD.h"

#include <algorithm>

#include "base/NotBuiltYet.h"
#include "client/app/DeltaTime.h"
#include "client/managers/localization/Localize.h"
#include "client/utils/string/StringFormatter.h"
#include "plovettecustom/text/TextField.h"

namespace tl {

void MiningSceneHUD::OnComponentsCreated() {
    GameSceneHUD::OnComponentsCreated();
    mTimerText = GetComponentByName<TextField>("remain_time_text");
    ConnectButton("lobby_button", Bind(this, &MiningSceneHUD::OnLobbyButton));
    ConnectButton("invite_friends_button", [](const Ref<BaseButton>&) { InviteFriends(); });
}

void MiningSceneHUD::OnLobbyButton() {
    AskToLeaveForLobby();
}

void MiningSceneHUD::StartTimer(double timeLeftMs) {
    mTwoMinutesShown = timeLeftMs < TIME_TWO_MIN_REMAINING;
    mOneMinuteShown = timeLeftMs < TIME_ONE_MIN_REMAINING;
    mTimeLeftAtStart = timeLeftMs;
    mTimerStart = DeltaTime::pLastTime;
    mTimerRunning = true;
}

void MiningSceneHUD::ShowLootFull() {
    EnqueueMessage(localize(LOOT_FULL_TEXT), std::nullopt, WARNING_HOLD_MS);
}

void MiningSceneHUD::RefreshUI(bool /*pickup*/) {
    NotBuiltYet("the mining HUD's read-outs");
}

void MiningSceneHUD::Reset() {
    NotBuiltYet("the mining HUD's read-outs");
}

void MiningSceneHUD::OnUpdate(double time, double deltaTime) {
    GameSceneHUD::OnUpdate(time, deltaTime);
    if (!mTimerText || !mTimerRunning) {
        return;
    }
    mRemaining = std::max(0.0, mTimeLeftAtStart - (DeltaTime::pLastTime - mTimerStart));
    mTimerText->setText(StringFormatter::FormatMillisecondsInHMS(*mRemaining));
    // At most one warning a frame, so a late start shows them one after the other.
    if (!mTwoMinutesShown && *mRemaining <= TIME_TWO_MIN_REMAINING) {
        mTwoMinutesShown = true;
        EnqueueMessage(localize(WARNING_TWO_MINUTES), localize(WARNING_SUBTITLE), WARNING_HOLD_MS);
    } else if (!mOneMinuteShown && *mRemaining <= TIME_ONE_MIN_REMAINING) {
        mOneMinuteShown = true;
        EnqueueMessage(localize(WARNING_ONE_MINUTE), localize(WARNING_SUBTITLE), WARNING_HOLD_MS);
    }
}

void MiningSceneHUD::OnDispose() {
    mTimerText = nullptr;
    GameSceneHUD::OnDispose();
}

}  // namespace tl
