#include "client/game/components/worlditems/WorldItemBehavior.h"

#include "base/NotBuiltYet.h"

namespace tl {

void WorldItemBehavior::setClientTestMode(bool value) {
    mClientTestMode = value;
    NotBuiltYet("world item behaviours");
}

void WorldItemBehavior::setEditMode(bool value) {
    NotBuiltYet("world item behaviours");
}

bool WorldItemBehavior::IsValid(int32_t uniqueId, int32_t gridX, int32_t gridY, int32_t gridZ) const {
    NotBuiltYet("world item behaviours");
    return false;
}

}  // namespace tl
