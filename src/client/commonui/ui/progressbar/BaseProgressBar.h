#pragma once

#include <cstdint>
#include <vector>

#include "base/GenericPool.h"
#include "client/game/components/objects/IUpdateable.h"
#include "plovettecustom/display/Sprite.h"

namespace tl {

/// The base of the progress bars: a ratio from 0 to 1, drawn at once or moved there over a second, with colours
/// that can follow the ratio. The animation runs in the bar's own update, so a bar that nobody updates stands still.
class BaseProgressBar : public Sprite, public IDisposable, public IUpdateable {
public:
    static constexpr double ANIMATION_MS = 1000;
    static constexpr uint32_t DEFAULT_COLOR = 0xFFFFFF;

    double pCurrentRatioValue = 0;
    uint32_t pCurrentColor = DEFAULT_COLOR;
    uint32_t pCurrentColorRed = 255;
    uint32_t pCurrentColorGreen = 255;
    uint32_t pCurrentColorBlue = 255;

    double ratio() const { return pCurrentRatioValue; }
    /// Clamped to 0..1; an animation in progress stops where it is and the new one starts from there.
    void setRatio(double value);
    bool animating() const { return mAnimating; }
    void Clean();
    void Reset() { Clean(); }
    bool horizontal() const { return mHorizontal; }
    void setHorizontal(bool value) { mHorizontal = value; }
    void setImmediate(bool value) { mImmediate = value; }
    /// Colours spread evenly over the range of the ratio.
    void setColorRatios(std::vector<uint32_t> colors) { mColorRatios = std::move(colors); }
    void setColor(uint32_t value) override;

    void Update(double time, double deltaTime) override;
    void Dispose() override;

protected:
    /// Draws `pCurrentRatioValue`; the base then applies the colour step.
    virtual void UpdateView() {}
    void redraw();
    bool mDisposed = false;

private:
    void applyColorStep();

    bool mHorizontal = true;
    bool mImmediate = true;
    std::vector<uint32_t> mColorRatios;
    bool mAnimating = false;
    double mFrom = 0;
    double mTo = 0;
    double mElapsed = 0;
};

}  // namespace tl
