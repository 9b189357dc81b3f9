#pragma once

#include "client/commonui/tooltips/BaseInteractionTooltip.h"

namespace tl {

/// The claim button over the training's opened chest: a tap has the training's simulated room hand out the loot,
/// once, in place of the room's claim.
class MiningTutorialChestInteractionTooltip final : public BaseInteractionTooltip {
public:
    static constexpr const char* LAYOUT = "mining_chest_claim_tooltip_json_sprite";

    std::optional<std::string> resourceId() const override { return std::string(LAYOUT); }
    void OnClick(const Ref<Object>& ref = nullptr) override;

private:
    bool mClaimed = false;
};

}  // namespace tl
