#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/Callback.h"
#include "client/managers/popups/BasePopup.h"

namespace tl {

class BaseButton;
class BodySkinCatalogItemValueObject;
class DisplayObject;
class DisplayObjectList;
class DynamicImage;
class CustomCamera3D;
class DynamicScale9Image;
class GameObject;
class GameUserSnapshotDisplayer;
class HalvaneMsgServiceConversation;
class IFriend;
class NotificationIcon;
class ShadowMesh;
class OnlineStatusDisplayer;
class RenderToTextureHandler;
class RobotAvatar;
class ServerError;
class Sprite;
class TextField;
class UserHomeValueObject;
class UserProfileValueObject;
class UserVehicleValueObject;
class VipBadgeDisplayer;

/// One person of the social platform shown to the player: their robot turning in its own light (or their picture),
/// name, level, flag, member since, online state and VIP badge, and what the player can do with them: ask for or
/// end a friendship, chat, give experience, invite, visit their wall or home, report them. On the own profile the
/// player steps through their robots, which changes the robot they play with, and opens the robot editor.
class UserProfilePopup final : public BasePopup {
public:
    static constexpr const char* LAYOUT = "jsonsprite.profile.user_profile_popup_json_sprite";
    static constexpr const char* PARAM_FRIEND = "SOCIAL_FRIEND";
    /// How long the popup waits for the game's data of a person before it opens with the platform's alone.
    static constexpr double PROFILE_TIMEOUT_MS = 10000;
    static constexpr uint32_t COLOUR_ANYONE = 0x5DB6F6;
    static constexpr uint32_t COLOUR_OWN = 0x11B3A8;
    static constexpr uint32_t COLOUR_VIP = 0xF4A73E;
    /// How far below the preview robot its blob shadow lies.
    static constexpr double SHADOW_OFFSET = -0.7375;
    static constexpr const char* SHADOW_NAME = "profile_shadow";
    static constexpr const char* PREVIEW_CAMERA_NAME = "profile_preview_camera";

    /// Queues the profile of a person; a null record opens nothing.
    static void OpenWithFriend(const Ref<IFriend>& profile);
    /// Closes every open profile of that platform profile; true when one closed.
    static bool CloseRelatedToProfileId(const std::string& profileId);
    /// Closes every open profile of that game account; true when one closed.
    static bool CloseRelatedToActorId(int32_t actorId);

    std::optional<std::string> resourceId() const override { return std::string(LAYOUT); }
    std::string popupName() const override { return "UserProfilePopup"; }
    bool allowOnlyOneInstance() const override { return true; }
    bool closeAfterBlockerClick() const override { return true; }
    /// The stand-in robot of a blocked person loads with the popup.
    std::vector<std::string> dynamicDependencies() const override { return {"blocked_avatar"}; }

    void Enter() override;
    const Ref<UserProfileValueObject>& pUserData() const { return mUserData; }
    /// The robot shown, or null while the picture stands in.
    const Ref<UserVehicleValueObject>& previewRobot() const { return mPreviewRecord; }
    /// The robot drawn into the preview image.
    const Ref<RobotAvatar>& previewAvatar() const { return mAvatar; }
    bool showsRobot() const;
    int32_t currentRobotIndex() const { return mCurrentIndex; }
    void NextRobot();
    void PrevRobot();
    bool CanInviteToRoom() const;
    void SetFriendRequestAction();
    void SetActions();
    /// Shows the room of this game that a friend plays in, with its world's picture or its mode's; whether it did.
    bool ShowRoomPlaying();
    /// The currently-playing section by the app the person was last seen in.
    void ShowWherePlaying();
    /// The logo of another of the maker's apps for this player.
    static std::string OtherAppLogo(const std::string& application);
    void OnFriendListChanged();

protected:
    void OnComponentsCreated() override;
    void MarkAsLoaded() override;
    void OnUpdate(double time, double deltaTime) override;
    void OnInnerDispose() override;

private:
    static std::vector<Ref<BasePopup>>& OpenProfiles();
    void loadInviteIcon();
    void onGiftConversation(const Ref<HalvaneMsgServiceConversation>& conversation);
    void onGiftSent(const Value& reply);
    bool isOwnProfile() const;
    bool isBlocked() const;
    bool canBeAdded() const;
    void buildOwnRecord();
    void requestRecord();
    void onRecord(const Value& reply);
    void onRecordError(const Ref<ServerError>& error);
    void onRecordArrived(const Ref<UserProfileValueObject>& record);
    void completeFromFriend(UserProfileValueObject& record) const;
    void SetColorPalette();
    void SetInformation();
    void onVipBadgeChanged(const Ref<IFriend>& profile);
    void SetAvatar();
    void buildPreview(const Ref<UserVehicleValueObject>& record);
    /// Gives the blob shadow the model of a chassis skin; the first time it also goes under the preview robot.
    void LoadShadow(const Ref<BodySkinCatalogItemValueObject>& chassis, bool firstTime);
    void onPreviewReady(const Ref<GameObject>& robot);
    void frameRobot();
    void ChangeToRobot(int32_t index);
    void showEditNotification(const Ref<UserVehicleValueObject>& robot);
    void onBlockChanged(const Ref<IFriend>& profile);
    void askForHome();
    /// Leaves a hidden currently-playing section out of the popup's bounds: the panel then ends under the preview.
    void fitToPlayingSection();

    void colourFriendButton(const char* colours);
    void onFriendRequestSend(const Ref<BaseButton>& button);
    void onFriendRemove(const Ref<BaseButton>& button);
    void onFriendAnswer(const Ref<IFriend>& profile);
    void onFriendError(const Ref<IFriend>& profile);
    void onChat(const Ref<BaseButton>& button);
    void onGift(const Ref<BaseButton>& button);
    void onInvite(const Ref<BaseButton>& button);
    void onWall(const Ref<BaseButton>& button);
    void onReport(const Ref<BaseButton>& button);
    void onModerator(const Ref<BaseButton>& button);
    void onHome(const Ref<BaseButton>& button);
    void onJoinRoom(const Ref<BaseButton>& button);
    void onJoinOtherApp(const Ref<BaseButton>& button);
    void onNext(const Ref<BaseButton>& button);
    void onPrev(const Ref<BaseButton>& button);
    void onEdit(const Ref<BaseButton>& button);

    Ref<UserProfileValueObject> mUserData;
    Ref<IFriend> mFriend;
    Ref<UserVehicleValueObject> mPreviewRecord;
    Ref<UserHomeValueObject> mHome;
    int32_t mCurrentIndex = 0;
    bool mEntered = false;
    bool mAwaitingRecord = false;
    double mAwaitedMs = 0;

    Ref<DynamicScale9Image> mBackground;
    Ref<DisplayObject> mPanel;
    Ref<DisplayObject> mPanelShadow;
    Ref<DisplayObject> mPreviewPanel;
    /// The layout's height, which holds the currently-playing section.
    double mFullHeight = 0;
    Ref<TextField> mUserName;
    Ref<TextField> mMemberSince;
    Ref<TextField> mLevelText;
    Ref<DisplayObject> mLevelStar;
    Ref<VipBadgeDisplayer> mVipBadge;
    Ref<DynamicImage> mFlag;
    Ref<GameUserSnapshotDisplayer> mPicture;
    Ref<GameUserSnapshotDisplayer> mOtherAppPicture;
    Ref<RenderToTextureHandler> mPreview;
    /// The profile's camera, framed for the robot shown.
    Ref<CustomCamera3D> mPreviewCamera;
    Ref<DisplayObject> mRobotChange;
    Ref<BaseButton> mNextRobot;
    Ref<BaseButton> mPrevRobot;
    Ref<BaseButton> mEditRobot;
    Ref<NotificationIcon> mEditNotification;
    Ref<DisplayObjectList> mActions;
    Ref<BaseButton> mFriendButton;
    Ref<DisplayObject> mAddIcon;
    Ref<DisplayObject> mPendingIcon;
    Ref<DisplayObject> mAcceptedIcon;
    Ref<BaseButton> mChat;
    Ref<BaseButton> mGift;
    Ref<BaseButton> mInvite;
    Ref<BaseButton> mWall;
    Ref<BaseButton> mHomeButton;
    Ref<BaseButton> mModerator;
    Ref<BaseButton> mReport;
    Ref<BaseButton> mReportBack;
    Ref<TextField> mHasBlocked;
    Ref<TextField> mIsBlocking;
    Ref<DisplayObject> mPlaying;
    Ref<DisplayObject> mPlayingHere;
    Ref<DisplayObject> mPlayingDlv;
    Ref<DisplayObject> mPlayingPw;
    Ref<OnlineStatusDisplayer> mOnlineStatus;
    Ref<RobotAvatar> mAvatar;
    Ref<ShadowMesh> mShadow;
    Callback<void()> mOnFriendsChanged;
    Callback<void(const Ref<IFriend>&)> mOnBlock;
    Callback<void(const Ref<IFriend>&)> mOnVipBadge;
    Callback<void(Ref<GameObject>)> mOnPreviewReady;
};

}  // namespace tl
