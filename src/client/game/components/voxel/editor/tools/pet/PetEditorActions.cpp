/*
 * Two undoable steps for dressing a pet: one swaps an accessory, the other recolours one. The
 * constructors read the state to go back to from the pet itself, so a step has to be built before
 * anything it should undo is changed. OnExecute and OnUndo then work from those stored values, and
 * do nothing once OnDispose has dropped the pet.
 */
#include "client/game/components/voxel/editor/tools/pet/PetEditorActions.h"

#include "client/game/components/pets/PetAvatar.h"
#include "client/valueobjects/catalog/liveops/PetCatalogItemValueObjects.h"

namespace tl {

// Accessory.

PetSetAccessoryEditorAction::PetSetAccessoryEditorAction(Ref<EditorToolConfig> config,
                                                         const Ref<PetAccessoriesCatalogItemValueObject>& accessory,
                                                         const Ref<PetAvatar>& pet)
    : BaseEditorAction(std::move(config)), mPet(pet), mAccessory(accessory) {
    // Without an attach point no old accessory is looked up, and undo then takes the new one off.
    if (pet && accessory && accessory->AttachPoint) {
        mOldAccessory = pet->GetAccessoryInSlot(*accessory->AttachPoint);
    }
    // A found old accessory implies a pet, so the pet needs no second check here.
    if (mOldAccessory) {
        mOldColors = pet->GetAccessoryColorsOf(mOldAccessory);
    }
}

std::optional<std::string> PetSetAccessoryEditorAction::itemId() const {
    return mAccessory ? std::optional<std::string>(mAccessory->Id) : std::nullopt;
}

void PetSetAccessoryEditorAction::OnExecute() {
    if (mPet && mAccessory) {
        mPet->AddAccessory(mAccessory, false);
    }
}

void PetSetAccessoryEditorAction::OnUndo() {
    if (!mPet || !mAccessory) {
        return;
    }
    if (mOldAccessory) {
        // Putting it on again dresses it in its default colours: a recolouring is no part of this step.
        mPet->AddAccessory(mOldAccessory, false);
        // The colours come after the accessory, since putting it on resets them.
        if (mOldColors) {
            mPet->ChangeAccessoryColor(mOldAccessory, *mOldColors);
        }
    } else {
        mPet->RemoveAccessory(mAccessory);
    }
}

void PetSetAccessoryEditorAction::OnDispose() {
    mPet = nullptr;
    mAccessory = nullptr;
    mOldAccessory = nullptr;
}

// Accessory colours.

PetChangeAccessoryColorsEditorAction::PetChangeAccessoryColorsEditorAction(
    Ref<EditorToolConfig> config, const Ref<PetAccessoriesCatalogItemValueObject>& accessory,
    std::vector<uint32_t> newColors, const Ref<PetAvatar>& pet)
    : BaseEditorAction(std::move(config)), mPet(pet), mAccessory(accessory), mNewColors(std::move(newColors)) {
    // Without a pet or an accessory the old colours stay unset, which makes OnUndo a no-op.
    if (pet && accessory) {
        mOldColors = pet->GetAccessoryColorsOf(accessory);
    }
}

void PetChangeAccessoryColorsEditorAction::OnExecute() {
    if (mPet && mAccessory) {
        mPet->ChangeAccessoryColor(mAccessory, mNewColors);
    }
}

void PetChangeAccessoryColorsEditorAction::OnUndo() {
    if (mPet && mAccessory && mOldColors) {
        mPet->ChangeAccessoryColor(mAccessory, *mOldColors);
    }
}

void PetChangeAccessoryColorsEditorAction::OnDispose() {
    mPet = nullptr;
    mAccessory = nullptr;
}

}  // namespace tl
