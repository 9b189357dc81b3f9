/*
 * Drives the detail popup of a world: its details, stats and rooms being played, its play, join
 * and edit actions, and its turning preview. The steps read the content through world(), which
 * follows mContent when fresh details replace it. Joining goes through TryToConnectToGameMode,
 * which stores the mode, has changes saved and then connects. Editing and cloning go through
 * CloneOrEditContent, which may put up to two questions to the player before the editor opens. The
 * preview itself is left to a BrowserArenaPreview, which is built before it is aimed and then
 * updated with the popup.
 */
#include "client/commonui/ui/browser/ugc/BrowserUserContentLevel.h"

#include <utility>
#include <vector>

#include "base/Log.h"
#include "client/app/state/ApplicationStateHandler.h"
#include "client/commonui/choiceoverlay/ChoiceOverlayBasePopup.h"
#include "client/commonui/choiceoverlay/configuration/ChoiceOverlayConfigurationGameModes.h"
#include "client/commonui/itemlist/ItemList.h"
#include "client/commonui/jsonsprite/plovette/DynamicSprite.h"
#include "client/commonui/jsonsprite/plovette/images/DynamicImage.h"
#include "client/commonui/loading/GameClearRateDisplayer.h"
#include "client/commonui/popups/SimpleTextPopup.h"
#include "client/commonui/popups/SimpleYesNoPopup.h"
#include "client/commonui/ui/RenderToTextureHandler.h"
#include "client/commonui/ui/browser/ugc/BrowserArenaPreview.h"
#include "client/commonui/ui/browser/ugc/BrowserPlayingRoomItemRenderer.h"
#include "client/commonui/ui/browser/ugc/BrowserUserContentBestTimesDisplayer.h"
#include "client/game/scenes/editors/ArenaCreatorScene.h"
#include "client/managers/localization/Localize.h"
#include "client/managers/popups/PopupManager.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameModesCatalogItemCollection.h"
#include "client/online/catalogs/content/VoxelsLayoutsCatalogItemCollection.h"
#include "client/online/catalogs/liveops/PassiveRewardCatalogItemCollection.h"
#include "client/online/domain/GameInstanceAggregate.h"
#include "client/online/game/GameModeConnectFlow.h"
#include "client/online/services/LevelService.h"
#include "client/online/services/ServiceManager.h"
#include "client/utils/BindWeak.h"
#include "client/utils/errors/ServerError.h"
#include "client/utils/session/SessionHelpers.h"
#include "client/utils/session/UserSessionHelper.h"
#include "client/utils/voxel/managers/WorldChunkManager.h"
#include "client/valueobjects/catalog/GameModeCatalogItemValueObject.h"
#include "client/valueobjects/catalog/VoxelsLayoutCatalogItemValueObject.h"
#include "client/valueobjects/catalog/content/WorldDressingCatalogItemValueObjects.h"
#include "client/valueobjects/user/UserArenaValueObject.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "plovettecustom/display/Sprite.h"
#include "plovettecustom/text/TextField.h"

namespace tl {

BrowserUserContentLevel::BrowserUserContentLevel() {
    RegisterAliasClass(BrowserPlayingRoomItemRenderer::ALIAS, ClassOf<Object>::Of<BrowserPlayingRoomItemRenderer>());
    // Other methods use mPreview without a null test, so it has to exist from construction on.
    mPreview = New<BrowserArenaPreview>();
}

const Ref<UserArenaValueObject> BrowserUserContentLevel::world() const {
    // Cast anew at each call instead of being stored, so it cannot lag behind mContent. It is null
    // when the content is not an arena.
    return As<UserArenaValueObject>(mContent);
}

std::vector<std::string> BrowserUserContentLevel::dynamicDependencies() const {
    // Starts from the generic popup's list, so that its dependencies are loaded along with the
    // level's own.
    std::vector<std::string> dependencies = BrowserUserContentGenericPopup::dynamicDependencies();
    dependencies.emplace_back(LEVEL_PATCH);
    return dependencies;
}

void BrowserUserContentLevel::OnComponentsCreated() {
    BrowserUserContentGenericPopup::OnComponentsCreated();
    mRespawnPointsIcon = GetComponentByName<DisplayObject>("parkour_respawn_points_icon");
    mJoinIcon = GetComponentByName<DynamicImage>("join_button_icon");
    mBestTimesButton = GetComponentByName<BaseButton>("best_times_button");
    mBestTimes = New<BrowserUserContentBestTimesDisplayer>(Ref<DynamicSprite>(this));
    mBestTimes->setVisible(true);
    mClearRate = New<GameClearRateDisplayer>(*this);
    mPlayingBackground = GetComponentByName<DisplayObject>("playings_users_background");
    mPlayingNowContainer = GetComponentByName<Sprite>("playing_now_container");
    mPlayingUsersContainer = GetComponentByName<DisplayObject>("playing_users_container");
    mPlayingList = GetComponentByName<ItemList>("playing_item_list");
    mPlayingUsersText = GetComponentByName<TextField>("playing_users_text");
    // The join and play buttons are not looked up here, so the base class call at the top has to
    // come before this.
    if (mJoinButton) {
        mJoinButton->triggeredSignal()->add(Bind(this, &BrowserUserContentLevel::onJoin));
    }
    if (mPlayButton) {
        mPlayButton->triggeredSignal()->add(Bind(this, &BrowserUserContentLevel::onPlay));
    }
    if (mBestTimesButton) {
        mBestTimesButton->triggeredSignal()->add(Bind(this, &BrowserUserContentLevel::onBestTimes));
        // Stays hidden until ProcessActions finds a parkour world. The join icon below likewise
        // waits for a known game mode.
        mBestTimesButton->setVisible(false);
    }
    if (mJoinIcon) {
        mJoinIcon->setVisible(false);
    }
}

void BrowserUserContentLevel::RequestDetails() {
    if (!ServiceManager::pLevelService) {
        return;
    }
    ServiceManager::pLevelService->GetLevelDetails(mContent->ContentId, dataReadyCallback(), errorCallback());
}

void BrowserUserContentLevel::PreProcessContent(const Ref<UserContentValueObject>& old,
                                                const Ref<UserContentValueObject>& fresh) {
    // The details do not say in which mode the world was offered.
    const Ref<UserArenaValueObject> before = As<UserArenaValueObject>(old);
    const Ref<UserArenaValueObject> after = As<UserArenaValueObject>(fresh);
    // Without this copy, ProcessActions would choose between play and join by the value in the
    // details. A world offered in mode 5 would lose its join button if the details held -1.
    if (before && after) {
        after->RelatedGameMode = before->RelatedGameMode;
    }
}

// Closes the popup for an official world and tells the player that the content was not found. A
// result of true means that the popup is closing, so the caller has to return without doing
// anything more.
bool BrowserUserContentLevel::closedAsOfficial() {
    const Ref<UserArenaValueObject> shown = world();
    if (!shown || !shown->OfficalWorldMarker) {
        return false;
    }
    CloseMe(true);
    SimpleTextPopup::ShowError(ServerError::ContentNotFound->CloneWithContent(shown));
    return true;
}

void BrowserUserContentLevel::OnEntered() {
    if (closedAsOfficial()) {
        return;
    }
    BrowserUserContentGenericPopup::OnEntered();
    // Has to run after the preview is built, because Build clears a hold.
    mPreview->HoldLargeWorld(mContent->LayoutId.value_or(""));
    // The opener can ask for the best times panel to be open from the start. The type is tested
    // first, as the parameter may be absent. onBestTimes ignores its button, so null will do.
    if (pParams.get(PARAM_INITIAL_DISPLAYER).isNumber() &&
        pParams.get(PARAM_INITIAL_DISPLAYER).asInt() == INITIAL_DISPLAYER_RANKING) {
        onBestTimes(nullptr);
    }
}

void BrowserUserContentLevel::ShowDefaultStats() {
    BrowserUserContentGenericPopup::ShowDefaultStats();
    const Ref<UserArenaValueObject> shown = world();
    // Hidden first, because this step can run again for fresh details: showPlayingNow brings the
    // container back only when at least one room has players.
    if (mPlayingUsersContainer) {
        mPlayingUsersContainer->setVisible(false);
    }
    if (mClearRate) {
        mClearRate->Clean();
    }
    if (mStat_02) {
        mStat_02->setVisible(true);
    }
    if (mMainRewardIcon_02) {
        mMainRewardIcon_02->Load(GAMES_PLAYED_ICON);
    }
    if (mMainRewardEarnedIcon_02) {
        mMainRewardEarnedIcon_02->Load(GAMES_COINS_ICON);
    }
    if (mMainRewardAmount_02) {
        mMainRewardAmount_02->setText(std::to_string(shown->totalGamesPlayed()));
    }
    if (mMainRewardEarnedAmount_02) {
        const Ref<PassiveRewardCatalogItemCollection>& rewards = CatalogsModel::pPassiveRewardsCatalog;
        // Without the rewards catalog the earned coins show as 0.
        mMainRewardEarnedAmount_02->setText(std::to_string(rewards ? rewards->GetCoinsForGamesPlayed(shown) : 0));
    }
    showPlayingNow();
    if (mClearRate) {
        mClearRate->Calculate(shown);
    }
}

void BrowserUserContentLevel::showPlayingNow() {
    const Ref<UserArenaValueObject> shown = world();
    if (!mPlayingList || !shown->ActiveAggregates) {
        return;
    }
    mPlayingList->Clean();
    // Empty rooms leave the world's own record: nobody can be met there.
    std::vector<Ref<GameInstanceAggregate>>& rooms = *shown->ActiveAggregates;
    // Runs from the back, so that erasing a room does not move those still to be visited. The test
    // reads the index before it is lowered, which lets an unsigned index reach 0 and stop there:
    // three rooms are visited as 2, 1, 0.
    for (size_t index = rooms.size(); index-- > 0;) {
        if (!rooms[index] || rooms[index]->numberOfPlayers() == 0) {
            rooms.erase(rooms.begin() + static_cast<std::ptrdiff_t>(index));
        }
    }
    // With no room left, the container stays hidden as ShowDefaultStats left it.
    if (rooms.empty()) {
        return;
    }
    if (mPlayingUsersContainer) {
        mPlayingUsersContainer->setVisible(true);
    }
    Value::List entries;
    int32_t players = 0;
    for (const Ref<GameInstanceAggregate>& room : rooms) {
        // The entry is the room itself, which BrowserPlayingRoomItemRenderer reads back from its
        // data.
        entries.emplace_back(room);
        players += room->numberOfPlayers();
    }
    mPlayingList->FillWithData(Value(std::move(entries)));
    LogInfo("browser: world {} shows {} players in {} rooms", shown->ContentId, players, rooms.size());
    // Has to follow FillWithData, because the panning limit is measured from the width of the
    // filled list.
    StartPlayingNowPanning();
}

void BrowserUserContentLevel::StartPlayingNowPanning() {
    if (!mPlayingBackground || !mPlayingNowContainer) {
        return;
    }
    const double label = mPlayingUsersText ? mPlayingUsersText->width() : 0;
    // The full width of the moving content, with a missing label counted as 0. A label of 120 and
    // a list of 500 give 620, which pans on a background 400 wide and stands still on one of 700.
    mScrollLimit = label + mPlayingList->rawBounds().width;
    if (mScrollLimit > mPlayingBackground->width()) {
        if (const Ref<Sprite> strip = As<Sprite>(mPlayingUsersContainer)) {
            // Cuts the strip to the background's size, so that the moving content does not show
            // beyond it.
            strip->setClipRect(Rectangle{0, 0, mPlayingBackground->width(), mPlayingBackground->height()});
        }
        mPanning = true;
    }
}

void BrowserUserContentLevel::ProcessActions() {
    const Ref<UserArenaValueObject> shown = world();
    if (mBestTimes) {
        // Done before the test for public worlds, so the panel knows its world in either case.
        // Show also makes the panel ask for its times again at the next opening.
        mBestTimes->Show(shown);
    }
    if (!shown->Public) {
        return;
    }
    // A mode of -1 marks a world offered without one. It gets the play button, which opens a
    // choice of modes, while a world with a mode gets the join button, so the two are not offered
    // together.
    const bool related = shown->RelatedGameMode != -1;
    ShowAction(mPlayButton, !related);
    ShowAction(mJoinButton, related);
    // Hidden first, so that the early return below cannot leave the button standing from earlier
    // content.
    ShowAction(mBestTimesButton, false);
    const Ref<GameModesCatalogItemCollection>& modes = CatalogsModel::pGameModeCatalog;
    // Null for a world without a mode, without a catalog or for a mode the catalog does not know.
    // The join button then stays without an icon.
    const Ref<GameModeCatalogItemValueObject> mode =
        modes && related ? modes->GetValueObject(shown->RelatedGameMode) : nullptr;
    if (!mode) {
        return;
    }
    if (mJoinIcon) {
        mJoinIcon->Load(mode->ViewId());
        mJoinIcon->setVisible(true);
    }
    if (mode->UniqueId == GameModeCatalogItemValueObject::GAME_MODE_PARKOUR) {
        ShowAction(mBestTimesButton, true);
        if (mRespawnPointsIcon) {
            mRespawnPointsIcon->setVisible(shown->HasRespawnPoints);
        }
    }
}

void BrowserUserContentLevel::PrepareRenderTarget(const Ref<VoxelsLayoutCatalogItemValueObject>& layout) {
    mPreview->Build(world(), layout, mTemPivot);
}

void BrowserUserContentLevel::SetupCamera(const Ref<VoxelsLayoutCatalogItemValueObject>& layout) {
    // Needs PrepareRenderTarget to have run, with the same layout: the world is moved by half the
    // layout's size there, and the camera has to be moved to match.
    mPreview->SetupCamera(mRenderTarget, layout);
}

Ref<ChunkManager> BrowserUserContentLevel::GetChunkManager() {
    // Null before the preview is built and again after it is disposed.
    return mPreview->chunkManager();
}

void BrowserUserContentLevel::OnDeleteConfirm() {
    if (ServiceManager::pLevelService) {
        ServiceManager::pLevelService->RemoveLevel(world());
    }
}

void BrowserUserContentLevel::CloneOrEditContent(bool isCloning) {
    // Both flags are members because the player's answer comes later, in OnLayoutConfirmation.
    // They are set afresh at each call, so a question declined earlier has no effect on this one.
    mIsCloning = isCloning;
    mDropPreselection = false;
    const Ref<EditorSessionHelper>& editor = UserSessionHelper::pEditor;
    // The cast also covers the empty cases: without an editor session, with nothing picked or with
    // an item of another kind, no landscape counts as chosen.
    const bool landscapeChosen = editor && As<WorldLandscapeCatalogItemValueObject>(editor->pPreselectedItem);
    const Ref<VoxelsLayoutsCatalogItemCollection>& layouts = CatalogsModel::pVoxelsLayoutsCatalog;
    const Ref<VoxelsLayoutCatalogItemValueObject> layout =
        layouts && world() ? layouts->GetValueObject(world()->LayoutId.value_or("")) : nullptr;
    if (landscapeChosen && layout && !layout->AllowsBackground) {
        // The landscape picked in the shop cannot stand behind this world: the player decides.
        mDropPreselection = true;
        SimpleYesNoPopup::OpenWith(localize(LONG_WORLD_BACKGROUND_TEXT), localize(LONG_WORLD_BACKGROUND_TITLE),
                                   BindWeak(this, &BrowserUserContentLevel::OnLayoutConfirmation),
                                   SimpleYesNoPopup::POPUP_WARNING);
        return;
    }
    // With no conflict to settle, this goes on as if the player had said yes, so the item limit is
    // checked on both paths.
    OnLayoutConfirmation(SimpleYesNoPopup::RESPONSE_YES);
}

void BrowserUserContentLevel::OnLayoutConfirmation(int32_t response) {
    // The world is tested again, because the content may have changed while the question was open.
    if (response != SimpleYesNoPopup::RESPONSE_YES || !world()) {
        return;
    }
    if (mDropPreselection && UserSessionHelper::pEditor) {
        // The picked landscape is dropped only after a yes. A no leaves the pick as it was and
        // opens nothing.
        UserSessionHelper::pEditor->pPreselectedItem = nullptr;
    }
    // Checked after the landscape is settled, because the second question opens the editor itself.
    // That call differs from the one below only in its last argument, which is true there.
    if (world()->HasBrokenWorldItemsLimits()) {
        ShowWorldItemLimitPopup();
        return;
    }
    ArenaCreatorScene::OpenWithArena(world(), mIsCloning, false);
}

// The editor trims the world's items to their limits when it opens, so the player is asked first.
void BrowserUserContentLevel::ShowWorldItemLimitPopup() {
    // Held by the callback, so the popup and its mIsCloning are still there when the answer comes.
    const Ref<BrowserUserContentLevel> self(this);
    SimpleYesNoPopup::OpenWith(localize(WORLD_ITEM_LIMIT_MESSAGE), localize(WORLD_ITEM_LIMIT_TITLE),
                               SimpleYesNoPopup::Answered([self](int32_t response) {
                                   if (response == SimpleYesNoPopup::RESPONSE_YES && self->world()) {
                                       ArenaCreatorScene::OpenWithArena(self->world(), self->mIsCloning, true);
                                   }
                               }),
                               SimpleYesNoPopup::POPUP_WARNING);
}

void BrowserUserContentLevel::onJoin(const Ref<BaseButton>& /*button*/) {
    // ProcessActions shows this button only for a world with a mode, so -1 is not expected here.
    TryToConnectToGameMode(world()->RelatedGameMode);
}

void BrowserUserContentLevel::onPlay(const Ref<BaseButton>& /*button*/) {
    // The play menu offers only the modes that the world suits, and hands the chosen one back.
    const Ref<BrowserUserContentLevel> self(this);
    ChoiceOverlayBasePopup::OpenWith(
        New<ChoiceOverlayConfigurationGameModes>(nullptr, nullptr, PopupManager::BOTTOM_LAYER,
                                                 ChoiceOverlayConfigurationGameModes::ReturnCallback(
                                                     [self](int32_t mode) { self->TryToConnectToGameMode(mode); }),
                                                 world()));
}

void BrowserUserContentLevel::onBestTimes(const Ref<BaseButton>& /*button*/) {
    TogglePanel(mBestTimes);
}

void BrowserUserContentLevel::TryToConnectToGameMode(int32_t gameMode) {
    // Stored before saving starts, because connect takes no argument and reads the mode from here.
    // The join button and the play menu both end in this method.
    mGameModeToConnect = gameMode;
    SaveBeforeLeaving(Bind(this, &BrowserUserContentLevel::connect));
}

void BrowserUserContentLevel::connect() {
    // Read again at this point, since saving lies between the player's choice and this call.
    const Ref<UserArenaValueObject> shown = world();
    if (!shown) {
        return;
    }
    LogInfo("browser: joining world {} in game mode {}", shown->ContentId, mGameModeToConnect);
    New<GameModeConnectFlow>(shown, mGameModeToConnect)->Execute();
}

void BrowserUserContentLevel::updatePreview(double time, double deltaTime) {
    mPreview->Update(time, deltaTime);
    // mPanning is set only after StartPlayingNowPanning has found the background, which is why
    // mPlayingBackground is used below without a test.
    if (mPanning && mPlayingNowContainer) {
        // The step grows with the frame's duration, so the speed does not depend on the frame
        // rate. With a limit of 620 and a background of 400, the content runs left until x falls
        // below -620, when all of it has passed, and starts again at 400 plus the scaled gap.
        mPlayingNowContainer->setX(mPlayingNowContainer->x() - deltaTime * PANNING_SPEED);
        if (mPlayingNowContainer->x() < -mScrollLimit) {
            mPlayingNowContainer->setX(mPlayingBackground->width() +
                                       PANNING_GAP * ApplicationStateHandler::ScreenMinScale());
        }
    }
    // Comes after Update in the same frame, because this call also counts down the hold that
    // Update obeys.
    mPreview->LateUpdate(time, deltaTime);
}

void BrowserUserContentLevel::OnUpdate(double time, double deltaTime) {
    BrowserUserContentGenericPopup::OnUpdate(time, deltaTime);
    updatePreview(time, deltaTime);
    if (mBestTimes) {
        // The local reference keeps the panel alive through its own update, even if that leads to
        // OnInnerDispose, which empties mBestTimes.
        Ref<BrowserUserContentBestTimesDisplayer> panel = mBestTimes;
        panel->Update(time, deltaTime);
    }
}

void BrowserUserContentLevel::OnInnerDispose() {
    // The preview, the panel and the clear rate go before the base class disposes the popup they
    // were attached to. The two exchanged members are already null while their objects are
    // disposed, so OnUpdate and ShowDefaultStats pass over them.
    mPreview->Dispose();
    if (Ref<BrowserUserContentBestTimesDisplayer> panel = std::exchange(mBestTimes, nullptr)) {
        panel->Dispose();
    }
    if (Ref<GameClearRateDisplayer> rate = std::exchange(mClearRate, nullptr)) {
        rate->Dispose();
    }
    BrowserUserContentGenericPopup::OnInnerDispose();
}

}  // namespace tl
