#pragma once

#include <cstdint>

namespace tl {

/// The type ids of behaviours; a game object carries at most one behaviour of each.
struct BehaviorType {
    static constexpr int32_t BEHAVIOR_PHYSICS = 6;
    static constexpr int32_t BEHAVIOR_POST_RENDER = 38;

    // The camera controller's behaviours; photo mode and the dynamic camera sit on the own robot.
    static constexpr int32_t BEHAVIOR_CAMERA_KILL = 500;
    static constexpr int32_t BEHAVIOR_CAMERA_DEBUG = 501;
    static constexpr int32_t BEHAVIOR_CAMERA_SHAKE = 502;
    static constexpr int32_t BEHAVIOR_CAMERA_COMBINED = 503;
    static constexpr int32_t BEHAVIOR_CAMERA_BASE = 504;
    static constexpr int32_t BEHAVIOR_CAMERA_HOVER = 505;
    static constexpr int32_t BEHAVIOR_CAMERA_LIMBO = 506;
    static constexpr int32_t BEHAVIOR_CAMERA_SPHERE_CLAMP = 507;
    static constexpr int32_t BEHAVIOR_CAMERA_TWEEN_TO = 508;
    static constexpr int32_t BEHAVIOR_CAMERA_SHOW_EASY_ARENA = 509;
    static constexpr int32_t BEHAVIOR_CAMERA_WATER = 510;
    static constexpr int32_t BEHAVIOR_CAMERA_MODE = 511;
    static constexpr int32_t BEHAVIOR_CAMERA_DYNAMIC = 512;

    // World items and placed social items.
    static constexpr int32_t BEHAVIOR_PARKOUR_START = 816;
    static constexpr int32_t BEHAVIOR_PARKOUR_END = 817;
    static constexpr int32_t BEHAVIOR_DOOR = 860;
    static constexpr int32_t BEHAVIOR_REMOVE_GAME_OBJECT = 1002;
};

}  // namespace tl
