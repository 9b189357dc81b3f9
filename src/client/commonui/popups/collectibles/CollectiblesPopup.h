#pragma once

namespace tl {

/// The player's collectibles: the redeem, crafting and tools categories, in a mining variant inside the mine.
class CollectiblesPopup final {
public:
    /// Opens the popup on its crafting category, after removing an open collectibles popup.
    static void OpenCraft();
};

}  // namespace tl
