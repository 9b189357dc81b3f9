#pragma once

#include "client/game/components/worlditems/lobby/ui/LobbyTriggerTooltip.h"

namespace tl {

/// The name of a placed item over it in the editors, on the small title panel, while the editor is in edit mode.
class EditorItemNameTooltip final : public LobbyTriggerTooltip {
public:
    static constexpr const char* LAYOUT = "lobby_ui_simple_title_tooltip_json_sprite";

    using LobbyTriggerTooltip::LobbyTriggerTooltip;

    std::optional<std::string> resourceId() const override { return LAYOUT; }
};

}  // namespace tl
