/*
 * Tweens two things side by side: the element's alpha, and this object's own brightness, which
 * arrives by property name and is turned into a colour matrix on the element's filter. Creation
 * starts the timeline; completion or Dispose ends it, and both remove and free the filter.
 */
#include "client/commonui/ui/FadeOutEffect.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "client/utils/easing/Easing.h"
#include "client/utils/tween/PropertyTweens.h"
#include "client/utils/tween/TweenSteps.h"
#include "client/utils/tween/TweenTimeline.h"
#include "plovettecustom/display/DisplayObject.h"
#include "plovettecustom/filters/ColorMatrixFilter.h"

namespace tl {

namespace {
constexpr double FULL_CHANNEL = 255;
// Indices into a row-major matrix of five columns, where the last column is added to the channel:
// row times 5 plus 4 gives 4, 9 and 14.
constexpr int32_t RED_OFFSET = 4;
constexpr int32_t GREEN_OFFSET = 9;
constexpr int32_t BLUE_OFFSET = 14;
}  // namespace

// Negative times count as 0.
FadeOutEffect::FadeOutEffect(const Ref<DisplayObject>& element, double brightnessTime, double alphaTime, double delay,
                             const Callback<void()>& onBrightnessDone)
    : mElement(element), mBrightnessTime(std::max(0.0, brightnessTime)), mAlphaTime(std::max(0.0, alphaTime)),
      mDelay(std::max(0.0, delay)), mOnBrightnessDone(onBrightnessDone) {}

void FadeOutEffect::OnConstructed() {
    IPropertyTarget::OnConstructed();
    // Without an element nothing starts: isRunning() stays false and the brightness callback is
    // never called.
    if (!mElement) {
        return;
    }
    mFilter = New<ColorMatrixFilter>();
    mElement->setFilter(mFilter);
    const Ref<FadeOutEffect> self(this);
    // The flare and the fade start together after the delay; the flare's end is what callers wait for.
    Ref<TweenTimeline> brighten = TweenTimeline::Create()->SetType(TweenTimeline::TYPE_SEQUENTIAL)->SetPrepare(false);
    brighten->AppendTwo(TweenProperty::Create()
                            ->SetProperty("brightness")
                            ->Tween(Ref<Object>(self), 0, 1, mBrightnessTime, EasingFunctionLinear::Lerp, mDelay),
                        TweenCallback::Create()->Call([self](const Value&) { self->onBrightnessDone(); }));
    // With a delay of 100, a brightness time of 200 and an alpha time of 500, the callback comes
    // at 300 ms and the end at 600 ms.
    Ref<TweenTimeline> all = TweenTimeline::Create()->SetPrepare(false);
    all->AppendTwo(brighten, TweenAlpha::Create()->Tween(Ref<Object>(mElement), mElement->alpha(), 0, mAlphaTime,
                                                         EasingFunctionQuintic::In, mDelay));
    all->OnComplete([self](const Value&) { self->onComplete(); });
    mTimeline = all;
    all->Start();
}

void FadeOutEffect::onBrightnessDone() {
    // Taken out before the call, so it runs at most once and survives a Dispose made from inside
    // it.
    if (Callback<void()> callback = std::exchange(mOnBrightnessDone, nullptr)) {
        callback();
    }
}

void FadeOutEffect::onComplete() {
    mTimeline = nullptr;
    removeFilter();
    if (mElement) {
        mElement->setAlpha(0);
        mElement->setVisible(false);
    }
}

void FadeOutEffect::removeFilter() {
    if (Ref<ColorMatrixFilter> filter = std::exchange(mFilter, nullptr)) {
        // A filter that other code has put on the element meanwhile is left in place.
        if (mElement && mElement->filter() == filter) {
            mElement->setFilter(nullptr);
        }
        filter->dispose();
    }
}

void FadeOutEffect::Dispose() {
    if (Ref<ITweenable> timeline = std::exchange(mTimeline, nullptr)) {
        timeline->Dispose();
    }
    removeFilter();
    // Dropped without being called: a caller that disposes during the flare gets no report.
    mOnBrightnessDone = nullptr;
    mElement = nullptr;
}

double FadeOutEffect::getNumberProperty(std::string_view name) const {
    // NaN marks a name this object does not have.
    return name == "brightness" ? mBrightness : std::numeric_limits<double>::quiet_NaN();
}

bool FadeOutEffect::setNumberProperty(std::string_view name, double value) {
    if (name != "brightness") {
        return false;
    }
    mBrightness = value;
    if (mFilter) {
        ColorMatrixFilter::Matrix4x5 matrix{1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};
        // Half brightness adds 76.5 to red, green and blue, and full brightness 153. The alpha row
        // stays at identity, so the fade alone controls transparency.
        const double offset = FULL_CHANNEL * MAX_BRIGHTNESS * value;
        matrix[RED_OFFSET] = offset;
        matrix[GREEN_OFFSET] = offset;
        matrix[BLUE_OFFSET] = offset;
        mFilter->setMatrix(matrix);
    }
    return true;
}

}  // namespace tl
