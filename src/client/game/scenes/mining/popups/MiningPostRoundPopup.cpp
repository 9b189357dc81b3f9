/*
 * Fills the mine's post-round screen and counts down to the next round. OnComponentsCreated finds
 * the parts and reads the restart time, Enter writes place, score and crystals and starts the
 * count from zero, and OnUpdate carries it on. The next mine is reached in one of two ways: the
 * button moves the scene from post-round to limbo, or OnExit requests the mine itself when the
 * room is already in its next round.
 */
#include "client/game/scenes/mining/popups/MiningPostRoundPopup.h"

#include "base/Numbers.h"
#include "client/commonui/itemlist/ItemList.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/scenes/mining/MiningScene.h"
#include "client/game/scenes/mining/popups/MiningPostRoundItemRenderer.h"
#include "client/managers/localization/Localize.h"
#include "client/managers/scene/SceneStateManager.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameParametersDataCollection.h"
#include "client/online/catalogs/liveops/CollectiblesCatalogItemCollection.h"
#include "client/online/models/room/GameModeUserData.h"
#include "client/utils/actions/GameAction.h"
#include "client/utils/session/SessionHelpers.h"
#include "client/utils/session/UserSessionHelper.h"
#include "client/utils/string/StringFormatter.h"
#include "plovettecustom/display/DisplayObject.h"
#include "plovettecustom/text/TextField.h"

namespace tl {
namespace {

// The restart time and the elapsed time are both in milliseconds; only the text shows seconds.
constexpr double MS_PER_SECOND = 1000;

}  // namespace

const std::vector<std::string>& MiningPostRoundPopup::RESOURCES_DEPENDENCIES() {
    static const std::vector<std::string> dependencies = {LAYOUT,
                                                          "game_post_round_screen_json_sprite",
                                                          "generic_user_content_comment_item_renderer_json_sprite",
                                                          "browser_user_content_item_renderer_json_sprite",
                                                          MiningPostRoundItemRenderer::LAYOUT,
                                                          "big_asset.cup_icon_big"};
    return dependencies;
}

void MiningPostRoundPopup::OnComponentsCreated() {
    GamePostRoundPopup::OnComponentsCreated();
    mFinalPosition = GetComponentByName<TextField>("user_final_position_text");
    mRestarting = GetComponentByName<TextField>("game_restarting_text");
    mScore = GetComponentByName<TextField>("mining_score_text");
    mResultsList = GetComponentByName<ItemList>(RESULTS_LIST);
    // Sets the left container so that it ends where the results begin: with the results at x 400
    // and a container 150 wide, it goes to 250.
    if (const auto results = GetComponentByName<DisplayObject>(RESULTS)) {
        if (const auto left = GetComponentByName<DisplayObject>(LEFT_CONTAINER)) {
            left->setX(results->x() - left->width());
        }
    }
    ToggleCommentButton(false);
    ToggleLikeButton(false);
    // Without game parameters the time is 0, so the countdown reads as restarting now from the
    // start.
    mRestartTime = CatalogsModel::pGameParameters ? CatalogsModel::pGameParameters->pBattleRestartTime : 0;
    // The crystals take the place of the world's card.
    if (const auto level = GetComponentByName<DisplayObject>(LEVEL_PANEL)) {
        level->setVisible(false);
    }
}

// Runs on each Enter and hands the list a complete new set of rows; without the list or the
// catalogue it does nothing.
void MiningPostRoundPopup::fillResults() {
    if (!mResultsList || !CatalogsModel::pCollectiblesCatalog) {
        return;
    }
    BaseCatalogItemCollection::ItemList found;
    Value rows = Value::MakeList();
    for (const Ref<BaseCatalogItemValueObject>& crystal :
         CatalogsModel::pCollectiblesCatalog->GetMineablesRedeemable(found)) {
        rows.push(Value(Ref<Object>(crystal)));
    }
    mResultsList->FillWithData(rows);
}

void MiningPostRoundPopup::OnConstructed() {
    GamePostRoundPopup::OnConstructed();
    RegisterAliasClass(MiningPostRoundItemRenderer::ALIAS, ClassOf<Object>::Of<MiningPostRoundItemRenderer>());
}

void MiningPostRoundPopup::Enter() {
    GamePostRoundPopup::Enter();
    fillResults();
    const Ref<MiningScene> scene = MiningScene::current();
    // Null without a scene or an own robot; the score then reads 0 and the END_MINING action goes
    // out with a null record.
    const Ref<GameModeUserData> own = scene && scene->pMainUserRobot ? scene->pMainUserRobot->pGameModeData : nullptr;
    if (mFinalPosition) {
        mFinalPosition->setText(StringFormatter::FormatPlace(UserSessionHelper::pGame->pGameRoundData->pFinalPosition));
    }
    if (mScore) {
        mScore->setText(std::to_string(own ? own->Score : 0));
    }
    mElapsed = 0;
    // Forgets the last text, so that showRestartText writes the label afresh even when the text is
    // the same as before.
    mRestartShown.clear();
    showRestartText();
    GameAction::END_MINING->DispatchWithParams(Value(own));
}

void MiningPostRoundPopup::showRestartText() {
    if (!mRestarting) {
        return;
    }
    // With a restart time of 10000 and 3000 elapsed, 7000 are left and the text says 7 seconds. At
    // 0 or below it changes to the restarting text and stays there.
    const double left = mRestartTime - mElapsed;
    std::string text = left <= 0 ? localize("KT_RESTARTING_NOW")
                                 : localize("KT_RESTARTING_IN") + " " + std::to_string(ToInt32(left / MS_PER_SECOND)) +
                                       " " + localize("KT_SEC");
    // This runs every frame, but the number changes about once a second, so the label is touched
    // only when its text differs.
    if (text != mRestartShown) {
        mRestartShown = std::move(text);
        mRestarting->setText(mRestartShown);
    }
}

void MiningPostRoundPopup::OnUpdate(double time, double deltaTime) {
    GamePostRoundPopup::OnUpdate(time, deltaTime);
    mElapsed = ToInt32(mElapsed + deltaTime);
    showRestartText();
}

void MiningPostRoundPopup::OnNextLevel(const Ref<BaseButton>& /*button*/) {
    const Ref<MiningScene> scene = MiningScene::current();
    // Only a scene still in its post-round state may go to limbo; once the room has moved on, a
    // press changes nothing.
    if (scene && scene->pStateManager && scene->pStateManager->pCurrentStateId == MiningScene::STATE_POST_ROUND) {
        scene->pStateManager->ChangeState(MiningScene::STATE_LIMBO);
    }
}

void MiningPostRoundPopup::OnExit() {
    GamePostRoundPopup::OnExit();
    // A room that went from its post-round state straight into the next round skipped the limbo that fetches it.
    const Ref<MiningScene> scene = MiningScene::current();
    // After the button the scene is in limbo, not in a round, so no second request is made here.
    // The flag also keeps this popup to a single request should it exit more than once.
    if (!mNextRoundRequested && scene && scene->pStateManager &&
        scene->pStateManager->pCurrentStateId == MiningScene::STATE_IN_ROUND) {
        mNextRoundRequested = true;
        scene->RequestNextMine();
    }
}

// Drops the own parts before the base disposes of its share; showRestartText returns early once
// its label is null.
void MiningPostRoundPopup::OnInnerDispose() {
    mFinalPosition = nullptr;
    mRestarting = nullptr;
    mScore = nullptr;
    mResultsList = nullptr;
    GamePostRoundPopup::OnInnerDispose();
}

}  // namespace tl
