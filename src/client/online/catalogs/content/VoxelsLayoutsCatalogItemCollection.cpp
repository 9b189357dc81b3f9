/*
 * Selects the purchasable voxel layouts whose type equals the value of a content group, either all
 * of them or just the first. Both queries scan the loaded list in its order.
 */
#include "client/online/catalogs/content/VoxelsLayoutsCatalogItemCollection.h"

#include "client/online/services/content/ContentGroup.h"

namespace tl {

std::vector<Ref<VoxelsLayoutCatalogItemValueObject>>
VoxelsLayoutsCatalogItemCollection::GetLayoutsForContentGroup(const ContentGroup& group) const {
    std::vector<Ref<VoxelsLayoutCatalogItemValueObject>> layouts;
    for (const Ref<VoxelsLayoutCatalogItemValueObject>& layout : mValueObjectsList) {
        if (layout->Type == group.value && layout->Purchasable) {
            layouts.push_back(layout);
        }
    }
    return layouts;
}

// Gives the same layout that heads the list from GetLayoutsForContentGroup, so catalogue order
// decides the default; null when nothing matches.
Ref<VoxelsLayoutCatalogItemValueObject>
VoxelsLayoutsCatalogItemCollection::GetDefaultLayoutForContentGroup(const ContentGroup& group) const {
    for (const Ref<VoxelsLayoutCatalogItemValueObject>& layout : mValueObjectsList) {
        if (layout->Type == group.value && layout->Purchasable) {
            return layout;
        }
    }
    return nullptr;
}

}  // namespace tl
