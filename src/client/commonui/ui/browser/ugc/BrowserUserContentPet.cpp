/*
 * Fills in the steps of the generic content popup for a pet. The record in mContent is the state
 * that everything shares, and pet() reads it anew at each use, so when onPetChanged swaps it,
 * later taps and builds work on the newer copy. RequestDetails makes the level and need
 * displayers. The details' answer and the pets model's change signal then feed the level, while
 * PrepareRenderTarget feeds the need. The 3D pet is never altered in place: buildPet throws the
 * old one away and makes another. Accessories and editing hang on one level check,
 * accessoriesLocked.
 */
#include "client/commonui/ui/browser/ugc/BrowserUserContentPet.h"

#include <utility>

#include "client/commonui/popups/NotEnoughLevelPopup.h"
#include "client/commonui/popups/PetLevelExplanationPopup.h"
#include "client/commonui/ui/RenderToTextureHandler.h"
#include "client/commonui/ui/pets/PetNeedsTooltipDisplayer.h"
#include "client/commonui/ui/pets/PetSimpleLevelDisplayer.h"
#include "client/constants/RendererConstants.h"
#include "client/game/components/pets/PetAvatar.h"
#include "client/game/scenes/editors/PetEditorScene.h"
#include "client/managers/localization/Localize.h"
#include "client/managers/pets/PetNeedsManager.h"
#include "client/managers/popups/PopupManager.h"
#include "client/managers/scene/BaseScene.h"
#include "client/managers/scene/BaseSceneContext.h"
#include "client/managers/scene/SceneManager.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameParametersDataCollection.h"
#include "client/online/catalogs/liveops/PetsCatalogItemCollection.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/content/PetsModel.h"
#include "client/online/models/player/UserSessionModel.h"
#include "client/online/services/ContentService.h"
#include "client/online/services/ServiceManager.h"
#include "client/utils/Utils.h"
#include "client/utils/errors/ServerError.h"
#include "client/valueobjects/catalog/liveops/PetCatalogItemValueObjects.h"
#include "client/valueobjects/user/UserPetValueObject.h"
#include "engine3d/CustomCamera3D.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "plovettecustom/display/Quad.h"
#include "plovettecustom/filters/ColorMatrixFilter.h"
#include "plovettecustom/text/TextField.h"

namespace tl {
namespace {

/// The saturation of the greyed buttons: no colour at all.
constexpr double GREY_SATURATION = -1;

// Gives null when there is no current scene, so callers test the result before use.
Ref<BaseSceneContext> SceneContext() {
    const Ref<BaseScene>& scene = SceneManager::GetInstance()->pCurrentScene;
    return scene ? scene->sceneContext() : nullptr;
}

// The scene's social actions are bits of one number, and only the pets bit counts here. If that
// bit were 4, a scene with 6 would give 6 & 4 = 4 and have pets, while one with 3 would give 0 and
// have none.
bool SceneHasPets() {
    const Ref<BaseSceneContext> context = SceneContext();
    return context && (context->availableSocialActions() & BaseSceneContext::SOCIAL_ACTION_PETS) != 0;
}

}  // namespace

// The result is empty when there is no pet record to show, which is why most steps test it first.
// Don't keep it across a change signal, since onPetChanged puts another record in mContent.
Ref<UserPetValueObject> BrowserUserContentPet::pet() const {
    return As<UserPetValueObject>(mContent);
}

// The unlock level itself is already open: with an unlock level of 5, a pet of level 4 is locked
// and one of level 5 is not. Missing parameters or a missing pet count as not locked. A true
// result therefore proves that pGameParameters is set, and onPetShop and CloneOrEditContent rely
// on that when they read the level from it without a test.
bool BrowserUserContentPet::accessoriesLocked() const {
    const Ref<GameParametersDataCollection>& parameters = CatalogsModel::pGameParameters;
    return parameters && pet() && pet()->Level < parameters->pPetLevelUnlockAccessories;
}

void BrowserUserContentPet::OnComponentsCreated() {
    BrowserUserContentGenericPopup::OnComponentsCreated();
    mFetchButton = GetComponentByName<BaseButton>("fetch_pet_button");
    mDismissButton = GetComponentByName<BaseButton>("fetch_dismiss_pet_button");
    mPetShopButton = GetComponentByName<BaseButton>("pet_shop_button");
    // Both buttons share one handler because the scene context takes a single call for either
    // direction.
    for (const Ref<BaseButton>& button : {mFetchButton, mDismissButton}) {
        if (button) {
            button->triggeredSignal()->add(Bind(this, &BrowserUserContentPet::onFetchOrDismiss));
        }
    }
    if (mPetShopButton) {
        mPetShopButton->triggeredSignal()->add(Bind(this, &BrowserUserContentPet::onPetShop));
    }
    if (const Ref<BaseButton> help = GetComponentByName<BaseButton>("xp_help")) {
        help->triggeredSignal()->add(Bind(this, &BrowserUserContentPet::onXpHelp));
    }
    // Each part is looked up and tested by itself, so a layout that lacks one of them still shows
    // the others.
    for (const char* shown : {"pet_light", "pet_level_container", "created_by_text"}) {
        if (const Ref<DisplayObject> part = GetComponentByName<DisplayObject>(shown)) {
            part->setVisible(true);
        }
    }
    if (const Ref<TextField> adopted = GetComponentByName<TextField>("created_by_text")) {
        adopted->setText(localize(ADOPTION_DATE_TEXT));
    }
    // OnInnerDispose removes this handler with the same Bind expression. Change both together, or
    // the signal would go on calling a popup that has been disposed of.
    if (GameModels::pUser && GameModels::pUser->Pets) {
        GameModels::pUser->Pets->pChanged->add(Bind(this, &BrowserUserContentPet::onPetChanged));
    }
}

void BrowserUserContentPet::RequestDetails() {
    const Ref<UserPetValueObject> shown = pet();
    if (!shown || !ServiceManager::pContentService) {
        return;
    }
    // Details can be requested more than once, and the earlier need displayer must be disposed of
    // before its reference is overwritten.
    if (mNeedDisplayer) {
        mNeedDisplayer->Dispose();
    }
    mNeedDisplayer = New<PetNeedsTooltipDisplayer>(Ref<PlovetteJSONSprite>(this), shown);
    // The level starts from the record at hand, so there is something to show until
    // PreProcessContent brings the detailed figures.
    mLevelDisplayer = New<PetSimpleLevelDisplayer>(Ref<PlovetteJSONSprite>(this), shown->Level, shown->Xp);
    // The request goes out last, so its answer finds both displayers in place however soon it
    // comes.
    ServiceManager::pContentService->GetPetDetails(mContent->ContentId, dataReadyCallback(), errorCallback());
}

void BrowserUserContentPet::PreProcessContent(const Ref<UserContentValueObject>& old,
                                              const Ref<UserContentValueObject>& fresh) {
    // An answer that is not a pet, or one that comes while there is no level displayer, skips the
    // level but still reaches the base class below.
    if (const Ref<UserPetValueObject> detailed = As<UserPetValueObject>(fresh); detailed && mLevelDisplayer) {
        mLevelDisplayer->UpdateData(detailed->Level, detailed->Xp, true);
    }
    BrowserUserContentGenericPopup::PreProcessContent(old, fresh);
}

// A pet's preview has a sky of its own, and the buttons that its level does not open yet look grey but still answer
// a tap with the level they need.
void BrowserUserContentPet::Enter() {
    BrowserUserContentGenericPopup::Enter();
    if (!pet()) {
        return;
    }
    // One colour for each corner of the quad: the two equal pairs make a plain gradient from one
    // edge to the opposite one.
    if (const Ref<Quad> sky = GetComponentByName<Quad>("top_content_background")) {
        sky->setVertexColorValues({SKY_TOP, SKY_TOP, SKY_BOTTOM, SKY_BOTTOM});
    }
    if (!accessoriesLocked()) {
        return;
    }
    for (const Ref<BaseButton>& greyed : {mPetShopButton, GetComponentByName<BaseButton>("edit_button")}) {
        // A button that already has a filter keeps it, so entering the popup again doesn't build a
        // second one. The button's enabled state is left alone, since its handler has to run to
        // explain the lock.
        if (greyed && !greyed->filter()) {
            const Ref<ColorMatrixFilter> grey = New<ColorMatrixFilter>();
            grey->adjustSaturation(GREY_SATURATION);
            greyed->setFilter(grey);
        }
    }
}

void BrowserUserContentPet::ProcessActions() {
    // Both buttons are hidden before anything is decided, so every early return leaves neither
    // showing and a repeated call can't leave the two side by side.
    ShowAction(mFetchButton, false);
    ShowAction(mDismissButton, false);
    const bool own = mContent->isOwn();
    // The shop button depends on ownership alone. It shows even for a pet whose level is too low,
    // because onPetShop then answers with the level needed.
    ShowAction(mPetShopButton, own);
    if (!own || !SceneHasPets() || !GameModels::pUser) {
        return;
    }
    const Ref<UserPetValueObject> selected = GameModels::pUser->Session->Pet->selectedPet();
    // With pet 7 selected, the popup of pet 7 offers to dismiss it and the popup of pet 9 offers
    // to fetch it. With no pet selected, each own pet can be fetched.
    const bool along = selected && selected->ContentId == mContent->ContentId;
    ShowAction(along ? mDismissButton : mFetchButton, true);
}

void BrowserUserContentPet::onFetchOrDismiss(const Ref<BaseButton>& /*button*/) {
    const Ref<BaseSceneContext> context = SceneContext();
    // The scene is asked again at the tap, since it may have changed after ProcessActions showed
    // the button.
    if (!context || !SceneHasPets()) {
        return;
    }
    // The pet is handed over before the popups are removed, while this popup still holds its
    // record.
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

void BrowserUserContentPet::onXpHelp(const Ref<BaseButton>& /*button*/) {
    PetLevelExplanationPopup::Open();
}

// The player's pets model has a newer copy of this pet, such as after it levelled up or changed its accessories.
void BrowserUserContentPet::onPetChanged(const Ref<UserPetValueObject>& changed) {
    // The signal speaks for all of the player's pets, so a change to another one is dropped here.
    // The disposed test covers a signal that arrives during or after teardown.
    if (mDisposed || !changed || !pet() || !changed->Equals(pet())) {
        return;
    }
    // The record is swapped before the rebuild, because buildPet takes its pet from mContent.
    mContent = changed;
    if (mLevelDisplayer) {
        mLevelDisplayer->UpdateData(changed->Level, changed->Xp, true);
    }
    // Only an existing preview is rebuilt. If none has been made yet, PrepareRenderTarget will
    // build it later from the new record.
    if (mPet) {
        buildPet();
    }
}

// Cloning and editing are the same for a pet: either way the editor opens on this very pet. The
// level is tested here because the greyed edit button still leads to this point.
void BrowserUserContentPet::CloneOrEditContent(bool /*isCloning*/) {
    if (accessoriesLocked()) {
        NotEnoughLevelPopup::OpenWithPetLevelLock(CatalogsModel::pGameParameters->pPetLevelUnlockAccessories);
        return;
    }
    PetEditorScene::OpenWithPet(pet());
    PopupManager::GetInstance()->RemoveAll();
}

// The layout goes unused, as the pet is built from its own record. The need bubble depends on the
// displayer made in RequestDetails; without it, the pet appears alone.
void BrowserUserContentPet::PrepareRenderTarget(const Ref<VoxelsLayoutCatalogItemValueObject>& /*layout*/) {
    buildPet();
    if (mNeedDisplayer && pet()) {
        mNeedDisplayer->ShowNeed(PetNeedsManager::GetInstance()->GetPetNeed(pet()->ContentId));
    }
}

// The kind's own preview camera, moved back and up for a taller pet, as the pet shop's tiles see it.
void BrowserUserContentPet::SetupCamera(const Ref<VoxelsLayoutCatalogItemValueObject>& /*layout*/) {
    const Ref<UserPetValueObject> shown = pet();
    // All that can be missing is tested before the render target is touched, so a pet without a
    // catalog entry leaves the camera and its fitting as they were. It also means that the pet
    // must be built before this runs.
    if (!mPet || !mRenderTarget || !shown || !CatalogsModel::pPetsCatalog) {
        return;
    }
    const Ref<PetsCatalogItemValueObject> kind =
        As<PetsCatalogItemValueObject>(CatalogsModel::pPetsCatalog->GetByUniqueId(shown->CatalogUniqueId));
    if (!kind) {
        return;
    }
    // The view is set by hand below, so the automatic fitting must not compete with it.
    mRenderTarget->pFitOnCamera = false;
    // The order matters: the height adjustment starts from the kind's default view, which would
    // overwrite it if set afterwards.
    RendererConstants::DefaultCameraForContent(kind, mRenderTarget->camera());
    Utils::AdjustCameraForPetRenderToTexture(kind->Height, mRenderTarget->camera());
}

void BrowserUserContentPet::buildPet() {
    // The old avatar goes first, so at most one hangs under the pivot. When the record is not a
    // pet, the preview is left empty.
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
    // The parts come into being at different moments, the displayers in RequestDetails and the
    // avatar in PrepareRenderTarget, so each is tested on every frame.
    if (mPet) {
        mPet->Update(time, deltaTime);
    }
    if (mNeedDisplayer) {
        mNeedDisplayer->OnInnerUpdate(time, deltaTime);
    }
    if (mLevelDisplayer) {
        mLevelDisplayer->Update(time, deltaTime);
    }
    BrowserUserContentGenericPopup::OnUpdate(time, deltaTime);
}

void BrowserUserContentPet::disposePet() {
    // The member is emptied before the avatar is disposed of, so a second call finds nothing to
    // do. The avatar is also taken off the pivot before its Dispose.
    if (Ref<PetAvatar> old = std::exchange(mPet, nullptr)) {
        old->setParent(nullptr);
        old->Dispose();
    }
}

void BrowserUserContentPet::OnInnerDispose() {
    // Unsubscribing comes first, so that no pet change can build a new avatar while the rest is
    // being taken down.
    if (GameModels::pUser && GameModels::pUser->Pets) {
        GameModels::pUser->Pets->pChanged->remove(Bind(this, &BrowserUserContentPet::onPetChanged));
    }
    disposePet();
    if (Ref<PetNeedsTooltipDisplayer> need = std::exchange(mNeedDisplayer, nullptr)) {
        need->Dispose();
    }
    if (Ref<PetSimpleLevelDisplayer> level = std::exchange(mLevelDisplayer, nullptr)) {
        level->Dispose();
    }
    BrowserUserContentGenericPopup::OnInnerDispose();
}

}  // namespace tl
