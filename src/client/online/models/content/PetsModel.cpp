/*
 * Keeps the player's own pets as a list for order and a map by content id for lookup; both hold
 * the same objects and must change together. LoadNextPage fetches pages, and pDataLoaded tells the
 * outcome: the pets added, an empty list on failure, or nullopt once no pages remain. Clean raises
 * mGeneration, which makes the answers to older requests void. The accessory shop waits on the
 * same signal when no pets are held yet.
 */
#include "client/online/models/content/PetsModel.h"

#include "base/Value.h"
#include "client/commonui/browser/BrowserBasePopup.h"
#include "client/commonui/popups/SimpleTextPopup.h"
#include "client/commonui/ui/browser/configuration/specific/BrowserGameContentConfiguration.h"
#include "client/commonui/ui/browser/specific/pets/BrowserPetAccessoryListPicker.h"
#include "client/game/scenes/game/GameScene.h"
#include "client/managers/nativedialog/NativeDialogController.h"
#include "client/managers/scene/BaseSceneContext.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameParametersDataCollection.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/player/UserSessionModel.h"
#include "client/online/services/PetService.h"
#include "client/online/services/ServiceManager.h"
#include "client/utils/actions/GameAction.h"
#include "client/valueobjects/user/UserPetValueObject.h"

namespace tl {

PetsModel::PetsModel()
    : pChanged(New<CustomSignal<const Ref<UserPetValueObject>&>>()),
      pDataLoaded(New<CustomSignal<const std::optional<PetList>&>>()) {
    // A weak reference keeps the registered observer from holding the model alive, and an action
    // after the model's end does nothing.
    const Weak<PetsModel> weak(Ref<PetsModel>(this));
    GameAction::CREATE_PET->Register(GameAction::Observer([weak](const Ref<GameAction>& action, const Value& params) {
        if (Ref<PetsModel> model = weak.lock()) {
            model->onCreatePet(action, params);
        }
    }));
}

void PetsModel::onCreatePet(const Ref<GameAction>& /*action*/, const Value& params) {
    const Ref<UserPetValueObject> pet = params.asObjectOf<UserPetValueObject>();
    if (!pet) {
        return;
    }
    if (mMyPetsById.find(pet->ContentId) == mMyPetsById.end()) {
        mMyPets.insert(mMyPets.begin(), pet);
        mMyPetsById[pet->ContentId] = pet;
    }
    pet->IsNew = true;
}

void PetsModel::append(const Ref<UserPetValueObject>& pet) {
    mMyPets.push_back(pet);
    mMyPetsById[pet->ContentId] = pet;
}

Ref<UserPetValueObject> PetsModel::Get(int32_t contentId) const {
    const auto found = mMyPetsById.find(contentId);
    return found == mMyPetsById.end() ? nullptr : found->second;
}

void PetsModel::LoadNextPage() {
    if (mHasMorePets && !mIsLoading) {
        mIsLoading = true;
        // Taken now and compared when the answer comes, so a page asked for before Clean cannot
        // land in the next player's list.
        const uint32_t generation = mGeneration;
        const Weak<PetsModel> weak(Ref<PetsModel>(this));
        const Ref<PetService>& service = ServiceManager::pPetService;
        if (!service) {
            // Treated as a failed page so that mIsLoading is released and waiting listeners get an
            // answer, here still inside the LoadNextPage call.
            onPageFailed(generation);
            return;
        }
        service->GetOwnPets(mLastPageFetch * MAX_ITEMS_TO_BE_FETCH, MAX_ITEMS_TO_BE_FETCH,
                            PetService::PageCallback([weak, generation](const PetList& pets, bool hasNextPage) {
                                if (Ref<PetsModel> model = weak.lock()) {
                                    model->onPageLoaded(generation, pets, hasNextPage);
                                }
                            }),
                            Callback<void()>([weak, generation] {
                                if (Ref<PetsModel> model = weak.lock()) {
                                    model->onPageFailed(generation);
                                }
                            }));
    } else if (!mHasMorePets) {
        // nullopt marks the end of the list, in contrast to the empty list of a failed page or one
        // with nothing new.
        pDataLoaded->dispatch(std::nullopt);
    }
}

void PetsModel::onPageLoaded(uint32_t generation, const PetList& pets, bool hasNextPage) {
    if (generation != mGeneration) {
        return;
    }
    mIsLoading = false;
    mLastPageRefused = false;
    // Counts up only on success, so a retry after a failure asks for the same offset.
    ++mLastPageFetch;
    PetList added;
    for (const Ref<UserPetValueObject>& pet : pets) {
        // A pet already held, such as one put in by onCreatePet, is skipped, which keeps ids
        // unique and the held object in place.
        if (pet && mMyPetsById.find(pet->ContentId) == mMyPetsById.end()) {
            append(pet);
            added.push_back(pet);
        }
    }
    mHasMorePets = hasNextPage;
    if (!pDataLoaded->isEmpty()) {
        pDataLoaded->dispatch(added);
    }
}

void PetsModel::onPageFailed(uint32_t generation) {
    if (generation != mGeneration) {
        return;
    }
    // The page may be asked for again; whoever waits hears that nothing was added.
    mIsLoading = false;
    mLastPageRefused = true;
    if (!pDataLoaded->isEmpty()) {
        pDataLoaded->dispatch(PetList());
    }
}

void PetsModel::AddOwnPet(const Ref<UserPetValueObject>& pet) {
    if (!pet) {
        return;
    }
    const Ref<UserPetValueObject> known = Get(pet->ContentId);
    if (!known) {
        append(pet);
    } else if (known != pet) {
        // Copies into the held object instead of swapping it, so code that keeps a reference to it
        // sees the new data.
        known->CopyFrom(*pet);
    }
}

bool PetsModel::SetPetXp(int32_t petId, int32_t level, double xp) {
    bool rose = false;
    if (const Ref<UserPetValueObject> listed = Get(petId)) {
        rose = level > listed->Level;
        listed->Level = level;
        listed->Xp = xp;
    }
    const Ref<UserModel>& user = GameModels::pUser;
    const Ref<UserPetValueObject> selected = user ? user->Session->Pet->selectedPet() : nullptr;
    if (selected && selected->ContentId == petId) {
        // The selected pet may be the listed object itself or another one with the same id. If it
        // is the same, its level is already set and this comparison is false, so the earlier
        // result has to be kept: a rise from 3 to 4 still returns true.
        rose = rose || selected->Level < level;
        selected->Level = level;
        selected->Xp = xp;
    }
    return rose;
}

void PetsModel::UpdateByVo(const Ref<UserPetValueObject>& vo) {
    if (!vo) {
        return;
    }
    if (const Ref<UserPetValueObject> known = Get(vo->ContentId)) {
        if (known != vo) {
            known->CopyFrom(*vo);
        }
        // Fires even when vo is the held object, whose fields may have been changed in place; a
        // pet not held fires nothing.
        pChanged->dispatch(known);
    }
}

namespace {

// The accessory shop opens on its new items.
constexpr int32_t ACCESSORY_SHOP_TAB = 1;

}  // namespace

void PetsModel::OpenAccesoryShop(const Ref<ChoiceOverlayConfiguration>& parent, const Ref<UserPetValueObject>& pet) {
    if (pet && pet->Level >= CatalogsModel::pGameParameters->pPetLevelUnlockAccessories) {
        walkPetAlong(pet);
        BrowserBasePopup::OpenWith(New<BrowserPetAccessoriesConfiguration>(parent), ACCESSORY_SHOP_TAB);
        return;
    }
    NativeDialogController::ShowSpinner("");
    if (!mMyPets.empty() || (!mIsLoading && !mHasMorePets)) {
        finishAccessoryShop();
        return;
    }
    // The shop waits for the player's pets: the page on its way, or the next one asked for now.
    stopWaitingForPets();
    const Weak<PetsModel> weak(Ref<PetsModel>(this));
    mOnPetsForShop = Callback<void(const std::optional<PetList>&)>([weak](const std::optional<PetList>&) {
        if (const Ref<PetsModel> model = weak.lock()) {
            // Unregisters before opening, so the answer is used once and later pages do not open
            // the picker again.
            model->stopWaitingForPets();
            model->finishAccessoryShop();
        }
    });
    // Must come before LoadNextPage: without a pet service that call dispatches at once, and a
    // listener added later would miss it and leave the spinner up.
    pDataLoaded->add(mOnPetsForShop);
    if (!mIsLoading) {
        LoadNextPage();
    }
}

void PetsModel::walkPetAlong(const Ref<UserPetValueObject>& pet) {
    const Ref<UserContentValueObject> selected = GameModels::pUser->Session->Pet->selected();
    const Ref<GameScene> scene = GameScene::current();
    // Nothing happens with no pet selected, with this pet already selected, or outside a game
    // scene.
    if (!selected || selected->ContentId == pet->ContentId || !scene) {
        return;
    }
    if (const Ref<BaseSceneContext> context = scene->sceneContext()) {
        context->AddOrRemovePet(pet);
    }
}

void PetsModel::stopWaitingForPets() {
    if (mOnPetsForShop) {
        pDataLoaded->remove(mOnPetsForShop);
        mOnPetsForShop = nullptr;
    }
}

void PetsModel::finishAccessoryShop() {
    NativeDialogController::HideSpinner();
    if (!mMyPets.empty() && mMyPets.front()->Level >= 0) {
        BrowserPetAccessoryListPicker::Open(mMyPets);
        return;
    }
    SimpleTextPopup::OpenWith("KT_PET_ACCESSORY_ALL_TOO_LOW", "KT_PET_LEVEL_ALL_TOO_LOW");
}

void PetsModel::Clean() {
    // Requests still under way now fail the generation check, so their answers cannot disturb the
    // loading state reset below.
    ++mGeneration;
    mMyPets.clear();
    mMyPetsById.clear();
    // More pets are assumed until a page says otherwise; with false here, LoadNextPage would
    // report the end without asking.
    mHasMorePets = true;
    mIsLoading = false;
    mLastPageRefused = false;
    mLastPageFetch = 0;
}

}  // namespace tl
