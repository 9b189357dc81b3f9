#pragma once

#include "base/Ref.h"

namespace tl {

/// The background music, ducked near the world's music sources.
class DistanceBasedMusicPlayer final : public virtual Object {
public:
    void Update(double time, double deltaTime);
};

}  // namespace tl
