/*
 * Shows a kept photo as a flat picture and lets its owner put another filter on it. The filter
 * runs as a chain: onFilter opens the chooser, onFilterChosen updates the record on the server,
 * onPhotoUpdated uploads the picture and onPictureSaved ends the work. mFiltered carries the new
 * picture along that chain and also marks it as busy. Whichever way the chain ends, the spinner
 * must be hidden and mFiltered emptied.
 */
#include "client/commonui/ui/browser/ugc/BrowserUserContentPhoto.h"

#include <utility>

#include "base/Log.h"
#include "client/commonui/camera/PictureFilterEffectsPopup.h"
#include "client/commonui/jsonsprite/plovette/images/DynamicImage.h"
#include "client/commonui/popups/SimpleTextPopup.h"
#include "client/commonui/ui/RenderToTextureHandler.h"
#include "client/commonui/ui/browser/ugc/BrowserUserPhotoDisplayer.h"
#include "client/managers/nativedialog/NativeDialogController.h"
#include "client/online/services/PhotoService.h"
#include "client/online/services/ServiceManager.h"
#include "client/online/services/SnapshotService.h"
#include "client/utils/errors/ServerError.h"
#include "client/valueobjects/catalog/liveops/SmallLiveOpsCatalogItemValueObjects.h"
#include "client/valueobjects/user/UserPhotoValueObject.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "platform/image/Bitmap.h"

namespace tl {

void BrowserUserContentPhoto::OnComponentsCreated() {
    BrowserUserContentGenericPopup::OnComponentsCreated();
    mFilterButton = GetComponentByName<BaseButton>("filter_button");
    if (mFilterButton) {
        mFilterButton->triggeredSignal()->add(Bind(this, &BrowserUserContentPhoto::onFilter));
    }
    if (const Ref<DisplayObject> frame = GetComponentByName<DisplayObject>("snapshot_frame_container")) {
        frame->setVisible(true);
    }
    // If the components are created again, the displayer bound to the old image is disposed of
    // before a new one takes its place.
    if (mPhotoDisplayer) {
        mPhotoDisplayer->Dispose();
    }
    mPhotoDisplayer = New<BrowserUserPhotoDisplayer>(GetComponentByName<DynamicImage>("content_image"));
}

Ref<UserPhotoValueObject> BrowserUserContentPhoto::photo() const {
    return As<UserPhotoValueObject>(mContent);
}

void BrowserUserContentPhoto::RequestDetails() {
    if (!photo() || !ServiceManager::pPhotoService) {
        return;
    }
    ServiceManager::pPhotoService->GetPhotoDetails(mContent->ContentId, dataReadyCallback(), errorCallback());
}

void BrowserUserContentPhoto::ProcessActions() {
    // This decides only what is seen; onFilter tests the ownership again for itself.
    ShowAction(mFilterButton, mContent->isOwn());
}

// A photo is its own picture: in place of a 3D preview, the photo as it was kept.
void BrowserUserContentPhoto::ShowRender() {
    ShowCommentsPanel();
    if (mLoadingSpinner) {
        mLoadingSpinner->setVisible(false);
    }
    // The render target's image is only hidden, not removed, so that it doesn't cover the photo.
    if (mRenderTarget && mRenderTarget->pImage) {
        mRenderTarget->pImage->setVisible(false);
    }
    if (mPhotoDisplayer) {
        mPhotoDisplayer->Show(photo());
    }
}

Ref<Bitmap> BrowserUserContentPhoto::GetCurrentBitmapData() {
    // Empty when there is no displayer, so callers must be ready for no picture.
    return mPhotoDisplayer ? mPhotoDisplayer->GetCurrentSnapshot() : nullptr;
}

void BrowserUserContentPhoto::OnDeleteConfirm() {
    if (const Ref<UserPhotoValueObject> shown = photo(); shown && ServiceManager::pPhotoService) {
        ServiceManager::pPhotoService->RemovePhoto(shown);
    }
}

// The filters apply to the picture as it was taken, never on top of the filter in use.
void BrowserUserContentPhoto::onFilter(const Ref<BaseButton>& /*button*/) {
    const Ref<UserPhotoValueObject> shown = photo();
    // Someone else's photo, or one whose picture is not at hand, gives no bitmap, and the tap then
    // does nothing.
    const Ref<Bitmap> taken = shown && shown->isOwn() ? shown->CurrentSnapshot() : nullptr;
    if (!taken) {
        return;
    }
    PictureFilterEffectsPopup::OpenWith(taken, shown->FilterId, Bind(this, &BrowserUserContentPhoto::onFilterChosen));
}

void BrowserUserContentPhoto::onFilterChosen(Ref<Bitmap> filtered, Ref<PhotoFilterCatalogItemValueObject> filter) {
    const Ref<UserPhotoValueObject> shown = photo();
    // The chooser may answer after this popup was disposed of, and either of its two results may
    // be empty. Nothing has been changed yet at this point, so leaving is harmless.
    if (mDisposed || !filtered || !filter || !shown || !ServiceManager::pPhotoService) {
        return;
    }
    // The picture is kept before the request starts, because onPhotoUpdated needs it for the
    // upload and savingFilter reports on it meanwhile.
    mFiltered = std::move(filtered);
    shown->FilterId = filter->UniqueId;
    if (mPhotoDisplayer) {
        mPhotoDisplayer->Show(shown);
    }
    // Each way out of the chain hides this spinner: onUpdateError if the record is refused,
    // onPictureSaved in the other cases. A new early return in between must do so too.
    NativeDialogController::ShowSpinner(std::string());
    // The answers hold the popup until they come, which may be after it closed.
    Ref<BrowserUserContentPhoto> self(this);
    ServiceManager::pPhotoService->UpdatePhoto(
        shown, Callback<void(const Value&)>([self](const Value& record) { self->onPhotoUpdated(record); }),
        Callback<void(const Ref<ServerError>&)>([self](const Ref<ServerError>& error) { self->onUpdateError(error); }));
}

void BrowserUserContentPhoto::onPhotoUpdated(const Value& record) {
    const Ref<UserPhotoValueObject> fresh = record.asObjectOf<UserPhotoValueObject>();
    const Ref<UserPhotoValueObject> shown = photo();
    if (fresh && shown) {
        // The fresh values are copied into the existing record rather than replacing it, so
        // everyone who holds that record sees them.
        shown->CopyFrom(*fresh);
    }
    // When the upload can't start, the chain still ends through onPictureSaved, which hides the
    // spinner and lets the picture go.
    if (!shown || !mFiltered || !ServiceManager::pSnapshotService) {
        onPictureSaved(false);
        return;
    }
    Ref<BrowserUserContentPhoto> self(this);
    ServiceManager::pSnapshotService->SaveContentSnapshot(
        shown, mFiltered, Callback<void(bool)>([self](bool stored) { self->onPictureSaved(stored); }), true);
}

void BrowserUserContentPhoto::onPictureSaved(bool stored) {
    NativeDialogController::HideSpinner();
    if (!stored) {
        LogWarn("photo {}: its filtered picture was not stored", mContent ? mContent->ContentId : 0);
    }
    // Dropping the picture is what turns savingFilter back to false.
    mFiltered = nullptr;
}

void BrowserUserContentPhoto::onUpdateError(const Ref<ServerError>& error) {
    NativeDialogController::HideSpinner();
    mFiltered = nullptr;
    SimpleTextPopup::ShowError(error);
}

// mFiltered is left alone here, so an answer that comes after closing can still find the picture
// to upload.
void BrowserUserContentPhoto::OnInnerDispose() {
    BrowserUserContentGenericPopup::OnInnerDispose();
    if (mPhotoDisplayer) {
        mPhotoDisplayer->Dispose();
        mPhotoDisplayer = nullptr;
    }
}

}  // namespace tl
