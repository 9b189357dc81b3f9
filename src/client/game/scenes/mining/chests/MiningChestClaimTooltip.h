#pragma once

#include "client/commonui/tooltips/BaseInteractionTooltip.h"

namespace tl {

/// The claim button over an opened chest of a mining room: a tap asks the room for the chest's loot.
class MiningChestClaimTooltip final : public BaseInteractionTooltip {
public:
    void OnClick(const Ref<Object>& ref = nullptr) override;
};

}  // namespace tl
