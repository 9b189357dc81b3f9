/*
 * Runs the time after a round as two inner steps, the scoreboard and then the post-round popup,
 * and cleans up per-round data on leaving. Entry closes popups that would be in the way and picks
 * the first step; the update moves on to the second when the scoreboard's time is up. A mode takes
 * part through the popup classes and parameters it supplies, and without a scoreboard class the
 * first step is skipped. Exit works from either step.
 */
#include "client/game/scenes/game/states/GameScenePostRoundState.h"

#include <vector>

#include "client/app/DeltaTime.h"
#include "client/commonui/browser/BrowserBasePopup.h"
#include "client/commonui/camera/CameraModePicturePopup.h"
#include "client/commonui/camera/PictureFilterEffectsPopup.h"
#include "client/commonui/popups/BasePausePopup.h"
#include "client/commonui/popups/SimpleYesNoPopup.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/rosters/BaseRemoteRobotController.h"
#include "client/game/scenes/game/GameScene.h"
#include "client/game/scenes/game/popups/GameRankingBasePopup.h"
#include "client/input/InputSchemeView.h"
#include "client/managers/popups/BasePopup.h"
#include "client/managers/popups/PopupManager.h"
#include "client/managers/popups/transitions/FadePopupTransition.h"
#include "client/managers/tooltips/TooltipManager.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameParametersDataCollection.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/player/InventoryModel.h"
#include "client/online/models/progress/UserEffectsModel.h"
#include "client/utils/actions/GameAction.h"

namespace tl {
namespace {

/// Closes every open popup that is a `T`, abstract classes included.
template <class T>
void RemoveOpen(PopupManager& popups) {
    // Held as a separate list, so that removing popups doesn't disturb the loop.
    const std::vector<Ref<BasePopup>> open = popups.activePopups();
    for (const Ref<BasePopup>& popup : open) {
        if (As<T>(popup)) {
            popups.RemovePopup(popup);
        }
    }
}

}  // namespace

// The scoreboard time is read once here, so the catalogue's game parameters must be loaded before
// the state is made, and a later change to them doesn't reach this object.
GameScenePostRoundState::GameScenePostRoundState(const Ref<GameScene>& scene)
    : GameSceneBaseState(scene), mScoreboardDuration(CatalogsModel::pGameParameters->pBattleScoreboardTime) {}

void GameScenePostRoundState::OnEnter() {
    const Ref<GameScene> owner = scene();
    const Ref<PopupManager>& popups = PopupManager::GetInstance();
    RemoveOpen<BasePausePopup>(*popups);
    RemoveOpen<SimpleYesNoPopup>(*popups);
    BrowserBasePopup::CloseAll();
    RemoveOpen<PictureFilterEffectsPopup>(*popups);
    RemoveOpen<CameraModePicturePopup>(*popups);
    if (owner && owner->pMainUserRobot) {
        owner->pMainUserRobot->RemoveBehaviorByType(BehaviorType::BEHAVIOR_CAMERA_MODE);
    }
    if (owner) {
        owner->HideInputSchemeView(InputSchemeView::VISIBLE_BY_STATE);
    }
    TooltipManager::GetInstance()->HideTooltips();
    // With a scoreboard, a board the player already has open must survive until showScoreboard()
    // looks for it. Without one nothing needs keeping, so every popup can go before the post-round
    // popup is queued.
    if (rankingPopupClass()) {
        switchInnerState(INNER_STATE_SHOWING_SCOREBOARD);
    } else {
        popups->RemoveAll();
        switchInnerState(INNER_STATE_SHOWING_POST_BATTLE);
    }
}

void GameScenePostRoundState::OnUpdate(double /*time*/, double /*deltaTime*/) {
    // Measured from the state's change time against the last frame time: with a change time of
    // 5000 and a duration of 8000, the first update at 13000 or later moves on. The inner state is
    // part of the test, so the post-round popup is queued once and not on each further update.
    if (mInnerState == INNER_STATE_SHOWING_SCOREBOARD &&
        DeltaTime::pLastTime - mStateChangeTime >= mScoreboardDuration) {
        switchInnerState(INNER_STATE_SHOWING_POST_BATTLE);
    }
}

// The new inner state is stored before its popup is shown; any value other than the scoreboard's
// leads to the post-round popup.
void GameScenePostRoundState::switchInnerState(int32_t state) {
    mInnerState = state;
    if (state == INNER_STATE_SHOWING_SCOREBOARD) {
        showScoreboard();
    } else {
        showPostRound();
    }
}

void GameScenePostRoundState::showScoreboard() {
    const ClassOf<BasePopup> ranking = rankingPopupClass();
    const Ref<PopupManager>& popups = PopupManager::GetInstance();
    const Ref<BasePopup> current = popups->GetCurrent();
    // A scoreboard that the player opened from the HUD stays; it freezes no list, but it is the same board.
    if (current && ranking.isInstance(*current)) {
        return;
    }
    // The player can't close this board, as the timed step in OnUpdate takes it away, and its list
    // of users stays as it was at the end of the round.
    const Value params = Value::MakeMap(
        {{GameRankingBasePopup::SHOW_CLOSE, Value(false)}, {GameRankingBasePopup::PREVENT_USER_UPDATES, Value(true)}});
    popups->EnqueuePopup(ranking, ClassOf<BasePopupTransition>(), params, PopupManager::TOP_LAYER);
}

void GameScenePostRoundState::showPostRound() {
    const ClassOf<BasePopup> ranking = rankingPopupClass();
    const Ref<PopupManager>& popups = PopupManager::GetInstance();
    const Ref<BasePopup> current = popups->GetCurrent();
    // The class is tested first because a mode may have no scoreboard. A popup of another class on
    // top is left alone.
    if (ranking && current && ranking.isInstance(*current)) {
        popups->RemoveCurrent();
    }
    // The mode fills the map before the popup is queued, so that the popup gets the complete
    // parameters.
    Value params = Value::MakeMap();
    FillPostRoundParams(params);
    popups->EnqueuePopup(postRoundPopupClass(), ClassOf<BasePopupTransition>::Of<FadePopupTransition>(), params,
                         PopupManager::TOP_LAYER);
}

// Announces the round's end first, then drops what was meant to last for one round: temporary
// inventory, session effects and the roster's statistics. Each holder is checked, as the user or
// scene may be absent.
void GameScenePostRoundState::OnExit() {
    GameAction::ROUND_END->Dispatch();
    if (const Ref<UserModel>& user = GameModels::pUser) {
        if (user->Inventory) {
            user->Inventory->CleanTemporaryInventory();
        }
        if (user->UserEffects) {
            user->UserEffects->RemoveSessionEffects();
        }
    }
    const Ref<GameScene> owner = scene();
    if (owner && owner->pRemoteRobotController) {
        owner->pRemoteRobotController->ResetStatsAfterRound();
    }
    const Ref<PopupManager>& popups = PopupManager::GetInstance();
    // Both classes are removed whichever step was running, so leaving before the scoreboard's time
    // is up leaves neither popup behind.
    if (const ClassOf<BasePopup> ranking = rankingPopupClass()) {
        popups->RemoveByClass(ranking);
    }
    if (const ClassOf<BasePopup> postRound = postRoundPopupClass()) {
        popups->RemoveByClass(postRound);
    }
    TooltipManager::GetInstance()->ShowTooltips();
    // Ready for another entry; until then OnUpdate finds no scoreboard to time.
    mInnerState = NO_INNER_STATE;
}

}  // namespace tl
