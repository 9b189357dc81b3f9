/*
 * Shows two models for the voxel world, a box stretched to its size and a second mesh near its
 * lowest row. Each is scaled in its own loaded handler, because the submesh that takes the scale
 * is looked up there. Disposal clears the config, which makes a handler that still fires return at
 * once.
 */
#include "client/utils/voxel/grid/VoxelGrid.h"

#include <string>

#include "client/config/VoxelConfig.h"
#include "client/game/components/meshes/DynamicMesh.h"
#include "client/game/components/voxel/ChunkManager.h"
#include "engine3d/Mesh3D.h"
#include "engine3d/Surface3D.h"
#include "engine3d/materials/Shader3D.h"
#include "engine3d/materials/ShaderFilters.h"

namespace tl {

VoxelGrid::VoxelGrid(const Ref<ChunkManager>& chunkManager)
    : CustomPivot3D(true, NODE_NAME), mConfig(chunkManager->pVoxelsConfig) {}

void VoxelGrid::OnConstructed() {
    CustomPivot3D::OnConstructed();
    mBox = New<DynamicMesh>(BOX_NAME, RENDER_LAYER);
    mCenter = New<DynamicMesh>(CENTER_NAME, RENDER_LAYER);
    mBox->loaded()->add(Bind(this, &VoxelGrid::fitBox));
    mCenter->loaded()->add(Bind(this, &VoxelGrid::fitCenter));
    addChild(mBox);
    addChild(mCenter);
    // Loading starts after the handlers are attached, so that a load that finishes at once is
    // still fitted.
    mBox->Load(std::string(BOX_MODEL));
    mCenter->Load(std::string(CENTER_MODEL));
}

void VoxelGrid::fitBox() {
    if (!mConfig) {
        return;
    }
    const VoxelConfig& config = *mConfig;
    const double g = config.pGridSize;
    // The texture repeats once per cell along the width and the depth.
    ScaleAndRepeat(*mBox, config.pVoxelsPerWidth * g, config.pVoxelsPerHeight * g, config.pVoxelsPerDepth * g,
                   config.pVoxelsPerWidth, config.pVoxelsPerDepth);
}

void VoxelGrid::fitCenter() {
    if (!mConfig) {
        return;
    }
    const double g = mConfig->pGridSize;
    // With 10 rows of 100 units this is -500 + 50 = -450, the middle of the lowest row in a world
    // centred on the pivot, plus the lift.
    mCenter->setPosition(0, -mConfig->pVoxelsPerHeight * g / 2 + g / 2 + CENTER_LIFT, 0);
    ScaleAndRepeat(*mCenter, CENTER_SCALE, 1, CENTER_SCALE, 1, 1);
}

void VoxelGrid::ScaleAndRepeat(DynamicMesh& mesh, double scaleX, double scaleY, double scaleZ, double repeatU,
                               double repeatV) {
    if (mesh.pSubMeshes.empty()) {
        return;
    }
    Mesh3D& first = *mesh.pSubMeshes.front();
    // Only the first filter of the first surface is looked at; without a texture map there, the
    // repeat is skipped but the scale still applies.
    if (!first.surfaces.empty()) {
        const Ref<Shader3D> material = As<Shader3D>(first.surfaces.front()->material);
        if (material && !material->filters().empty()) {
            if (auto* map = dynamic_cast<TextureMapFilter*>(material->filters().front().get())) {
                map->scaleU = repeatU;
                map->scaleV = repeatV;
                map->changed();
            }
        }
    }
    first.setScale(scaleX, scaleY, scaleZ);
}

void VoxelGrid::Dispose() {
    if (mBox) {
        mBox->Dispose();
        mBox = nullptr;
    }
    if (mCenter) {
        mCenter->Dispose();
        mCenter = nullptr;
    }
    mConfig = nullptr;
    dispose();
}

}  // namespace tl
