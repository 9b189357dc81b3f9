#pragma once

#include <cstdint>

#include "base/Callback.h"
#include "base/GenericPool.h"
#include "client/managers/resources/types/SharedTexture.h"
#include "plovettecustom/display/Sprite.h"

namespace tl {

class BaseBlockCatalogItemValueObject;
class GpuContext;
class QuadBatch;
class Texture;
class VoxelTileConfig;

/// A block of the block catalogue as a small flat cube: three slanted faces (or one flat square for the flat
/// shapes) cut from the voxel atlas and its light, drawn as two batches of at most three quads. No 3D at all, so
/// that an item bar or a shop can show many at once.
class FakeCube final : public Sprite, public IDisposable {
public:
    static constexpr int32_t NO_COLOR = -1;
    /// The block that `emptyColor` paints.
    static constexpr int32_t EMPTY_COLOR_TILE_ID = 10;
    static constexpr const char* BATCH_NAME = "fake_cube_quad_batch";
    static constexpr const char* LIGHT_BATCH_NAME = "fake_cube_quad_batch_light";

    explicit FakeCube(double size);
    void OnConstructed() override;

    /// The edge of the square the cube is drawn in, in pixels.
    double pSize = 0;

    /// Draws a block in its own colours (`color` -1) or in that colour with shades of it.
    void ShowCatalogItemPreview(const Ref<BaseBlockCatalogItemValueObject>& block, int32_t color = NO_COLOR);
    /// Draws the block of tile 10 in `color`.
    void setEmptyColor(int32_t color);
    /// Empties both batches, forgets the block and hides the cube.
    void Clean();
    void onContextRestored(const Ref<GpuContext>& context) override;
    void Dispose() override;

    const Ref<QuadBatch>& batch() const { return mBatch; }
    const Ref<QuadBatch>& lightBatch() const { return mLightBatch; }

    /// The 2D textures of a voxel atlas: its upper rows, its lower ones (null when it has none) and where they lie
    /// in the square that the tiles' coordinates address.
    struct Atlas {
        Ref<Texture> upper;
        Ref<Texture> lower;
        SharedTexture::RowsInSquare rows;
    };

private:
    struct Shades {
        uint32_t main = 0;
        uint32_t dark = 0;
        uint32_t darkest = 0;
    };

    static Shades ShadesOf(const BaseBlockCatalogItemValueObject& block, int32_t color);
    void draw(const BaseBlockCatalogItemValueObject& block, const Shades& shades, const Atlas& atlas,
              const Atlas& light);
    /// Adds a face of the tile to the batch of its atlas's rows, the light's (`light`) or the tiles'.
    void addFace(const Atlas& atlas, bool light, int32_t face, const Ref<VoxelTileConfig>& tile, bool rotated,
                 uint32_t tint);
    /// The batch of the tiles (or of their light) that lie in the atlas's lower rows, made at its first use.
    QuadBatch& lowerBatch(bool light);
    void waitForTextures();
    void stopWaiting();
    void onFrameWhileRestoring(double elapsed);

    Ref<QuadBatch> mBatch;
    Ref<QuadBatch> mLightBatch;
    // The batches of the atlas's lower rows, the tiles' and the light's, made when a face first needs one.
    Ref<QuadBatch> mLowerBatches[2];
    Ref<BaseBlockCatalogItemValueObject> mShownBlock;
    int32_t mShownColor = NO_COLOR;
    Callback<void(double)> mOnFrame;  // set while a redraw waits for the voxel textures
    bool mRegisteredForRestore = false;
    bool mDisposed = false;
};

}  // namespace tl
