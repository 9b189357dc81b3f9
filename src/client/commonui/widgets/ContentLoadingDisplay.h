#pragma once

#include "base/Ref.h"
#include "plovettecustom/display/Sprite.h"

namespace tl {

class DynamicImage;

/// The turning spinner shown where content is still loading, centred on a box.
class ContentLoadingDisplay final : public Sprite {
public:
    static constexpr const char* SPINNER_RESOURCE = "spinner";
    static constexpr double NATURAL_SIZE = 64;  // times the screen's smaller scale
    static constexpr double TURN_RADIANS_PER_MS = 0.01;
    static constexpr double NO_SIZE = -1;

    /// At the position; with a box size (neither -1) centred on that box.
    ContentLoadingDisplay(double x, double y, double width = NO_SIZE, double height = NO_SIZE);
    void OnConstructed() override;

    /// Measures and places the box again.
    void SetSizes(double x, double y, double width, double height);
    /// Every setting, also to the current value, turns the spinner back to angle 0.
    void setVisible(bool value) override;
    void Update(double time, double deltaTime);
    void Dispose();

    const Ref<DynamicImage>& spinner() const { return mSpinner; }

private:
    void applyForcedSizes();

    Ref<DynamicImage> mSpinner;
    double mNaturalSize = NATURAL_SIZE;
    double mForcedWidth = NO_SIZE;
    double mForcedHeight = NO_SIZE;
    double mX;
    double mY;
    double mWidth;
    double mHeight;
};

}  // namespace tl
