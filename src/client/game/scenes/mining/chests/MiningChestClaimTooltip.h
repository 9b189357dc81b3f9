#pragma once

#include "client/commonui/tooltips/BaseInteractionTooltip.h"

namespace tl {

/// The claim button over an opened chest of a mining room: a tap asks the room for the chest's loot.
class MiningChestClaimTooltip final : public BaseInteractionTooltip {
public:
    static constexpr const char* LAYOUT = "mining_chest_claim_tooltip_json_sprite";

    std::optional<std::string> resourceId() const override { return std::string(LAYOUT); }
    void OnClick(const Ref<Object>& ref = nullptr) override;
};

}  // namespace tl
