#pragma once

#include <vector>

#include "client/game/components/objects/Behavior.h"
#include "client/utils/voxel/CompositionDataEntry.h"

namespace tl {

class ChunkManager;

/// The physics body of a placed world item whose layout collides: its empty cells become cells that robots
/// bump into, without being drawn, for as long as the item stands; cells that hold blocks are left alone.
class WorldItemPhysicsBehavior final : public Behavior {
public:
    WorldItemPhysicsBehavior();

protected:
    void OnInitialize() override;
    void OnDispose() override;

private:
    Weak<ChunkManager> mChunkManager;
    std::vector<CompositionDataEntry> mTaken;
};

}  // namespace tl
