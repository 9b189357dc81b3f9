/*
 * Indexes the pet needs by their game action after each load. Keys are pointers, so a lookup must
 * pass the same action object that the need holds, not an equal copy.
 */
#include "client/online/catalogs/liveops/PetNeedsCatalogItemCollection.h"

#include "client/utils/actions/GameAction.h"

namespace tl {

void PetNeedsCatalogItemCollection::OnItemsLoaded() {
    mByAction.clear();
    for (const Ref<PetNeedsCatalogItemValueObject>& need : mValueObjectsList) {
        if (need->NeedAction) {
            mByAction[need->NeedAction.get()] = need;
        }
    }
}

Ref<PetNeedsCatalogItemValueObject> PetNeedsCatalogItemCollection::GetFromAction(const GameAction* action) const {
    const auto found = mByAction.find(action);
    return found == mByAction.end() ? nullptr : found->second;
}

}  // namespace tl
