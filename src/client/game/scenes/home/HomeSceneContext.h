#pragma once

#include "client/game/scenes/game/HubSceneContext.h"

namespace tl {

/// The context of a player's home: the hubs' context as it is.
class HomeSceneContext final : public HubSceneContext {};

}  // namespace tl
