/*
 * Loads an accessory's model by its catalogue view id and keeps its colours, so that they can be
 * applied whenever the mesh arrives.
 */
#include "client/game/components/pets/PetAccessory.h"

#include <string>

#include "client/valueobjects/catalog/liveops/PetCatalogItemValueObjects.h"
#include "engine3d/Pivot3D.h"

namespace tl {

namespace {
constexpr const char* PET_ACCESSORY_PREFIX = "pet.accessory.";
}  // namespace

PetAccessory::PetAccessory(const Ref<PetAccessoriesCatalogItemValueObject>& item,
                           std::optional<std::vector<uint32_t>> colors)
    : ColorizableMesh("pet_accessory", LAYER), mItem(item), mColors(std::move(colors)) {}

void PetAccessory::OnConstructed() {
    ColorizableMesh::OnConstructed();
    if (mItem) {
        Load(std::string(PET_ACCESSORY_PREFIX) + mItem->ViewId());
    }
}

// A null bone changes nothing; PetAvatar::attach passes the body instead when it finds no bone.
void PetAccessory::AttachTo(const Ref<Pivot3D>& bone) {
    if (bone) {
        bone->addChild(Ref<Pivot3D>(this));
    }
}

void PetAccessory::SetColors(const std::optional<std::vector<uint32_t>>& colors) {
    mColors = colors;
    setColors(mColors);
}

// The constructor merely stores the colours, so they are applied here once there is a mesh to take
// them.
void PetAccessory::OnMeshLoaded() {
    ColorizableMesh::OnMeshLoaded();
    setColors(mColors);
}

}  // namespace tl
