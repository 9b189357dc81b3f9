/*
 * Obtains a picture and hands it to `NativeShareController`. The direct path shares the caller's
 * picture during construction; the other shows a spinner and starts a loader, whose two callbacks
 * each hide the spinner, release the loader and then share or show a warning popup.
 */
#include "client/utils/process/specific/NativeShareContentSnapshotProcess.h"

#include <utility>

#include "client/commonui/popups/SimpleTextPopup.h"
#include "client/managers/localization/Localize.h"
#include "client/managers/nativedialog/NativeDialogController.h"
#include "client/managers/nativedialog/NativeShareController.h"
#include "client/utils/process/specific/snapshot/SnapshotLoaderInstance.h"
#include "client/valueobjects/user/UserContentValueObject.h"
#include "platform/image/Bitmap.h"

namespace tl {
namespace {

constexpr const char* ERROR_TEXT = "KT_GENERAL_ERROR";

}  // namespace

NativeShareContentSnapshotProcess::NativeShareContentSnapshotProcess(Ref<UserContentValueObject> content,
                                                                     Ref<Bitmap> fallbackBitmapdata, bool shareDirectly)
    : mContent(std::move(content)), mFallback(std::move(fallbackBitmapdata)), mShareDirectly(shareDirectly) {}

void NativeShareContentSnapshotProcess::OnConstructed() {
    if (mShareDirectly) {
        // The exchange gives up this object's own reference, and the picture is passed on without
        // a copy, unlike on the loading paths.
        NativeShareController::ShareImage(std::exchange(mFallback, nullptr), localize(SHARE_TEXT), mContent);
        return;
    }
    NativeDialogController::ShowSpinner(LOADING_TEXT);
    const std::string url = mContent ? mContent->SnapshotURL() : std::string();
    // The loader's callbacks hold the process until one of them runs.
    mLoader = New<SnapshotLoaderInstance>(url, Bind(this, &NativeShareContentSnapshotProcess::onLoaded),
                                          Bind(this, &NativeShareContentSnapshotProcess::onFailed), false);
}

void NativeShareContentSnapshotProcess::onLoaded(const Ref<SnapshotLoaderInstance>& loader) {
    // Releasing the loader can drop the bound callbacks that hold this object, so a local
    // reference keeps it alive until the method returns.
    Ref<NativeShareContentSnapshotProcess> self(this);
    NativeDialogController::HideSpinner();
    // Copied before the loader is disposed, so the shared picture does not depend on what the
    // loader does with its own.
    const Ref<Bitmap> copy = loader->pData ? loader->pData->clone() : nullptr;
    loader->Dispose();
    mLoader = nullptr;
    mFallback = nullptr;
    // A load that succeeds without a picture ends in the warning; the caller's picture is not used
    // in its place.
    if (!copy) {
        SimpleTextPopup::OpenWith(ERROR_TEXT, "", nullptr, SimpleTextPopup::POPUP_WARNING);
        return;
    }
    NativeShareController::ShareImage(copy, localize(SHARE_TEXT), mContent);
}

void NativeShareContentSnapshotProcess::onFailed(const Ref<SnapshotLoaderInstance>& loader) {
    Ref<NativeShareContentSnapshotProcess> self(this);
    NativeDialogController::HideSpinner();
    loader->Dispose();
    mLoader = nullptr;
    const Ref<Bitmap> fallback = std::exchange(mFallback, nullptr);
    if (!fallback) {
        SimpleTextPopup::OpenWith(ERROR_TEXT, "", nullptr, SimpleTextPopup::POPUP_WARNING);
        return;
    }
    // This path passes no message text, while the direct and the loaded picture go out with the
    // localized `SHARE_TEXT`.
    NativeShareController::ShareImage(fallback->clone(), std::nullopt, mContent);
}

}  // namespace tl
