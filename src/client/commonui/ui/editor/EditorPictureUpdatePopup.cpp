/*
 * Shows a framed snapshot and lets the player store it as the content's picture or share it.
 * OpenWith packs the bitmaps, the record, the button flags and the callback into the popup's
 * parameters; Enter unpacks them and fills the parts found by OnComponentsCreated. Saving turns
 * touches off, uploads through the snapshot service and closes when the answer comes, while
 * sharing leaves the popup open. Cancel and a tap outside clear mSaved, and OnExit passes that
 * flag to the callback. The popup disposes its bitmaps and texture with itself, so whatever must
 * outlive it gets a clone.
 */
#include "client/commonui/ui/editor/EditorPictureUpdatePopup.h"

#include <utility>

#include "client/commonui/jsonsprite/plovette/DisplayObjectList.h"
#include "client/commonui/jsonsprite/plovette/images/DynamicImage.h"
#include "client/commonui/popups/PopupCallbackHolder.h"
#include "client/game/components/voxel/editor/EditorActionsQueue.h"
#include "client/managers/localization/Localize.h"
#include "client/managers/popups/PopupManager.h"
#include "client/managers/popups/transitions/BasePopupTransition.h"
#include "client/online/services/ContentService.h"
#include "client/online/services/ServiceManager.h"
#include "client/online/services/SnapshotService.h"
#include "client/utils/easing/Easing.h"
#include "client/utils/process/specific/NativeShareContentSnapshotProcess.h"
#include "client/utils/session/SessionHelpers.h"
#include "client/utils/session/UserSessionHelper.h"
#include "client/utils/tween/PropertyTweens.h"
#include "client/valueobjects/user/UserArenaValueObject.h"
#include "client/valueobjects/user/UserContentValueObject.h"
#include "client/valueobjects/user/UserPetValueObject.h"
#include "client/valueobjects/user/UserPhotoValueObject.h"
#include "client/valueobjects/user/UserPrefabValueObject.h"
#include "client/valueobjects/user/UserVehicleValueObject.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "platform/image/Bitmap.h"
#include "plovettecustom/display/Sprite.h"
#include "plovettecustom/textures/Texture.h"

namespace tl {
namespace {

constexpr const char* PARAM_SCREENSHOT = "Screenshot";
constexpr const char* PARAM_SHAREABLE = "ShareableBitmapdata";
constexpr const char* PARAM_CONFIRM_CALLBACK = "ConfirmCallback";
constexpr const char* PARAM_VO = "VO";
constexpr const char* PARAM_LAYOUT = "Layout";
constexpr const char* PARAM_ACTIONS_QUEUE = "ActionsQueue";
constexpr const char* TEXTURE_NAME = "editor_picture_update_popup_texture";
constexpr double COVER_FADE_MS = 500;
constexpr double COVER_DELAY_MS = 300;

// Accepts a null part, so Enter need not test which parts the layout provided.
template <class Part>
void ShowPart(const Ref<Part>& part, bool shown) {
    if (part) {
        part->setVisible(shown);
    }
}

}  // namespace

// The default layout of 0 sets neither button flag, so a caller that wants the save or share
// button has to ask for it.
void EditorPictureUpdatePopup::OpenWith(const Ref<Bitmap>& contentSnapshot, const Ref<Bitmap>& shareSnapshot,
                                        const Ref<UserContentValueObject>& vo, const Callback<void(bool)>& onClosed,
                                        int32_t layout, const Ref<EditorActionsQueue>& queue) {
    Value params = Value::MakeMap();
    params.set(PARAM_SCREENSHOT, Value(Ref<Object>(contentSnapshot)));
    params.set(PARAM_SHAREABLE, Value(Ref<Object>(shareSnapshot)));
    params.set(PARAM_CONFIRM_CALLBACK, PopupCallbackHolder<void(bool)>::Wrap(onClosed));
    params.set(PARAM_VO, Value(Ref<Object>(vo)));
    params.set(PARAM_LAYOUT, Value(layout));
    params.set(PARAM_ACTIONS_QUEUE, Value(Ref<Object>(queue)));
    PopupManager::GetInstance()->EnqueuePopup(ClassOf<BasePopup>::Of<EditorPictureUpdatePopup>(),
                                              ClassOf<BasePopupTransition>(), params, PopupManager::TOP_LAYER);
}

// The kinds are tried in turn and the first match decides. Only a prefab is looked at more
// closely: group 2 gives KT_SNAPSHOT_PREFAB, while another group, say 3, gives
// KT_SNAPSHOT_ROBOT_PART.
std::string EditorPictureUpdatePopup::SaveButtonLabelOf(const Ref<UserContentValueObject>& vo) {
    if (As<UserVehicleValueObject>(vo)) {
        return "KT_SNAPSHOT_ROBOT";
    }
    if (As<UserArenaValueObject>(vo)) {
        return "KT_SNAPSHOT_WORLD";
    }
    if (const Ref<UserPrefabValueObject> prefab = As<UserPrefabValueObject>(vo)) {
        return prefab->ActualContentGroup == WORLD_PREFAB_CONTENT_GROUP ? "KT_SNAPSHOT_PREFAB"
                                                                        : "KT_SNAPSHOT_ROBOT_PART";
    }
    if (As<UserPhotoValueObject>(vo)) {
        return "KT_SNAPSHOT_PHOTO";
    }
    if (As<UserPetValueObject>(vo)) {
        return "KT_SNAPSHOT_PET";
    }
    return "";
}

void EditorPictureUpdatePopup::OnComponentsCreated() {
    mPicture = GetComponentByName<DynamicImage>("left_snapshot");
    mCover = GetComponentByName<DisplayObject>("left_foreground");
    mActionsList = GetComponentByName<DisplayObjectList>("actions_list");
    mAlphaUnderlay = GetComponentByName<DisplayObject>("snapshot_alpha_underlay");
    mCancelButton = GetComponentByName<BaseButton>("cancel_snapshot_button");
    mSaveButton = GetComponentByName<BaseButton>("save_content_snapshot_button");
    mShareButton = GetComponentByName<BaseButton>("share_content_snapshot");
    if (mCancelButton) {
        mCancelButton->triggeredSignal()->add(Bind(this, &EditorPictureUpdatePopup::onCancel));
    }
    if (mSaveButton) {
        mSaveButton->triggeredSignal()->add(Bind(this, &EditorPictureUpdatePopup::onSave));
    }
    if (mShareButton) {
        mShareButton->triggeredSignal()->add(Bind(this, &EditorPictureUpdatePopup::onShare));
    }
}

void EditorPictureUpdatePopup::Enter() {
    // onSave turns touches off and nothing else here turns them on again, so each entry starts by
    // doing so.
    touchable = true;
    mContentSnapshot = pParams.get(PARAM_SCREENSHOT).asObjectOf<Bitmap>();
    mShareSnapshot = pParams.get(PARAM_SHAREABLE).asObjectOf<Bitmap>();
    mOnClosed = PopupCallbackHolder<void(bool)>::Unwrap(pParams.get(PARAM_CONFIRM_CALLBACK));
    mVo = pParams.get(PARAM_VO).asObjectOf<UserContentValueObject>();
    mLayout = pParams.get(PARAM_LAYOUT).asInt();
    mQueue = pParams.get(PARAM_ACTIONS_QUEUE).asObjectOf<EditorActionsQueue>();
    showPicture();
    // The underlay is shown just for a picture with transparency; an opaque or absent picture
    // hides it.
    ShowPart(mAlphaUnderlay, mContentSnapshot && mContentSnapshot->transparent());
    // The layout is a set of bits: 2 shows the save button, 4 the share button, 6 both and 0
    // neither.
    ShowPart(mSaveButton, (mLayout & BUTTON_CONTENT) != 0);
    ShowPart(mShareButton, (mLayout & BUTTON_SHARE) != 0);
    // For a kind without a label key the button keeps the text it already has.
    if (const std::string label = SaveButtonLabelOf(mVo); mSaveButton && !label.empty()) {
        mSaveButton->setText(localize(label));
    }
    if (mActionsList) {
        // Done last, once the visibility of the buttons and the save label are settled, so that
        // the placing can take them into account.
        mActionsList->PlaceItems();
    }
}

void EditorPictureUpdatePopup::showPicture() {
    // The texture of an earlier call is disposed before a new one is made under the same name.
    if (mTexture) {
        mTexture->dispose();
        mTexture = nullptr;
    }
    if (mContentSnapshot && mPicture) {
        mTexture = Texture::fromBitmapData(mContentSnapshot, false, false, 1, Texture::BGRA, false, false, nullptr,
                                           std::string(TEXTURE_NAME));
        mPicture->setTexture(mTexture);
    }
    if (!mCover) {
        return;
    }
    mCover->setVisible(true);
    mCover->setAlpha(1);
    // An earlier fade must end first, or two tweens would drive the alpha of one cover.
    stopCoverTween();
    // The completion handler captures the cover and not the popup, so it neither keeps the popup
    // alive nor touches its fields.
    const Ref<DisplayObject> cover = mCover;
    // The cover stays opaque for 300 ms and then fades for 500 ms, so the picture is fully
    // uncovered after about 800 ms.
    mCoverTween = TweenAlpha::Create()->Tween(cover, 1, 0, COVER_FADE_MS, &Easing::Linear.Lerp, COVER_DELAY_MS);
    mCoverTween->OnComplete([cover](const Value&) { cover->setVisible(false); });
    mCoverTween->Start();
}

void EditorPictureUpdatePopup::stopCoverTween() {
    if (mCoverTween) {
        mCoverTween->Dispose();
        mCoverTween = nullptr;
    }
}

void EditorPictureUpdatePopup::onSave(const Ref<BaseButton>& /*button*/) {
    // Without a record, a picture or the service there is no upload to wait for, so the popup just
    // closes.
    if (!mVo || !mContentSnapshot || !ServiceManager::pSnapshotService) {
        CloseMe();
        return;
    }
    // Touches stay off until the answer, which keeps the player from saving twice or cancelling
    // midway. They need not come back on, since onUploaded closes the popup on success and on
    // failure.
    touchable = false;
    Ref<EditorPictureUpdatePopup> self(this);
    // The captured reference keeps the popup alive until the service has answered. The last
    // argument is false for a pet and true for other kinds.
    ServiceManager::pSnapshotService->SaveContentSnapshot(
        mVo, mContentSnapshot, [self](bool success) { self->onUploaded(success); }, !As<UserPetValueObject>(mVo));
    // Called right after the upload is requested, without waiting for its result.
    if (ServiceManager::pContentService) {
        ServiceManager::pContentService->UpdateContentModifiedOn(mVo);
    }
}

void EditorPictureUpdatePopup::onUploaded(bool success) {
    if (success) {
        if (mQueue) {
            mQueue->UpdateSnapshotSaveAction();
        }
        // Must come before CloseMe, as disposal drops mContentSnapshot. If the answer arrives
        // after disposal the picture is null, and SaveImage leaves the last snapshot as it was.
        SaveImage(mContentSnapshot);
    }
    CloseMe();
}

void EditorPictureUpdatePopup::SaveImage(const Ref<Bitmap>& bitmap) {
    if (bitmap) {
        // The session needs its own copy, because this popup disposes the original in
        // OnInnerDispose.
        UserSessionHelper::pEditor->pSessionData->pLastContentSnapshot = bitmap->clone();
    }
}

void EditorPictureUpdatePopup::onShare(const Ref<BaseButton>& /*button*/) {
    if (mShareSnapshot) {
        // The share process gets a clone, so closing the popup does not dispose the picture under
        // it.
        New<NativeShareContentSnapshotProcess>(nullptr, mShareSnapshot->clone(), true);
    }
}

void EditorPictureUpdatePopup::onCancel(const Ref<BaseButton>& /*button*/) {
    mSaved = false;
    CloseMe();
}

void EditorPictureUpdatePopup::OnCloseFromBlocker() {
    // Records the refusal; the callback hears of it later, in OnExit.
    mSaved = false;
}

void EditorPictureUpdatePopup::OnExit() {
    // The exchange empties mOnClosed before the call, so a repeated exit reports nothing.
    if (Callback<void(bool)> closed = std::exchange(mOnClosed, nullptr)) {
        closed(mSaved);
    }
}

void EditorPictureUpdatePopup::OnInnerDispose() {
    // Stopped first, so that the fade does not go on changing the cover of a disposed popup.
    stopCoverTween();
    if (mTexture) {
        mTexture->dispose();
        mTexture = nullptr;
    }
    for (const Ref<Bitmap>& picture : {mContentSnapshot, mShareSnapshot}) {
        if (picture) {
            picture->Dispose();
        }
    }
    if (mCancelButton) {
        // Each removal names the same object and method that OnComponentsCreated added; the two
        // lists have to be kept in step.
        mCancelButton->triggeredSignal()->remove(Bind(this, &EditorPictureUpdatePopup::onCancel));
    }
    if (mSaveButton) {
        mSaveButton->triggeredSignal()->remove(Bind(this, &EditorPictureUpdatePopup::onSave));
    }
    if (mShareButton) {
        mShareButton->triggeredSignal()->remove(Bind(this, &EditorPictureUpdatePopup::onShare));
    }
    mContentSnapshot = nullptr;
    mShareSnapshot = nullptr;
    mVo = nullptr;
    mQueue = nullptr;
    // The close callback stays: the popup manager disposes a popup before its exit, which reports the close.
}

}  // namespace tl
