/*
 * Shows a fresh picture and lets the player filter, delete or keep it. OpenWith packs the photo
 * record, the bitmap and two callbacks into the popup's parameters, and Enter unpacks them. The
 * handlers only set mState and the chosen picture; OnExit acts on them by cancelling, saving in
 * the background or confirming. mPicture stays unfiltered throughout while mFiltered is what is
 * shown, and mTexture is owned here until a confirm passes it on.
 */
#include "client/commonui/camera/CameraModePicturePopup.h"

#include <utility>

#include "base/Text.h"
#include "client/app/NextFrame.h"
#include "client/commonui/camera/PictureFilterEffectsPopup.h"
#include "client/commonui/jsonsprite/plovette/images/DynamicImage.h"
#include "client/commonui/popups/PopupCallbackHolder.h"
#include "client/managers/imageprocessor/ImageProcessor.h"
#include "client/managers/localization/Localize.h"
#include "client/managers/popups/PopupManager.h"
#include "client/managers/popups/transitions/NonePopupTransition.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/liveops/PhotoFiltersCatalogItemCollection.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/content/PhotoUserModel.h"
#include "client/utils/Utils.h"
#include "client/utils/process/specific/snapshot/ProcessSavePhoto.h"
#include "client/valueobjects/user/UserPhotoValueObject.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "platform/image/Bitmap.h"
#include "plovettecustom/text/TextField.h"
#include "plovettecustom/textures/Texture.h"

namespace tl {

void CameraModePicturePopup::OpenWith(const Ref<UserPhotoValueObject>& photo, const Ref<Bitmap>& picture,
                                      const ConfirmCallback& onConfirm, const Callback<void()>& onCancel) {
    // The popup manager creates the popup from its class, so everything it needs travels in this
    // map. Enter must read the same keys and unwrap the callbacks with the same signatures.
    Value params = Value::MakeMap();
    params.set(PARAM_VO, Value(Ref<Object>(photo)));
    params.set(PARAM_PICTURE, Value(Ref<Object>(picture)));
    params.set(PARAM_CONFIRM, PopupCallbackHolder<void(Ref<Bitmap>, Ref<Texture>)>::Wrap(onConfirm));
    params.set(PARAM_CANCEL, PopupCallbackHolder<void()>::Wrap(onCancel));
    PopupManager::GetInstance()->EnqueuePopup(ClassOf<BasePopup>::Of<CameraModePicturePopup>(),
                                              ClassOf<BasePopupTransition>::Of<NonePopupTransition>(), params,
                                              PopupManager::TOP_LAYER);
}

void CameraModePicturePopup::OnComponentsCreated() {
    if (Ref<BaseButton> filter = GetComponentByName<BaseButton>("filter_button")) {
        filter->triggeredSignal()->add(Bind(this, &CameraModePicturePopup::onFilter));
    }
    if (Ref<BaseButton> remove = GetComponentByName<BaseButton>("delete_button")) {
        remove->triggeredSignal()->add(Bind(this, &CameraModePicturePopup::onDelete));
    }
}

void CameraModePicturePopup::Enter() {
    mPhoto = pParams.get(PARAM_VO).asObjectOf<UserPhotoValueObject>();
    mPicture = pParams.get(PARAM_PICTURE).asObjectOf<Bitmap>();
    mConfirm = PopupCallbackHolder<void(Ref<Bitmap>, Ref<Texture>)>::Unwrap(pParams.get(PARAM_CONFIRM));
    mCancel = PopupCallbackHolder<void()>::Unwrap(pParams.get(PARAM_CANCEL));
    if (mPhoto && mPicture) {
        const Ref<BaseCatalogItemValueObject> filter =
            CatalogsModel::pPhotoFiltersCatalog->GetByUniqueId(mPhoto->FilterId);
        const Ref<PhotoFilterCatalogItemValueObject> typed = As<PhotoFilterCatalogItemValueObject>(filter);
        // A filter id that finds no photo filter gives a plain copy, so mFiltered is a bitmap of
        // its own either way.
        mFiltered = typed ? typed->ApplyEffect(*mPicture) : mPicture->clone();
        showPicture(mFiltered);
    }
    const int32_t left = GameModels::pUser ? GameModels::pUser->PhotoData->GetCurrentPhotos() : 0;
    if (Ref<TextField> subtitle = GetComponentByName<TextField>("sub_title_text")) {
        // Only exactly 1 takes the singular text; 0, which also stands for no user, takes the
        // plural like 2 or more.
        subtitle->setText(
            Text::ReplaceFirst(localize(left == 1 ? PHOTOS_LEFT_SINGULAR : PHOTOS_LEFT), "{0}", std::to_string(left)));
    }
}

void CameraModePicturePopup::showPicture(const Ref<Bitmap>& picture) {
    Ref<DynamicImage> snapshot = GetComponentByName<DynamicImage>("snapshot");
    if (!snapshot || !picture) {
        return;
    }
    // The old texture has to go first, because the assignment below would drop the last handle
    // through which it can be disposed.
    releaseTexture();
    // The texture keeps its own copy of the picture, so that it comes back after the GPU context is lost.
    mTexture = Texture::fromBitmapData(picture, false, false, 1, Texture::BGRA, false, true, nullptr, TEXTURE_NAME);
    // The layout forces the image's box, which the picture is scaled to fill.
    snapshot->setTexture(mTexture);
}

// Detaches the texture from the image before disposing it, so the image is not left drawing a dead
// one. The exchange empties mTexture, which makes a second call do nothing.
void CameraModePicturePopup::releaseTexture() {
    if (Ref<Texture> texture = std::exchange(mTexture, nullptr)) {
        if (Ref<DynamicImage> snapshot = GetComponentByName<DynamicImage>("snapshot")) {
            snapshot->setTexture(nullptr);
        }
        texture->dispose();
    }
}

void CameraModePicturePopup::onFilter(const Ref<BaseButton>& /*button*/) {
    if (!mPicture || !mPhoto) {
        return;
    }
    // Passes the unfiltered picture, so a new filter replaces the earlier one instead of being
    // laid over it.
    PictureFilterEffectsPopup::OpenWith(mPicture, mPhoto->FilterId,
                                        Bind(this, &CameraModePicturePopup::onFilterChosen));
}

void CameraModePicturePopup::onFilterChosen(Ref<Bitmap> filtered, Ref<PhotoFilterCatalogItemValueObject> filter) {
    if (!filtered || !filter || !mPhoto) {
        return;
    }
    // Stored in the photo record, so it is saved with the photo and is the current choice when the
    // filter popup opens again.
    mPhoto->FilterId = filter->UniqueId;
    mFiltered = std::move(filtered);
    showPicture(mFiltered);
}

void CameraModePicturePopup::onDelete(const Ref<BaseButton>& /*button*/) {
    // Set before CloseMe, because OnExit picks its path by this state.
    mState = DO_NOT_SAVE;
    if (GameModels::pUser) {
        // Undoes the UsePhoto that the camera made for this shot.
        GameModels::pUser->PhotoData->GiveBackPhoto();
    }
    mPicture = nullptr;
    mFiltered = nullptr;
    CloseMe();
}

// Closing by a tap outside counts as keeping the picture, not as discarding it.
void CameraModePicturePopup::OnCloseFromBlocker() {
    mState = SAVE;
}

// Prepares two versions: the record receives the unfiltered picture in encoded form, while the
// reduced snapshot returned is made from the filtered one. Null means that there is nothing to
// save.
Ref<Bitmap> CameraModePicturePopup::prepareForSaving() {
    const Ref<Bitmap> chosen = mFiltered ? mFiltered : mPicture;
    if (!chosen || !mPhoto) {
        return nullptr;
    }
    if (mPicture) {
        mPhoto->PhotoRawData = ImageProcessor::Encode(*mPicture, ImageProcessor::FORMAT_IMAGE_C);
    }
    return Utils::GetReducedSnapshot(chosen);
}

void CameraModePicturePopup::OnExit() {
    if (mState == DO_NOT_SAVE) {
        releaseTexture();
        // Taken out of the member before the call, so it can run once at most.
        if (Callback<void()> cancel = std::exchange(mCancel, nullptr)) {
            cancel();
        }
        return;
    }
    const Ref<Bitmap> reduced = prepareForSaving();
    if (mState == SAVE_IN_BACKGROUND) {
        // Nobody waits for this photo: the camera mode has gone, so the picture it parked is this one, saved now.
        if (GameModels::pUser) {
            // A new camera overlay reopens a parked picture only while the progress flag is up and
            // the picture is there; clearing both keeps this photo from being offered again.
            GameModels::pUser->PhotoData->SetPhotoSavingProgress(false);
            GameModels::pUser->PhotoData->SetUnsavedPhoto(nullptr);
        }
        if (reduced) {
            // A reduced picture implies a photo record, as prepareForSaving returns null without
            // one.
            New<ProcessSavePhoto>(mPhoto, reduced, nullptr, nullptr);
        }
        releaseTexture();
        return;
    }
    ConfirmCallback confirm = std::exchange(mConfirm, nullptr);
    if (!confirm || !reduced) {
        // With nobody to take the texture over, it is disposed here.
        releaseTexture();
        return;
    }
    // The texture now belongs to the camera mode, which shows it as the latest photo.
    Ref<Texture> texture = std::exchange(mTexture, nullptr);
    // mTexture is empty by now, so the release queued by OnInnerDispose finds nothing and leaves
    // the handed-over texture alone.
    confirm(reduced, texture);
}

void CameraModePicturePopup::OnInnerDispose() {
    // A popup that closes is disposed just before its exit hook runs, which may hand the texture on; one taken down
    // with every popup at a scene change never exits. What is left is let go on the next frame.
    Ref<CameraModePicturePopup> self(this);
    // The captured reference keeps the popup alive until then. Clearing these members at once
    // would leave OnExit without a picture to prepare or a callback to call.
    NextFrame::Execute(Callback<void()>([self] {
        self->releaseTexture();
        self->mConfirm = nullptr;
        self->mCancel = nullptr;
        self->mPicture = nullptr;
        self->mFiltered = nullptr;
    }));
}

}  // namespace tl
