/*
 * Fills the pet editor's item bar from the pet standing in the running scene, and admits only pet
 * accessories to it. Each entry is looked up in the accessories catalogue by unique id, so an id
 * the catalogue does not know gets no entry.
 */
#include "client/game/scenes/editors/pet/PetEditorItemSelector.h"

#include "client/commonui/ui/itemselector/BaseItemSelectorItemData.h"
#include "client/game/components/pets/PetAvatar.h"
#include "client/game/scenes/editors/PetEditorScene.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/liveops/PetAccessoriesCatalogItemCollection.h"
#include "client/valueobjects/catalog/BaseVoxelMeshValueObject.h"
#include "client/valueobjects/catalog/liveops/PetCatalogItemValueObjects.h"
#include "client/valueobjects/user/UserPetValueObject.h"

namespace tl {

// The result always holds a list, even without a scene or pet; it then has at most the two
// empty-slot entries.
std::optional<std::vector<Ref<BaseItemSelectorItemData>>> PetEditorItemSelector::savedValues() const {
    const Ref<PetAccessoriesCatalogItemCollection>& catalogue = CatalogsModel::pPetAccessoriesCatalog;
    std::vector<Ref<BaseItemSelectorItemData>> entries;
    for (const int32_t emptySlot :
         {PetAccessoriesCatalogItemCollection::NO_GLASSES_ID, PetAccessoriesCatalogItemCollection::NO_HATS_ID}) {
        if (const Ref<BaseCatalogItemValueObject> item = catalogue->GetByUniqueId(emptySlot)) {
            entries.push_back(New<BaseItemSelectorItemData>(item));
        }
    }
    const Ref<PetEditorScene> scene = PetEditorScene::current();
    const Ref<UserPetValueObject> pet = scene && scene->pPet ? scene->pPet->pPetVO : nullptr;
    if (pet && pet->Accessories) {
        for (const Ref<BasePetAccessoryMeshValueObject>& worn : *pet->Accessories) {
            // A null element in the worn list is skipped. The colours come from the worn
            // accessory, not from the catalogue item, so recoloured pieces keep their look in the
            // bar.
            if (const Ref<BaseCatalogItemValueObject> item =
                    worn ? catalogue->GetByUniqueId(worn->UniqueId) : nullptr) {
                entries.push_back(New<BaseItemSelectorItemData>(item, worn->Colors));
            }
        }
    }
    return entries;
}

bool PetEditorItemSelector::IsValidForSelector(const Ref<Object>& item) const {
    return static_cast<bool>(As<PetAccessoriesCatalogItemValueObject>(item));
}

}  // namespace tl
