#pragma once

#include <string>

#include "base/Ref.h"

namespace tl {

class Bitmap;
class GpuContext;
class GpuTexture;
class Texture;
class Texture3D;

/// One picture for both layers (the voxel tiles): a texture of the 3D engine, and a 2D view over its GPU object.
/// The block atlas's pixels live on the GPU alone once uploaded, and after a lost context its resource reads the file
/// again; the other pictures keep theirs, from which the 3D engine makes its GPU copy again.
///
/// An atlas is addressed as the square of its width, and holds as many rows of tiles as it has. A picture shorter
/// than its width goes to the GPU as two textures whose heights are powers of two: its upper rows, as many as the
/// largest such height within it, and the rest below them, so that no row past its last tile takes room there and
/// each texture's coordinates are the square's scaled by a power of two, which keeps every texel that a coordinate
/// reads (`RowsInSquare`).
class SharedTexture final : public virtual Object {
public:
    /// Where the two textures lie in the square: the lower one's first row as a coordinate of the square (2 when
    /// there is none), and each one's coordinates per coordinate of the square down it.
    struct RowsInSquare {
        double lowerStart = 2;
        double upperScale = 1;
        double lowerScale = 1;
    };

    /// Sampled nearest and clamped, as tiles must not bleed into each other.
    SharedTexture(const Ref<Bitmap>& bitmap, const std::string& name);

    /// The upper rows (all of a square picture's).
    const Ref<Texture3D>& korvaneTexture() const { return mKorvaneTexture; }
    /// The rows below the upper ones; null when the upper ones hold the whole picture.
    const Ref<Texture3D>& lowerRowsTexture() const { return mLowerRows; }
    const RowsInSquare& rowsInSquare() const { return mRowsInSquare; }
    /// The 2D view of the upper rows, made on first use over the 3D texture's GPU object; null while no GPU can make
    /// it.
    Ref<Texture> plovetteTexture();
    /// The 2D view of the lower rows, as the upper one's; null when there are none.
    Ref<Texture> plovetteLowerTexture();
    /// After a lost context: the views are dropped, so that the next use wraps the new GPU objects that the 3D
    /// textures make from their pixels.
    void reloaded();
    /// Whether the 3D texture still holds its pixels (the block atlas's go at its first upload), so that it can make
    /// its GPU copy without the file being read again.
    bool holdsPixels() const;
    /// The picture becomes the 3D textures' image; the GPU copies follow at their next use.
    void updateBitmapdata(const Ref<Bitmap>& bitmap);
    /// Makes both 3D textures' GPU copies when missing and writes their mip levels past the one at which the upper
    /// one is a texel tall as the square's, from both of theirs; once for each pair of GPU copies. A draw of the
    /// tiles asks for it first.
    void writeLevelsOfBoth(const Ref<GpuContext>& context);

private:
    /// Splits the picture between the two textures, making or dropping the lower one.
    void showRowsOf(const Ref<Bitmap>& bitmap);

    Ref<Texture3D> mKorvaneTexture;
    Ref<Texture3D> mLowerRows;
    RowsInSquare mRowsInSquare;
    Ref<Texture> mPlovetteTexture;
    Ref<Texture> mPlovetteLowerTexture;
    // The GPU copies whose shared mip levels were last written.
    Weak<GpuTexture> mLevelsWrittenUpper;
    Weak<GpuTexture> mLevelsWrittenLower;
};

}  // namespace tl
