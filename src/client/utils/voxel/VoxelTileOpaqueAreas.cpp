#include "client/utils/voxel/VoxelTileOpaqueAreas.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <span>
#include <utility>
#include <vector>

#include "platform/image/Bitmap.h"

namespace tl {

namespace {

constexpr int32_t ALPHA_SHIFT = 24;
constexpr uint32_t CHANNEL_MASK = 0xFF;
// A cut-out draw keeps a texel whose alpha is at least one half: 128 of 255 and above.
constexpr int32_t TWICE_KEPT_ALPHA = 255;
// Every kept alpha, 128 and above, has its top bit.
constexpr uint32_t KEPT_ALPHA_BIT = 0x80000000u;
constexpr int32_t WALK_STRIDE = 8;
// The driver rounds each mip level it makes from the one before, by up to half a step in 255: a texel of level L is
// counted as kept from a mean of L half steps below one half.
constexpr int32_t ROUNDING_HALF_STEPS_PER_LEVEL = 1;
// Texels added on every side of an area, so that a fragment that the rasteriser's rounding puts just outside the
// trimmed quad never shows a kept texel.
constexpr int32_t MARGIN_TEXELS = 1;
// A tile keeps all of its texels at every level of its own, each a mean of its texels, when its least alpha stays
// at least half opaque after the driver's rounding by up to half a step at each level.
constexpr uint32_t SOLID_LEAST_ALPHA = 128 + 8;

/// A box of texels in the atlas, its maxima excluded; empty while `x0 >= x1`.
struct TexelBox {
    int32_t x0 = 0;
    int32_t y0 = 0;
    int32_t x1 = 0;
    int32_t y1 = 0;

    bool empty() const { return x0 >= x1 || y0 >= y1; }
    bool operator==(const TexelBox&) const = default;
    void add(int32_t left, int32_t top, int32_t right, int32_t bottom) {
        if (empty()) {
            *this = {left, top, right, bottom};
            return;
        }
        x0 = std::min(x0, left);
        y0 = std::min(y0, top);
        x1 = std::max(x1, right);
        y1 = std::max(y1, bottom);
    }
};

/// The measured atlas: its edge, its tiles' edge and per tile, row by row, the box of its kept texels and whether
/// it keeps every texel.
struct MeasuredAtlas {
    int32_t width = 0;
    int32_t height = 0;
    int32_t tileSize = 0;
    int32_t columns = 0;
    std::vector<TexelBox> tiles;
    std::vector<bool> solid;
    uint32_t revision = 0;

    /// Texels down the square that the atlas's coordinates address: its width, which its rows of tiles fill at most.
    double texelsDown() const { return width; }

    bool sameAs(const MeasuredAtlas& other) const {
        return width == other.width && height == other.height && tileSize == other.tileSize && tiles == other.tiles &&
               solid == other.solid;
    }
};

MeasuredAtlas& Measured() {
    static auto* measured = new MeasuredAtlas();
    return *measured;
}

// The atlas whose pixels are still being written, to be measured once they are.
Ref<Bitmap>& PendingAtlas() {
    static auto* pending = new Ref<Bitmap>();
    return *pending;
}

// A question about an atlas still being written waits for its pixels, which measure it as they end.
void SettlePendingAtlas() {
    if (Ref<Bitmap> pending = PendingAtlas()) {
        pending->words();
        PendingAtlas() = nullptr;
    }
}

bool Kept(uint32_t word) {
    return 2 * static_cast<int32_t>((word >> ALPHA_SHIFT) & CHANNEL_MASK) >= TWICE_KEPT_ALPHA;
}

/// The box of the texels of the tile at (`left`, `top`) that are kept at full size, and whether its coarser mip
/// levels could keep more. A row with a kept texel is read from both ends up to its first kept one.
TexelBox MeasureFullSize(const Bitmap& atlas, int32_t left, int32_t top, int32_t size, bool& coarserMayKeepMore) {
    const std::span<const uint32_t> words = atlas.words();
    TexelBox box;
    uint32_t seen = 0;
    for (int32_t y = 0; y < size; ++y) {
        const uint32_t* row = words.data() + static_cast<size_t>(top + y) * atlas.width() + left;
        // Walked from the left eight texels at a time while none of them is kept (every kept alpha has the top
        // bit), so that an empty row costs few branches and an opaque one stops at once.
        int32_t first = 0;
        while (first + WALK_STRIDE <= size) {
            uint32_t bits = 0;
            for (int32_t k = 0; k < WALK_STRIDE; ++k) {
                bits |= row[first + k];
            }
            if (bits & KEPT_ALPHA_BIT) {
                break;
            }
            seen |= bits;
            first += WALK_STRIDE;
        }
        while (first < size && !Kept(row[first])) {
            seen |= row[first];
            ++first;
        }
        if (first == size) {
            continue;
        }
        int32_t last = size - 1;
        while (!Kept(row[last])) {
            seen |= row[last];
            --last;
        }
        box.add(left + first, top + y, left + last + 1, top + y + 1);
    }
    const bool wholeTile = box.x0 == left && box.y0 == top && box.x1 == left + size && box.y1 == top + size;
    // A coarser level keeps nothing where the tile has no alpha at all, and nothing beyond the whole tile.
    coarserMayKeepMore = !wholeTile && (!box.empty() || (seen >> ALPHA_SHIFT) != 0);
    return box;
}

/// Widens `box` by the texels that the tile's coarser mip levels keep, made as the driver makes them, by the means
/// of squares of 2, 4 ... texels. `sums` is scratch that the caller keeps between tiles.
void AddCoarseLevels(const Bitmap& atlas, int32_t left, int32_t top, int32_t size, TexelBox& box,
                     std::vector<int32_t>& sums) {
    const std::span<const uint32_t> words = atlas.words();
    sums.resize(static_cast<size_t>(size) * size);
    for (int32_t y = 0; y < size; ++y) {
        const uint32_t* row = words.data() + static_cast<size_t>(top + y) * atlas.width() + left;
        int32_t* rowSums = sums.data() + static_cast<size_t>(y) * size;
        for (int32_t x = 0; x < size; ++x) {
            rowSums[x] = static_cast<int32_t>((row[x] >> ALPHA_SHIFT) & CHANNEL_MASK);
        }
    }
    // Each coarser level's sums replace the finer ones in place: square (x, y) of edge `block` sums the four of the
    // level before it.
    int32_t edge = size;
    for (int32_t level = 1, block = 2; block <= size; ++level, block *= 2) {
        const int32_t coarse = edge / 2;
        const int32_t twiceKept = (TWICE_KEPT_ALPHA - ROUNDING_HALF_STEPS_PER_LEVEL * level) * block * block;
        for (int32_t y = 0; y < coarse; ++y) {
            for (int32_t x = 0; x < coarse; ++x) {
                const size_t fine = static_cast<size_t>(2 * y) * size + 2 * x;
                const int32_t sum = sums[fine] + sums[fine + 1] + sums[fine + size] + sums[fine + size + 1];
                sums[static_cast<size_t>(y) * size + x] = sum;
                if (2 * sum >= twiceKept) {
                    box.add(left + x * block, top + y * block, left + (x + 1) * block, top + (y + 1) * block);
                }
            }
        }
        edge = coarse;
    }
}

/// Whether every texel of the tile at (`left`, `top`) is kept, at full size and so at every coarser level of its own.
bool IsSolid(const Bitmap& atlas, int32_t left, int32_t top, int32_t size) {
    const std::span<const uint32_t> words = atlas.words();
    uint32_t least = CHANNEL_MASK;
    for (int32_t y = 0; y < size; ++y) {
        const uint32_t* row = words.data() + static_cast<size_t>(top + y) * atlas.width() + left;
        for (int32_t x = 0; x < size; ++x) {
            least = std::min(least, row[x] >> ALPHA_SHIFT);
        }
        if (least < SOLID_LEAST_ALPHA) {
            return false;
        }
    }
    return true;
}

/// The box of the kept texels of the tile at (`left`, `top`) over all its mip levels, with the margin.
TexelBox MeasureTile(const Bitmap& atlas, int32_t left, int32_t top, int32_t size, std::vector<int32_t>& sums) {
    bool coarserMayKeepMore = false;
    TexelBox box = MeasureFullSize(atlas, left, top, size, coarserMayKeepMore);
    if (coarserMayKeepMore) {
        AddCoarseLevels(atlas, left, top, size, box, sums);
    }
    if (!box.empty()) {
        box = {std::max(left, box.x0 - MARGIN_TEXELS), std::max(top, box.y0 - MARGIN_TEXELS),
               std::min(left + size, box.x1 + MARGIN_TEXELS), std::min(top + size, box.y1 + MARGIN_TEXELS)};
    }
    return box;
}

/// The tile under the atlas rectangle, row by row; none when nothing is measured or the rectangle does not lie within
/// one tile of the atlas's rows.
std::optional<size_t> TileWithin(const MeasuredAtlas& measured, const VoxelTileOpaqueAreas::Area& rectangle) {
    if (measured.tiles.empty()) {
        return std::nullopt;
    }
    const double texelsU = measured.width;
    const double texelsV = measured.texelsDown();
    const double centreX = (rectangle.uMin + rectangle.uMax) * 0.5 * texelsU;
    const double centreY = (rectangle.vMin + rectangle.vMax) * 0.5 * texelsV;
    if (!(centreX >= 0 && centreX < texelsU && centreY >= 0 && centreY < texelsV)) {
        return std::nullopt;
    }
    const int32_t column = static_cast<int32_t>(centreX) / measured.tileSize;
    const int32_t row = static_cast<int32_t>(centreY) / measured.tileSize;
    const double tileU0 = static_cast<double>(column * measured.tileSize) / texelsU;
    const double tileV0 = static_cast<double>(row * measured.tileSize) / texelsV;
    const double tileU1 = static_cast<double>((column + 1) * measured.tileSize) / texelsU;
    const double tileV1 = static_cast<double>((row + 1) * measured.tileSize) / texelsV;
    const bool withinTile =
        rectangle.uMin >= tileU0 && rectangle.uMax <= tileU1 && rectangle.vMin >= tileV0 && rectangle.vMax <= tileV1;
    if (!withinTile || row >= measured.height / measured.tileSize) {
        return std::nullopt;
    }
    return static_cast<size_t>(row) * measured.columns + column;
}

}  // namespace

void VoxelTileOpaqueAreas::Measure(const Bitmap& atlas, int32_t tileSize) {
    PendingAtlas() = nullptr;
    const bool wholeTiles = tileSize > 0 && std::has_single_bit(static_cast<uint32_t>(tileSize)) &&
                            atlas.width() % tileSize == 0 && atlas.height() % tileSize == 0 && !atlas.words().empty();
    if (!wholeTiles) {
        Forget();
        return;
    }
    MeasuredAtlas measured;
    measured.width = atlas.width();
    measured.height = atlas.height();
    measured.tileSize = tileSize;
    measured.columns = atlas.width() / tileSize;
    const int32_t rows = atlas.height() / tileSize;
    measured.tiles.reserve(static_cast<size_t>(measured.columns) * rows);
    measured.solid.reserve(static_cast<size_t>(measured.columns) * rows);
    std::vector<int32_t> sums;
    for (int32_t row = 0; row < rows; ++row) {
        for (int32_t column = 0; column < measured.columns; ++column) {
            const int32_t left = column * tileSize;
            const int32_t top = row * tileSize;
            const TexelBox box = MeasureTile(atlas, left, top, tileSize, sums);
            const bool wholeTile =
                box.x0 == left && box.y0 == top && box.x1 == left + tileSize && box.y1 == top + tileSize;
            measured.tiles.push_back(box);
            measured.solid.push_back(wholeTile && IsSolid(atlas, left, top, tileSize));
        }
    }
    // The same atlas measured again (loaded again after a lost context) leaves what was asked of it standing.
    const uint32_t revision = Measured().revision;
    measured.revision = measured.sameAs(Measured()) ? revision : revision + 1;
    Measured() = std::move(measured);
}

void VoxelTileOpaqueAreas::MeasureWhenFilled(const Ref<Bitmap>& atlas, int32_t tileSize) {
    PendingAtlas() = nullptr;
    if (!atlas->filling()) {
        Measure(*atlas, tileSize);
        return;
    }
    PendingAtlas() = atlas;
    const Bitmap* expected = atlas.get();
    atlas->whenFilled([expected, tileSize](const Bitmap& filled) {
        // A measurement asked for since then stands.
        if (PendingAtlas().get() == expected) {
            Measure(filled, tileSize);
        }
    });
}

void VoxelTileOpaqueAreas::Forget() {
    PendingAtlas() = nullptr;
    if (Measured().tiles.empty()) {
        return;
    }
    const uint32_t revision = Measured().revision;
    Measured() = MeasuredAtlas();
    Measured().revision = revision + 1;
}

uint32_t VoxelTileOpaqueAreas::revision() {
    SettlePendingAtlas();
    return Measured().revision;
}

bool VoxelTileOpaqueAreas::CutsOutWithin(const Area& rectangle) {
    SettlePendingAtlas();
    const MeasuredAtlas& measured = Measured();
    const std::optional<size_t> tile = TileWithin(measured, rectangle);
    return !tile || !measured.solid[*tile];
}

std::optional<VoxelTileOpaqueAreas::Area> VoxelTileOpaqueAreas::AreaWithin(const Area& rectangle) {
    SettlePendingAtlas();
    const MeasuredAtlas& measured = Measured();
    const std::optional<size_t> tile = TileWithin(measured, rectangle);
    if (!tile || measured.tiles[*tile].empty()) {
        return std::nullopt;
    }
    const TexelBox& box = measured.tiles[*tile];
    const double texelsU = measured.width;
    const double texelsV = measured.texelsDown();
    Area area{std::max(rectangle.uMin, box.x0 / texelsU), std::max(rectangle.vMin, box.y0 / texelsV),
              std::min(rectangle.uMax, box.x1 / texelsU), std::min(rectangle.vMax, box.y1 / texelsV)};
    if (area.uMin >= area.uMax || area.vMin >= area.vMax) {
        return std::nullopt;
    }
    return area;
}

}  // namespace tl
