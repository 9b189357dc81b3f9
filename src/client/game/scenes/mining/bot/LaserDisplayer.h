#pragma once

#include <cstdint>

#include "base/Ref.h"
#include "base/math/Vec3.h"

namespace tl {

class Lines3D;
class Pivot3D;

/// The beam of a mining bot's laser: a glowing line in the laser's colour round a white core, from the bot's
/// emitter to the face of the block it works on, flickering a little as it burns.
class LaserDisplayer final : public virtual Object {
public:
    static constexpr int32_t LAYER = 902;
    static constexpr double GLOW_THICKNESS = 7;
    static constexpr double CORE_THICKNESS = 2.5;
    static constexpr double GLOW_ALPHA = 0.55;
    static constexpr uint32_t CORE_COLOR = 0xFFFFFF;
    /// How much the glow's width breathes, and how fast, in milliseconds.
    static constexpr double FLICKER = 1.5;
    static constexpr double FLICKER_RATE = 0.03;

    LaserDisplayer();

    void SetLaserColor(uint32_t color) { mColor = color; }
    uint32_t laserColor() const { return mColor; }
    /// Shows the beam between two world points, in the scene's 3D view.
    void PlaceLaser(double x1, double y1, double z1, double x2, double y2, double z2);
    void Update(double time, double deltaTime, const Vec3& start, const Vec3& end);
    void RemoveLine();
    bool shown() const { return mShown; }
    void Dispose();

private:
    void draw(double glowThickness);

    Ref<Lines3D> mLines;
    Vec3 mStart;
    Vec3 mEnd;
    uint32_t mColor = 0xFFFFFF;
    bool mShown = false;
};

}  // namespace tl
