#pragma once

#include <string>

#include "base/Ref.h"

namespace tl {

class Bitmap;
class Texture;
class Texture3D;

/// One picture for both layers (the voxel tiles): a texture of the 3D engine, and a 2D view over its GPU object.
/// The block atlas's pixels live on the GPU alone once uploaded, and after a lost context its resource reads the file
/// again; the other pictures keep theirs, from which the 3D engine makes its GPU copy again.
class SharedTexture final : public virtual Object {
public:
    /// Sampled nearest and clamped, as tiles must not bleed into each other.
    SharedTexture(const Ref<Bitmap>& bitmap, const std::string& name);

    const Ref<Texture3D>& korvaneTexture() const { return mKorvaneTexture; }
    /// The 2D view, made on first use over the 3D texture's GPU object; null while no GPU can make it.
    Ref<Texture> plovetteTexture();
    /// After a lost context: the view is dropped, so that the next use wraps the new GPU object that the 3D texture
    /// makes from its pixels.
    void reloaded();
    /// Whether the 3D texture still holds its pixels (the block atlas's go at its first upload), so that it can make
    /// its GPU copy without the file being read again.
    bool holdsPixels() const;
    /// The picture becomes the 3D texture's image; the GPU copy follows at its next use.
    void updateBitmapdata(const Ref<Bitmap>& bitmap);

private:
    Ref<Texture3D> mKorvaneTexture;
    Ref<Texture> mPlovetteTexture;
};

}  // namespace tl
