/*
 * Shows a person's profile: name, level, robot or picture, and the actions open to the player.
 * MarkAsLoaded holds the popup back until mUserData is filled, from the player's own model, from
 * the user service, or from the friend entry after an error or a timeout. Enter then fills the
 * parts and subscribes to friend and block changes, which run the same Set methods again, so those
 * methods start by resetting what they show. Service answers can come late, so they arrive through
 * weak bindings and check for disposal. OnInnerDispose undoes the subscriptions with the stored
 * callbacks.
 */
#include "client/commonui/popups/UserProfilePopup.h"

#include <algorithm>
#include <string>

#include "base/Log.h"
#include "client/commonui/choiceoverlay/ChoiceOverlayBasePopup.h"
#include "client/commonui/choiceoverlay/configuration/ChoiceOverlayConfigurationUserModerator.h"
#include "client/commonui/jsonsprite/plovette/DisplayObjectList.h"
#include "client/commonui/jsonsprite/plovette/buttons/ComposedButton.h"
#include "client/commonui/jsonsprite/plovette/images/DynamicImage.h"
#include "client/commonui/jsonsprite/plovette/images/DynamicScale9Image.h"
#include "client/commonui/popups/SimpleTextPopup.h"
#include "client/commonui/popups/SimpleYesNoPopup.h"
#include "client/commonui/popups/XpGiftNotAvailableWarningPopup.h"
#include "client/commonui/popups/messages/MessagesMainPopup.h"
#include "client/commonui/popups/report/ReportUserPopup.h"
#include "client/commonui/ui/NotificationIcon.h"
#include "client/commonui/ui/OnlineStatusDisplayer.h"
#include "client/commonui/ui/RenderToTextureHandler.h"
#include "client/commonui/ui/VipBadgeDisplayer.h"
#include "client/commonui/ui/browser/specific/wall/BrowserUserWallPopup.h"
#include "client/commonui/ui/lazy/LazyUserContentImage.h"
#include "client/commonui/ui/snapshot/GameUserSnapshotDisplayer.h"
#include "client/constants/CrossProductConstants.h"
#include "client/constants/RendererConstants.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/avatar/presentation/RobotAvatarAnimationBehavior.h"
#include "client/game/components/editor/BaseEditorState.h"
#include "client/game/components/meshes/TransparentMesh.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/rosters/BaseRemoteRobotController.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/scenes/editors/EditorScene.h"
#include "client/game/scenes/editors/VehicleCreatorScene.h"
#include "client/game/scenes/game/GameScene.h"
#include "client/managers/crossproduct/CrossProductController.h"
#include "client/managers/localization/Localize.h"
#include "client/managers/nativedialog/NativeDialogController.h"
#include "client/managers/particles/Particle2DManager.h"
#include "client/managers/popups/PopupManager.h"
#include "client/managers/scene/BaseSceneContext.h"
#include "client/managers/scene/SceneManager.h"
#include "client/managers/scene/SceneStateManager.h"
#include "client/managers/seasons/SeasonManager.h"
#include "client/managers/sound/Soma.h"
#include "client/managers/sound/SoundConfig.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameModesCatalogItemCollection.h"
#include "client/online/catalogs/GameParametersDataCollection.h"
#include "client/online/domain/GameInstanceAggregate.h"
#include "client/online/domain/UserProfileValueObject.h"
#include "client/online/game/GameModeConnectFlow.h"
#include "client/online/game/TryToJoinOthersGameProcess.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/content/UserContentCollection.h"
#include "client/online/models/content/UserContentModel.h"
#include "client/online/models/player/HalvaneModel.h"
#include "client/online/models/player/UserSessionModel.h"
#include "client/online/models/progress/XpGiftModel.h"
#include "client/online/models/social/BlockingModel.h"
#include "client/online/models/social/SocialModel.h"
#include "client/online/services/ContentService.h"
#include "client/online/services/ModerationService.h"
#include "client/online/services/ServiceManager.h"
#include "client/online/services/SocialService.h"
#include "client/online/services/UserService.h"
#include "client/social/ApplicationId.h"
#include "client/social/Friend.h"
#include "client/social/MingleronHandler.h"
#include "client/social/msgservice/HalvaneMsgServiceConversation.h"
#include "client/utils/BindWeak.h"
#include "client/utils/actions/GameAction.h"
#include "client/utils/errors/ServerError.h"
#include "client/valueobjects/catalog/GameModeCatalogItemValueObject.h"
#include "client/valueobjects/catalog/content/MeshSkinCatalogItemValueObjects.h"
#include "client/valueobjects/user/UserArenaValueObject.h"
#include "client/valueobjects/user/UserVehicleValueObject.h"
#include "engine3d/CustomCamera3D.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "platform/stage/Clipboard.h"
#include "plovettecustom/text/TextField.h"

namespace tl {

namespace {

constexpr const char* MEMBER_SINCE_KEY = "PROFILE_MEMBER_SINCE";
constexpr const char* MONTH_PREFIX = "KT_MONTH_";
constexpr const char* FLAG_PREFIX = "flag.small.";
constexpr const char* STOP_FRIENDSHIP_TEXT = "STOP_FRIENDSHIP_WITH";
constexpr const char* STOP_FRIENDSHIP_TITLE = "STOP_FRIENDSHIP";
constexpr const char* EXIT_TEXT = "KT_EXIT_WITHOUT_SAVING";
constexpr const char* EXIT_TITLE = "KT_EXIT";
constexpr const char* THIS_GAME = "VMR";
constexpr const char* OTHER_APP_PW = "PW";
constexpr const char* PLAYING_IN = "KT_CURRENTLY_PLAYING";
constexpr const char* DLV_LOGO = "big_asset.dlv_medium_logo";
constexpr const char* DLV_2_LOGO = "big_asset.dlv_2_medium_logo";
/// The app is known by another name and logo in Spain.
constexpr const char* REGIONAL_DLV_LOGO = "big_asset.wenu_medium_logo";
constexpr const char* SPAIN = "es";

// An application that CrossProductConstants does not know is shown by its raw identifier, so the
// sentence is not left with a gap.
std::string PlayingIn(const std::string& application) {
    const Ref<CrossProductGameData> app = CrossProductConstants::GetAppData(application);
    return localizeWithParams(PLAYING_IN, {app ? app->GetAppName() : application});
}
constexpr const char* FRIEND_GREEN = "btn_green";
constexpr const char* FRIEND_BLUE = "btn_blue";
constexpr const char* FRIEND_RED = "btn_red";
constexpr int32_t HOME_MODE = 10;
constexpr int32_t NO_HOME = -1;
constexpr int32_t NO_GAME_MODE = -1;
constexpr const char* DEFAULT_INVITE_ICON = "game_icon";
constexpr const char* GENERAL_ERROR = "KT_GENERAL_ERROR";
/// The experience that one gift gives.
constexpr int32_t GIFT_XP = 1;

// Null while there is no social service. Callers ask each time and test the result instead of
// keeping it, and OnInnerDispose does so too when it unsubscribes.
Ref<MingleronHandler> ProfilePlatform() {
    return ServiceManager::pSocialService ? ServiceManager::pSocialService->handler() : nullptr;
}

// Layout parts are looked up by name and may be null, so callers can switch a part without a check
// of their own.
void Show(const Ref<DisplayObject>& part, bool shown) {
    if (part) {
        part->setVisible(shown);
    }
}

/// Whether the current scene is an editor whose state has changes not saved yet.
bool UnsavedEditorChanges() {
    // Each step may give null: the scene may be no editor, may have no state manager, or may be in
    // a state that cannot be saved. All of these count as no unsaved changes.
    const auto editor = As<EditorScene>(Ref<Object>(SceneManager::GetInstance()->pCurrentScene));
    const auto state =
        editor && editor->pStateManager ? As<BaseEditorState>(editor->pStateManager->pCurrentState) : nullptr;
    return state && state->IsSaveAvailable();
}

/// The player's robots, as the collection holds them.
const std::vector<Ref<UserContentValueObject>>* OwnRobots() {
    // The pointer leads to the live list and not to a copy, so callers fetch it again for each
    // action. Null means that the user or the content is not there; an empty list is a separate
    // case, which callers that index must rule out.
    const Ref<UserModel>& user = GameModels::pUser;
    return user && user->Content && user->Content->Vehicles ? &user->Content->Vehicles->list() : nullptr;
}

}  // namespace

// Opening and closing.

void UserProfilePopup::OpenWithFriend(const Ref<IFriend>& profile) {
    if (!profile) {
        return;
    }
    Value params = Value::MakeMap();
    // The popup starts with nothing but this friend entry; the record is fetched later, in
    // MarkAsLoaded.
    params.set(PARAM_FRIEND, Value(Ref<Object>(profile)));
    PopupManager::GetInstance()->EnqueuePopup(ClassOf<BasePopup>::Of<UserProfilePopup>(),
                                              ClassOf<BasePopupTransition>(), params, PopupManager::BOTTOM_LAYER,
                                              PopupManager::DOCK_CENTER);
}

std::vector<Ref<BasePopup>>& UserProfilePopup::OpenProfiles() {
    // The storage is static and reused between calls. Both callers clear the list when they are
    // done, so that it does not keep closed popups referenced.
    static std::vector<Ref<BasePopup>> open;
    return PopupManager::GetInstance()->GetActiveByClass(ClassOf<BasePopup>::Of<UserProfilePopup>(), &open);
}

bool UserProfilePopup::CloseRelatedToProfileId(const std::string& profileId) {
    bool closed = false;
    std::vector<Ref<BasePopup>>& open = OpenProfiles();
    for (const Ref<BasePopup>& popup : open) {
        const auto profile = As<UserProfilePopup>(Ref<Object>(popup));
        // A popup whose record has not arrived has no mUserData and is passed over. An unset
        // profile id equals no string, not even an empty one. The loop goes on after a match, so
        // several open profiles of one person all close.
        if (profile && profile->mUserData && profile->mUserData->pProfileId == profileId) {
            profile->CloseMe();
            closed = true;
        }
    }
    open.clear();
    return closed;
}

bool UserProfilePopup::CloseRelatedToActorId(int32_t actorId) {
    bool closed = false;
    std::vector<Ref<BasePopup>>& open = OpenProfiles();
    for (const Ref<BasePopup>& popup : open) {
        const auto profile = As<UserProfilePopup>(Ref<Object>(popup));
        // The same walk as CloseRelatedToProfileId, for callers that know the person by the game's
        // actor id rather than by the platform's profile id.
        if (profile && profile->mUserData && profile->mUserData->pKTZActorId == actorId) {
            profile->CloseMe();
            closed = true;
        }
    }
    open.clear();
    return closed;
}

// Building.

void UserProfilePopup::OnComponentsCreated() {
    // The same layout part is fetched under two types: this one to colour it, the next as a plain
    // display object whose height fitToPlayingSection changes.
    mBackground = GetComponentByName<DynamicScale9Image>("background_blocker");
    mPanel = GetComponentByName<DisplayObject>("background_blocker");
    mPanelShadow = GetComponentByName<DisplayObject>("profile_shadow");
    mPreviewPanel = GetComponentByName<DisplayObject>("preview_background");
    // A forced height of -1 means none, and the panel's own height counts then. The value is kept
    // because fitToPlayingSection shrinks the panel and needs the full height to grow it back; 0,
    // for a layout without a panel, switches that fitting off.
    mFullHeight = forceHeight() != -1 ? forceHeight() : (mPanel ? mPanel->height() : 0);
    mUserName = GetComponentByName<TextField>("user_name_text");
    mMemberSince = GetComponentByName<TextField>("member_since_text");
    mLevelText = GetComponentByName<TextField>("xp_star_text");
    mLevelStar = GetComponentByName<DisplayObject>("xp_star_content");
    mVipBadge = GetComponentByName<VipBadgeDisplayer>("user_vip_badge");
    mFlag = GetComponentByName<DynamicImage>("user_country_flag");
    mPicture = GetComponentByName<GameUserSnapshotDisplayer>("dlv_avatar_container");
    mOtherAppPicture = GetComponentByName<GameUserSnapshotDisplayer>("merrin_avatar_container");
    mPreview = GetComponentByName<RenderToTextureHandler>("ktz_render_to_texture_image");
    mRobotChange = GetComponentByName<DisplayObject>("robot_change_container");
    mNextRobot = GetComponentByName<BaseButton>("next_robot_button");
    mPrevRobot = GetComponentByName<BaseButton>("prev_robot_button");
    mEditRobot = GetComponentByName<BaseButton>("edit_robot_button");
    mEditNotification = GetComponentByName<NotificationIcon>("edit_robot_notification_icon");
    mActions = GetComponentByName<DisplayObjectList>("actions_list");
    mFriendButton = GetComponentByName<BaseButton>("friend_request_button");
    mAddIcon = GetComponentByName<DisplayObject>("friend_request_add_icon");
    mPendingIcon = GetComponentByName<DisplayObject>("friend_request_pending_icon");
    mAcceptedIcon = GetComponentByName<DisplayObject>("friend_request_accepted_icon");
    mChat = GetComponentByName<BaseButton>("action_chat_button");
    mGift = GetComponentByName<BaseButton>("action_x_gift_button");
    mInvite = GetComponentByName<BaseButton>("invite_button");
    mWall = GetComponentByName<BaseButton>("action_wall_button");
    mHomeButton = GetComponentByName<BaseButton>("home_button");
    mModerator = GetComponentByName<BaseButton>("moderator_actions_button");
    mReport = GetComponentByName<BaseButton>("botton_corner_report_button");
    mReportBack = GetComponentByName<BaseButton>("bottom_corner_action_back");
    mHasBlocked = GetComponentByName<TextField>("has_blocked_text");
    mIsBlocking = GetComponentByName<TextField>("is_blocking_text");
    mPlaying = GetComponentByName<DisplayObject>("currently_playing_container");
    mPlayingHere = GetComponentByName<DisplayObject>("currently_playing_ktz_container");
    mPlayingDlv = GetComponentByName<DisplayObject>("currently_playing_dlv_container");
    mPlayingPw = GetComponentByName<DisplayObject>("currently_playing_pw_container");
    if (const Ref<TextField> title = GetComponentByName<TextField>("currently_playing_pw_container_title")) {
        title->setText(PlayingIn(std::string(ApplicationId::PW)));
    }
    // One table connects the buttons to their handlers, so a new button needs one row. The two
    // report buttons share a handler, and so do the two other-app buttons, because onJoinOtherApp
    // reads the application from the friend and not from the button.
    const std::pair<Ref<BaseButton>, void (UserProfilePopup::*)(const Ref<BaseButton>&)> handlers[] = {
        {mChat, &UserProfilePopup::onChat},
        {mGift, &UserProfilePopup::onGift},
        {mInvite, &UserProfilePopup::onInvite},
        {mWall, &UserProfilePopup::onWall},
        {mReport, &UserProfilePopup::onReport},
        {mReportBack, &UserProfilePopup::onReport},
        {mModerator, &UserProfilePopup::onModerator},
        {mHomeButton, &UserProfilePopup::onHome},
        {mNextRobot, &UserProfilePopup::onNext},
        {mPrevRobot, &UserProfilePopup::onPrev},
        {mEditRobot, &UserProfilePopup::onEdit},
        {GetComponentByName<BaseButton>("currently_playing_ktz_button"), &UserProfilePopup::onJoinRoom},
        {GetComponentByName<BaseButton>("currently_playing_dlv_button"), &UserProfilePopup::onJoinOtherApp},
        {GetComponentByName<BaseButton>("currently_playing_pw_button"), &UserProfilePopup::onJoinOtherApp},
    };
    for (const auto& [button, handler] : handlers) {
        if (button) {
            button->triggeredSignal()->add(Bind(this, handler));
        }
    }
    // The button stays disabled until askForHome has received a home, since onHome has nothing to
    // open before that.
    if (mHomeButton) {
        mHomeButton->setEnabled(false);
    }
    // The robot switcher starts hidden. Only buildOwnRecord can show it, and only where the scene
    // context allows a change of robot.
    Show(mRobotChange, false);
    loadInviteIcon();
    mOnlineStatus = New<OnlineStatusDisplayer>(*this);
    mAvatar = New<RobotAvatar>();
    mShadow = New<ShadowMesh>(SHADOW_NAME);
    mPreviewCamera = New<CustomCamera3D>(std::string(PREVIEW_CAMERA_NAME));
    // The binding is kept in a member because OnInnerDispose has to remove the very same callback
    // from the avatar.
    mOnPreviewReady = BindWeak(this, &UserProfilePopup::onPreviewReady);
}

// The invitation shows the icon of the game mode the player is in.
void UserProfilePopup::loadInviteIcon() {
    const Ref<DynamicImage> icon = GetComponentByName<DynamicImage>("invite_button_icon");
    const Ref<GameScene> scene = GameScene::current();
    // Outside a game scene, or in one without a mode, the layout's icon stays. The default icon is
    // for a mode that the catalogue lacks or that names no invite icon.
    if (!icon || !scene || scene->gameMode() == NO_GAME_MODE || !CatalogsModel::pGameModeCatalog) {
        return;
    }
    const Ref<GameModeCatalogItemValueObject> mode = CatalogsModel::pGameModeCatalog->GetValueObject(scene->gameMode());
    icon->Load(mode && !mode->InviteIcon.empty() ? mode->InviteIcon : std::string(DEFAULT_INVITE_ICON));
}

// Loading: the popup holds back its loaded mark until its record is here.

void UserProfilePopup::MarkAsLoaded() {
    // With a record present the base is told at once. Without one, the base call is put off: it
    // comes from onRecordArrived or onRecordError. A popup opened without a friend has nothing to
    // wait for and is marked straight away.
    if (mUserData) {
        BasePopup::MarkAsLoaded();
        return;
    }
    mFriend = pParams.get(PARAM_FRIEND).asObjectOf<IFriend>();
    if (!mFriend) {
        BasePopup::MarkAsLoaded();
        return;
    }
    if (isOwnProfile()) {
        buildOwnRecord();
    } else {
        requestRecord();
    }
}

bool UserProfilePopup::isOwnProfile() const {
    const Ref<UserModel>& user = GameModels::pUser;
    // The record's id is preferred, and the friend's serves while the record is still on its way,
    // so MarkAsLoaded can already choose a path. An empty id is never taken for the player's own.
    const std::string id =
        mUserData && mUserData->pProfileId ? *mUserData->pProfileId : (mFriend ? mFriend->profileId() : std::string());
    return user && user->Halvane && !id.empty() && user->Halvane->ProfileId == id;
}

void UserProfilePopup::buildOwnRecord() {
    auto record = New<UserProfileValueObject>();
    record->pIsKTZUser = true;
    record->pStatus = std::string();
    const Ref<UserModel>& user = GameModels::pUser;
    // The user can be dereferenced here because isOwnProfile has just found it, and found its
    // platform profile too.
    record->FromUserModel(*user);
    const std::vector<Ref<UserContentValueObject>>* robots = OwnRobots();
    // The robot selected for play, else, when that is no longer among the player's robots, the newest.
    Ref<UserContentValueObject> shown;
    const Ref<UserContentValueObject> selected = user->Session ? user->Session->Vehicle->selected() : nullptr;
    // The selected robot may be a copy, as ChangeToRobot selects a clone, so it is looked up by
    // ContentId to get the object the collection holds. The index search below compares references
    // and would not find a copy.
    if (selected && user->Content && user->Content->Vehicles) {
        shown = user->Content->Vehicles->Get(selected->ContentId);
    }
    if (!shown && user->Content && user->Content->Vehicles) {
        shown = user->Content->Vehicles->GetLastModified();
    }
    const auto robot = As<UserVehicleValueObject>(shown);
    if (robot && robots) {
        const auto found = std::ranges::find(*robots, shown);
        // The position in the list is where next and previous start from: the third robot gives 2.
        // A robot that is not in the list starts at 0.
        mCurrentIndex = found == robots->end() ? 0 : static_cast<int32_t>(found - robots->begin());
        record->pLatestUsedVehicle = robot;
        const Ref<GameScene> scene = GameScene::current();
        const Ref<BaseSceneContext> context = scene ? scene->sceneContext() : nullptr;
        Show(mRobotChange, context && context->changeRobotAvailable());
        // With a single robot the arrows would only lead back to it, so they are hidden.
        Show(mNextRobot, robots->size() > 1);
        Show(mPrevRobot, robots->size() > 1);
        showEditNotification(robot);
    }
    onRecordArrived(record);
}

void UserProfilePopup::requestRecord() {
    // Without the service the popup takes the same path as after a failed request, so it still
    // opens.
    if (!ServiceManager::pUserService) {
        onRecordError(nullptr);
        return;
    }
    // Set before the request goes out, because onRecord drops a reply that comes while the flag is
    // down. The waiting time is counted in OnUpdate.
    mAwaitingRecord = true;
    mAwaitedMs = 0;
    ServiceManager::pUserService->GetUserProfileFromFriend(mFriend, BindWeak(this, &UserProfilePopup::onRecord),
                                                           BindWeak(this, &UserProfilePopup::onRecordError));
}

void UserProfilePopup::onRecord(const Value& reply) {
    // A reply that comes after the timeout finds the flag down and is dropped, so it cannot
    // replace what the popup already shows.
    if (hasBeenDisposed || !mAwaitingRecord) {
        return;
    }
    mAwaitingRecord = false;
    const Ref<UserProfileValueObject> record = reply.asObjectOf<UserProfileValueObject>();
    if (!record) {
        onRecordError(nullptr);
        return;
    }
    onRecordArrived(record);
}

// Without the game's data the popup still opens, with what the platform knows of the person.
void UserProfilePopup::onRecordError(const Ref<ServerError>& /*error*/) {
    // An error that comes once there is a record, be it a real one or the one made after the
    // timeout, changes nothing. On this path mPreviewRecord stays unset, so SetAvatar shows a
    // picture and not a robot.
    if (hasBeenDisposed || mUserData) {
        return;
    }
    mAwaitingRecord = false;
    auto record = New<UserProfileValueObject>();
    completeFromFriend(*record);
    mUserData = record;
    BasePopup::MarkAsLoaded();
}

// Needs mFriend; both callers are reached only after MarkAsLoaded has found one. The level is set
// to 1, which keeps the star visible, and the country is the player's own, as the friend entry is
// not asked for one.
void UserProfilePopup::completeFromFriend(UserProfileValueObject& record) const {
    record.pUsername = mFriend->nameOrFallbackString();
    record.pLevel = 1;
    record.pCountry = GameModels::pUser ? GameModels::pUser->Country : std::nullopt;
    record.pProfileId = mFriend->profileId();
}

void UserProfilePopup::onRecordArrived(const Ref<UserProfileValueObject>& record) {
    if (hasBeenDisposed) {
        return;
    }
    // Set first, because isOwnProfile, askForHome and the final MarkAsLoaded all read it.
    mUserData = record;
    const Ref<SocialModel>& social = GameModels::pSocialModel;
    if (social && record->pProfileId) {
        // The cached entry takes the place of the one the popup was opened with, so later
        // questions about online state and application go to the object that the social model
        // holds.
        if (const Ref<IFriend> cached = social->GetUserFromCache(*record->pProfileId)) {
            mFriend = cached;
        }
    }
    if (record->pIsKTZUser) {
        // The preview works on a clone, so what is done to the previewed robot does not touch the
        // record.
        mPreviewRecord =
            record->pLatestUsedVehicle ? As<UserVehicleValueObject>(record->pLatestUsedVehicle->Clone()) : nullptr;
        if (mFriend && record->pUsername) {
            mFriend->setName(record->pUsername);
        }
        // The home is asked for only for other people; on the own profile the home button stays
        // disabled.
        if (!isOwnProfile()) {
            askForHome();
        }
    } else {
        completeFromFriend(*record);
    }
    BasePopup::MarkAsLoaded();
}

// Entering.

void UserProfilePopup::Enter() {
    // From here on the list and block handlers may act; they ignore changes that come before the
    // parts are filled. The order below matters: SetColorPalette sets the border before
    // SetInformation shows the online status, and SetActions comes after SetFriendRequestAction
    // because it hides the friend button on the own profile and then lays out the row.
    mEntered = true;
    SetFriendRequestAction();
    SetColorPalette();
    SetInformation();
    SetActions();
    SetAvatar();
    if (const Ref<SocialModel>& social = GameModels::pSocialModel) {
        mOnFriendsChanged = BindWeak(this, &UserProfilePopup::OnFriendListChanged);
        social->pFriendsChangedSignal->add(mOnFriendsChanged);
    }
    if (const Ref<MingleronHandler> platform = ProfilePlatform()) {
        mOnBlock = BindWeak(this, &UserProfilePopup::onBlockChanged);
        // One stored callback listens to all four signals, so a block or unblock refreshes the
        // popup whichever side did it. OnInnerDispose must go through the same four.
        for (const auto& signal : {platform->pProfileBlockedSignal, platform->pProfileUnblockedSignal,
                                   platform->pBlockedSignal, platform->pUnblockedSignal}) {
            signal->add(mOnBlock);
        }
    }
}

void UserProfilePopup::SetColorPalette() {
    // Matching actor ids are not enough: the record must also belong to a game account, or the
    // profile gets the colours of anyone else.
    const bool own =
        mUserData && GameModels::pUser && mUserData->pKTZActorId == GameModels::pUser->ActorId && mUserData->pIsKTZUser;
    if (mBackground) {
        mBackground->setColor(own ? COLOUR_OWN : COLOUR_ANYONE);
    }
    mOnlineStatus->borderType = own ? OnlineStatusDisplayer::BORDER_OWN : OnlineStatusDisplayer::BORDER_ANYONE;
}

void UserProfilePopup::SetInformation() {
    const std::string profileId = mUserData->pProfileId.value_or("");
    const std::string country = mUserData->pCountry.value_or("");
    mOnlineStatus->ShowFor(profileId, country);
    if (mVipBadge) {
        mOnVipBadge = BindWeak(this, &UserProfilePopup::onVipBadgeChanged);
        // Connected before ShowProfileId, so a change signalled during that call is heard as well.
        mVipBadge->changedSignal()->add(mOnVipBadge);
        mVipBadge->ShowProfileId(profileId);
    }
    if (mFlag && !country.empty()) {
        std::string lower = country;
        // "DK" loads "flag.small.dk". The letters pass as unsigned char because tolower is
        // undefined for negative values. An empty country leaves the flag as the layout has it.
        std::ranges::transform(lower, lower.begin(), [](unsigned char letter) { return std::tolower(letter); });
        mFlag->Load(FLAG_PREFIX + lower);
    }
    if (mMemberSince) {
        const bool known = mUserData->HasValidMemberSinceData();
        if (known) {
            // Month 3 of 2015 takes its name from "KT_MONTH_3" and the number 2015. The line is
            // hidden when the date is not valid; on other people's profiles SetActions later
            // narrows this further.
            mMemberSince->setText(
                localizeWithParams(MEMBER_SINCE_KEY, {localize(MONTH_PREFIX + std::to_string(mUserData->pMemberMonth)),
                                                      std::to_string(mUserData->pMemberYear)}));
        }
        mMemberSince->setVisible(known);
    }
    if (mUserName) {
        mUserName->setText(mUserData->pUsername.value_or(""));
    }
    // A level of 0 writes no text, and the star that would carry it is hidden below.
    if (mLevelText && mUserData->pLevel != 0) {
        mLevelText->setText(std::to_string(mUserData->pLevel));
    }
    Show(mLevelStar, mUserData->pLevel >= 1);
}

void UserProfilePopup::onVipBadgeChanged(const Ref<IFriend>& profile) {
    const bool own = GameModels::pUser && mUserData->pKTZActorId == GameModels::pUser->ActorId;
    if (!profile || own || !mUserData || profile->profileId() != mUserData->pProfileId.value_or("") ||
        !profile->membership().isVip()) {
        return;
    }
    // The VIP colours go over those chosen by SetColorPalette. Nothing in this method turns them
    // back.
    mOnlineStatus->borderType = OnlineStatusDisplayer::BORDER_VIP;
    if (mBackground) {
        mBackground->setColor(COLOUR_VIP);
    }
}

// The robot, or the picture.

bool UserProfilePopup::isBlocked() const {
    const Ref<SocialModel>& social = GameModels::pSocialModel;
    // True whichever of the two did the blocking; SetActions tells the directions apart. Without a
    // social model or a record nobody counts as blocked.
    return social && mUserData && social->pBlocking->IsOrHasBlocked(mUserData->pProfileId.value_or(""));
}

// OnUpdate uses this to spend frame time on the avatar only while its container is visible and
// there is a robot to show.
bool UserProfilePopup::showsRobot() const {
    return mPreview && mPreview->pContainer && mPreview->pContainer->visible() && mPreviewRecord;
}

void UserProfilePopup::SetAvatar() {
    // The method runs again after a block change, so both pictures and the preview are emptied
    // first; otherwise the old picture could stay beside the new robot.
    for (const Ref<GameUserSnapshotDisplayer>& picture : {mPicture, mOtherAppPicture}) {
        if (picture) {
            picture->Clean();
        }
    }
    if (mPreview) {
        mPreview->Clean();
        mPreview->setVisible(false);
    }
    const std::string application = mFriend ? mFriend->applicationType() : std::string();
    // Someone online in another app is shown by picture even when a robot is known. The same
    // person offline, with the same application type, is shown by robot. An empty type counts as
    // this game.
    const bool elsewhere = mFriend && mFriend->online() && !application.empty() && application != THIS_GAME;
    if (elsewhere || !mPreviewRecord || !mPreview) {
        // Without a friend entry the application is empty, which selects the ordinary picture.
        const Ref<GameUserSnapshotDisplayer>& picture = application == OTHER_APP_PW ? mOtherAppPicture : mPicture;
        if (picture) {
            picture->ShowVMRProfileValueObject(mUserData);
        }
        return;
    }
    mPreview->setVisible(true);
    mPreview->pRotate = false;
    // Cleaning the preview gave it back its default camera, which sees a robot from behind.
    mPreview->setCamera(mPreviewCamera);
    buildPreview(mPreviewRecord);
    // Called after buildPreview, because the chassis is read from the avatar, which that call has
    // just built.
    LoadShadow(mAvatar->pChassisCatalogItem, true);
    // The shadow is drawn with the robot, so it is framed with it.
    frameRobot();
}

void UserProfilePopup::LoadShadow(const Ref<BodySkinCatalogItemValueObject>& chassis, bool firstTime) {
    if (!chassis || !mShadow) {
        return;
    }
    // The shadow image follows the chassis, so each change of robot loads it again.
    mShadow->Load(std::string(ShadowMesh::SHADOW_PREFIX) + chassis->ShadowViewId);
    // Position and parent are set only on the first call; switching robots keeps the shadow
    // attached to the same avatar and changes just its image.
    if (firstTime) {
        mShadow->setY(mAvatar->y() + SHADOW_OFFSET);
        mShadow->setParent(mAvatar);
    }
}

void UserProfilePopup::buildPreview(const Ref<UserVehicleValueObject>& record) {
    // One avatar is reused for all previews, so the previous robot is cleared before the next is
    // built.
    mAvatar->Clean();
    // No robot of someone either side has blocked ever shows: the stand-in robot does.
    if (isBlocked()) {
        BaseRemoteRobotController::BuildNeutralRobot(*mAvatar);
    } else {
        mAvatar->Init(record);
        mAvatar->InitializeNow();
    }
    mPreview->ShowContent(mAvatar, Value(Ref<Object>(record)));
    mAvatar->readyToUse()->add(mOnPreviewReady);
    // The robot may be ready before the listener was added, for instance during InitializeNow, so
    // the handler is then called directly.
    if (mAvatar->pIsReady) {
        onPreviewReady(mAvatar);
    }
}

void UserProfilePopup::onPreviewReady(const Ref<GameObject>& /*robot*/) {
    if (hasBeenDisposed || !mAvatar) {
        return;
    }
    // The handler can run several times for one avatar, so the animation is added only when there
    // is none. ChangeToRobot removes the behaviours, which makes the next run add a fresh one.
    if (!mAvatar->GetBehaviorByType(BehaviorType::BEHAVIOR_ROBOT_AVATAR_ANIMATION)) {
        mAvatar->AddBehavior(New<RobotAvatarAnimationBehavior>());
    }
    frameRobot();
    LogInfo("profile: the robot {} shows", mPreviewRecord ? mPreviewRecord->ContentId : 0);
}

// The profile's camera frames a robot of common size; a taller or wider one backs it away until it shows whole.
void UserProfilePopup::frameRobot() {
    // The camera is set back to the profile's base position each time. Framing from where the last
    // robot left it would keep the distance that a larger robot had needed.
    RendererConstants::CopyCamera(RendererConstants::PROFILE_VEHICLE_CAMERA, mPreviewCamera);
    if (mPreview) {
        mPreview->FrameObjectWhole();
    }
}

// The own robots.

void UserProfilePopup::NextRobot() {
    const std::vector<Ref<UserContentValueObject>>* robots = OwnRobots();
    if (!robots || robots->empty()) {
        return;
    }
    // Wraps at the end: with three robots, index 2 goes on to 0, and index 0 goes to 1.
    ChangeToRobot(mCurrentIndex + 1 >= static_cast<int32_t>(robots->size()) ? 0 : mCurrentIndex + 1);
}

void UserProfilePopup::PrevRobot() {
    const std::vector<Ref<UserContentValueObject>>* robots = OwnRobots();
    if (!robots || robots->empty()) {
        return;
    }
    // Wraps at the start: with three robots, index 0 goes back to 2. An empty list has been ruled
    // out above, or this would give -1.
    ChangeToRobot(mCurrentIndex - 1 < 0 ? static_cast<int32_t>(robots->size()) - 1 : mCurrentIndex - 1);
}

void UserProfilePopup::ChangeToRobot(int32_t index) {
    const std::vector<Ref<UserContentValueObject>>* robots = OwnRobots();
    const Ref<UserModel>& user = GameModels::pUser;
    if (!robots || index < 0 || index >= static_cast<int32_t>(robots->size()) || !user) {
        return;
    }
    // The selection, the scene and the preview share one clone, so the object in the collection is
    // left alone.
    const auto copy = As<UserVehicleValueObject>((*robots)[static_cast<size_t>(index)]->Clone());
    if (!copy) {
        return;
    }
    // Changed only once the clone is known to be a vehicle, so a failed switch leaves the index on
    // the robot still shown.
    mCurrentIndex = index;
    user->Session->Vehicle->setSelected(copy);
    // In a running game the player's robot on the field changes along with the selection;
    // elsewhere only the selection does.
    if (const Ref<GameScene> scene = GameScene::current(); scene && scene->pMainUserRobot) {
        scene->ApplyVOToRobot(scene->pMainUserRobot, copy);
    }
    showEditNotification(copy);
    mPreviewRecord = copy;
    // Done before the rebuild, so that onPreviewReady finds no animation behaviour and gives the
    // new robot its own.
    mAvatar->RemoveAllBehaviors();
    if (mPreview) {
        buildPreview(copy);
        LoadShadow(mAvatar->pChassisCatalogItem, false);
        frameRobot();
    }
}

void UserProfilePopup::showEditNotification(const Ref<UserVehicleValueObject>& robot) {
    // The mark shows while the robot still has upgrades left, and is hidden when there is no
    // robot.
    Show(mEditNotification, robot && !robot->IsFullyUpgraded());
}

void UserProfilePopup::onNext(const Ref<BaseButton>& /*button*/) {
    NextRobot();
}

void UserProfilePopup::onPrev(const Ref<BaseButton>& /*button*/) {
    PrevRobot();
}

void UserProfilePopup::onEdit(const Ref<BaseButton>& /*button*/) {
    const std::vector<Ref<UserContentValueObject>>* robots = OwnRobots();
    // The list is read live and may have become shorter since the index was set, so the index is
    // checked again.
    if (!robots || mCurrentIndex >= static_cast<int32_t>(robots->size())) {
        return;
    }
    const auto robot = As<UserVehicleValueObject>((*robots)[static_cast<size_t>(mCurrentIndex)]);
    if (UnsavedEditorChanges()) {
        // The answer captures the robot and not the popup, so it works even if the profile has
        // closed in the meantime. With an answer other than yes the editor stays open with its
        // changes.
        SimpleYesNoPopup::OpenWith(EXIT_TEXT, EXIT_TITLE, [robot](int32_t answer) {
            if (answer == SimpleYesNoPopup::RESPONSE_YES) {
                VehicleCreatorScene::OpenWithRobot(robot, false);
            }
        });
        return;
    }
    VehicleCreatorScene::OpenWithRobot(robot, false);
}

// The actions.

bool UserProfilePopup::canBeAdded() const {
    const Ref<UserModel>& user = GameModels::pUser;
    // This gates more than the friend button: the chat, the gift and the member-since line on
    // other profiles depend on it, and a change of the friend list is ignored when it is false.
    return user && mUserData && user->CanAddAsFriend(mUserData->pProfileId, mUserData->pCountry);
}

void UserProfilePopup::SetFriendRequestAction() {
    if (!mFriendButton) {
        return;
    }
    mFriendButton->setVisible(false);
    mFriendButton->touchable = true;
    // The handler depends on the state of the friendship, so the old one is dropped before the
    // method connects another. Without this, a refreshed button would carry out both the old
    // action and the new one.
    mFriendButton->triggeredSignal()->clean();
    for (const Ref<DisplayObject>& icon : {mAddIcon, mPendingIcon, mAcceptedIcon}) {
        Show(icon, false);
    }
    const Ref<SocialModel>& social = GameModels::pSocialModel;
    const std::string profileId = mUserData ? mUserData->pProfileId.value_or("") : std::string();
    // The button stays hidden for a person who cannot be added, or who blocks the player.
    if (!social || !canBeAdded() || social->pBlocking->IsUserBlockingMe(profileId)) {
        return;
    }
    mFriendButton->setVisible(true);
    const bool friends = social->IsFriend(profileId, mUserData->pCountry);
    // Friendship wins over a request that is still listed as sent. That leaves three states: a
    // friend gets a red button that removes, a sent request a blue one that cannot be pressed, and
    // the rest a green one that sends.
    const bool sent = !friends && social->HasSentARequest(profileId);
    colourFriendButton(FRIEND_BLUE);
    mFriendButton->touchable = false;
    if (friends) {
        Show(mAcceptedIcon, true);
        colourFriendButton(FRIEND_RED);
        mFriendButton->touchable = true;
        mFriendButton->triggeredSignal()->add(Bind(this, &UserProfilePopup::onFriendRemove));
    } else if (sent) {
        Show(mPendingIcon, true);
    } else {
        Show(mAddIcon, true);
        colourFriendButton(FRIEND_GREEN);
        mFriendButton->touchable = true;
        mFriendButton->triggeredSignal()->add(Bind(this, &UserProfilePopup::onFriendRequestSend));
    }
}

void UserProfilePopup::colourFriendButton(const char* colours) {
    if (const auto composed = As<ComposedScale9Button>(Ref<Object>(mFriendButton))) {
        composed->SetColors(colours);
    }
}

void UserProfilePopup::onFriendRequestSend(const Ref<BaseButton>& /*button*/) {
    const Ref<SocialModel>& social = GameModels::pSocialModel;
    if (!social || !mFriend) {
        return;
    }
    // Locked until the platform answers, so a second press cannot send a second request.
    // SetFriendRequestAction, run by both answer handlers, sets the touch state anew.
    mFriendButton->touchable = false;
    const Callback<void(const Ref<IFriend>&)> answered = BindWeak(this, &UserProfilePopup::onFriendAnswer);
    const Callback<void(const Ref<IFriend>&)> refused = BindWeak(this, &UserProfilePopup::onFriendError);
    // When the person has already asked the player, the press accepts that request instead of
    // creating one in the other direction.
    if (social->HasReceivedARequest(mFriend->profileId())) {
        if (const Ref<MingleronHandler> platform = ProfilePlatform()) {
            platform->AcceptFriend(mFriend, answered, refused);
        }
    } else if (ServiceManager::pSocialService) {
        ServiceManager::pSocialService->CreateFriendRequest(mFriend, answered, refused);
    }
}

void UserProfilePopup::onFriendRemove(const Ref<BaseButton>& /*button*/) {
    // The question may outlive the profile, so it holds the popup weakly and does nothing once the
    // popup is gone.
    const Weak<UserProfilePopup> weak(Ref<UserProfilePopup>(this));
    const std::string name = mUserData ? mUserData->pUsername.value_or("") : std::string();
    SimpleYesNoPopup::OpenWith(
        localizeWithParams(STOP_FRIENDSHIP_TEXT, {name}), STOP_FRIENDSHIP_TITLE, [weak](int32_t answer) {
            const Ref<UserProfilePopup> popup = weak.lock();
            if (!popup || answer != SimpleYesNoPopup::RESPONSE_YES || !ServiceManager::pSocialService) {
                return;
            }
            ServiceManager::pSocialService->DeleteFriend(popup->mFriend,
                                                         BindWeak(popup.get(), &UserProfilePopup::onFriendAnswer),
                                                         BindWeak(popup.get(), &UserProfilePopup::onFriendError));
        });
}

void UserProfilePopup::onFriendAnswer(const Ref<IFriend>& profile) {
    // Answers about another person are ignored. For this one the button is worked out again from
    // the social model and not from the answer.
    if (hasBeenDisposed || !profile || !mUserData || profile->profileId() != mUserData->pProfileId.value_or("")) {
        return;
    }
    SetFriendRequestAction();
}

void UserProfilePopup::onFriendError(const Ref<IFriend>& profile) {
    if (hasBeenDisposed) {
        return;
    }
    // The message appears only when the error names this person, but the button is refreshed in
    // each case, so an error without a profile still unlocks it.
    if (profile && mUserData && profile->profileId() == mUserData->pProfileId.value_or("")) {
        SimpleTextPopup::ShowError(ServerError::Unknown);
    }
    SetFriendRequestAction();
}

void UserProfilePopup::SetActions() {
    // Everything optional starts hidden, as the method runs again after a block change and the
    // branches below mostly switch parts on.
    for (const Ref<BaseButton>& hidden : {mChat, mWall, mGift, mInvite}) {
        Show(hidden, false);
    }
    for (const Ref<DisplayObject>& part : {mPlaying, mPlayingHere, mPlayingDlv, mPlayingPw}) {
        Show(part, false);
    }
    const bool account = mUserData && mUserData->pIsKTZUser;
    Show(mWall, account);
    Show(mModerator, GameModels::pUser && GameModels::pUser->IsModerator);
    if (isOwnProfile()) {
        Show(mReport, false);
        Show(mReportBack, false);
        Show(mChat, false);
        if (mFriendButton) {
            mFriendButton->setVisible(false);
        }
        // The own profile offers editing only when there is a robot to edit.
        Show(mEditRobot, static_cast<bool>(mPreviewRecord));
        Show(mHasBlocked, false);
        Show(mIsBlocking, false);
    } else {
        const Ref<SocialModel>& social = GameModels::pSocialModel;
        const std::string profileId = mUserData->pProfileId.value_or("");
        const bool addable = canBeAdded();
        Show(mChat, addable);
        Show(mGift, addable && CatalogsModel::pGameParameters && CatalogsModel::pGameParameters->pXpGiftEnabled);
        Show(mInvite, CanInviteToRoom());
        const bool blocked = isBlocked();
        Show(mWall, account && !blocked);
        // Of the two block notices at most one shows. When the player blocks the person it is
        // has_blocked_text, also if the block is mutual; when only the person blocks the player it
        // is is_blocking_text.
        const bool blocking = social && social->pBlocking->IsBlockingUser(profileId);
        Show(mHasBlocked, blocked && blocking);
        Show(mIsBlocking, blocked && !blocking);
        Show(mMemberSince, addable && mUserData->HasValidMemberSinceData());
        Show(mEditRobot, false);
        Show(mRobotChange, false);
        ShowWherePlaying();
    }
    if (mActions) {
        // The row is laid out after all visibilities are settled, so that hidden buttons leave no
        // gaps.
        mActions->PlaceItems();
    }
    fitToPlayingSection();
}

void UserProfilePopup::fitToPlayingSection() {
    if (!mPanel || !mPreviewPanel || mFullHeight <= 0) {
        return;
    }
    // Without the section, the panel keeps the margin above the preview below it too.
    const double compact = mPreviewPanel->y() * 2 + mPreviewPanel->height();
    // With a preview at y 20 and 400 high, the compact height is 440. A full height of 600 is used
    // while the playing section shows, and 440 otherwise; the minimum keeps the panel from growing
    // past its full size.
    const double height = mPlaying && mPlaying->visible() ? mFullHeight : std::min(compact, mFullHeight);
    // Measured against the current height, so it works both ways and can be repeated. Going from
    // 600 to 440 gives 160, and the shadow shrinks and the corner buttons rise by that much. Going
    // back gives -160 and moves them down again; 0 means that nothing changes.
    const double shrink = mPanel->height() - height;
    if (shrink == 0) {
        return;
    }
    setForceHeight(height);
    mPanel->setHeight(height);
    if (mPanelShadow) {
        mPanelShadow->setHeight(mPanelShadow->height() - shrink);
    }
    for (const Ref<BaseButton>& corner : {mReport, mReportBack}) {
        if (corner) {
            corner->setY(corner->y() - shrink);
        }
    }
}

// Where the person plays: a room of this game, or another of the maker's apps, each with its own part.
void UserProfilePopup::ShowWherePlaying() {
    // SetActions has hidden the section and its parts beforehand, so an application that none of
    // the branches names leaves it hidden.
    const std::string application = mFriend ? mFriend->applicationType() : std::string();
    if (application == ApplicationId::PW) {
        Show(mPlaying, true);
        Show(mPlayingPw, true);
    } else if (application == ApplicationId::DLV || application == ApplicationId::DLV_2) {
        Show(mPlaying, true);
        Show(mPlayingDlv, true);
        if (const Ref<DynamicImage> logo = GetComponentByName<DynamicImage>("currently_playing_dlv_icon")) {
            logo->Load(OtherAppLogo(application));
        }
        if (const Ref<TextField> title = GetComponentByName<TextField>("currently_playing_dlv_container_title")) {
            title->setText(PlayingIn(application));
        }
    } else if (application == ApplicationId::VMR) {
        // The section appears only if there is a room to show; ShowRoomPlaying fills its part and
        // reports whether it did.
        Show(mPlaying, ShowRoomPlaying());
    }
}

std::string UserProfilePopup::OtherAppLogo(const std::string& application) {
    if (application == ApplicationId::DLV_2) {
        return DLV_2_LOGO;
    }
    // The country changes the logo of the first app only; the second has returned above with the
    // same logo everywhere. Without a user the ordinary logo is taken.
    const bool spain = GameModels::pUser && GameModels::pUser->Country == SPAIN;
    return spain ? REGIONAL_DLV_LOGO : DLV_LOGO;
}

bool UserProfilePopup::ShowRoomPlaying() {
    const Ref<SocialModel>& social = GameModels::pSocialModel;
    const Ref<GameInstanceAggregate> room = mUserData ? mUserData->pGameInstance : nullptr;
    // A room is shown only for a friend. The checks come before the first part is switched on, so
    // a false result leaves the section untouched.
    if (!room || !social || !social->IsFriend(mUserData->pProfileId.value_or(""), mUserData->pCountry) ||
        !CatalogsModel::pGameModeCatalog) {
        return false;
    }
    const Ref<GameModeCatalogItemValueObject> mode = CatalogsModel::pGameModeCatalog->GetValueObject(room->gameMode());
    if (!mode || !mode->Shareable) {
        return false;
    }
    Show(mPlayingHere, true);
    if (const Ref<DynamicImage> icon = GetComponentByName<DynamicImage>("currently_playing_ktz_button_icon")) {
        icon->Load(mode->ViewId());
    }
    const Ref<LazyUserContentImage> world =
        GetComponentByName<LazyUserContentImage>("currently_playing_ktz_button_snapshot");
    const Ref<DynamicImage> modePicture =
        GetComponentByName<DynamicImage>("currently_playing_ktz_button_game_mode_snapshot");
    const Ref<TextField> name = GetComponentByName<TextField>("currently_playing_ktz_button_name");
    // A room with a game shows the picture and name of its world. One without a game shows the
    // mode's picture and name, so exactly one of the two pictures is visible.
    const bool hasGame = room->HasGame();
    Show(world, hasGame);
    Show(modePicture, !hasGame);
    if (hasGame) {
        // A room's level keeps the name its maker gave it, or its default name's text key.
        if (name) {
            name->setText(localize(room->levelName().value_or("")));
        }
        if (world) {
            // A home and an arena are different value objects, so both arms are turned into the
            // common base reference for LoadContent.
            world->LoadContent(room->gameMode() == TryToJoinOthersGameProcess::HOME_GAME_MODE
                                   ? Ref<UserContentValueObject>(room->ToUserHomeValueObject())
                                   : Ref<UserContentValueObject>(room->ToUserArenaValueObject()));
        }
    } else {
        if (name) {
            name->setText(localize(mode->Name));
        }
        if (modePicture) {
            modePicture->Load(SeasonManager::GetInstance()->GetSnapshotViewByGamemode(room->gameMode()));
        }
    }
    return true;
}

bool UserProfilePopup::CanInviteToRoom() const {
    const Ref<SocialModel>& social = GameModels::pSocialModel;
    const Ref<GameScene> scene = GameScene::current();
    if (!mUserData || !social || !scene || !scene->pRemoteRobotController) {
        return false;
    }
    const std::string profileId = mUserData->pProfileId.value_or("");
    // An invitation needs a friend who is in this same game; the check below also rules out one
    // who is already in the scene.
    if (!social->IsFriend(profileId, mUserData->pCountry) || !social->IsFriendPlayingSameGame(profileId)) {
        return false;
    }
    const Ref<BaseSceneContext> context = scene->sceneContext();
    if (!context || context->IsProfileIdInScene(profileId)) {
        return false;
    }
    constexpr int32_t CO_BUILDING = 2;
    // In this mode only the owner of the arena may invite. An arena that has not loaded yet counts
    // as not owned, while in other modes the first test alone decides.
    return scene->gameMode() != CO_BUILDING || (scene->pArena && scene->pArena->pVo && scene->pArena->pVo->isOwn());
}

void UserProfilePopup::OnFriendListChanged() {
    // Changes that come before Enter are dropped, since Enter fills the parts anyway.
    if (!mEntered || !canBeAdded()) {
        return;
    }
    const Ref<SocialModel>& social = GameModels::pSocialModel;
    const Ref<IFriend> cached = social ? social->GetUserFromCache(mUserData->pProfileId.value_or("")) : nullptr;
    if (!cached) {
        return;
    }
    // The list may hold a new object for the same person, so the entry is replaced before the
    // parts that read it are refreshed.
    mFriend = cached;
    SetFriendRequestAction();
    mOnlineStatus->ShowFor(mUserData->pProfileId.value_or(""), mUserData->pCountry.value_or(""));
    // Only the invitation can turn up through a friend coming online, so just that button and the
    // layout of the row are brought up to date.
    if (social->IsFriendOnline(cached->profileId())) {
        Show(mInvite, CanInviteToRoom());
        if (mActions) {
            mActions->PlaceItems();
        }
    }
}

void UserProfilePopup::onBlockChanged(const Ref<IFriend>& profile) {
    if (!mEntered || !profile || !mUserData || profile->profileId() != mUserData->pProfileId.value_or("")) {
        return;
    }
    // The same order as in Enter. The avatar is rebuilt too, since a block replaces the robot by
    // the neutral one and an unblock brings it back.
    SetFriendRequestAction();
    SetActions();
    SetAvatar();
}

void UserProfilePopup::onChat(const Ref<BaseButton>& /*button*/) {
    MessagesMainPopup::OpenChatWith(mFriend);
}

// The gift flies up at once; it is sent in the conversation with the person once the platform gives it.
void UserProfilePopup::onGift(const Ref<BaseButton>& button) {
    const Ref<UserModel>& user = GameModels::pUser;
    if (!mUserData || !user) {
        return;
    }
    // Checked before the effects, so a player who has no gift to give sees the explanation and no
    // flying gift.
    if (!user->XpGift->CanSendXpGift()) {
        XpGiftNotAvailableWarningPopup::Open();
        return;
    }
    Particle2DManager::GetInstance()->SpawnCurrency(button, GIFT_XP, 0, 0);
    Soma::GetInstance()->PlaySound(SoundConfig::XP_EARNED());
    // Disabled before the conversation is asked for, so repeated presses cannot send several
    // gifts. The failure paths do not enable it again.
    button->setEnabled(false);
    button->touchable = false;
    // A platform client that has not signed in gives no conversation, nor any answer.
    const Ref<MingleronHandler> platform = ProfilePlatform();
    if (!platform || !platform->isInitialized()) {
        // Called directly with no conversation, so the failure is reported in one place.
        onGiftConversation(nullptr);
        return;
    }
    platform->GetOrCreateConversation(mUserData->pProfileId.value_or(""),
                                      BindWeak(this, &UserProfilePopup::onGiftConversation));
}

void UserProfilePopup::onGiftConversation(const Ref<HalvaneMsgServiceConversation>& conversation) {
    if (hasBeenDisposed || !mUserData) {
        return;
    }
    // Without a conversation the gift has nowhere to go: the player is told rather than left believing it went.
    if (!conversation || !ServiceManager::pSocialService) {
        SimpleTextPopup::OpenWith(GENERAL_ERROR, "", nullptr, SimpleTextPopup::POPUP_WARNING);
        return;
    }
    ServiceManager::pSocialService->SendXpGift(mUserData->pProfileId.value_or(""),
                                               static_cast<double>(conversation->halvaneConversationId),
                                               BindWeak(this, &UserProfilePopup::onGiftSent));
}

void UserProfilePopup::onGiftSent(const Value& reply) {
    if (hasBeenDisposed) {
        return;
    }
    // A reply above 0 means that the gift was accepted and only then is the game action
    // dispatched; 0 shows the general error.
    if (reply.asInt() > 0) {
        GameAction::SEND_XP_GIFT->Dispatch();
        return;
    }
    SimpleTextPopup::OpenWith(GENERAL_ERROR, "", nullptr, SimpleTextPopup::POPUP_WARNING);
}

void UserProfilePopup::onInvite(const Ref<BaseButton>& button) {
    const Ref<GameScene> scene = GameScene::current();
    const Ref<BaseSceneContext> context = scene ? scene->sceneContext() : nullptr;
    if (context && mUserData) {
        context->InviteToSceneSingle(mUserData->pProfileId.value_or(""));
    }
    // Disabled after one press, so the same person is not invited repeatedly from this popup.
    button->setEnabled(false);
}

void UserProfilePopup::onWall(const Ref<BaseButton>& /*button*/) {
    if (!mUserData) {
        return;
    }
    const Ref<UserModel>& user = GameModels::pUser;
    // The action is dispatched only for someone else's wall; opening the own wall does not count.
    if (!user || mUserData->pKTZActorId != user->ActorId) {
        GameAction::OPEN_WALL_OTHER_PLAYER->Dispatch();
    }
    BrowserUserWallPopup::OpenWith(mUserData);
}

void UserProfilePopup::onReport(const Ref<BaseButton>& /*button*/) {
    if (mUserData) {
        ReportUserPopup::OpenWith(mUserData->pProfileId.value_or(""), mUserData->pUsername.value_or(""),
                                  mUserData->pCountry.value_or(""));
    }
}

// The moderator's actions, for a person with a game account, once the lobby has confirmed the moderator; the
// person's moderation identity goes to the clipboard for the review tools.
void UserProfilePopup::onModerator(const Ref<BaseButton>& /*button*/) {
    if (!mUserData || !mUserData->pIsKTZUser || !ServiceManager::pModerationService) {
        return;
    }
    Clipboard::setText(mUserData->SiftId());
    NativeDialogController::ShowSpinner(std::string());
    // The record is captured on its own because mUserData is cleared on disposal, and the answer
    // may come after the popup has closed. Both callbacks hide the spinner, or it would stay over
    // the game.
    const Ref<UserProfileValueObject> record = mUserData;
    ServiceManager::pModerationService->IsUserValid(
        Callback<void(const Value&)>([record](const Value& /*reply*/) {
            NativeDialogController::HideSpinner();
            ChoiceOverlayBasePopup::OpenWith(New<ChoiceOverlayConfigurationUserModerator>(record));
        }),
        Callback<void(const Ref<ServerError>&)>([](const Ref<ServerError>& error) {
            NativeDialogController::HideSpinner();
            SimpleTextPopup::ShowError(error ? error : ServerError::Unknown);
        }));
}

void UserProfilePopup::askForHome() {
    if (!ServiceManager::pContentService || !mUserData) {
        return;
    }
    // The request does not keep the popup alive: an answer that comes after the popup has closed
    // finds nothing to lock.
    const Weak<UserProfilePopup> weak(Ref<UserProfilePopup>(this));
    ServiceManager::pContentService->GetSelectedHomeDetails(
        mUserData->pKTZActorId,
        [weak](const Value& reply) {
            const Ref<UserProfilePopup> popup = weak.lock();
            const Ref<UserHomeValueObject> home = reply.asObjectOf<UserHomeValueObject>();
            // A ContentId of -1 stands for a person without a selected home. The button then stays
            // disabled, as it does after a failed request, which has no handler.
            if (!popup || popup->hasBeenDisposed || !home || home->ContentId == NO_HOME) {
                return;
            }
            popup->mHome = home;
            if (popup->mHomeButton) {
                popup->mHomeButton->setEnabled(true);
            }
        },
        nullptr);
}

void UserProfilePopup::onHome(const Ref<BaseButton>& /*button*/) {
    if (mHome) {
        New<GameModeConnectFlow>(mHome, HOME_MODE)->Execute();
    }
}

void UserProfilePopup::onJoinRoom(const Ref<BaseButton>& /*button*/) {
    if (mUserData && mUserData->pGameInstance) {
        New<TryToJoinOthersGameProcess>(mUserData->pGameInstance);
    }
}

// The other app opens with a redirect token for the player, where it can be opened at all; else its store page.
void UserProfilePopup::onJoinOtherApp(const Ref<BaseButton>& /*button*/) {
    const std::string application = mFriend ? mFriend->applicationType() : std::string();
    if (application.empty()) {
        return;
    }
    const Ref<MingleronHandler> platform = ProfilePlatform();
    // Opening the app needs a token from the platform, so without a platform the store page is the
    // only way left. That also covers an app that cannot be opened on this device.
    if (!CrossProductController::CanOpenApp(application) || !platform) {
        CrossProductController::OpenStore(application);
        return;
    }
    // The application is captured by value and the popup is not, so the app opens even if the
    // profile has closed before the token comes.
    platform->GetRedirectToken(Callback<void(const std::string&)>(
        [application](const std::string& token) { CrossProductController::OpenApp(application, token); }));
}

// Frames and disposal.

void UserProfilePopup::OnUpdate(double time, double deltaTime) {
    if (mAwaitingRecord) {
        // Counted in frame time and only while a request is out. At the limit onRecordError lowers
        // the flag, so this fires once, and a reply that comes later is ignored by onRecord.
        mAwaitedMs += deltaTime;
        if (mAwaitedMs >= PROFILE_TIMEOUT_MS) {
            LogInfo("profile: no answer for {} in {} ms, shown from the platform's record",
                    mFriend ? mFriend->profileId() : std::string(), PROFILE_TIMEOUT_MS);
            onRecordError(nullptr);
        }
    }
    if (mAvatar && showsRobot()) {
        mAvatar->Update(time, deltaTime);
    }
    if (mPreview) {
        mPreview->Update(time, deltaTime);
    }
}

void UserProfilePopup::OnInnerDispose() {
    // Each stored callback is tested first, because a popup disposed before Enter has not
    // subscribed. The signals belong to models that outlive the popup, so the subscriptions must
    // be taken back here.
    if (const Ref<SocialModel>& social = GameModels::pSocialModel; social && mOnFriendsChanged) {
        social->pFriendsChangedSignal->remove(mOnFriendsChanged);
    }
    if (const Ref<MingleronHandler> platform = ProfilePlatform(); platform && mOnBlock) {
        for (const auto& signal : {platform->pProfileBlockedSignal, platform->pProfileUnblockedSignal,
                                   platform->pBlockedSignal, platform->pUnblockedSignal}) {
            signal->remove(mOnBlock);
        }
    }
    if (mVipBadge && mOnVipBadge) {
        mVipBadge->changedSignal()->remove(mOnVipBadge);
    }
    if (mOnlineStatus) {
        mOnlineStatus->Dispose();
    }
    // The shadow goes before the avatar, its parent, so it is not disposed of through an object
    // that is already gone.
    if (mShadow) {
        mShadow->Dispose();
        mShadow = nullptr;
    }
    if (mAvatar) {
        // The listener is removed first, so disposing of the avatar cannot call back into this
        // popup.
        mAvatar->readyToUse()->remove(mOnPreviewReady);
        mAvatar->Dispose();
        mAvatar = nullptr;
    }
    // Late handlers test mUserData or hasBeenDisposed, so clearing the record also makes them
    // stop.
    mUserData = nullptr;
    mPreviewRecord = nullptr;
    mPreviewCamera = nullptr;
    mHome = nullptr;
}

}  // namespace tl
