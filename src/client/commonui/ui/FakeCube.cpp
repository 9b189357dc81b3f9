#include "client/commonui/ui/FakeCube.h"

#include <array>

#include "base/Numbers.h"
#include "client/config/OSConfig.h"
#include "client/game/components/voxel/VoxelMaterial.h"
#include "client/managers/resources/Resource.h"
#include "client/managers/resources/ResourceManager.h"
#include "client/managers/resources/types/SharedTexture.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/content/GameBlocksCatalogItemCollection.h"
#include "client/utils/voxel/VoxelTileConfig.h"
#include "client/valueobjects/catalog/content/BaseBlockCatalogItemValueObject.h"
#include "platform/frame/StageController.h"
#include "plovettecustom/Plovette.h"
#include "plovettecustom/display/QuadBatch.h"
#include "plovettecustom/display/TransformableImage.h"
#include "plovettecustom/textures/Texture.h"

namespace tl {
namespace {

constexpr int32_t FAKE_CUBE_TOP = 0;
constexpr int32_t FAKE_CUBE_LEFT = 1;
constexpr int32_t FAKE_CUBE_RIGHT = 2;
constexpr int32_t FAKE_CUBE_FRONT = 3;
constexpr int32_t FAKE_CUBE_BATCH_CAPACITY = 3;
constexpr double FAKE_CUBE_DARK_FACTOR = 0.8;
constexpr double FAKE_CUBE_DARKEST_FACTOR = 0.7;
// The light texture's own shades of the three faces.
constexpr uint32_t FAKE_CUBE_LIGHT_TOP = 0xB2B2B2;
constexpr uint32_t FAKE_CUBE_LIGHT_LEFT = 0xCCCCCC;
constexpr uint32_t FAKE_CUBE_LIGHT_RIGHT = 0xFFFFFF;
constexpr int32_t FAKE_CUBE_FULL_SHAPE = -1;
constexpr int32_t FAKE_CUBE_FLAT_SHAPES[] = {2, 3};

// The corners of each face, as fractions of the cube's square, for vertices 0 to 3; y grows downwards. The three
// cube faces meet at (0.40, 0.34).
constexpr std::array<std::array<Point, 4>, 4> FAKE_CUBE_CORNERS = {{
    {{{0.06, 0.15}, {0.54, 0.05}, {0.40, 0.34}, {0.93, 0.19}}},
    {{{0.06, 0.15}, {0.40, 0.34}, {0.11, 0.65}, {0.41, 0.93}}},
    {{{0.40, 0.34}, {0.93, 0.19}, {0.41, 0.93}, {0.88, 0.73}}},
    {{{0, 0}, {1, 0}, {0, 1}, {1, 1}}},
}};

/// The one image that every cube configures a face on before copying it into a batch.
TransformableImage& FakeCubeScratchFace() {
    static const Ref<TransformableImage> face = New<TransformableImage>(Texture::GLOBAL_EMPTY_TEXTURE);
    return *face;
}

Point (&FakeCubeScratchCorners())[4] {
    static Point corners[4];
    return corners;
}

// The atlases' ids as the resource manager takes them, made once so that a redraw allocates nothing.
const std::string& FakeCubeAtlasId() {
    static const std::string id(VoxelMaterial::VOXEL_TEXTURE_NAME);
    return id;
}

const std::string& FakeCubeLightId() {
    static const std::string id(VoxelMaterial::VOXEL_TEXTURE_LIGHT_NAME);
    return id;
}

/// The 2D textures of a loaded voxel atlas, none while it is not loaded.
FakeCube::Atlas FakeCubeTexture(const std::string& name) {
    const Ref<Resource> resource = ResourceManager::GetInstance()->GetResource(name);
    const Ref<SharedTexture> shared = resource ? resource->content().asObjectOf<SharedTexture>() : nullptr;
    if (!shared) {
        return {};
    }
    return {shared->plovetteTexture(), shared->plovetteLowerTexture(), shared->rowsInSquare()};
}

bool FakeCubeTextureLoaded(const std::string& name) {
    const Ref<Resource> resource = ResourceManager::GetInstance()->GetResource(name);
    return resource && resource->IsFullyLoaded();
}

uint32_t FakeCubeShade(uint32_t color, double factor) {
    const auto channel = [&](int32_t shift) {
        return static_cast<uint32_t>(ToInt32(static_cast<double>((color >> shift) & 0xFF) * factor)) << shift;
    };
    return channel(16) | channel(8) | channel(0);
}

bool FakeCubeIsFlatShape(int32_t shape) {
    for (const int32_t flat : FAKE_CUBE_FLAT_SHAPES) {
        if (shape == flat) {
            return true;
        }
    }
    return false;
}

}  // namespace

FakeCube::FakeCube(double size) : pSize(size) {}

void FakeCube::OnConstructed() {
    Sprite::OnConstructed();
    mBatch = New<QuadBatch>();
    mBatch->setCapacity(FAKE_CUBE_BATCH_CAPACITY);
    mBatch->name = BATCH_NAME;
    mLightBatch = New<QuadBatch>();
    mLightBatch->setCapacity(FAKE_CUBE_BATCH_CAPACITY);
    mLightBatch->name = LIGHT_BATCH_NAME;
    addChild(mBatch);
    addChild(mLightBatch);
    if (OSConfig::ShouldHandleLostContext()) {
        if (const Ref<Plovette>& layer = Plovette::current()) {
            layer->registerToContextLost(Ref<IContext3DRestoredListener>(this));
            mRegisteredForRestore = true;
        }
    }
}

FakeCube::Shades FakeCube::ShadesOf(const BaseBlockCatalogItemValueObject& block, int32_t color) {
    if (color == NO_COLOR) {
        return {block.HexColor, block.DarkHexColor, block.DarknessHexColor};
    }
    const auto main = static_cast<uint32_t>(color) & 0xFFFFFF;
    return {main, FakeCubeShade(main, FAKE_CUBE_DARK_FACTOR), FakeCubeShade(main, FAKE_CUBE_DARKEST_FACTOR)};
}

void FakeCube::ShowCatalogItemPreview(const Ref<BaseBlockCatalogItemValueObject>& block, int32_t color) {
    Clean();
    if (!block || mDisposed) {
        return;
    }
    const Atlas atlas = FakeCubeTexture(FakeCubeAtlasId());
    const Atlas light = FakeCubeTexture(FakeCubeLightId());
    const Shades shades = ShadesOf(*block, color);
    mShownBlock = block;
    mShownColor = static_cast<int32_t>(shades.main);
    draw(*block, shades, atlas, light);
}

void FakeCube::setEmptyColor(int32_t color) {
    ShowCatalogItemPreview(CatalogsModel::pGameBlocksCatalog->GetValueObjectByTileId(EMPTY_COLOR_TILE_ID), color);
}

// The light atlas reaches the GPU only once a 3D world has taken its centre, the one place its shader reads: a
// cube drawn before or without it shows the tiles' shades alone, rather than a flat grey over them.
void FakeCube::draw(const BaseBlockCatalogItemValueObject& block, const Shades& shades, const Atlas& atlas,
                    const Atlas& light) {
    setVisible(true);
    mBatch->reset();
    mLightBatch->reset();
    for (const Ref<QuadBatch>& lower : mLowerBatches) {
        if (lower) {
            lower->reset();
        }
    }
    if (block.ForcedShape == FAKE_CUBE_FULL_SHAPE) {
        addFace(atlas, false, FAKE_CUBE_TOP, block.TopTile, true, shades.darkest);
        addFace(atlas, false, FAKE_CUBE_LEFT, block.LeftTile, false, shades.dark);
        addFace(atlas, false, FAKE_CUBE_RIGHT, block.FrontTile, false, shades.main);
        if (light.upper) {
            addFace(light, true, FAKE_CUBE_TOP, block.TopTile, true, FAKE_CUBE_LIGHT_TOP);
            addFace(light, true, FAKE_CUBE_LEFT, block.LeftTile, false, FAKE_CUBE_LIGHT_LEFT);
            addFace(light, true, FAKE_CUBE_RIGHT, block.FrontTile, false, FAKE_CUBE_LIGHT_RIGHT);
        }
    } else if (FakeCubeIsFlatShape(block.ForcedShape)) {
        addFace(atlas, false, FAKE_CUBE_FRONT, block.LeftTile, false, shades.dark);
        if (light.upper) {
            addFace(light, true, FAKE_CUBE_FRONT, block.LeftTile, false, FAKE_CUBE_LIGHT_LEFT);
        }
    }
}

QuadBatch& FakeCube::lowerBatch(bool light) {
    Ref<QuadBatch>& lower = mLowerBatches[light ? 1 : 0];
    if (!lower) {
        lower = New<QuadBatch>();
        lower->setCapacity(FAKE_CUBE_BATCH_CAPACITY);
        lower->name = light ? LIGHT_BATCH_NAME : BATCH_NAME;
        // After both batches of the upper rows, each light after its tiles: the faces never overlap.
        addChild(lower);
    }
    return *lower;
}

// A tile of the atlas's lower rows is cut from its lower texture, into a batch of its own, as a batch draws from
// one texture; its coordinates are the square's moved to that texture's first row and scaled as its rows are.
void FakeCube::addFace(const Atlas& atlas, bool light, int32_t face, const Ref<VoxelTileConfig>& tile, bool rotated,
                       uint32_t tint) {
    if (!tile) {
        return;
    }
    const bool inLowerRows = atlas.lower && tile->uvMinY >= atlas.rows.lowerStart;
    QuadBatch& batch = inLowerRows ? lowerBatch(light) : light ? *mLightBatch : *mBatch;
    const Ref<Texture>& texture = inLowerRows ? atlas.lower : atlas.upper;
    const double rowsStart = inLowerRows ? atlas.rows.lowerStart : 0;
    const double rowsScale = inLowerRows ? atlas.rows.lowerScale : atlas.rows.upperScale;
    const double minY = (tile->uvMinY - rowsStart) * rowsScale;
    const double maxY = (tile->uvMaxY - rowsStart) * rowsScale;
    TransformableImage& image = FakeCubeScratchFace();
    Point(&corners)[4] = FakeCubeScratchCorners();
    for (int32_t vertex = 0; vertex < 4; ++vertex) {
        corners[vertex] = {FAKE_CUBE_CORNERS[face][vertex].x * pSize, FAKE_CUBE_CORNERS[face][vertex].y * pSize};
    }
    image.setX(0);
    image.setY(0);
    image.SetVertices(corners);
    image.setScale(1);
    if (rotated) {
        image.UpdateUvsRotated(tile->uvMinX, minY, tile->uvMaxX, maxY);
    } else {
        image.UpdateUvs(tile->uvMinX, minY, tile->uvMaxX, maxY);
    }
    image.setColor(tint);
    batch.addQuad(image, 1, texture, image.smoothing());
}

void FakeCube::Clean() {
    mBatch->reset();
    mLightBatch->reset();
    for (const Ref<QuadBatch>& lower : mLowerBatches) {
        if (lower) {
            lower->reset();
        }
    }
    mShownBlock = nullptr;
    mShownColor = NO_COLOR;
    setVisible(false);
    if (mRegisteredForRestore) {
        stopWaiting();
    }
}

// After a lost context the atlases are read again: the cube redraws once both are whole.
void FakeCube::onContextRestored(const Ref<GpuContext>& context) {
    Sprite::onContextRestored(context);
    if (!mShownBlock) {
        Clean();
        return;
    }
    waitForTextures();
}

void FakeCube::waitForTextures() {
    if (!mOnFrame) {
        mOnFrame = Bind(this, &FakeCube::onFrameWhileRestoring);
        StageController::getInstance()->enterFrame()->add(mOnFrame);
    }
}

void FakeCube::stopWaiting() {
    if (mOnFrame) {
        StageController::getInstance()->enterFrame()->remove(mOnFrame);
        mOnFrame = nullptr;
    }
}

void FakeCube::onFrameWhileRestoring(double /*elapsed*/) {
    if (!FakeCubeTextureLoaded(FakeCubeAtlasId()) || !FakeCubeTextureLoaded(FakeCubeLightId())) {
        return;
    }
    Ref<FakeCube> self(this);
    stopWaiting();
    // The kept main colour is given as an explicit colour, so the shades come from it again.
    ShowCatalogItemPreview(Ref<BaseBlockCatalogItemValueObject>(mShownBlock), mShownColor);
}

void FakeCube::Dispose() {
    if (mDisposed) {
        return;
    }
    Ref<FakeCube> self(this);
    mDisposed = true;
    stopWaiting();
    if (mRegisteredForRestore) {
        if (const Ref<Plovette>& layer = Plovette::current()) {
            layer->unregisterToContextLost(Ref<IContext3DRestoredListener>(this));
        }
        mRegisteredForRestore = false;
    }
    removeFromParent();
    for (Ref<QuadBatch>* batch : {&mBatch, &mLightBatch, &mLowerBatches[0], &mLowerBatches[1]}) {
        if (Ref<QuadBatch> held = std::move(*batch)) {
            held->removeFromParent();
            held->dispose();
        }
    }
    mShownBlock = nullptr;
    dispose();
}

}  // namespace tl
