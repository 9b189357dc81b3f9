#pragma once

#include "client/game/components/objects/IUpdateable.h"
#include "plovettecustom/display/Sprite.h"

namespace tl {

/// A cloud of the loading screen's sky: a layout container that drifts to the right and comes back in from the left
/// edge once it has left the stage.
class LoadingScreenCloud final : public Sprite, public IUpdateable {
public:
    /// Reference pixels a second.
    static constexpr double DRIFT_SPEED = 18;

    void Update(double time, double deltaTime) override;
    /// Back to where the layout put it.
    void Reset();

private:
    bool mHomeTaken = false;
    double mHomeX = 0;
};

}  // namespace tl
