#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace tl {

/// What the two chunks on either side of a chunk's side both read of the cells along it: the two layers of cells
/// on each side of it, each cell as one key of everything that the look of its faces depends on, or, in the outer
/// two layers, whose faces cannot touch the side, of what it covers, which shades the faces that can. Both chunks
/// decide from the same keys where their faces with an edge on the side may end, so that their joined quads meet
/// there at the same points (`ChunkQuadJoiner`). A build makes the keys of a line of cells only when the joiner
/// first reads them (`ReadRows`): most of a band's cells end no face.
class ChunkBorderBands final {
public:
    static constexpr int32_t SIDE_COUNT = 6;
    /// Layers of a band, in the order of the world's coordinate across the side: two of the chunk on the low side,
    /// then two of the chunk on the high side. The middle two hold the cells whose faces can touch the side.
    static constexpr int32_t LAYERS = 4;
    static constexpr int32_t LOW_FACE_LAYER = 1;
    static constexpr int32_t HIGH_FACE_LAYER = 2;

    /// How the faces of a cell may meet the side, as its key tells: it has none (empty, a placed item's cell, a
    /// block the catalogue does not know), it is a cube whose faces all join and that covers the cubes of its class
    /// (opaque, or see-through with custom materials), or it is any other block.
    enum class Kind : uint8_t { None = 0, PlainOpaque = 1, PlainSeeThrough = 2, Other = 3 };

    /// The side of a chunk across `axis` (0 x, 1 y, 2 z), at its low or its high end.
    static int32_t SideOf(int32_t axis, bool high) { return axis * 2 + (high ? 1 : 0); }
    /// The two axes along a side, in the order x, y, z: a band's cells are kept by them.
    static std::array<int32_t, 2> AxesAlong(int32_t axis);
    /// A cell's key: its tile (0 for an empty cell, whatever else), shape, rotation and colour, whether its top face
    /// shows in the height map's shadow, whether it stands on the world's floor where only top faces are drawn,
    /// which faces beside it it covers, and its kind.
    static uint64_t Key(int32_t tile, int32_t shape, int32_t rotation, int32_t colorHex, bool topInShadow,
                        bool onBareFloor, bool coversOpaque, bool coversSeeThrough, Kind kind);
    /// The part of a cell's key that its tile and whether it is a cube decide, held per tile by a build: the tile,
    /// which faces beside it it covers, and its kind.
    static uint64_t TileKey(int32_t tile, bool coversOpaque, bool coversSeeThrough, Kind kind) {
        return Field(tile, TILE_BITS, 0) | CoverKey(coversOpaque, coversSeeThrough) |
               (static_cast<uint64_t>(kind) << KIND_SHIFT);
    }
    /// The key of a cell whose tile, not 0, has the part `tileKey`: the same as `Key`.
    static uint64_t CellKey(uint64_t tileKey, int32_t shape, int32_t rotation, int32_t colorHex, bool topInShadow,
                            bool onBareFloor) {
        return tileKey | Field(colorHex + 1, COLOR_BITS, COLOR_SHIFT) | Field(shape, SHAPE_BITS, SHAPE_SHIFT) |
               Field(rotation, ROTATION_BITS, ROTATION_SHIFT) | (uint64_t{topInShadow} << TOP_IN_SHADOW_SHIFT) |
               (uint64_t{onBareFloor} << ON_BARE_FLOOR_SHIFT);
    }
    /// The key of a cell of the outer layers: only which faces beside it it covers.
    static uint64_t CoverKey(bool coversOpaque, bool coversSeeThrough) {
        return (uint64_t{coversOpaque} << COVERS_OPAQUE_SHIFT) |
               (uint64_t{coversSeeThrough} << COVERS_SEE_THROUGH_SHIFT);
    }
    /// The cover key of a cell whose key, or whose tile's part of it, is `key`.
    static uint64_t CoverKeyOf(uint64_t key) {
        return key & ((uint64_t{1} << COVERS_OPAQUE_SHIFT) | (uint64_t{1} << COVERS_SEE_THROUGH_SHIFT));
    }
    static Kind KindOf(uint64_t key) { return static_cast<Kind>(key >> KIND_SHIFT); }
    /// Whether the cell covers the face of a cube beside it of the see-through class or of the opaque one.
    static bool Covers(uint64_t key, bool seeThroughFace) {
        return ((key >> (seeThroughFace ? COVERS_SEE_THROUGH_SHIFT : COVERS_OPAQUE_SHIFT)) & 1u) != 0;
    }
    /// The key without what the cell covers: what the look of its own faces depends on.
    static uint64_t LookOf(uint64_t key) {
        return key & ~((uint64_t{1} << COVERS_OPAQUE_SHIFT) | (uint64_t{1} << COVERS_SEE_THROUGH_SHIFT));
    }

    /// The keys of a band's four layers, in the layout of `Layer`.
    using LayerKeys = std::array<uint64_t*, LAYERS>;
    /// What makes a build's keys when they are first read.
    class KeySource {
    public:
        /// Writes the keys of the cells of the side's band, in all four layers, whose coordinate along `axis` (one
        /// of the two axes along the side) is `row`.
        virtual void FillRow(int32_t side, int32_t axis, int32_t row, const LayerKeys& layers) const = 0;

    protected:
        ~KeySource() = default;
    };

    /// Sizes the bands for chunks of `size` cells an edge and forgets the keys of the last build, which `source`
    /// makes again as they are read; a warm call allocates nothing.
    void Prepare(int32_t size, const KeySource& source);
    int32_t size() const { return mSize; }
    /// Whether the faces along the side meet faces of the chunk beyond it. A side on the world's edge meets
    /// nothing, and nor does one where either chunk has no cell in the band: the faces of the one, if any, have no
    /// faces of the other to meet along the side, and end where they like. Only a side that meets has its keys.
    bool meets(int32_t side) const { return mMeets[side]; }
    void setMeets(int32_t side, bool meets) { mMeets[side] = meets; }
    /// The keys of one layer of a side's band, `size` by `size`, by the side's first axis along it, then its second.
    /// Only the rows read since `Prepare` (`ReadRows`) hold this build's keys.
    const uint64_t* Layer(int32_t side, int32_t layer) const { return mKeys.data() + LayerOffset(side, layer); }
    /// Makes the keys of the `count` rows from `first` of the side's band across `axis`, one of the two axes along
    /// the side, in all four layers, unless this build already has.
    void ReadRows(int32_t side, int32_t axis, int32_t first, int32_t count) const;
    /// A digest of a side's band: the same in the chunks on both sides of it while the cells that its keys are made
    /// from are the same, and another whenever any key would be another. It is taken from those cells, not from the
    /// keys (`FinishDigest`); a band with no cell on one of its sides has `EMPTY_DIGEST`, whatever the other side
    /// holds.
    uint64_t digest(int32_t side) const { return mDigests[side]; }
    static constexpr uint64_t EMPTY_DIGEST = 0;
    /// The digest of `count` values: every value moves it, and so does their order. The values are folded two to a
    /// 64-bit word, in eight interleaved lanes, each a chain of its own, so that the multiplications of one word
    /// need not wait for those of the word before it.
    static uint64_t DigestOf(const uint32_t* values, size_t count);
    /// Takes the digest of the `count` values that the side's keys are made from and keeps it; never
    /// `EMPTY_DIGEST`.
    void FinishDigest(int32_t side, const uint32_t* values, size_t count);

private:
    // The fields of a cell's key, from its lowest bit: tile, colour plus one (so that -1, the block's own colour, is
    // 0), shape, rotation and the two flags; what it covers and its kind take the top bits.
    static constexpr int32_t TILE_BITS = 24;
    static constexpr int32_t COLOR_SHIFT = TILE_BITS;
    static constexpr int32_t COLOR_BITS = 25;
    static constexpr int32_t SHAPE_SHIFT = COLOR_SHIFT + COLOR_BITS;
    static constexpr int32_t SHAPE_BITS = 3;
    static constexpr int32_t ROTATION_SHIFT = SHAPE_SHIFT + SHAPE_BITS;
    static constexpr int32_t ROTATION_BITS = 6;
    static constexpr int32_t TOP_IN_SHADOW_SHIFT = ROTATION_SHIFT + ROTATION_BITS;
    static constexpr int32_t ON_BARE_FLOOR_SHIFT = TOP_IN_SHADOW_SHIFT + 1;
    static constexpr int32_t COVERS_OPAQUE_SHIFT = 60;
    static constexpr int32_t COVERS_SEE_THROUGH_SHIFT = 61;
    static constexpr int32_t KIND_SHIFT = 62;
    static constexpr uint64_t DIGEST_SEED = 0x243f6a8885a308d3ULL;
    static constexpr uint64_t DIGEST_FACTOR = 0x9e3779b97f4a7c15ULL;
    static constexpr size_t DIGEST_LANES = 8;

    static uint64_t Field(int32_t value, int32_t bits, int32_t shift) {
        return (static_cast<uint64_t>(static_cast<uint32_t>(value)) & ((uint64_t{1} << bits) - 1)) << shift;
    }

    /// One key folded into a lane of a digest.
    static uint64_t Fold(uint64_t digest, uint64_t key) { return (std::rotl(digest, 23) ^ key) * DIGEST_FACTOR; }

    size_t LayerOffset(int32_t side, int32_t layer) const {
        return (static_cast<size_t>(side) * LAYERS + layer) * mSize * mSize;
    }

    int32_t mSize = 0;
    const KeySource* mSource = nullptr;
    /// Made as they are read: per side and axis along it (the side's first, then its second), a bit for each row
    /// whose keys this build has made.
    mutable std::vector<uint64_t> mKeys;
    mutable std::array<std::array<uint32_t, 2>, SIDE_COUNT> mRowsRead{};
    std::array<bool, SIDE_COUNT> mMeets{};
    std::array<uint64_t, SIDE_COUNT> mDigests{};
};

}  // namespace tl
