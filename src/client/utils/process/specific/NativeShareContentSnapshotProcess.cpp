#include "client/utils/process/specific/NativeShareContentSnapshotProcess.h"

#include <utility>

#include "client/commonui/popups/SimpleTextPopup.h"
#include "client/managers/localization/Localize.h"
#include "client/managers/nativedialog/NativeDialogController.h"
#include "client/managers/nativedialog/NativeShareController.h"
#include "client/managers/resources/loader/plexo/PlexoLoaders.h"
#include "client/valueobjects/user/UserContentValueObject.h"
#include "platform/image/Bitmap.h"

namespace tl {
namespace {

constexpr const char* ERROR_TEXT = "KT_GENERAL_ERROR";

}  // namespace

NativeShareContentSnapshotProcess::NativeShareContentSnapshotProcess(Ref<UserContentValueObject> content,
                                                                     Ref<Bitmap> fallbackPicture, bool shareDirectly)
    : mContent(std::move(content)), mFallback(std::move(fallbackPicture)), mShareDirectly(shareDirectly) {}

void NativeShareContentSnapshotProcess::OnConstructed() {
    if (mShareDirectly) {
        NativeShareController::ShareImage(std::exchange(mFallback, nullptr), localize(SHARE_TEXT), mContent);
        return;
    }
    NativeDialogController::ShowSpinner(LOADING_TEXT);
    const std::string url = mContent ? mContent->SnapshotURL() : std::string();
    // The loader's callbacks hold the process until one of them runs.
    mLoader = New<CustomLoader>(LOADER_LABEL, url, Bind(this, &NativeShareContentSnapshotProcess::onLoaded),
                                Bind(this, &NativeShareContentSnapshotProcess::onFailed));
    Ref<CustomLoader> loader = mLoader;
    loader->Start();
}

void NativeShareContentSnapshotProcess::onLoaded(const std::string& /*label*/, const Value& picture) {
    Ref<NativeShareContentSnapshotProcess> self(this);
    NativeDialogController::HideSpinner();
    const Ref<Bitmap> loaded = picture.asObjectOf<Bitmap>();
    const Ref<Bitmap> copy = loaded ? loaded->clone() : nullptr;
    if (const Ref<CustomLoader> loader = std::exchange(mLoader, nullptr)) {
        loader->Unload();
    }
    mFallback = nullptr;
    if (!copy) {
        SimpleTextPopup::OpenWith(ERROR_TEXT, "", nullptr, SimpleTextPopup::POPUP_WARNING);
        return;
    }
    NativeShareController::ShareImage(copy, localize(SHARE_TEXT), mContent);
}

void NativeShareContentSnapshotProcess::onFailed() {
    Ref<NativeShareContentSnapshotProcess> self(this);
    NativeDialogController::HideSpinner();
    if (const Ref<CustomLoader> loader = std::exchange(mLoader, nullptr)) {
        loader->Unload();
    }
    const Ref<Bitmap> fallback = std::exchange(mFallback, nullptr);
    if (!fallback) {
        SimpleTextPopup::OpenWith(ERROR_TEXT, "", nullptr, SimpleTextPopup::POPUP_WARNING);
        return;
    }
    NativeShareController::ShareImage(fallback->clone(), std::nullopt, mContent);
}

}  // namespace tl
