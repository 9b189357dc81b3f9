#pragma once

#include <cstdint>
#include <string>

#include "client/game/components/worlditems/lobby/ui/LobbyTriggerTooltip.h"

namespace tl {

/// A button over a thing in the world at a cell, which does what its subclass says when tapped. Made as a class
/// value, then given its cell, its node and its caption.
class BaseInteractionTooltip : public LobbyTriggerTooltip {
public:
    static constexpr const char* LAYOUT = "lobby_ui_simple_message_tooltip_json_sprite";

    BaseInteractionTooltip();

    /// The cell it acts on, the node it hangs on and its button's caption, localised already.
    void SetupAt(int32_t x, int32_t y, int32_t z, const Ref<Pivot3D>& pivot, const std::string& caption);
    std::optional<std::string> resourceId() const override { return std::string(LAYOUT); }

    int32_t cellX() const { return mX; }
    int32_t cellY() const { return mY; }
    int32_t cellZ() const { return mZ; }

private:
    int32_t mX = 0;
    int32_t mY = 0;
    int32_t mZ = 0;
};

}  // namespace tl
