#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "client/game/components/voxel/editor/tools/BaseEditorAction.h"

namespace tl {

class PetAccessoriesCatalogItemValueObject;
class PetAvatar;

/// Puts an accessory on the pet in place of what it wore at the same attach point; undo puts that one back in the
/// colours it was worn in, or takes the new one off when the point was free.
class PetSetAccessoryEditorAction final : public BaseEditorAction {
public:
    PetSetAccessoryEditorAction(Ref<EditorToolConfig> config,
                                const Ref<PetAccessoriesCatalogItemValueObject>& accessory, const Ref<PetAvatar>& pet);

    std::optional<std::string> itemId() const override;

protected:
    void OnExecute() override;
    void OnUndo() override;
    void OnDispose() override;

private:
    Ref<PetAvatar> mPet;
    Ref<PetAccessoriesCatalogItemValueObject> mAccessory;
    Ref<PetAccessoriesCatalogItemValueObject> mOldAccessory;
    std::optional<std::vector<uint32_t>> mOldColors;
};

/// Recolours an accessory that the pet wears; undo gives back the colours it had.
class PetChangeAccessoryColorsEditorAction final : public BaseEditorAction {
public:
    PetChangeAccessoryColorsEditorAction(Ref<EditorToolConfig> config,
                                         const Ref<PetAccessoriesCatalogItemValueObject>& accessory,
                                         std::vector<uint32_t> newColors, const Ref<PetAvatar>& pet);

    bool ShouldCloseColorPicker() const override { return false; }

protected:
    void OnExecute() override;
    void OnUndo() override;
    void OnDispose() override;

private:
    Ref<PetAvatar> mPet;
    Ref<PetAccessoriesCatalogItemValueObject> mAccessory;
    std::vector<uint32_t> mNewColors;
    std::optional<std::vector<uint32_t>> mOldColors;
};

}  // namespace tl
