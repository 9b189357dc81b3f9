#pragma once

#include <cstdint>
#include <string_view>

namespace tl {

/// One clip state of a robot's chassis: its id, the clip it plays and whether the clip loops (0) or stops on its
/// last frame (2). States are shared constants, compared by identity.
struct RobotAvatarAnimationState {
    int32_t id;
    std::string_view clip;
    int32_t mode;
};

}  // namespace tl
