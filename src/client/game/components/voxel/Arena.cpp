#include "client/game/components/voxel/Arena.h"

#include "base/NotBuiltYet.h"

namespace tl {

Ref<ZozozaVadmsActiveData> Arena::GetZozozaVadmsDataRelatedTo(const Ref<ZozozaVadmCatalogItemValueObject>& item,
                                                              bool effects, bool items, bool sameType) {
    NotBuiltYet("the arena world object");
    return nullptr;
}

}  // namespace tl
