#include "client/commonui/hud/activitybar/NotificationVMR.h"

#include <string_view>

#include "client/online/domain/GameInstanceAggregate.h"
#include "client/social/notification/HalvaneNotification.h"

namespace tl {
namespace {

/// The kinds of the game's own notifications that the game knows.
constexpr std::string_view KNOWN_TYPES[] = {NotificationVMR::TYPE_ROOM_INVITE};

constexpr int32_t CO_BUILDING_GAME_MODE = 2;

bool IsKnownType(std::string_view type) {
    for (std::string_view known : KNOWN_TYPES) {
        if (known == type) {
            return true;
        }
    }
    return false;
}

}  // namespace

Ref<NotificationVMR> NotificationVMR::Create(const Ref<HalvaneNotificationVMR>& notification) {
    if (!notification || notification->profileId.empty()) {
        return nullptr;
    }
    const std::string& type = notification->innerNote.get("type").asText();
    if (!IsKnownType(type)) {
        return nullptr;
    }
    auto game = New<NotificationVMR>();
    game->type = type;
    game->eventName = notification->eventName;
    game->profileId = notification->profileId;
    game->content = notification->innerNote;
    return game;
}

Ref<GameInstanceAggregate> NotificationVMR::room() const {
    const std::string& uuid = content.get(GameInstanceAggregate::UUID).asText();
    if (type != TYPE_ROOM_INVITE || uuid.empty()) {
        return nullptr;
    }
    auto room = New<GameInstanceAggregate>();
    const std::string& levelName = content.get(GameInstanceAggregate::LEVEL_NAME).asText();
    room->Setup(uuid, content.get(GameInstanceAggregate::LEVEL_ID).asInt(), -1, std::nullopt,
                content.get(GameInstanceAggregate::LEVEL_GAME_MODE).asInt(),
                levelName.empty() ? std::nullopt : std::optional<std::string>(levelName));
    // Only a world's owner invites into its co-building room (the room refuses anyone else's invitation), and the
    // guests' visit ends when that owner leaves.
    if (room->gameMode() == CO_BUILDING_GAME_MODE) {
        room->setOwnerProfileId(profileId);
    }
    return room;
}

}  // namespace tl
