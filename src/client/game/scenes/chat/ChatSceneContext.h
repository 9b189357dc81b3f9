#pragma once

#include "client/game/scenes/game/HubSceneContext.h"

namespace tl {

/// The context of a chat room: the hubs' context as it is.
class ChatSceneContext final : public HubSceneContext {};

}  // namespace tl
