#pragma once

#include <optional>
#include <string>
#include <utility>

namespace tl::test {

class PlayerWindow;

/// The middle of the widest stretch of a placed item's tooltip button green in a row over the tooltip's anchor
/// (x, y) on the player's screen; none when no row shows enough of it.
std::optional<std::pair<int, int>> ItemButtonNear(const PlayerWindow& player, int x, int y);

/// Presses the button of a placed item's tooltip until the game writes `answered`: where its green shows on the
/// screen, near where the game last wrote the tooltip to stand (the text after `tooltipShows`, "x,y"), since a pet's
/// name tag in front of it takes the taps that land on the tag. A lobby hint that came up just before takes a tap, as
/// it would a player's, who then taps again. Each tap looks for the button anew, since it moves on while the robot
/// slides to a stop, and waits a little for it to show; a player whose camera stands inside the item, whose screen
/// shows none, backs off a little. Missed taps leave pictures
/// named `pictures` + "-no-button-" or "-tap-missed-", the player's name and the tap.
bool PressItemButtonUntil(PlayerWindow& player, const std::string& tooltipShows, const std::string& answered,
                          const std::string& pictures);

}  // namespace tl::test
