#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>

namespace tl {

class Bitmap;

/// Where a particle's picture can change what lies behind it, at each of a few levels of faintness, so that a
/// blended particle is drawn over that part of its quad alone. Measured once from the picture's pixels.
///
/// A particle drawn with opacity `a` over a texel of alpha B (0 to 255) changes the pixel behind it by at most
/// B x a steps in 255, which rounds to nothing below half a step. Level k holds the texels whose alpha reaches
/// 2^k, so a particle of opacity `a` needs only level k while (2^k - 1) x a < 0.5: filtering mixes texels that
/// are all fainter than 2^k into a value that is fainter too. Each level's area is the box of those texels and,
/// for particles that are large on the screen, the octagon that also cuts the box's corners along the diagonals,
/// both a texel wider on every side than the texels themselves, against filtering and the rasteriser's rounding.
class ParticleSpriteAreas final {
public:
    static constexpr int32_t LEVEL_COUNT = 9;
    static constexpr int32_t MAX_CORNERS = 8;

    /// A convex area of the picture: its corners in order round it, in picture coordinates from 0 to 1 (u right,
    /// v down); none when nothing of the picture shows at that level.
    struct Area {
        std::array<std::array<double, 2>, MAX_CORNERS> corners{};
        int32_t count = 0;

        std::span<const std::array<double, 2>> points() const { return {corners.data(), static_cast<size_t>(count)}; }
    };

    /// Measures a premultiplied bitmap; null when it has no pixels.
    static std::shared_ptr<const ParticleSpriteAreas> Measure(const Bitmap& picture);

    /// The faintest level that a particle of this opacity (0 to 1) needs; LEVEL_COUNT when it changes no pixel.
    static int32_t LevelFor(double opacity);

    const Area& box(int32_t level) const { return mBoxes[level]; }
    const Area& octagon(int32_t level) const { return mOctagons[level]; }

private:
    std::array<Area, LEVEL_COUNT> mBoxes;
    std::array<Area, LEVEL_COUNT> mOctagons;
};

}  // namespace tl
