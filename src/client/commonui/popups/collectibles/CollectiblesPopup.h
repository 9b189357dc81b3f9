#pragma once

namespace tl {

/// The player's collectibles: the redeem, crafting and tools categories, in a mining variant inside the mine.
class CollectiblesPopup final {
public:
    /// Open the popup on its redeem or its crafting category, after removing an open collectibles popup.
    static void OpenRedeem();
    static void OpenCraft();
};

}  // namespace tl
