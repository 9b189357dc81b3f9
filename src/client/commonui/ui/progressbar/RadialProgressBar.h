#pragma once

#include <cstdint>
#include <vector>

#include "base/GenericPool.h"
#include "plovettecustom/display/Sprite.h"

namespace tl {

class RadialBarSegment;
class Texture;

/// A ring-shaped progress bar cut into divisions that fill clockwise from the top, shown at a ratio or filled one
/// segment after another by its update. Its origin is the ring's centre.
class RadialProgressBar final : public Sprite, public IDisposable {
public:
    static constexpr int32_t DEFAULT_DIVISIONS = 16;
    static constexpr double DEFAULT_INNER_RADIUS = 40;
    static constexpr double DEFAULT_OUTER_RADIUS = 60;
    static constexpr int32_t STATE_IDLE = 0;
    static constexpr int32_t STATE_UPDATING = 1;
    static constexpr int32_t STATE_COMPLETE = 2;

    explicit RadialProgressBar(const Ref<Texture>& texture, int32_t divisions = DEFAULT_DIVISIONS,
                               double innerRadius = DEFAULT_INNER_RADIUS, double outerRadius = DEFAULT_OUTER_RADIUS);

    double ratio() const { return mRatio; }
    void setRatio(double value);
    void Start();
    void setColor(uint32_t color) override;
    void Update(double time);
    int32_t state() const { return mState; }
    const std::vector<Ref<RadialBarSegment>>& segments() const { return mSegments; }
    void Dispose() override;

private:
    std::vector<Ref<RadialBarSegment>> mSegments;
    int32_t mState = STATE_IDLE;
    size_t mCurrent = 0;
    double mRatio = -1;
    bool mDisposed = false;
};

}  // namespace tl
