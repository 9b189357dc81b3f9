#pragma once

#include <string>
#include <vector>

#include "client/game/scenes/editors/EditorSceneContext.h"

namespace tl {

/// The pet editor's policy: no grid and no fog, owned accessories go on at once without the buy question, an
/// empty-slot accessory is used as an owned one, and the bar's small picker recolours a worn accessory.
class PetEditorSceneContext final : public EditorSceneContext {
public:
    using EditorSceneContext::EditorSceneContext;

    std::string ContextTypeKey() const override { return "KT_PET"; }
    bool showGrid() const override { return false; }
    bool showFog() const override { return false; }
    Ref<UserContentValueObject> GetCurrentValueObject() const override;
    void UseCustomRemoveItem(const Ref<BaseCatalogItemValueObject>& catalogItem) override;
    void PetAccessoryColorChanged(const Ref<Object>& accessory, const std::vector<uint32_t>& colors) override;

protected:
    ClassOf<BaseExternalSceneSaveFlow> externalSaveProcessClass() const override;
    bool ShouldOpenBuyConfirmationPopup(const Ref<BaseCatalogItemValueObject>& catalogItem) const override;
};

}  // namespace tl
