#pragma once

#include <cstdint>

namespace tl {

/// The congratulation on a new level: the level reached since the level the player had before.
class LevelUpPopup final {
public:
    static void OpenWithLevel(int32_t previousLevel);
};

}  // namespace tl
