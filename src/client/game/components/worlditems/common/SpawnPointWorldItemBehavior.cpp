/*
 * Makes the spawn point reached last the only triggered one among the arena's objects. The visit
 * is kept only in each behavior's own triggered flag: a trigger sweeps the arena and rewrites the
 * flags, and FirstTriggered later reads them back.
 */
#include "client/game/components/worlditems/common/SpawnPointWorldItemBehavior.h"

#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/voxel/Arena.h"

namespace tl {

SpawnPointWorldItemBehavior::SpawnPointWorldItemBehavior()
    : WorldItemTriggeredBehavior(BehaviorType::BEHAVIOR_WORLD_ITEM_SPAWN_POINT) {
    // Latched, so the flag outlives the robot's walk out of range; the next spawn point's trigger
    // clears it.
    mTriggeredOnly = true;
}

void SpawnPointWorldItemBehavior::OnTrigger() {
    const Ref<Arena> arena = mArena.lock();
    if (!arena) {
        return;
    }
    // The others are cleared without an untrigger: they trigger again when the robot comes back to them.
    for (const Ref<GameObject>& child : arena->gameObjects()) {
        // An empty slot or an object without this behavior gives null and is passed over.
        const auto spawn = child ? As<SpawnPointWorldItemBehavior>(
                                       child->GetBehaviorByType(BehaviorType::BEHAVIOR_WORLD_ITEM_SPAWN_POINT))
                                 : nullptr;
        if (spawn) {
            spawn->mTriggered = spawn.get() == this;
        }
    }
}

Ref<SpawnPointWorldItemBehavior> SpawnPointWorldItemBehavior::FirstTriggered(const Arena& arena) {
    for (const Ref<GameObject>& child : arena.gameObjects()) {
        const auto spawn = child ? As<SpawnPointWorldItemBehavior>(
                                       child->GetBehaviorByType(BehaviorType::BEHAVIOR_WORLD_ITEM_SPAWN_POINT))
                                 : nullptr;
        if (spawn && spawn->triggered()) {
            return spawn;
        }
    }
    return nullptr;
}

}  // namespace tl
