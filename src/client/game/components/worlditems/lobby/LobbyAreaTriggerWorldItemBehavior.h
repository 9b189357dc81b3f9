#pragma once

#include "client/game/components/worlditems/lobby/LobbyTriggerWorldItemBehavior.h"

namespace tl {

/// An area of the lobby (the game gates, the builders' yard, the mine's entrance, the pet corner): its name pops
/// up over it while the player's robot is near.
class LobbyAreaTriggerWorldItemBehavior final : public LobbyTriggerWorldItemBehavior {
public:
    LobbyAreaTriggerWorldItemBehavior();

protected:
    void OnInitialize() override;
};

}  // namespace tl
