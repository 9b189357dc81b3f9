#include "client/commonui/ui/browser/ugc/BrowserUserContentPet.h"

#include <utility>

#include "client/commonui/popups/NotEnoughLevelPopup.h"
#include "client/game/components/pets/PetAvatar.h"
#include "client/game/scenes/editors/PetEditorScene.h"
#include "client/managers/popups/PopupManager.h"
#include "client/managers/scene/BaseScene.h"
#include "client/managers/scene/BaseSceneContext.h"
#include "client/managers/scene/SceneManager.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameParametersDataCollection.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/content/PetsModel.h"
#include "client/online/models/player/UserSessionModel.h"
#include "client/online/services/ContentService.h"
#include "client/online/services/ServiceManager.h"
#include "client/utils/errors/ServerError.h"
#include "client/valueobjects/user/UserPetValueObject.h"
#include "fingrelcustom/buttons/BaseButton.h"

namespace tl {
namespace {

Ref<BaseSceneContext> SceneContext() {
    const Ref<BaseScene>& scene = SceneManager::GetInstance()->pCurrentScene;
    return scene ? scene->sceneContext() : nullptr;
}

bool SceneHasPets() {
    const Ref<BaseSceneContext> context = SceneContext();
    return context && (context->availableSocialActions() & BaseSceneContext::SOCIAL_ACTION_PETS) != 0;
}

}  // namespace

Ref<UserPetValueObject> BrowserUserContentPet::pet() const {
    return As<UserPetValueObject>(mContent);
}

bool BrowserUserContentPet::accessoriesLocked() const {
    const Ref<GameParametersDataCollection>& parameters = CatalogsModel::pGameParameters;
    return parameters && pet() && pet()->Level < parameters->pPetLevelUnlockAccessories;
}

void BrowserUserContentPet::OnComponentsCreated() {
    BrowserUserContentGenericPopup::OnComponentsCreated();
    mFetchButton = GetComponentByName<BaseButton>("fetch_pet_button");
    mDismissButton = GetComponentByName<BaseButton>("fetch_dismiss_pet_button");
    mPetShopButton = GetComponentByName<BaseButton>("pet_shop_button");
    for (const Ref<BaseButton>& button : {mFetchButton, mDismissButton}) {
        if (button) {
            button->triggeredSignal()->add(Bind(this, &BrowserUserContentPet::onFetchOrDismiss));
        }
    }
    if (mPetShopButton) {
        mPetShopButton->triggeredSignal()->add(Bind(this, &BrowserUserContentPet::onPetShop));
    }
}

void BrowserUserContentPet::RequestDetails() {
    if (!ServiceManager::pContentService) {
        return;
    }
    ServiceManager::pContentService->GetPetDetails(mContent->ContentId, dataReadyCallback(), errorCallback());
}

void BrowserUserContentPet::ProcessActions() {
    ShowAction(mFetchButton, false);
    ShowAction(mDismissButton, false);
    const bool own = mContent->isOwn();
    ShowAction(mPetShopButton, own);
    if (!own || !SceneHasPets() || !GameModels::pUser) {
        return;
    }
    const Ref<UserPetValueObject> selected = GameModels::pUser->Session->Pet->selectedPet();
    const bool along = selected && selected->ContentId == mContent->ContentId;
    ShowAction(along ? mDismissButton : mFetchButton, true);
}

void BrowserUserContentPet::onFetchOrDismiss(const Ref<BaseButton>& /*button*/) {
    const Ref<BaseSceneContext> context = SceneContext();
    if (!context || !SceneHasPets()) {
        return;
    }
    context->AddOrRemovePet(pet());
    PopupManager::GetInstance()->RemoveAll();
}

void BrowserUserContentPet::onPetShop(const Ref<BaseButton>& /*button*/) {
    const Ref<GameParametersDataCollection>& parameters = CatalogsModel::pGameParameters;
    if (accessoriesLocked()) {
        NotEnoughLevelPopup::OpenWithPetLevelLock(parameters->pPetLevelUnlockAccessories);
        return;
    }
    if (GameModels::pUser && GameModels::pUser->Pets) {
        GameModels::pUser->Pets->OpenAccesoryShop(nullptr, pet());
    }
}

void BrowserUserContentPet::CloneOrEditContent(bool /*isCloning*/) {
    if (accessoriesLocked()) {
        NotEnoughLevelPopup::OpenWithPetLevelLock(CatalogsModel::pGameParameters->pPetLevelUnlockAccessories);
        return;
    }
    PetEditorScene::OpenWithPet(pet());
    PopupManager::GetInstance()->RemoveAll();
}

void BrowserUserContentPet::PrepareRenderTarget(const Ref<VoxelsLayoutCatalogItemValueObject>& /*layout*/) {
    disposePet();
    if (!pet()) {
        return;
    }
    mPet = New<PetAvatar>();
    mPet->Init(pet(), true);
    mPet->InitializeNow();
    mPet->setParent(mTemPivot);
}

void BrowserUserContentPet::OnUpdate(double time, double deltaTime) {
    if (mPet) {
        mPet->Update(time, deltaTime);
    }
    BrowserUserContentGenericPopup::OnUpdate(time, deltaTime);
}

void BrowserUserContentPet::disposePet() {
    if (Ref<PetAvatar> old = std::exchange(mPet, nullptr)) {
        old->setParent(nullptr);
        old->Dispose();
    }
}

void BrowserUserContentPet::OnInnerDispose() {
    disposePet();
    BrowserUserContentGenericPopup::OnInnerDispose();
}

}  // namespace tl
