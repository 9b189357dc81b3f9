#pragma once

namespace tl {

class WireObject;

/// The reward that caring for a pet earns, as the room announces it.
class PetInventoryReward final {
public:
    /// Adds the items granted under "mi" (as a buy reply grants them) to the player's holdings; a message
    /// without them grants nothing.
    static void FromSfsObject(const WireObject& params);
};

}  // namespace tl
