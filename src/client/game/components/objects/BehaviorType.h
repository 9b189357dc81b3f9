#pragma once

#include <cstdint>

namespace tl {

/// The type ids of behaviours; a game object carries at most one behaviour of each.
struct BehaviorType {
    static constexpr int32_t BEHAVIOR_PHYSICS = 6;
};

}  // namespace tl
