/*
 * Answers the game's general scene questions for the pet editor, mostly by going through the
 * scene, which is held weakly and may be gone. Each lookup therefore tests for null and then does
 * nothing or returns null.
 */
#include "client/game/scenes/editors/PetEditorSceneContext.h"

#include "client/game/components/pets/PetAvatar.h"
#include "client/game/scenes/editors/PetEditorScene.h"
#include "client/game/scenes/editors/pet/PetEditorStates.h"
#include "client/online/saveflow/PetEditorExternalSaveFlow.h"
#include "client/valueobjects/catalog/liveops/PetCatalogItemValueObjects.h"
#include "client/valueobjects/user/UserPetValueObject.h"

namespace tl {

Ref<UserContentValueObject> PetEditorSceneContext::GetCurrentValueObject() const {
    // The content comes from the avatar, not from the editor session, so it is null before the
    // avatar is built and after OnDispose3D.
    const Ref<PetEditorScene> editor = As<PetEditorScene>(scene());
    return editor && editor->pPet ? Ref<UserContentValueObject>(editor->pPet->pPetVO) : nullptr;
}

ClassOf<BaseExternalSceneSaveFlow> PetEditorSceneContext::externalSaveProcessClass() const {
    return ClassOf<BaseExternalSceneSaveFlow>::Of<PetEditorExternalSaveFlow>();
}

bool PetEditorSceneContext::ShouldOpenBuyConfirmationPopup(const Ref<BaseCatalogItemValueObject>& /*item*/) const {
    return false;
}

// Removing an accessory takes the same path as using one.
void PetEditorSceneContext::UseCustomRemoveItem(const Ref<BaseCatalogItemValueObject>& catalogItem) {
    UseGameContent(catalogItem);
}

void PetEditorSceneContext::PetAccessoryColorChanged(const Ref<Object>& accessory,
                                                     const std::vector<uint32_t>& colors) {
    const Ref<PetEditorScene> editor = As<PetEditorScene>(scene());
    // Recolouring needs the editing state; before that state exists the change is dropped.
    const Ref<PetEditorDefaultState> state = editor ? editor->editingState() : nullptr;
    if (state) {
        state->ChangeAccessoryColors(As<PetAccessoriesCatalogItemValueObject>(accessory), colors);
    }
}

}  // namespace tl
