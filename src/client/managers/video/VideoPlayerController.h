#pragma once

#include <string>

namespace tl {

/// Plays a video of the pack full-screen over the game, from its streaming address.
class VideoPlayerController final {
public:
    /// Shows the video at `address`; with `closeAtEnd` the player closes when the video ends.
    static void Show(const std::string& address, bool closeAtEnd);
};

}  // namespace tl
