/*
 * Marks a selection with a cube or a slope mesh by listing the fitting one in the shared alpha
 * list. setShown alone adds and removes marks there, and mShown records whether the current one is
 * listed.
 */
#include "client/game/components/voxel/editor/tools/simplechange/VoxelSelector.h"

#include "client/game/components/meshes/DynamicMesh.h"
#include "client/game/components/meshes/KorvaneRendererAlphaList.h"

namespace tl {

VoxelSelector::VoxelSelector() : Pivot3D(NODE_NAME) {}

void VoxelSelector::OnConstructed() {
    Pivot3D::OnConstructed();
    mCube = New<DynamicMesh>(CUBE_MESH, 0);
    mSlope = New<DynamicMesh>(SLOPE_MESH, 0);
    // Both marks stay hidden outside the far-to-near pass, which draws the one of the current shape.
    for (const Ref<DynamicMesh>& mark : {mCube, mSlope}) {
        addChild(mark);
        mark->hide();
        mark->Load(mark->name);
    }
}

const Ref<DynamicMesh>& VoxelSelector::currentMark() const {
    return mShape == SHAPE_SLOPE ? mSlope : mCube;
}

void VoxelSelector::ChangeShape(int32_t shape) {
    const int32_t next = shape == SHAPE_SLOPE ? SHAPE_SLOPE : SHAPE_FULL;
    if (next == mShape) {
        return;
    }
    const bool shown = mShown;
    // The old mark must leave the list while mShape still selects it; afterwards currentMark would
    // name the other mesh.
    setShown(false);
    mShape = next;
    setShown(shown);
}

void VoxelSelector::setShown(bool shown) {
    // Repeated calls do nothing, so a mark is not listed twice.
    if (shown == mShown || !currentMark()) {
        return;
    }
    mShown = shown;
    const Ref<KorvaneRendererAlphaList>& pass = KorvaneRendererAlphaList::GetInstance();
    if (shown) {
        pass->Add(currentMark());
    } else {
        pass->Remove(currentMark());
    }
}

void VoxelSelector::Dispose() {
    // Comes first, because without its mesh setShown returns early and the disposed mark would
    // stay listed.
    setShown(false);
    if (mCube) {
        mCube->Dispose();
        mCube = nullptr;
    }
    if (mSlope) {
        mSlope->Dispose();
        mSlope = nullptr;
    }
    if (const Ref<Pivot3D> parent = this->parent()) {
        parent->removeChild(Ref<Pivot3D>(this));
    }
}

}  // namespace tl
