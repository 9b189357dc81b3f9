/*
 * Owns one Arena and runs it as a preview: Build creates it under a parent node, SetupCamera ties
 * a render target's camera and fog to it, and Update and LateUpdate drive it frame by frame.
 * SetupCamera does nothing without an arena, so Build has to come first. HoldLargeWorld has to
 * follow Build as well, because Build starts with Dispose, which clears a hold. The hold is
 * counted down in LateUpdate and ends only if that keeps being called.
 */
#include "client/commonui/ui/browser/ugc/BrowserArenaPreview.h"

#include <array>
#include <utility>

#include "client/commonui/jsonsprite/plovette/images/DynamicImage.h"
#include "client/commonui/ui/RenderToTextureHandler.h"
#include "client/config/VoxelConfig.h"
#include "client/game/arena/renderers/ArenaRenderer.h"
#include "client/game/arena/renderers/SkyDome.h"
#include "client/game/components/voxel/Arena.h"
#include "client/online/catalogs/CameraCatalogItemCollection.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/utils/voxel/managers/WorldChunkManager.h"
#include "client/valueobjects/catalog/VoxelsLayoutCatalogItemValueObject.h"
#include "client/valueobjects/user/UserArenaValueObject.h"
#include "engine3d/CustomCamera3D.h"
#include "plovettecustom/display/BlendMode.h"

namespace tl {
namespace {

// One row of the table below. Both views point at string literals, so a preset taken from a row
// stays valid for as long as the program runs.
struct LayoutCamera {
    std::string_view layoutId;
    std::string_view preset;
};

// Layouts may share a preset: world_layout_02, 06 and 07 use the same one, and so do both homes.
// The count has to follow the rows: a smaller one does not compile, a larger one leaves blank rows
// at the end.
constexpr std::array<LayoutCamera, 9> LAYOUT_CAMERAS{{
    {"world_layout_01", "arena_preview_camera_layout_01"},
    {"world_layout_02", "arena_preview_camera_layout_02"},
    {"world_layout_06", "arena_preview_camera_layout_02"},
    {"world_layout_07", "arena_preview_camera_layout_02"},
    {"world_layout_03", "arena_preview_camera_layout_03"},
    {"world_layout_04", "arena_preview_camera_layout_04"},
    {"world_layout_05", "arena_preview_camera_layout_05"},
    {"home_layout_00", "home_preview_camera_layout_00"},
    {"home_layout_01", "home_preview_camera_layout_00"},
}};

}  // namespace

std::string_view BrowserArenaPreview::CameraPresetFor(std::string_view layoutId) {
    for (const LayoutCamera& entry : LAYOUT_CAMERAS) {
        if (entry.layoutId == layoutId) {
            return entry.preset;
        }
    }
    // An id that is not in the table ends here, so a new layout is seen through the default preset
    // until it gets a row.
    return DEFAULT_CAMERA;
}

void BrowserArenaPreview::Build(const Ref<UserArenaValueObject>& world,
                                const Ref<VoxelsLayoutCatalogItemValueObject>& layout, const Ref<Pivot3D>& parent) {
    // The former arena goes first, even when there is no new world to build, so a call with a null
    // world or parent empties the preview.
    Dispose();
    if (!world || !parent) {
        return;
    }
    double x = 0;
    double z = 0;
    if (layout && layout->pVoxelConfig) {
        const VoxelConfig& voxels = *layout->pVoxelConfig;
        // Brings the middle of the layout's area to the parent's origin. A width of 64 units with
        // an offset of 8 has its middle at 40, and x becomes -32 - 8 = -40.
        x = -(voxels.pWidthInUnits * 0.5) - voxels.pOffsetTileXInUnits;
        z = -(voxels.pDepthInUnits * 0.5) - voxels.pOffsetTileZInUnits;
    }
    mArena = New<Arena>(true, false, std::nullopt, true, true);
    mArena->Init(world);
    mArena->InitializeNow();
    mArena->setParent(parent);
    mArena->setPosition(x, 0, z);
}

void BrowserArenaPreview::SetupCamera(const Ref<RenderToTextureHandler>& target,
                                      const Ref<VoxelsLayoutCatalogItemValueObject>& layout) const {
    if (!mArena || !target) {
        return;
    }
    target->pFitOnCamera = false;
    // The picture is drawn as rendered, without blending: the alpha that the world's materials leave in it would
    // blend the world a second time, with the popup's pale background.
    if (target->pImage) {
        target->pImage->setBlendMode(BlendMode::NONE);
    }
    const Ref<CustomCamera3D>& camera = target->camera();
    if (CatalogsModel::pCameraCatalog) {
        // The id may be a temporary string here: the returned preset points into the table, not
        // into the id.
        CatalogsModel::pCameraCatalog->SetupCamera(camera.get(), CameraPresetFor(layout ? layout->Id : std::string()));
    }
    if (layout && layout->pVoxelConfig) {
        const VoxelConfig& voxels = *layout->pVoxelConfig;
        // The shift starts from the camera's current position, so the preset has to be applied
        // before it. A preset x of 30 and a width of 64 give 30 - 32 = -2.
        camera->setPosition(camera->x() - voxels.pWidthInUnits * 0.5, camera->y(),
                            camera->z() - voxels.pDepthInUnits * 0.5);
    }
    // The world's chunks are built and drawn by what the preview's camera sees, not the scene's, and its sky stands
    // around that camera: around the scene's, its clouds would float between the preview's camera and the world.
    if (mArena->pChunkManager) {
        mArena->pChunkManager->pCamera = camera;
    }
    if (mArena->pArenaRenderer && mArena->pArenaRenderer->pSkyDome) {
        mArena->pArenaRenderer->pSkyDome->followCamera(camera);
    }
    if (mArena->pArenaRenderer) {
        const Vec3& fog = mArena->pArenaRenderer->pFogColor;
        target->customFogColor = {fog.x, fog.y, fog.z};
    }
    target->customFogIntensity = mArena->pVo ? mArena->pVo->FogIntensity : 0;
}

void BrowserArenaPreview::HoldLargeWorld(std::string_view layoutId) {
    // Other ids change nothing, so this call can start a hold but not end one.
    if (layoutId == LARGE_WORLD_LAYOUT) {
        mDelay = LARGE_WORLD_DELAY_MS;
        mHeld = true;
    }
}

void BrowserArenaPreview::Update(double time, double deltaTime) {
    if (mArena && !mHeld) {
        mArena->Update(time, deltaTime);
    }
}

void BrowserArenaPreview::LateUpdate(double time, double deltaTime) {
    if (mArena && !mHeld) {
        mArena->LateUpdate(time, deltaTime);
    }
    // A delay of -1 means that no countdown runs. The countdown follows the arena's own update, so
    // the frame that ends the hold still skips the arena. With 1500 ms and frames of 16 ms, 93
    // frames leave 12, the 94th gives -4 and releases the arena, and its updates resume in the
    // next frame.
    if (mDelay != -1) {
        mDelay -= deltaTime;
        if (mDelay <= 0) {
            mDelay = -1;
            mHeld = false;
        }
    }
}

Ref<WorldChunkManager> BrowserArenaPreview::chunkManager() const {
    return mArena ? mArena->pChunkManager : nullptr;
}

void BrowserArenaPreview::Dispose() {
    // The member is emptied before the arena is torn down, so a second Dispose finds nothing to
    // do.
    if (Ref<Arena> arena = std::exchange(mArena, nullptr)) {
        arena->setParent(nullptr);
        arena->Dispose();
    }
    mDelay = -1;
    mHeld = false;
}

}  // namespace tl
