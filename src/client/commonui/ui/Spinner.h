#pragma once

#include "client/commonui/jsonsprite/plovette/images/DynamicImage.h"
#include "client/game/components/objects/IUpdateable.h"

namespace tl {

/// The turning loading picture of layouts. Placed at the origin of a parent, it centres itself in that parent.
class Spinner final : public DynamicImage, public IUpdateable {
public:
    static constexpr const char* RESOURCE = "spinner";
    static constexpr double RADIANS_PER_MS = 0.01;

    void OnConstructed() override;
    /// Every change turns it back to its start.
    void setVisible(bool value) override;
    void Update(double time, double deltaTime) override;

protected:
    void OnLoaded() override;

private:
    void onFirstAdded();
    bool mPlaced = false;
};

}  // namespace tl
