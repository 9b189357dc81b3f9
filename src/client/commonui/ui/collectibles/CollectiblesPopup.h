#pragma once

namespace tl {

/// The player's collectibles, with their redeem and craft tabs.
class CollectiblesPopup final {
public:
    /// Opens at the redeem tab.
    static void OpenRedeem();
};

}  // namespace tl
