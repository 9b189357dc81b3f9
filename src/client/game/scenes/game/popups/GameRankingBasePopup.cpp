/*
 * Fills a scoreboard's names and list from the current play scene and fills the list again when
 * its data changes. OnComponentsCreated finds the components, Enter writes the names, subscribes
 * and does the first fill, and OnInnerDispose unsubscribes and lets go of the components. Both
 * signals lead to OnStatsUpdated, where the frozen flag is checked. A component that was not found
 * stays null, and the code that uses it skips it.
 */
#include "client/game/scenes/game/popups/GameRankingBasePopup.h"

#include "client/commonui/itemlist/ItemList.h"
#include "client/commonui/itemlist/scroll/ItemListScrollProvider.h"
#include "client/game/components/rosters/BaseRemoteRobotController.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/scenes/game/GameScene.h"
#include "client/managers/localization/Localize.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameModesCatalogItemCollection.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/room/GameModeUserData.h"
#include "client/online/models/social/SocialModel.h"
#include "client/valueobjects/catalog/GameModeCatalogItemValueObject.h"
#include "client/valueobjects/user/UserArenaValueObject.h"
#include "plovettecustom/text/TextField.h"

namespace tl {

// A missing SHOW_CLOSE parameter counts as true, so the popup ignores a tap beside it only when
// the parameter is given and reads as false.
bool GameRankingBasePopup::closeAfterBlockerClick() const {
    const Value shown = pParams.get(SHOW_CLOSE);
    return shown.isNull() || shown.asBool();
}

bool GameRankingBasePopup::frozen() const {
    return pParams.get(PREVENT_USER_UPDATES).asBool();
}

// Places count on through the padding: 3 participants with 5 items per page give 6 rows with
// places 1 to 6, the last three without ROW_USER. A ranking already longer than a page gets no
// padding.
Value GameRankingBasePopup::RowsOf(const std::vector<Ref<GameModeUserData>>& ranking, int32_t itemsPerPage) {
    Value rows = Value::MakeList();
    int32_t place = 0;
    for (const Ref<GameModeUserData>& participant : ranking) {
        rows.push(Value::MakeMap({{ROW_USER, Value(participant)}, {ROW_PLACE, Value(++place)}}));
    }
    // One more than a page, so that a full page still scrolls no further than its last row.
    while (static_cast<int32_t>(rows.size()) < itemsPerPage + 1) {
        rows.push(Value::MakeMap({{ROW_PLACE, Value(++place)}}));
    }
    return rows;
}

void GameRankingBasePopup::OnComponentsCreated() {
    mWorldName = GetComponentByName<TextField>("scoreboard_arena_name_text");
    mGameModeName = GetComponentByName<TextField>("scoreboard_game_mode_text");
    mList = GetComponentByName<ItemList>("item_list_container");
    mTopShadow = GetComponentByName<DisplayObject>("ranking_top_shadow");
    mBottomShadow = GetComponentByName<DisplayObject>("ranking_bottom_shadow");
}

void GameRankingBasePopup::Enter() {
    const Ref<GameScene> scene = GameScene::current();
    mWorld = scene && scene->pArena ? scene->pArena->pVo : nullptr;
    if (mWorldName) {
        mWorldName->setText(mWorld ? mWorld->ContentName : std::string());
    }
    if (mGameModeName && scene) {
        const Ref<GameModeCatalogItemValueObject> mode =
            CatalogsModel::pGameModeCatalog->GetValueObject(scene->gameMode());
        mGameModeName->setText(mode ? localize(mode->Name) : std::string());
    }
    subscribe();
    // Called directly and not through OnStatsUpdated, so a frozen popup still gets its rows once.
    fill();
}

// Without a scene or a robot controller the ranking is empty, and the list then holds padding rows
// only.
std::vector<Ref<GameModeUserData>> GameRankingBasePopup::GetGameUsersList() const {
    const Ref<GameScene> scene = GameScene::current();
    if (!scene || !scene->pRemoteRobotController) {
        return {};
    }
    return scene->pRemoteRobotController->GetGameUsersSortByGameMode(scene->gameMode());
}

void GameRankingBasePopup::fill() {
    if (!mList) {
        return;
    }
    const std::vector<Ref<GameModeUserData>> ranking = GetGameUsersList();
    const int32_t perPage = mList->itemsPerPage();
    mList->FillWithData(RowsOf(ranking, perPage));
    // Compares the participants and not the rows: 5 participants on a page of 5 make 6 rows, yet
    // the list counts as not scrolling.
    const bool scrolls = perPage < static_cast<int32_t>(ranking.size());
    if (!scrolls) {
        // Goes back to the first page before the scroll is locked; a list that was scrolled down
        // when the ranking shrank would otherwise be locked away from its top.
        mList->GoToPage(0, true);
    }
    if (const Ref<ItemListScrollProvider>& scroll = mList->scrollProvider()) {
        scroll->pLockedScroll = !scrolls;
    }
    for (const Ref<DisplayObject>& shadow : {mTopShadow, mBottomShadow}) {
        if (shadow) {
            shadow->setVisible(scrolls);
        }
    }
}

void GameRankingBasePopup::OnStatsUpdated(const Ref<GameModeUserData>& /*participant*/) {
    if (!frozen()) {
        fill();
    }
}

// Passes null because no single participant changed, so an override of OnStatsUpdated has to
// accept null.
void GameRankingBasePopup::onFriendsChanged() {
    OnStatsUpdated(nullptr);
}

void GameRankingBasePopup::subscribe() {
    // Drops earlier subscriptions first, so that entering again does not leave a handler
    // registered twice.
    unsubscribe();
    if (const Ref<SocialModel>& social = GameModels::pSocialModel; social && social->pFriendsChangedSignal) {
        // The signal itself is kept, so that the handler is later removed from the same object it
        // was added to, even if the model or the scene has been replaced by then.
        mFriendsSignal = social->pFriendsChangedSignal;
        mFriendsSignal->add(Bind(this, &GameRankingBasePopup::onFriendsChanged));
    }
    const Ref<GameScene> scene = GameScene::current();
    if (scene && scene->pRemoteRobotController && scene->pRemoteRobotController->pUpdated) {
        mRosterSignal = scene->pRemoteRobotController->pUpdated;
        mRosterSignal->add(Bind(this, &GameRankingBasePopup::OnStatsUpdated));
    }
}

// Each field is emptied as its signal is taken out, so a second call finds null and does nothing.
void GameRankingBasePopup::unsubscribe() {
    if (Ref<CustomSignal<>> friends = std::exchange(mFriendsSignal, nullptr)) {
        friends->remove(Bind(this, &GameRankingBasePopup::onFriendsChanged));
    }
    if (Ref<CustomSignal<Ref<GameModeUserData>>> roster = std::exchange(mRosterSignal, nullptr)) {
        roster->remove(Bind(this, &GameRankingBasePopup::OnStatsUpdated));
    }
}

void GameRankingBasePopup::OnInnerDispose() {
    unsubscribe();
    mWorld = nullptr;
    mWorldName = nullptr;
    mGameModeName = nullptr;
    mList = nullptr;
    mTopShadow = nullptr;
    mBottomShadow = nullptr;
}

}  // namespace tl
