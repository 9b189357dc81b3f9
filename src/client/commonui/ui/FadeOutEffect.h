#pragma once

#include "base/Callback.h"
#include "base/IPropertyTarget.h"
#include "base/Ref.h"

namespace tl {

class ColorMatrixFilter;
class DisplayObject;
class ITweenable;

/// Makes an element flare up and vanish: after a delay it brightens towards white for the brightness time, which
/// then reports, while its alpha falls to 0 over the alpha time; it ends invisible, at alpha 0 and unfiltered.
class FadeOutEffect final : public virtual IPropertyTarget {
public:
    /// The brightest the element gets, as a share of full white added to every channel.
    static constexpr double MAX_BRIGHTNESS = 0.6;

    FadeOutEffect(const Ref<DisplayObject>& element, double brightnessTime, double alphaTime, double delay,
                  const Callback<void()>& onBrightnessDone);
    void OnConstructed() override;

    bool isRunning() const { return static_cast<bool>(mTimeline); }
    /// Stops where it is; the element keeps its alpha and loses the brightening.
    void Dispose();

    /// "brightness", from 0 to 1.
    double getNumberProperty(std::string_view name) const override;
    bool setNumberProperty(std::string_view name, double value) override;

private:
    void onBrightnessDone();
    void onComplete();
    void removeFilter();

    Ref<DisplayObject> mElement;
    double mBrightnessTime;
    double mAlphaTime;
    double mDelay;
    Callback<void()> mOnBrightnessDone;
    Ref<ColorMatrixFilter> mFilter;
    Ref<ITweenable> mTimeline;
    double mBrightness = 0;
};

}  // namespace tl
