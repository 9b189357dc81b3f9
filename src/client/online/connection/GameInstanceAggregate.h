#pragma once

#include "base/Ref.h"
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace tl {

/// A game-room descriptor: room, world, game mode, owners and host.
class GameInstanceAggregate final : public virtual Object {
public:
    std::optional<std::string> uuid;
    int32_t levelId = 0;
    int32_t levelVersion = 0;
    std::string levelSocialRegion;
    int32_t gameMode = -1;
    std::optional<std::string> levelName;
    std::optional<std::string> layoutId;
    int32_t ownerId = 0;
    std::string ownerProfileId;
    bool publicMode = false;
    /// The host that the lobby named; cleared to ask again.
    std::optional<std::string> serverHost;

    /// Fills the room's world, region and game mode.
    void Setup(std::optional<std::string> roomUuid, int32_t level, int32_t version, std::string socialRegion,
               int32_t mode, std::optional<std::string> name = std::nullopt,
               std::optional<std::string> layout = std::nullopt) {
        uuid = std::move(roomUuid);
        levelId = level;
        levelVersion = version;
        levelSocialRegion = std::move(socialRegion);
        gameMode = mode;
        levelName = std::move(name);
        layoutId = std::move(layout);
    }
};

}  // namespace tl
