#pragma once

#include "client/game/components/worlditems/WorldItemTriggeredBehavior.h"

namespace tl {

class Arena;

/// A spawn point that remembers the own robot's visit: of all spawn points of the world only the one reached most
/// recently stays triggered, and a fall puts the robot back there.
class SpawnPointWorldItemBehavior final : public WorldItemTriggeredBehavior {
public:
    SpawnPointWorldItemBehavior();

    /// The first triggered spawn point of the arena, in its order; null when the robot has reached none.
    static Ref<SpawnPointWorldItemBehavior> FirstTriggered(const Arena& arena);

protected:
    void OnTrigger() override;
};

}  // namespace tl
