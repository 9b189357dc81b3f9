#pragma once

#include <functional>
#include <string>

namespace tl::test {

class PlayerWindow;

/// A newcomer's way from the lobby into a mining room by the play menu: the play button, the mine's tile, no thanks
/// to the training's offer and the mine's quick play, until the mine's scene has entered and its round runs. Each
/// tap by position waits for the game to log that the menu or the offer that it lands on has come in, however slowly
/// a loaded machine brings it; a tap on the play button that a passing hint took is made again. `shown` hears
/// "training-offer" and "menu" as each stands ready, for pictures. False when a step did not come.
bool QuickPlayTheMine(PlayerWindow& player, const std::function<void(const std::string& step)>& shown = nullptr);

/// A newcomer's way from the lobby into the world editor by the build menu: the build button, the new world's tile,
/// the island's theme and the smallest size, until the editor's world stands. `shown` hears "themes" and "sizes" as
/// each stands ready, for pictures. False when a step did not come.
bool BuildANewWorld(PlayerWindow& player, const std::function<void(const std::string& step)>& shown = nullptr);

}  // namespace tl::test
