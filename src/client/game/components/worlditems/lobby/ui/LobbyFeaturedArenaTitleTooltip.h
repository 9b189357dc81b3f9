#pragma once

#include <cstdint>

#include "client/game/components/worlditems/lobby/ui/LobbyTriggerTooltip.h"

namespace tl {

/// The title over a lobby portal: the featured world's description above the name of the game mode that it leads
/// to.
class LobbyFeaturedArenaTitleTooltip final : public LobbyTriggerTooltip {
public:
    static constexpr const char* LAYOUT = "lobby_ui_featured_arena_title_tooltip_json_sprite";
    static constexpr const char* GAME_MODE_TEXT = "game_mode_text";

    using LobbyTriggerTooltip::LobbyTriggerTooltip;
    using LobbyTriggerTooltip::Setup;

    /// `description` is localised already; the mode's name comes from the game modes' catalogue.
    void Setup(const std::string& description, int32_t gameMode);

    std::optional<std::string> resourceId() const override { return std::string(LAYOUT); }
    int32_t gameMode() const { return mGameMode; }

protected:
    void OnComponentsCreated() override;

private:
    void showGameMode();

    int32_t mGameMode = -1;
};

}  // namespace tl
