#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "client/game/components/meshes/ColorizableMesh.h"

namespace tl {

class PetAccessoriesCatalogItemValueObject;

/// One accessory worn by a pet: the accessory's model, coloured, hung on the bone that the accessory names so that
/// it follows the pet's head.
class PetAccessory final : public ColorizableMesh {
public:
    static constexpr int32_t LAYER = 31;

    PetAccessory(const Ref<PetAccessoriesCatalogItemValueObject>& item, std::optional<std::vector<uint32_t>> colors);
    void OnConstructed() override;

    /// Hangs the accessory on `bone`, or on the body itself when the body has no such bone.
    void AttachTo(const Ref<Pivot3D>& bone);
    void SetColors(const std::optional<std::vector<uint32_t>>& colors);
    const std::optional<std::vector<uint32_t>>& GetColors() const { return mColors; }
    const Ref<PetAccessoriesCatalogItemValueObject>& item() const { return mItem; }

protected:
    void OnMeshLoaded() override;

private:
    Ref<PetAccessoriesCatalogItemValueObject> mItem;
    std::optional<std::vector<uint32_t>> mColors;
};

}  // namespace tl
