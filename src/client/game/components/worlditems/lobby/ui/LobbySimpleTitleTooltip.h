#pragma once

#include "client/game/components/worlditems/lobby/ui/LobbyTriggerTooltip.h"

namespace tl {

/// The title over a lobby item: the name of what it displays, on a small panel above the item.
class LobbySimpleTitleTooltip final : public LobbyTriggerTooltip {
public:
    static constexpr const char* LAYOUT = "lobby_ui_simple_title_tooltip_json_sprite";

    using LobbyTriggerTooltip::LobbyTriggerTooltip;

    std::optional<std::string> resourceId() const override { return LAYOUT; }
};

}  // namespace tl
