#pragma once

#include "client/game/components/objects/IUpdateable.h"
#include "plovettecustom/display/Sprite.h"

namespace tl {

class DynamicImage;

/// A cloud of the loading screen's sky: a picture of the size that the layout forces, which drifts to the right and
/// comes back in from the left edge once it has left the stage.
class LoadingScreenCloud final : public Sprite, public IUpdateable {
public:
    static constexpr const char* PICTURE = "big_asset.loading_screen_cloud";
    /// Reference pixels a second.
    static constexpr double DRIFT_SPEED = 18;

    void OnConstructed() override;
    /// The layout forces the cloud's size after making it; the picture is fitted to it.
    void setForceWidth(double value) override;
    void setForceHeight(double value) override;
    void Update(double time, double deltaTime) override;
    /// Back to where the layout put it.
    void Reset();

private:
    void fitPicture();

    Ref<DynamicImage> mPicture;
    bool mHomeTaken = false;
    double mHomeX = 0;
};

}  // namespace tl
