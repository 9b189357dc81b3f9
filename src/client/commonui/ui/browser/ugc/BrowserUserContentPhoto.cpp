#include "client/commonui/ui/browser/ugc/BrowserUserContentPhoto.h"

#include "base/NotBuiltYet.h"
#include "client/commonui/ui/RenderToTextureHandler.h"
#include "client/online/services/PhotoService.h"
#include "client/online/services/ServiceManager.h"
#include "client/utils/errors/ServerError.h"
#include "client/valueobjects/user/UserPhotoValueObject.h"
#include "fingrelcustom/buttons/BaseButton.h"

namespace tl {

void BrowserUserContentPhoto::OnComponentsCreated() {
    BrowserUserContentGenericPopup::OnComponentsCreated();
    mFilterButton = GetComponentByName<BaseButton>("filter_button");
    if (mFilterButton) {
        mFilterButton->triggeredSignal()->add(Bind(this, &BrowserUserContentPhoto::onFilter));
    }
}

void BrowserUserContentPhoto::RequestDetails() {
    if (!ServiceManager::pPhotoService) {
        return;
    }
    ServiceManager::pPhotoService->GetPhotoDetails(mContent->ContentId, dataReadyCallback(), errorCallback());
}

void BrowserUserContentPhoto::ProcessActions() {
    ShowAction(mFilterButton, mContent->isOwn());
}

void BrowserUserContentPhoto::ShowRender() {
    ShowCommentsPanel();
    if (mLoadingSpinner) {
        mLoadingSpinner->setVisible(false);
    }
    // A photo is its own picture: the preview shows it as it was taken.
    if (mRenderTarget) {
        mRenderTarget->Clean();
        mRenderTarget->ShowContent(nullptr, Value(mContent));
    }
}

void BrowserUserContentPhoto::OnDeleteConfirm() {
    if (const Ref<UserPhotoValueObject> photo = As<UserPhotoValueObject>(mContent);
        photo && ServiceManager::pPhotoService) {
        ServiceManager::pPhotoService->RemovePhoto(photo);
    }
}

void BrowserUserContentPhoto::onFilter(const Ref<BaseButton>& /*button*/) {
    NotBuiltYet("PictureFilterEffectsPopup");
}

}  // namespace tl
