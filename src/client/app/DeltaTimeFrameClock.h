#pragma once

#include "engine3d/IScene3DListener.h"

namespace tl {

/// The game's frame clock (`DeltaTime`) as the 3D scene's step advances and reads it.
class DeltaTimeFrameClock final : public IFrameClock {
public:
    void advance() override;
    double lastTime() const override;
    double lastDeltaTime() const override;
};

}  // namespace tl
