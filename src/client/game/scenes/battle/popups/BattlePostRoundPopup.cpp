/*
 * Shows the final place after a round and counts down to the restart. Enter stores the time of the
 * state change, and OnUpdate derives the remaining time from it each frame, so no counter is kept
 * that could drift. The button can end the wait early by sending the scene to limbo.
 */
#include "client/game/scenes/battle/popups/BattlePostRoundPopup.h"

#include "base/Numbers.h"
#include "client/app/DeltaTime.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/scenes/battle/BattleScene.h"
#include "client/game/scenes/game/popups/GameRankingBasePopup.h"
#include "client/managers/localization/Localize.h"
#include "client/managers/scene/SceneStateManager.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameParametersDataCollection.h"
#include "client/online/models/room/GameModeUserData.h"
#include "client/utils/actions/GameAction.h"
#include "client/utils/session/SessionHelpers.h"
#include "client/utils/session/UserSessionHelper.h"
#include "client/utils/string/StringFormatter.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "plovettecustom/text/TextField.h"

namespace tl {
namespace {

constexpr double MS_PER_SECOND = 1000;

}  // namespace

const std::vector<std::string>& BattlePostRoundPopup::RESOURCES_DEPENDENCIES() {
    static const std::vector<std::string> dependencies = {
        LAYOUT, "game_post_round_screen_json_sprite", "generic_user_content_comment_item_renderer_json_sprite",
        "browser_user_content_item_renderer_json_sprite", "big_asset.cup_icon_big"};
    return dependencies;
}

// Whole seconds are shown: 7000 ms gives 7. At zero or below the text changes to the restarting
// notice, so a late restart never shows a negative number.
std::string BattlePostRoundPopup::RestartText(double remaining) {
    if (remaining <= 0) {
        return localize("KT_RESTARTING_NOW");
    }
    return localize("KT_RESTARTING_IN") + " " + std::to_string(ToInt32(remaining / MS_PER_SECOND)) + " " +
           localize("KT_SEC");
}

void BattlePostRoundPopup::OnComponentsCreated() {
    GamePostRoundPopup::OnComponentsCreated();
    mFinalPosition = GetComponentByName<TextField>("user_final_position_text");
    mRestarting = GetComponentByName<TextField>("game_restarting_text");
    if (const Ref<BaseButton> playAgain = GetComponentByName<BaseButton>("play_again_button")) {
        playAgain->triggeredSignal()->add(Bind(this, &BattlePostRoundPopup::OnPlayAgain));
    }
}

void BattlePostRoundPopup::Enter() {
    GamePostRoundPopup::Enter();
    mStateChangeTime = pParams.get(STATE_CHANGE_TIME).asNumber();
    if (mFinalPosition) {
        mFinalPosition->setText(StringFormatter::FormatPlace(UserSessionHelper::pGame->pGameRoundData->pFinalPosition));
    }
    // Forgetting the last text makes the call below write the field even if the popup was entered
    // before with the same text.
    mRestartShown.clear();
    showRestartText();
    const Ref<BattleScene> scene = BattleScene::current();
    const Ref<GameModeUserData> own = scene && scene->pMainUserRobot ? scene->pMainUserRobot->pGameModeData : nullptr;
    // The record is null when no battle or robot is there; the action is dispatched all the same.
    GameAction::END_BATTLE->DispatchWithParams(Value(own));
}

void BattlePostRoundPopup::showRestartText() {
    if (!mRestarting) {
        return;
    }
    const double parameter = CatalogsModel::pGameParameters->pBattleRestartTime;
    // With a restart time of 10000 and a state change at 5000, a clock of 8000 leaves 10000 - 3000
    // = 7000 ms.
    std::string text = RestartText(parameter - (DeltaTime::pLastTime - mStateChangeTime));
    // This runs every frame, but the text changes about once a second, so the field is only set on
    // a change.
    if (text != mRestartShown) {
        mRestartShown = text;
        mRestarting->setText(mRestartShown);
    }
}

void BattlePostRoundPopup::OnUpdate(double time, double deltaTime) {
    GamePostRoundPopup::OnUpdate(time, deltaTime);
    showRestartText();
}

void BattlePostRoundPopup::OnPlayAgain(const Ref<BaseButton>& /*button*/) {
    const Ref<BattleScene> scene = BattleScene::current();
    // Only the post-battle state may be left this way; a second press, or one after the state has
    // moved on, does nothing.
    if (scene && scene->pStateManager && scene->pStateManager->pCurrentStateId == POST_BATTLE_STATE) {
        scene->pStateManager->ChangeState(LIMBO_STATE);
    }
}

void BattlePostRoundPopup::OnInnerDispose() {
    mFinalPosition = nullptr;
    mRestarting = nullptr;
    GamePostRoundPopup::OnInnerDispose();
}

}  // namespace tl
