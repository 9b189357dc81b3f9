#pragma once

#include "client/game/scenes/game/HubSceneContext.h"

namespace tl {

/// The context of the VIP lobby: the hubs' context, and a season that changes while it runs builds the VIP lobby
/// anew in the new season's look once the player has read the news.
class VipLobbySceneContext final : public HubSceneContext {
public:
    void OnSeasonChanged() override;
};

}  // namespace tl
