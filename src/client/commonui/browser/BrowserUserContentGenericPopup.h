#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/ClassOf.h"
#include "client/managers/popups/BasePopup.h"

namespace tl {

class BaseButton;
class Bitmap;
class BrowserConfiguration;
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
/// the viewer (like, edit, clone, publish, delete, and the kind's own: join, play, select), and the comments
/// beside it, newest first, with the field to add one. Each kind of creation has its variant, which fetches the
/// detailed record and builds the preview. Players' texts show as plain text.
class BrowserUserContentGenericPopup : public BasePopup {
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
    const Ref<UserContentValueObject>& content() const { return mContent; }
    const Ref<ItemList>& comments() const { return mComments; }
    const Ref<RenderToTextureHandler>& renderTarget() const { return mRenderTarget; }
    /// Sends the comment field's text as a comment.
    void SendComment();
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
    /// Builds the preview under `mTemPivot`; the layout is that of the record's layout id, or none.
    virtual void PrepareRenderTarget(const Ref<VoxelsLayoutCatalogItemValueObject>& /*layout*/) {}
    virtual void SetupCamera(const Ref<VoxelsLayoutCatalogItemValueObject>& /*layout*/) {}
    virtual void OnDeleteConfirm() {}
    virtual void CloneOrEditContent(bool /*isCloning*/) {}
    virtual void OnUseButton(const Ref<BaseButton>& /*button*/) {}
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
    /// Tints the popup's surfaces for whose the creation is and whether it is published.
    void SelectPalette();
    void applyPalette(int32_t row);
    void onOwnerMembership(const Ref<IFriend>& profile);
    void requestComments();
    void onLike(const Ref<BaseButton>& button);
    void onEdit(const Ref<BaseButton>& button);
    void onClone(const Ref<BaseButton>& button);
    void onDelete(const Ref<BaseButton>& button);
    void onDeleteAnswer(int32_t answer);
    void onRename(const Ref<BaseButton>& button);
    void onRenamed(const std::string& name);
    void onPublish(const Ref<BaseButton>& button);
    void onPublished(const Value& reply);
    void onUse(const Ref<BaseButton>& button);
    void onSend(const Ref<BaseButton>& button);
    void onSendAction(Ref<SmartInputText> input);
    void onClose(const Ref<BaseButton>& button);
    void onCommentsPage(const Value& page);
    void onCommentAdded(const Value& comment);
    void onCommentRefused(const Ref<ServerError>& error);

    Ref<TextField> mName;
    Ref<TextField> mOwner;
    Ref<TextField> mOwnerLevel;
    Ref<TextField> mCreationDays;
    Ref<TextField> mLikes;
    Ref<TextField> mCommentCount;
    Ref<BaseButton> mLikeButton;
    Ref<BaseButton> mEditButton;
    Ref<BaseButton> mCloneButton;
    Ref<DisplayObjectList> mActions;
    Ref<ItemList> mComments;
    Ref<TextField> mNoComments;
    Ref<SmartInputText> mCommentInput;
    bool mSending = false;
};

}  // namespace tl
