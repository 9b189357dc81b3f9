#pragma once

#include <string>

#include "base/CustomSignal.h"
#include "client/game/components/worlditems/lobby/ui/LobbyTriggerTooltip.h"

namespace tl {

/// An invitation over an item that the player can use (the prize wheel, the mine's upgrader): a button with its
/// caption. A tap tells the item, which knows what to do.
class LobbyInteractionTooltip final : public LobbyTriggerTooltip {
public:
    static constexpr const char* LAYOUT = "lobby_ui_simple_message_tooltip_json_sprite";

    /// `caption` is localised already.
    LobbyInteractionTooltip(const Ref<GameObject>& item, const Ref<Pivot3D>& anchor, const std::string& caption);
    void OnConstructed() override;

    void OnClick(const Ref<Object>& ref = nullptr) override;

    std::optional<std::string> resourceId() const override { return std::string(LAYOUT); }
    /// Dispatched on every tap of the button.
    const Ref<CustomSignal<>>& clicked() const { return mClicked; }

protected:
    void OnDispose() override;

private:
    std::string mCaption;
    Ref<CustomSignal<>> mClicked = New<CustomSignal<>>();
};

}  // namespace tl
