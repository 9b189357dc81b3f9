#pragma once

#include "client/commonui/jsonsprite/plovette/DynamicSprite.h"

namespace tl {

/// The bar of currencies, level and menu buttons along the top of the lobby screens.
class ActivityBarRenderer final : public DynamicSprite {
public:
    void Init();
    /// The vertical space the bar takes: its height while it is visible and active, else 0.
    double barOffsetY();
    /// Shows the signed-in player's own picture once the player model is initialised; `force` clears the old
    /// picture first.
    void LoadUserSnapshot(bool force);
    /// While the platform reconnects: hides the connected part, drops queued friend actions and empties the list.
    void ShowConnectingState();
    /// Shows the connected part again with the player's picture, VIP look and badges.
    void ShowConnectedState();
    /// Unlocks friend actions and fills the list with the default online friends.
    void SetupDefaultFriendList();

protected:
    bool autoInit() const override { return false; }
};

}  // namespace tl
