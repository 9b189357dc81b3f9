/*
 * Drives the two pages shown after a round. OnComponentsCreated ties the layout's parts to
 * handlers, MarkAsLoaded holds the popup back until the game server has answered, and Enter then
 * notes where the movable parts rest and fills in the played world. The comments panel slides
 * those parts aside and back, measured from the noted places, while the continue button swaps the
 * first page for the rewards. The mExiting flag is shared by the two ways out, so that only the
 * first one taken has an effect.
 */
#include "client/game/scenes/game/popups/GamePostRoundPopup.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/Log.h"
#include "base/Numbers.h"
#include "client/commonui/browser/BrowserBaseUserContentDisplayer.h"
#include "client/commonui/browser/BrowserUserContentCommentsDisplayer.h"
#include "client/commonui/jsonsprite/plovette/DisplayObjectList.h"
#include "client/commonui/jsonsprite/plovette/images/DynamicImage.h"
#include "client/game/scenes/game/popups/GamePostRoundRewardsDisplayer.h"
#include "client/game/scenes/parkour/ParkourTutorialScene.h"
#include "client/managers/localization/LocaleEntry.h"
#include "client/managers/scene/BaseScene.h"
#include "client/managers/scene/SceneManager.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameParametersDataCollection.h"
#include "client/online/connections/sfs/SFSCommand.h"
#include "client/online/connections/sfs/SFSGameConnection.h"
#include "client/online/controller/ConnectionController.h"
#include "client/online/domain/GameInstanceAggregate.h"
#include "client/online/game/GameModeQuickPlayFlow.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/services/ContentService.h"
#include "client/online/services/ServiceManager.h"
#include "client/utils/collections/KeyValueCollection.h"
#include "client/utils/easing/Easing.h"
#include "client/utils/session/SessionHelpers.h"
#include "client/utils/session/UserSessionHelper.h"
#include "client/utils/tween/PropertyTweens.h"
#include "client/utils/tween/TweenTimeline.h"
#include "client/valueobjects/user/UserArenaValueObject.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "fingrelcustom/gestures/TapGesture.h"
#include "plovettecustom/text/TextField.h"

namespace tl {
namespace {

// Read from the session at each call and not kept. The session's game and its level must exist by
// then; the selected world itself may be null, which the callers that look into it test for.
Ref<UserArenaValueObject> PlayedWorld() {
    return UserSessionHelper::pGame->pLevel->pSelectedLevel;
}

/// Shows or hides a part of a page by its alpha. A part faded out takes no taps either: the pages' buttons lie on
/// one another, and an unseen continue button must not swallow the tap meant for the button shown beneath it.
void SetAlpha(const Ref<DisplayObject>& object, double alpha) {
    if (object) {
        object->setAlpha(alpha);
        object->touchable = alpha > 0;
    }
}

}  // namespace

std::string GamePostRoundPopup::TitlePictureId() {
    std::string language;
    const Ref<UserModel>& user = GameModels::pUser;
    const Ref<GameParametersDataCollection>& parameters = CatalogsModel::pGameParameters;
    if (parameters) {
        // A country without a locale of its own gets the default one.
        const Ref<LocaleEntry> locale =
            parameters->GetLocaleEntryByCountry(user && user->Country ? *user->Country : std::string());
        if (locale) {
            language = locale->pLanguage;
        }
    }
    // With no parameters catalogue or no locale found, the language is empty and the id is the
    // bare prefix.
    return TITLE_PICTURE_PREFIX + language;
}

// Building.

void GamePostRoundPopup::OnComponentsCreated() {
    // Whatever an earlier creation built goes first, so that its slide and its tap gesture do not
    // live on beside the new ones.
    disposeParts();
    // Finds a button and ties its handler in one go. A layout may leave a button out: the member
    // is then null, and the code that uses it later tests for that.
    const auto button = [this](std::string_view name, void (GamePostRoundPopup::*handler)(const Ref<BaseButton>&)) {
        const Ref<BaseButton> found = GetComponentByName<BaseButton>(name);
        if (found) {
            found->triggeredSignal()->add(Bind(this, handler));
        }
        return found;
    };
    mBackToLobbyButton = button("back_to_lobby_button", &GamePostRoundPopup::OnBackToLobby);
    mContinueButton = button("continue_to_game_information_button", &GamePostRoundPopup::OnContinueButton);
    mNextLevelButton = button("next_level_button", &GamePostRoundPopup::OnNextLevel);
    mLikeButton = button("like_button", &GamePostRoundPopup::OnLike);
    mCommentsButton = button("comments_button", &GamePostRoundPopup::OnComments);
    mGameInformation = GetComponentByName<DisplayObject>("game_information_container");
    mGameActions = GetComponentByName<DisplayObject>("game_actions_container");
    mTitleList = GetComponentByName<DisplayObjectList>("top_title_list");
    mTitlePicture = GetComponentByName<DynamicImage>("top_tile_center_text");
    mLeftIcon = GetComponentByName<DisplayObject>("top_tile_left_icon");
    mRightIcon = GetComponentByName<DisplayObject>("top_tile_right_icon");
    // A picture of the title row shows only once it has come, and the list places only what shows.
    for (const Ref<DisplayObject>& part : {Ref<DisplayObject>(mTitlePicture), mLeftIcon, mRightIcon}) {
        if (const Ref<DynamicImage> picture = As<DynamicImage>(part)) {
            picture->loaded()->add(Bind(this, &GamePostRoundPopup::onTitlePictureLoaded));
        }
    }
    mLevelDisplayerContainer = GetComponentByName<DisplayObject>("level_interaction_container");
    mCommentsCount = GetComponentByName<TextField>("comments_button_text");
    mCommentsBackQuad = GetComponentByName<DisplayObject>("comments_back_quad");
    mLevelActions = GetComponentByName<DisplayObjectList>("level_actions_list");

    // The rewards displayer gets the popup itself as its layout and looks up its own parts in it
    // by name.
    mRewards = New<GamePostRoundRewardsDisplayer>(Ref<DynamicSprite>(this));
    mWorldCard = New<BrowserBaseUserContentDisplayer>(GetComponentByName<DisplayObject>("level_item_view"), true);
    mComments = New<BrowserUserContentCommentsDisplayer>(Ref<DynamicSprite>(this));
    if (mCommentsBackQuad) {
        mBackQuadTap = New<TapGesture>(Ref<Object>(mCommentsBackQuad));
        mBackQuadTap->gestureRecognizedSignal()->add(Bind(this, &GamePostRoundPopup::onTapBackQuad));
        // The tap counts only while the comments are open; OnComments switches it on and off with
        // the panel.
        mBackQuadTap->setEnabled(false);
    }
    mComments->Hide();
    const double scale = layoutScale();
    // The amplitude and the gap are layout units and need scaling, while the panel's size is added
    // as it is. At a scale of 1.5 the icons swing by 30 and the gap is 15.
    mBobAmplitude = ICON_BOB_AMPLITUDE * scale;
    mPanelOffset = mComments->PanelSize() + PANEL_GAP * scale;
}

// The base is told that loading is done only when the reply arrives, so the popup does not show
// before the round's amounts can be read. Without an active game connection nothing is sent and
// the base is not told.
void GamePostRoundPopup::MarkAsLoaded() {
    // The training of the parkour has no game server: nothing was earned and nothing is asked.
    if (ParkourTutorialScene::current()) {
        // The rewards page reads its amounts from this data, so what an earlier round left there
        // must not show up after the training.
        UserSessionHelper::pGame->pGameRoundData->Reset();
        BasePopup::MarkAsLoaded();
        return;
    }
    const Ref<SFSGameConnection> connection = activeGameConnection();
    if (!connection) {
        return;
    }
    // Without a reply (an error has no handler) the popup keeps its spinner until the post-round state ends.
    Weak<GamePostRoundPopup> weak(Ref<GamePostRoundPopup>(this));
    // The callback holds the popup weakly: a reply that comes after the popup has gone finds
    // nothing to call. The reply's value is not read here; the rewards page takes its amounts from
    // the session's round data.
    connection->SendExchangeNoParams(SFSCommand::GAME_POST_ROUND_DATA, ExchangeCallback([weak](const Value&) {
                                         if (Ref<GamePostRoundPopup> popup = weak.lock()) {
                                             popup->onRewardsArrived();
                                         }
                                     }),
                                     nullptr);
}

void GamePostRoundPopup::onRewardsArrived() {
    // A popup that is loaded already is not marked a second time.
    if (!pIsLoaded) {
        BasePopup::MarkAsLoaded();
    }
}

// The first page.

void GamePostRoundPopup::Enter() {
    LogInfo("round: the post-round screen opens");
    mExiting = false;
    if (mTitlePicture) {
        mTitlePicture->Load(TitlePictureId());
    }
    if (mTitleList) {
        // placeTitleRow moves the row by the difference between the new centre and mTitleListX, so
        // this must first hold the row's present place. The row then lands exactly on the centre.
        mTitleListX = mTitleList->x();
        placeTitleRow();
    }
    // These resting places are noted once, before any slide. Slides and the icons' bobbing are
    // measured from them and not from where a part happens to be, so repeated moves do not add up
    // to a drift.
    mWorldX = mLevelDisplayerContainer ? mLevelDisplayerContainer->x() : 0;
    mGameInformationX = mGameInformation ? mGameInformation->x() : 0;
    mLeftIconY = mLeftIcon ? mLeftIcon->y() : 0;
    mRightIconY = mRightIcon ? mRightIcon->y() : 0;
    // The information and the continue button belong to the first page; the actions wait unseen
    // and untouchable until OnContinueButton swaps them.
    SetAlpha(mGameInformation, 1);
    SetAlpha(mGameActions, 0);
    SetAlpha(mContinueButton, 1);
    if (mTitleList) {
        mTitleList->setVisible(true);
    }
    if (mRewards) {
        mRewards->Hide();
    }
    const Ref<GameInstanceAggregate>& room = UserSessionHelper::pGame->pLevel->pAggregate;
    // Only a room known not to be public hides the button. With no room at hand it stays as it is.
    if (room && !room->publicMode() && mNextLevelButton) {
        mNextLevelButton->setVisible(false);
    }
    fillWorld();
}

void GamePostRoundPopup::placeTitleRow() {
    mTitleList->PlaceItems();
    // The width is right only after PlaceItems. On a stage 1000 wide a row of 400 rests at 300. If
    // the old rest was 320 and the panel holds the row at 120, it moves to 120 + 300 - 320 = 100,
    // still 200 to the left of its rest. The new rest is stored last because the move needs the
    // old one.
    const double centred = stageWidth() / 2 - mTitleList->width() / 2;
    // A row laid out again while the comments panel holds it aside stays aside by as much.
    mTitleList->setX(mTitleList->x() + centred - mTitleListX);
    mTitleListX = centred;
}

void GamePostRoundPopup::onTitlePictureLoaded() {
    if (!mTitleList) {
        return;
    }
    placeTitleRow();
    LogInfo("round: the title row is laid out again as a picture of it comes: {} wide at {} on a stage {} wide",
            ToInt32(mTitleList->width()), ToInt32(mTitleListX), ToInt32(stageWidth()));
}

void GamePostRoundPopup::fillWorld() {
    const Ref<UserArenaValueObject> world = PlayedWorld();
    if (mWorldCard) {
        mWorldCard->SetData(world);
    }
    // One's own world cannot be liked, and without a world there is nothing to like: both hide the
    // button.
    ToggleLikeButton(world && !world->isOwn());
    if (mLikeButton) {
        // A world liked before keeps its button in view but dead.
        mLikeButton->setEnabled(!world || !world->HasLiked);
    }
    if (mCommentsCount) {
        // A world without statistics counts as having no comments.
        const double comments = world && world->Stats ? world->Stats->GetValue(COMMENTS_STAT) : 0;
        mCommentsCount->setText(std::to_string(ToInt32(comments)));
    }
    if (mLevelActions) {
        // Must follow the change of the like button's visibility, or the row would keep a gap for
        // a hidden button or have no place for a shown one.
        mLevelActions->PlaceItems();
    }
    if (mComments) {
        mComments->Show(world);
    }
}

void GamePostRoundPopup::ToggleLikeButton(bool visible) {
    if (mLikeButton) {
        mLikeButton->setVisible(visible);
    }
}

void GamePostRoundPopup::ToggleCommentButton(bool visible) {
    if (mCommentsButton) {
        mCommentsButton->setVisible(visible);
    }
}

// The second page and the buttons.

void GamePostRoundPopup::OnContinueButton(const Ref<BaseButton>& /*button*/) {
    if (mRewards) {
        mRewards->Show();
    }
    if (mComments) {
        mComments->Hide();
    }
    SetAlpha(mLevelDisplayerContainer, 0);
    SetAlpha(mGameInformation, 0);
    SetAlpha(mGameActions, 1);
    SetAlpha(mContinueButton, 0);
    if (mTitleList) {
        mTitleList->setVisible(false);
    }
    // A slide still under way would go on moving the containers that have just been hidden.
    stopSlide();
}

// A second tap, or a tap on the next-level button after this one, finds mExiting set and does
// nothing, so the scene is asked to change only once.
void GamePostRoundPopup::OnBackToLobby(const Ref<BaseButton>& /*button*/) {
    if (mExiting) {
        return;
    }
    mExiting = true;
    SceneManager::GetInstance()->ChangeScene(SceneManager::SCENE_ID_LOBBY);
}

void GamePostRoundPopup::OnNextLevel(const Ref<BaseButton>& /*button*/) {
    if (mExiting) {
        return;
    }
    mExiting = true;
    // Without a current scene the quick play is started with mode 0.
    const Ref<BaseScene> scene = BaseScene::current();
    // A failed quick play shows its own popup; the guard stays, so this popup's ways out stay inert.
    New<GameModeQuickPlayFlow>(scene ? scene->gameMode() : 0, true);
}

void GamePostRoundPopup::OnLike(const Ref<BaseButton>& /*button*/) {
    const Ref<UserArenaValueObject> world = PlayedWorld();
    if (world && ServiceManager::pContentService) {
        ServiceManager::pContentService->Like(world);
    }
    if (mLikeButton) {
        // Switched off whether or not a like could be sent, so that a second tap does not send
        // another. fillWorld sets the button again from the world's own HasLiked.
        mLikeButton->setEnabled(false);
    }
}

void GamePostRoundPopup::OnComments(const Ref<BaseButton>& /*button*/) {
    if (!mComments) {
        return;
    }
    mComments->Toggle();
    // Asked after the toggle, for GetPanelTweens reads the same state to choose the direction of
    // the slide.
    const bool open = mComments->IsOpen();
    // Two slides must not pull at the same containers. The new one starts from where they are now,
    // so a quick second tap turns them back in mid-way.
    stopSlide();
    mSlide = TweenTimeline::Create()->Append(GetPanelTweens());
    mSlide->Start();
    if (mCommentsBackQuad) {
        mCommentsBackQuad->touchable = open;
    }
    if (mBackQuadTap) {
        mBackQuadTap->setEnabled(open);
    }
}

std::vector<Ref<ITweenable>> GamePostRoundPopup::GetPanelTweens() {
    // With an offset of 310 a world resting at 100 slides to -210 when the panel opens and back to
    // 100 when it closes.
    const double shift = mComments && mComments->IsOpen() ? mPanelOffset : 0;
    std::vector<Ref<ITweenable>> tweens;
    // The title list is converted to the base type because the pairs of a braced list must all
    // have one type. Parts that the layout lacks are skipped.
    for (const auto& [container, x] :
         {std::pair{Ref<DisplayObject>(mTitleList), mTitleListX}, std::pair{mLevelDisplayerContainer, mWorldX},
          std::pair{mGameInformation, mGameInformationX}}) {
        if (container) {
            tweens.push_back(CreateTween(container, x - shift));
        }
    }
    return tweens;
}

Ref<ITweenable> GamePostRoundPopup::CreateTween(const Ref<DisplayObject>& container, double x) {
    return TweenX::Create()->Tween(container, container->x(), x, SLIDE_TIME);
}

// The tap is enabled only with the panel open, so the toggle in OnComments closes it here.
// OnComments ignores its button, hence the null.
void GamePostRoundPopup::onTapBackQuad(const Ref<Gesture>& /*gesture*/) {
    if (mCommentsBackQuad) {
        mCommentsBackQuad->touchable = false;
    }
    if (mBackQuadTap) {
        mBackQuadTap->setEnabled(false);
    }
    OnComments(nullptr);
}

// Does nothing when there is no slide. The timeline is taken out of the member before it is
// disposed.
void GamePostRoundPopup::stopSlide() {
    if (Ref<TweenTimeline> slide = std::move(mSlide)) {
        slide->Dispose();
    }
}

// Frames and disposal.

void GamePostRoundPopup::OnUpdate(double time, double deltaTime) {
    if (mRewards) {
        mRewards->Update(time, deltaTime);
    }
    if (mWorldCard) {
        mWorldCard->Update(time, deltaTime);
    }
    if (mComments) {
        mComments->Update(time, deltaTime);
    }
    // Set from the resting height in each frame, so errors do not pile up. A full swing takes 2π /
    // 0.005, about 1257 units of time; at 314 the icons stand at the full amplitude.
    const double offset = std::sin(time * ICON_BOB_SPEED) * mBobAmplitude;
    if (mLeftIcon) {
        mLeftIcon->setY(mLeftIconY + offset);
    }
    if (mRightIcon) {
        mRightIcon->setY(mRightIconY + offset);
    }
}

// Runs both before the parts are built and when the popup goes, so each part may be null. Each
// member is emptied before its part is disposed, and code reached from the disposal finds no
// half-disposed part there.
void GamePostRoundPopup::disposeParts() {
    if (Ref<GamePostRoundRewardsDisplayer> rewards = std::exchange(mRewards, nullptr)) {
        rewards->Dispose();
    }
    if (Ref<BrowserBaseUserContentDisplayer> card = std::exchange(mWorldCard, nullptr)) {
        card->Dispose();
    }
    if (Ref<BrowserUserContentCommentsDisplayer> comments = std::exchange(mComments, nullptr)) {
        comments->Dispose();
    }
    if (Ref<TapGesture> tap = std::exchange(mBackQuadTap, nullptr)) {
        tap->dispose();
    }
    stopSlide();
}

void GamePostRoundPopup::OnInnerDispose() {
    disposeParts();
}

}  // namespace tl
