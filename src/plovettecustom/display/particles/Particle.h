#pragma once

#include <cstdint>

#include "base/Ref.h"
#include "base/Value.h"

namespace tl {

/// A colour of the particle options, channels nominally 0 to 1; shared by reference between options and systems.
class ParticleColorData final : public virtual Object {
public:
    explicit ParticleColorData(double red = 0, double green = 0, double blue = 0, double alpha = 0)
        : red(red), green(green), blue(blue), alpha(alpha) {}

    double red;
    double green;
    double blue;
    double alpha;

    /// Red, green and blue from 0xRRGGBB; alpha stays.
    void fromRgb(uint32_t color);
    void fromArgb(uint32_t color);
    /// Channels clamped to 0..1, times 255, cut and packed.
    uint32_t toRgb() const;
    uint32_t toArgb() const;
    void copyFrom(const ParticleColorData& other);

    /// A new record; the one from RGB has alpha 0.
    static Ref<ParticleColorData> FromRgb(uint32_t color);
    static Ref<ParticleColorData> FromArgb(uint32_t color);
};

/// One entry of a particle frame table: the texture coordinates of its edges and its half size in whole pixels.
struct ParticleFrame {
    ParticleFrame(double nativeTextureWidth = 64, double nativeTextureHeight = 64, double x = 0, double y = 0,
                  double width = 64, double height = 64);

    double textureX;
    double textureY;
    /// The right edge in texture coordinates, not an extent.
    double textureWidth;
    /// The bottom edge in texture coordinates, not an extent.
    double textureHeight;
    int32_t particleHalfWidth;
    int32_t particleHalfHeight;
};

/// One live particle of a 2D particle system; records are pooled and pass from system to system.
struct Particle {
    double x = 0;
    double y = 0;
    double scale = 1;
    double rotation = 0;
    double alpha = 1;
    double currentTime = 0;
    double totalTime = 1;
    double colorRed = 1;
    double colorGreen = 1;
    double colorBlue = 1;
    double colorAlpha = 1;
    double colorDeltaRed = 0;
    double colorDeltaGreen = 0;
    double colorDeltaBlue = 0;
    double colorDeltaAlpha = 0;
    double startX = 0;
    double startY = 0;
    double velocityX = 0;
    double velocityY = 0;
    double radialAcceleration = 0;
    double tangentialAcceleration = 0;
    double emitRadius = 1;
    double emitRadiusDelta = 0;
    double emitRotation = 0;
    double emitRotationDelta = 0;
    double rotationDelta = 0;
    double scaleDelta = 0;
    int32_t frameIdx = 0;
    double frame = 0;
    double frameDelta = 0;
    double fadeInFactor = 0;
    double fadeOutFactor = 0;
    double spawnFactor = 0;
    bool active = false;
    /// Free for custom functions; the system never reads it.
    Value customValues;
};

}  // namespace tl
