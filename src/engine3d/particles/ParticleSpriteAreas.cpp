#include "engine3d/particles/ParticleSpriteAreas.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "platform/image/Bitmap.h"

namespace tl {

namespace {

constexpr int32_t SPRITE_ALPHA_SHIFT = 24;
constexpr uint32_t SPRITE_CHANNEL_MASK = 0xFF;
// Filtering reaches half a texel beyond a texel; one whole texel more on every side keeps the rasteriser's
// rounding of the coordinates on the safe side too.
constexpr int32_t SPRITE_MARGIN_TEXELS = 1;
// Below half a step in 255 a change to a pixel rounds to nothing.
constexpr double SPRITE_UNSEEN_STEPS = 0.5;

/// The texels of one level: their bounds along x, y and the two diagonals, in texels, maxima included.
struct SpriteTexelBounds {
    int32_t xMin = std::numeric_limits<int32_t>::max();
    int32_t xMax = std::numeric_limits<int32_t>::min();
    int32_t yMin = std::numeric_limits<int32_t>::max();
    int32_t yMax = std::numeric_limits<int32_t>::min();
    int32_t sumMin = std::numeric_limits<int32_t>::max();
    int32_t sumMax = std::numeric_limits<int32_t>::min();
    int32_t differenceMin = std::numeric_limits<int32_t>::max();
    int32_t differenceMax = std::numeric_limits<int32_t>::min();

    bool empty() const { return xMin > xMax; }
    void add(int32_t x, int32_t y) {
        xMin = std::min(xMin, x);
        xMax = std::max(xMax, x);
        yMin = std::min(yMin, y);
        yMax = std::max(yMax, y);
        sumMin = std::min(sumMin, x + y);
        sumMax = std::max(sumMax, x + y);
        differenceMin = std::min(differenceMin, x - y);
        differenceMax = std::max(differenceMax, x - y);
    }
};

using SpritePolygon = std::vector<std::array<double, 2>>;

/// Keeps the part of a convex polygon where a x + b y <= limit.
SpritePolygon SpriteClip(const SpritePolygon& polygon, double a, double b, double limit) {
    SpritePolygon kept;
    for (size_t index = 0; index < polygon.size(); ++index) {
        const auto& from = polygon[index];
        const auto& to = polygon[(index + 1) % polygon.size()];
        const double fromSide = a * from[0] + b * from[1] - limit;
        const double toSide = a * to[0] + b * to[1] - limit;
        if (fromSide <= 0) {
            kept.push_back(from);
        }
        if ((fromSide < 0 && toSide > 0) || (fromSide > 0 && toSide < 0)) {
            const double t = fromSide / (fromSide - toSide);
            kept.push_back({from[0] + (to[0] - from[0]) * t, from[1] + (to[1] - from[1]) * t});
        }
    }
    return kept;
}

/// The polygon's corners in picture coordinates, without corners that repeat the one before.
ParticleSpriteAreas::Area SpriteArea(const SpritePolygon& polygon, double width, double height) {
    ParticleSpriteAreas::Area area;
    for (const auto& corner : polygon) {
        const std::array<double, 2> point = {corner[0] / width, corner[1] / height};
        const bool repeats = area.count > 0 && area.corners[area.count - 1] == point;
        if (!repeats && area.count < ParticleSpriteAreas::MAX_CORNERS) {
            area.corners[area.count++] = point;
        }
    }
    if (area.count > 1 && area.corners[area.count - 1] == area.corners[0]) {
        --area.count;
    }
    return area;
}

}  // namespace

std::shared_ptr<const ParticleSpriteAreas> ParticleSpriteAreas::Measure(const Bitmap& picture) {
    const std::span<const uint32_t> words = picture.words();
    if (words.empty()) {
        return nullptr;
    }
    const int32_t width = picture.width();
    const int32_t height = picture.height();
    std::array<SpriteTexelBounds, LEVEL_COUNT> levels;
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) {
            const uint32_t alpha =
                (words[static_cast<size_t>(y) * width + x] >> SPRITE_ALPHA_SHIFT) & SPRITE_CHANNEL_MASK;
            for (int32_t level = 0; level < LEVEL_COUNT && alpha >= (1u << level); ++level) {
                levels[level].add(x, y);
            }
        }
    }
    auto areas = std::make_shared<ParticleSpriteAreas>();
    for (int32_t level = 0; level < LEVEL_COUNT; ++level) {
        const SpriteTexelBounds& texels = levels[level];
        if (texels.empty()) {
            continue;
        }
        // Texel (x, y) covers [x, x + 1] x [y, y + 1]; widened by the margin on every side.
        const double left = std::max(0, texels.xMin - SPRITE_MARGIN_TEXELS);
        const double top = std::max(0, texels.yMin - SPRITE_MARGIN_TEXELS);
        const double right = std::min(width, texels.xMax + 1 + SPRITE_MARGIN_TEXELS);
        const double bottom = std::min(height, texels.yMax + 1 + SPRITE_MARGIN_TEXELS);
        const SpritePolygon box = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
        areas->mBoxes[level] = SpriteArea(box, width, height);
        // A widened texel's x + y runs from x + y - 2 m to x + y + 2 + 2 m, its x - y from x - y - 1 - 2 m to
        // x - y + 1 + 2 m.
        const double widening = 2.0 * SPRITE_MARGIN_TEXELS;
        SpritePolygon octagon = box;
        octagon = SpriteClip(octagon, -1, -1, -(texels.sumMin - widening));
        octagon = SpriteClip(octagon, 1, 1, texels.sumMax + 2 + widening);
        octagon = SpriteClip(octagon, -1, 1, -(texels.differenceMin - 1 - widening));
        octagon = SpriteClip(octagon, 1, -1, texels.differenceMax + 1 + widening);
        areas->mOctagons[level] = SpriteArea(octagon, width, height);
    }
    return areas;
}

int32_t ParticleSpriteAreas::LevelFor(double opacity) {
    if (!(opacity > 0)) {
        return LEVEL_COUNT;
    }
    int32_t level = 0;
    while (level + 1 < LEVEL_COUNT && ((1 << (level + 1)) - 1) * opacity < SPRITE_UNSEEN_STEPS) {
        ++level;
    }
    // The last level holds texels of alpha 256, which no picture has: such a faint particle changes nothing.
    return level == LEVEL_COUNT - 1 ? LEVEL_COUNT : level;
}

}  // namespace tl
