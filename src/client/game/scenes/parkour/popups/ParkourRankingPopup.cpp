/*
 * Builds the three tabs of the best-times popup and fills the panel behind each.
 * OnComponentsCreated does all the setup: it takes the world from the running scene, fills the
 * tabs from the category catalog, fills the best times and the players, and then selects the first
 * tab through OnTab, as a click would. Friends' times wait until their tab is selected. Replies
 * from the content service come back through onBestTimes and onFriends, which may run after the
 * popup is disposed and so check a member first.
 */
#include "client/game/scenes/parkour/popups/ParkourRankingPopup.h"

#include "base/Log.h"
#include "client/commonui/browser/BrowserUserContentRecordTimeDisplayer.h"
#include "client/commonui/itemlist/ItemList.h"
#include "client/commonui/ui/browser/views/BrowserTopCategoryItemRenderer.h"
#include "client/game/components/rosters/BaseRemoteRobotController.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/scenes/game/GameScene.h"
#include "client/game/scenes/parkour/popups/ParkourRankingItemRenderers.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/CategoryCatalogItemCollection.h"
#include "client/online/models/room/GameModeUserData.h"
#include "client/online/services/ContentService.h"
#include "client/online/services/ServiceManager.h"
#include "client/valueobjects/game/GameUserRecordData.h"
#include "client/valueobjects/game/GameUserRecordDataCollection.h"
#include "client/valueobjects/user/UserArenaValueObject.h"
#include "plovettecustom/text/TextField.h"

namespace tl {
namespace {

constexpr int32_t RANKING_GAME_MODE = 4;

void ShowPanel(const Ref<DisplayObject>& panel, bool visible) {
    if (panel) {
        panel->setVisible(visible);
    }
}

Ref<GameUserRecordData> RecordOf(const UserArenaValueObject& world, std::string_view kind) {
    return world.GetRecord(std::string(kind));
}

}  // namespace

const std::vector<std::string>& ParkourRankingPopup::RESOURCE_DEPENDENCIES() {
    // The three row layouts belong to the three classes registered in OnConstructed; another kind
    // of row needs an entry in both places.
    static const std::vector<std::string> dependencies = {LAYOUT, ParkourPlayerTimeItemRenderer::LAYOUT,
                                                          ParkourFriendTimeItemRenderer::LAYOUT,
                                                          BrowserTopCategoryItemRenderer::LAYOUT};
    return dependencies;
}

void ParkourRankingPopup::OnConstructed() {
    BasePopup::OnConstructed();
    RegisterAliasClass(BrowserTopCategoryItemRenderer::ALIAS, ClassOf<Object>::Of<BrowserTopCategoryItemRenderer>());
    RegisterAliasClass(ParkourFriendTimeItemRenderer::ALIAS, ClassOf<Object>::Of<ParkourFriendTimeItemRenderer>());
    RegisterAliasClass(ParkourPlayerTimeItemRenderer::ALIAS, ClassOf<Object>::Of<ParkourPlayerTimeItemRenderer>());
}

void ParkourRankingPopup::OnComponentsCreated() {
    const Ref<GameScene> scene = GameScene::current();
    // The world stays null without a scene or an arena. The popup still opens then: the name is
    // blank, the best times are not filled, and the friends' tab shows its empty state.
    mWorld = scene && scene->pArena ? scene->pArena->pVo : nullptr;
    mTabs = GetComponentByName<ItemList>("categories_tab_list");
    mFriendsList = GetComponentByName<ItemList>("friends_item_list_container");
    mPlayersList = GetComponentByName<ItemList>("item_list_container");
    mBestTimesPanel = GetComponentByName<DisplayObject>("best_times_displayer");
    mFriendsPanel = GetComponentByName<DisplayObject>("friends_tab_container");
    mFriendsEmpty = GetComponentByName<DisplayObject>("friends_tab_empty_textfield");
    mPlayersPanel = GetComponentByName<DisplayObject>("currently_playing_container");
    mWorldName = GetComponentByName<TextField>("scoreboard_arena_name_text");
    const Ref<DynamicSprite> self(this);
    mAllTime = New<BrowserUserContentRecordTimeDisplayer>(self, BrowserUserContentRecordTimeDisplayer::KIND_ALL_TIME);
    mDaily = New<BrowserUserContentRecordTimeDisplayer>(self, BrowserUserContentRecordTimeDisplayer::KIND_DAILY);
    mPersonal = New<BrowserUserContentRecordTimeDisplayer>(self, BrowserUserContentRecordTimeDisplayer::KIND_PERSONAL);
    // The panels start hidden, so that whichever tab is selected at the end of this method is the
    // only one to show its own.
    hidePanels();
    ShowPanel(mFriendsEmpty, false);

    Value tabs = Value::MakeList();
    // Without categories for this owner the tab list stays empty, no tab is selected below, and
    // all three panels remain hidden.
    if (const auto* categories = CatalogsModel::pItemCategoryCatalog->GetCategoriesByOwner(TABS_OWNER)) {
        for (const Ref<CategoryCatalogItemValueObject>& category : *categories) {
            tabs.push(Value(category));
        }
    }
    if (mTabs) {
        mTabs->setOnItemClick(Bind(this, &ParkourRankingPopup::OnTab));
        mTabs->FillWithData(tabs);
    }
    if (mWorldName) {
        mWorldName->setText(mWorld ? mWorld->ContentName : std::string());
    }
    showBestTimes();
    fillPlayers();
    // The first tab is opened last, when the panels, the lists and the displayers it may need are
    // all in place.
    if (mTabs && tabs.size() > 0) {
        if (const Ref<ItemRenderer> first = mTabs->GetItemRendererByIndex(0)) {
            OnTab(first);
        }
    }
}

void ParkourRankingPopup::hidePanels() {
    ShowPanel(mBestTimesPanel, false);
    ShowPanel(mFriendsPanel, false);
    ShowPanel(mPlayersPanel, false);
}

// The tabs.

void ParkourRankingPopup::OnTab(const Ref<ItemRenderer>& renderer) {
    const Ref<BrowserTopCategoryItemRenderer> tab = As<BrowserTopCategoryItemRenderer>(renderer);
    // Selecting the open tab again does nothing, so a repeated click neither redraws the panel nor
    // asks for the friends' times anew. A renderer without a category has no id to choose a panel
    // by and is ignored too.
    if (!tab || !tab->pCategoryItem || tab == mSelected) {
        return;
    }
    if (mSelected) {
        mSelected->setSelected(false);
    }
    mSelected = tab;
    tab->setSelected(true);
    mSelectedTab = tab->pCategoryItem->Id;
    LogInfo("parkour: the best times show the tab {}", mSelectedTab);
    // Hiding all three first means that each branch below has only its own panel to show. An id
    // that matches no branch leaves them all hidden.
    hidePanels();
    if (mSelectedTab == CATEGORY_BEST_TIME_TOP) {
        ShowPanel(mBestTimesPanel, true);
    } else if (mSelectedTab == CATEGORY_BEST_TIME_FRIENDS) {
        ShowPanel(mFriendsPanel, true);
        showFriends();
    } else if (mSelectedTab == CATEGORY_IN_THIS_WORLD) {
        ShowPanel(mPlayersPanel, true);
    }
}

// The best times.

void ParkourRankingPopup::showBestTimes() {
    if (!mWorld) {
        return;
    }
    // The all-time record stands for the whole set: while the world holds it, all three times are
    // read from the world and no request is sent. If it is absent, all three are requested, even
    // when the world has a daily or personal record.
    if (!RecordOf(*mWorld, GameUserRecordData::TYPE_PARKOUR_ALL_TIME_BEST)) {
        requestBestTimes();
        return;
    }
    mAllTime->SetRecordData(RecordOf(*mWorld, GameUserRecordData::TYPE_PARKOUR_ALL_TIME_BEST));
    mDaily->SetRecordData(RecordOf(*mWorld, GameUserRecordData::TYPE_PARKOUR_DAILY_TIME_BEST));
    mPersonal->SetRecordData(RecordOf(*mWorld, GameUserRecordData::TYPE_PARKOUR_PERSONAL_TIME_BEST));
}

void ParkourRankingPopup::requestBestTimes() {
    if (!ServiceManager::pContentService) {
        return;
    }
    // The callback holds the popup weakly, so a slow reply does not keep a closed popup alive; if
    // the popup is gone by then, the reply is dropped.
    Weak<ParkourRankingPopup> weak(Ref<ParkourRankingPopup>(this));
    ServiceManager::pContentService->GetParkourTimes(mWorld, Callback<void(const Value&)>([weak](const Value& reply) {
                                                         if (const Ref<ParkourRankingPopup> popup = weak.lock()) {
                                                             popup->onBestTimes(reply);
                                                         }
                                                     }),
                                                     nullptr);
}

void ParkourRankingPopup::onBestTimes(const Value& collection) {
    const Ref<GameUserRecordDataCollection> records = collection.asObjectOf<GameUserRecordDataCollection>();
    // OnInnerDispose empties mAllTime and mWorld, so a reply that reaches a popup already disposed
    // but still referenced ends here.
    if (!mAllTime || !records || !mWorld) {
        return;
    }
    for (const Ref<GameUserRecordData>& record : records->rawList()) {
        // The records are also stored in the world, which the scene's arena shares, so the next
        // opening can find them in showBestTimes without a request. The displayers below read from
        // the reply itself.
        mWorld->SetRecord(record);
    }
    mAllTime->SetRecordData(records->GetRecord(GameUserRecordData::TYPE_PARKOUR_ALL_TIME_BEST));
    mDaily->SetRecordData(records->GetRecord(GameUserRecordData::TYPE_PARKOUR_DAILY_TIME_BEST));
    mPersonal->SetRecordData(records->GetRecord(GameUserRecordData::TYPE_PARKOUR_PERSONAL_TIME_BEST));
}

// The friends.

void ParkourRankingPopup::showFriends() {
    // The first result is kept for the life of the popup, so coming back to this tab shows the
    // same rows again without another request.
    if (mFriendsResult) {
        onFriends(*mFriendsResult);
        return;
    }
    if (!ServiceManager::pContentService || !mWorld) {
        // With no service or no world there is nobody to ask; an empty list takes the same path as
        // a reply without rows.
        onFriends(Value::MakeList());
        return;
    }
    // Counts the requests actually sent; a kept result and the empty fallback above leave it
    // unchanged.
    ++mFriendsRequests;
    Weak<ParkourRankingPopup> weak(Ref<ParkourRankingPopup>(this));
    // One page of the list is the most that is asked for, or 0 if the layout has no such list.
    const int32_t maximum = mFriendsList ? mFriendsList->itemsPerPage() : 0;
    ServiceManager::pContentService->GetParkourFriendsTimes(
        mWorld, maximum, Callback<void(const Value&)>([weak](const Value& rows) {
            if (const Ref<ParkourRankingPopup> popup = weak.lock()) {
                popup->onFriends(rows);
            }
        }),
        Callback<void(const Ref<ServerError>&)>([weak](const Ref<ServerError>&) {
            // A failed request counts as no friend having run the course.
            if (const Ref<ParkourRankingPopup> popup = weak.lock()) {
                popup->onFriends(Value::MakeList());
            }
        }));
}

void ParkourRankingPopup::onFriends(const Value& rows) {
    // A null panel means that the popup has been disposed, or that its layout has no friends' tab;
    // there is nothing to fill in either case.
    if (!mFriendsPanel) {
        return;
    }
    mFriendsResult = rows;
    const bool empty = rows.size() == 0;
    // The text and the list take turns: 0 rows show the text and hide the list, 3 rows hide the
    // text and show the list.
    ShowPanel(mFriendsEmpty, empty);
    if (mFriendsList) {
        mFriendsList->setVisible(!empty);
        mFriendsList->FillWithData(rows);
    }
}

// The players in the room.

void ParkourRankingPopup::fillPlayers() {
    const Ref<GameScene> scene = GameScene::current();
    if (!mPlayersList || !scene || !scene->pRemoteRobotController) {
        return;
    }
    Value rows = Value::MakeList();
    // The players are read once, when the popup is built. Someone who joins the room while it is
    // open gets no row until the popup is opened again.
    for (const Ref<GameModeUserData>& player :
         scene->pRemoteRobotController->GetGameUsersSortByGameMode(RANKING_GAME_MODE)) {
        rows.push(Value(player));
    }
    mPlayersList->FillWithData(rows);
}

void ParkourRankingPopup::OnInnerDispose() {
    // Each member is emptied before its displayer is disposed, so the null check in onBestTimes
    // already holds while Dispose runs.
    for (Ref<BrowserUserContentRecordTimeDisplayer>* displayer : {&mAllTime, &mDaily, &mPersonal}) {
        if (Ref<BrowserUserContentRecordTimeDisplayer> held = std::move(*displayer)) {
            held->Dispose();
        }
    }
    mWorld = nullptr;
    mTabs = nullptr;
    mFriendsList = nullptr;
    mPlayersList = nullptr;
    mBestTimesPanel = nullptr;
    mFriendsPanel = nullptr;
    mFriendsEmpty = nullptr;
    mPlayersPanel = nullptr;
    mWorldName = nullptr;
    mSelected = nullptr;
    mFriendsResult.reset();
}

}  // namespace tl
