/*
 * Converts colours between packed integers and double channels, and turns a pixel region of a
 * texture into the edge coordinates and half sizes used to draw a particle.
 */
#include "plovettecustom/display/particles/Particle.h"

#include <algorithm>

#include "base/Numbers.h"

namespace tl {

namespace {

constexpr double PARTICLE_CHANNEL_MAX = 255;

double ParticleChannelFrom(uint32_t color, int32_t shift) {
    return static_cast<double>((color >> shift) & 0xFF) / PARTICLE_CHANNEL_MAX;
}

// The clamp comes first because converting a negative or too large double to an unsigned integer
// is undefined. The fraction is cut: 0.5 becomes 127.
uint32_t ParticleChannelTo(double channel, int32_t shift) {
    return static_cast<uint32_t>(std::clamp(channel, 0.0, 1.0) * PARTICLE_CHANNEL_MAX) << shift;
}

}  // namespace

void ParticleColorData::fromRgb(uint32_t color) {
    red = ParticleChannelFrom(color, 16);
    green = ParticleChannelFrom(color, 8);
    blue = ParticleChannelFrom(color, 0);
}

void ParticleColorData::fromArgb(uint32_t color) {
    fromRgb(color);
    alpha = ParticleChannelFrom(color, 24);
}

// Alpha is left out and the top byte stays 0, which lets `toArgb` add its own with a plain OR.
uint32_t ParticleColorData::toRgb() const {
    return ParticleChannelTo(red, 16) | ParticleChannelTo(green, 8) | ParticleChannelTo(blue, 0);
}

uint32_t ParticleColorData::toArgb() const {
    return ParticleChannelTo(alpha, 24) | toRgb();
}

void ParticleColorData::copyFrom(const ParticleColorData& other) {
    red = other.red;
    green = other.green;
    blue = other.blue;
    alpha = other.alpha;
}

Ref<ParticleColorData> ParticleColorData::FromRgb(uint32_t color) {
    Ref<ParticleColorData> data = New<ParticleColorData>();
    data->fromRgb(color);
    return data;
}

Ref<ParticleColorData> ParticleColorData::FromArgb(uint32_t color) {
    Ref<ParticleColorData> data = New<ParticleColorData>();
    data->fromArgb(color);
    return data;
}

// A region of 64 by 64 at x = 64 in a texture 256 wide gives textureX 0.25, textureWidth 0.5 and a
// half width of 32. Odd sizes lose their half pixel: 33 gives 16.
ParticleFrame::ParticleFrame(double nativeTextureWidth, double nativeTextureHeight, double x, double y, double width,
                             double height)
    : textureX(x / nativeTextureWidth), textureY(y / nativeTextureHeight),
      textureWidth((x + width) / nativeTextureWidth), textureHeight((y + height) / nativeTextureHeight),
      particleHalfWidth(ToInt32(width) >> 1), particleHalfHeight(ToInt32(height) >> 1) {}

}  // namespace tl
