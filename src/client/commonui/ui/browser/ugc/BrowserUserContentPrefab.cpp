/*
 * Shows a prefab's picture by handing its record to the render target, and passes requests for
 * details, deletion and editing on to the prefab service and the editor scene.
 */
#include "client/commonui/ui/browser/ugc/BrowserUserContentPrefab.h"

#include "client/commonui/ui/RenderToTextureHandler.h"
#include "client/game/scenes/editors/PrefabCreatorScene.h"
#include "client/online/services/PrefabService.h"
#include "client/online/services/ServiceManager.h"
#include "client/online/services/content/ContentGroup.h"
#include "client/utils/errors/ServerError.h"
#include "client/valueobjects/user/UserPrefabValueObject.h"

namespace tl {

void BrowserUserContentPrefab::RequestDetails() {
    if (!ServiceManager::pPrefabService) {
        return;
    }
    // The service also needs the content's group, worked out from the record because this popup
    // serves both prefabs and robot parts.
    ServiceManager::pPrefabService->GetPrefabDetails(mContent->ContentId, ContentGroup::GetByContent(mContent),
                                                     dataReadyCallback(), errorCallback());
}

void BrowserUserContentPrefab::ShowRender() {
    ShowCommentsPanel();
    if (mLoadingSpinner) {
        mLoadingSpinner->setVisible(false);
    }
    if (mRenderTarget) {
        // What was drawn before is cleared first, so that it doesn't linger behind the new
        // content.
        mRenderTarget->Clean();
        mRenderTarget->ShowContent(nullptr, Value(mContent));
    }
}

void BrowserUserContentPrefab::OnDeleteConfirm() {
    if (const Ref<UserPrefabValueObject> prefab = As<UserPrefabValueObject>(mContent);
        prefab && ServiceManager::pPrefabService) {
        ServiceManager::pPrefabService->RemovePrefab(prefab);
    }
}

void BrowserUserContentPrefab::CloneOrEditContent(bool isCloning) {
    // The editor replaces the scene: what the scene holds unsaved is saved first, with the player's leave.
    const Ref<UserContentValueObject> prefab = mContent;
    // The callback may run late, after the player has answered, so it captures the record and the
    // flag by value and never touches this popup.
    SaveBeforeLeaving(Callback<void()>([prefab, isCloning] { PrefabCreatorScene::OpenWithPrefab(prefab, isCloning); }));
}

}  // namespace tl
