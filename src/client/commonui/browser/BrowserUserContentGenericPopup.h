#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/ClassOf.h"
#include "client/commonui/browser/IToggeable.h"
#include "client/managers/popups/BasePopup.h"

namespace tl {

class BaseButton;
class Bitmap;
class BrowserConfiguration;
class BrowserUserContentCommentsDisplayer;
class DynamicImage;
class Gesture;
class Quad;
class TapGesture;
class ZozozaVadmsData;
class DisplayObject;
class DisplayObjectList;
class ItemList;
class ItemRenderer;
class Pivot3D;
class PopupQueueHandler;
class RenderToTextureHandler;
class ServerError;
class SmartInputText;
class TextField;
class UserContentValueObject;
class VoxelsLayoutCatalogItemValueObject;
class ChunkManager;
class IFriend;

/// The detail popup of one creation: its live preview, name and maker, what it has earned, the actions that fit
/// the viewer (like, comments, share, report, rename, publish, delete, edit, clone, the moderators' actions, the
/// choice for a waiting social item, and the kind's own: join, play, select), and the side panels that slide open
/// beside it, such as its comments. Each kind of creation has its variant, which fetches the detailed record and
/// builds the preview. Players' texts show as plain text.
class BrowserUserContentGenericPopup : public BasePopup, public IToggeable {
public:
    static constexpr const char* PARAM_CONTENT = "Content";
    static constexpr const char* PARAM_INITIAL_DISPLAYER = "InitialDisplayer";
    static constexpr const char* PARAM_BROWSER_CONFIGURATION = "BrowserConfiguration";
    static constexpr const char* LAYOUT = "generic_user_content_popup_json_sprite";
    static constexpr int32_t COMMENTS_PER_PAGE = 12;
    static constexpr const char* STAT_LIKES = "Likes";
    static constexpr const char* STAT_COMMENTS = "Comments";
    static constexpr const char* STAT_PET_ACTIONS = "PetActions";
    /// The feature permission that commenting needs.
    static constexpr const char* COMMENTS_FEATURE = "comments";
    static constexpr const char* LIKE_SOUND = "sound.interface.like_click_sound";
    static constexpr const char* CLICK_SOUND = "sound.interface.general_click_sound";
    /// How long the body takes to move aside for a side panel, or back.
    static constexpr double PANEL_OFFSET_MS = 250;

    BrowserUserContentGenericPopup();

    /// The popup of the record's kind on layer 0; a record of no known kind is not found.
    static void OpenWith(const Ref<UserContentValueObject>& content, int32_t initialDisplayer = -1,
                         const Ref<BrowserConfiguration>& browser = nullptr);
    /// The same popup, appended to a queue of popups.
    static void OpenWithQueue(const Ref<UserContentValueObject>& content, const Ref<PopupQueueHandler>& queue,
                              int32_t initialDisplayer = -1, const Ref<BrowserConfiguration>& browser = nullptr);
    /// The popup class of a record's kind; none for a kind that has no popup.
    static std::optional<ClassOf<BasePopup>> PopupClassFor(const Ref<UserContentValueObject>& content);

    std::optional<std::string> resourceId() const override { return std::string(LAYOUT); }
    std::vector<std::string> dynamicDependencies() const override;
    std::string popupName() const override { return "BrowserUserContentPopup"; }
    bool closeAfterBlockerClick() const override { return true; }

    void Enter() override;
    void TogglePanel(const Ref<BrowserUserContentPanelDisplayerBase>& panel) override;
    /// Hides the comments before the popup closes.
    void CloseMe(bool noTransition = false) override;
    const Ref<UserContentValueObject>& content() const { return mContent; }
    const Ref<BrowserUserContentCommentsDisplayer>& commentsPanel() const { return mCommentsPanel; }
    /// The comments' list of the side panel.
    Ref<ItemList> comments() const;
    const Ref<RenderToTextureHandler>& renderTarget() const { return mRenderTarget; }
    /// Whether the body stands aside for a side panel.
    bool offsetInUse() const { return mOffsetInUse; }
    /// The preview's current picture, for sharing and reports.
    virtual Ref<Bitmap> GetCurrentBitmapData();
    /// The voxels of the preview, for the moderators' tools; none without a voxel preview.
    virtual Ref<ChunkManager> GetChunkManager();

protected:
    void OnComponentsCreated() override;
    void MarkAsLoaded() override;
    void OnEntered() override;
    void OnUpdate(double time, double deltaTime) override;
    void OnInnerDispose() override;

    /// Asks for the detailed record of the kind; the reply goes to `OnDataReady`, a failure to `OnError`.
    virtual void RequestDetails() {}
    void OnDataReady(const Value& record);
    void OnError(const Ref<ServerError>& error);
    /// The two answers of a detail request, bound to `OnDataReady` and `OnError`.
    Callback<void(const Value&)> dataReadyCallback();
    Callback<void(const Ref<ServerError>&)> errorCallback();
    /// Lets the detailed record keep what the first record knew and the reply does not carry.
    virtual void PreProcessContent(const Ref<UserContentValueObject>& old, const Ref<UserContentValueObject>& fresh);
    virtual void ShowDefaultStats();
    /// Shows and sets up the kind's own buttons, after the common ones.
    virtual void ProcessActions() {}
    virtual void ShowRender();
    /// The side panels may show once the preview starts.
    void ShowCommentsPanel();
    /// Builds the preview under `mTemPivot`; the layout is that of the record's layout id, or none.
    virtual void PrepareRenderTarget(const Ref<VoxelsLayoutCatalogItemValueObject>& /*layout*/) {}
    virtual void SetupCamera(const Ref<VoxelsLayoutCatalogItemValueObject>& /*layout*/) {}
    virtual void OnDeleteConfirm() {}
    virtual void CloneOrEditContent(bool /*isCloning*/) {}
    virtual void OnUseButton(const Ref<BaseButton>& /*button*/) {}
    /// Hands the creation to the social item waiting for one and closes every popup.
    virtual void OnSocialUseButton(const Ref<BaseButton>& button);
    /// Shows a button of the kind and re-places the action row.
    void ShowAction(const Ref<BaseButton>& button, bool visible);
    /// Whether the current scene holds own content that a change of scene would lose.
    static bool HasContentPendingToSave();
    /// Runs `then` once the current scene's own content is safe: at once when there is none, else after the
    /// player agreed to leave it and it was saved.
    static void SaveBeforeLeaving(const Callback<void()>& then);

    Ref<UserContentValueObject> mContent;
    Ref<BrowserConfiguration> mBrowserConfiguration;
    Ref<Pivot3D> mTemPivot;
    Ref<RenderToTextureHandler> mRenderTarget;
    Ref<DisplayObject> mLoadingSpinner;
    Ref<DisplayObject> mStat_02;
    Ref<DynamicImage> mMainRewardIcon_02;
    Ref<DynamicImage> mMainRewardEarnedIcon_02;
    Ref<TextField> mMainRewardAmount_02;
    Ref<TextField> mMainRewardEarnedAmount_02;
    Ref<BaseButton> mUseButton;
    Ref<BaseButton> mPlayButton;
    Ref<BaseButton> mJoinButton;
    Ref<BaseButton> mSelectButton;
    Ref<BaseButton> mPublishButton;
    Ref<BaseButton> mDeleteButton;
    bool mDisposed = false;

private:
    static Value ParamsFor(const Ref<UserContentValueObject>& content, int32_t initialDisplayer,
                           const Ref<BrowserConfiguration>& browser);
    void wireButton(const char* name, void (BrowserUserContentGenericPopup::*handler)(const Ref<BaseButton>&));
    void showStats();
    void ShowActions();
    /// The social item that the browser was opened to choose a creation for, or none.
    Ref<ZozozaVadmsData> socialItemData() const;
    /// Tints the popup's surfaces for whose the creation is and whether it is published.
    void SelectPalette();
    void applyPalette(int32_t row);
    void onOwnerMembership(const Ref<IFriend>& profile);
    /// The two colours behind a robot's or a prefab's preview.
    void SelectBackground();
    void stepOffsetTween(double deltaTime);
    void onCloseArea(const Ref<Gesture>& gesture);
    void onOwnerAvatar(const Ref<Gesture>& gesture);
    void setCloseAreaOn(bool on);
    void onLike(const Ref<BaseButton>& button);
    void onComments(const Ref<BaseButton>& button);
    void onShare(const Ref<BaseButton>& button);
    void onReport(const Ref<BaseButton>& button);
    void onCorner(const Ref<BaseButton>& button);
    void onModeratorActions(const Ref<BaseButton>& button);
    void onModeratorCheck(const Value& reply);
    void onModeratorRefused(const Ref<ServerError>& error);
    void onSocialUse(const Ref<BaseButton>& button);
    void onEdit(const Ref<BaseButton>& button);
    void onClone(const Ref<BaseButton>& button);
    void onDelete(const Ref<BaseButton>& button);
    void onDeleteAnswer(int32_t answer);
    void onRename(const Ref<BaseButton>& button);
    void onRenamed(const std::string& name);
    void onPublish(const Ref<BaseButton>& button);
    void onPublished(const Value& reply);
    void onUse(const Ref<BaseButton>& button);
    void onClose(const Ref<BaseButton>& button);

    Ref<TextField> mName;
    Ref<TextField> mOwner;
    Ref<TextField> mOwnerLevel;
    Ref<TextField> mCreationDays;
    Ref<TextField> mLikes;
    Ref<BaseButton> mLikeButton;
    Ref<BaseButton> mEditButton;
    Ref<BaseButton> mCloneButton;
    Ref<BaseButton> mCommentsButton;
    Ref<BaseButton> mShareButton;
    Ref<BaseButton> mReportButton;
    Ref<BaseButton> mModeratorButton;
    Ref<BaseButton> mSocialUseButton;
    Ref<DisplayObject> mCornerArea;
    Ref<DisplayObjectList> mActions;
    Ref<BrowserUserContentCommentsDisplayer> mCommentsPanel;

    // The side panels: the body, where it rests, the panel shown last and the body's move aside.
    Ref<DisplayObject> mMainPopup;
    Ref<DisplayObject> mCloseArea;
    Ref<TapGesture> mCloseAreaGesture;
    Ref<TapGesture> mAvatarGesture;
    Ref<BrowserUserContentPanelDisplayerBase> mLastPanel;
    double mRestX = 0;
    bool mOffsetInUse = false;
    double mOffsetElapsed = -1;  // -1 while the body does not move
    double mOffsetFrom = 0;
    double mOffsetTo = 0;
};

}  // namespace tl
