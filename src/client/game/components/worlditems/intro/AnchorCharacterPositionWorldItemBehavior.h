#pragma once

#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/worlditems/WorldItemBehavior.h"

namespace tl {

/// Marks where the introduction's guide character stands in a world.
class AnchorCharacterPositionWorldItemBehavior final : public WorldItemBehavior {
public:
    /// The world-item catalogue type of the guide's marks.
    static constexpr int32_t TYPE_ANCHOR_CHARACTER_POSITION = 11;

    AnchorCharacterPositionWorldItemBehavior()
        : WorldItemBehavior(BehaviorType::BEHAVIOR_WORLD_ITEM_ANCHOR_CHARACTER_POSITION) {}
};

}  // namespace tl
