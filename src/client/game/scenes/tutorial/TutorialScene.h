#pragma once

#include "base/Ref.h"

namespace tl {

class ITutorialScene;

/// Where a request that a training scene settles asks whether one is running.
class TutorialScene final {
public:
    /// The running scene as a training scene, or null when it is none.
    static Ref<ITutorialScene> current();
};

}  // namespace tl
