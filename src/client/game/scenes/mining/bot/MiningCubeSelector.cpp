/*
 * Keeps two outline meshes under one pivot and shows one of them at a time. OnConstructed makes
 * both with the wedge hidden, Load gives them their models, and ChangeShape swaps which one is
 * visible.
 */
#include "client/game/scenes/mining/bot/MiningCubeSelector.h"

#include <utility>

#include "client/game/components/meshes/DynamicMesh.h"

namespace tl {

MiningCubeSelector::MiningCubeSelector(std::string_view name, int32_t layer, std::string /*cubeModel*/,
                                       std::string wedgeModel)
    : CustomPivot3D(false, name), mWedgeModel(std::move(wedgeModel)), mLayer(layer) {}

void MiningCubeSelector::OnConstructed() {
    CustomPivot3D::OnConstructed();
    mCube = New<DynamicMesh>("cube_selector_cube", mLayer);
    mWedge = New<DynamicMesh>("cube_selector_wedge", mLayer);
    addChild(mCube);
    addChild(mWedge);
    mWedge->hide();
}

void MiningCubeSelector::Load(const std::string& resourceId) {
    if (!mCube || !mWedge) {
        return;
    }
    mCube->Load(resourceId);
    mWedge->Load(mWedgeModel);
}

void MiningCubeSelector::ChangeShape(int32_t shape) {
    mShape = shape;
    if (!mCube || !mWedge) {
        return;
    }
    if (shape == SHAPE_CUBE) {
        mWedge->hide();
        mCube->show();
    } else {
        mCube->hide();
        mWedge->show();
    }
}

void MiningCubeSelector::Dispose() {
    removeFromParent();
    for (Ref<DynamicMesh>* mesh : {&mCube, &mWedge}) {
        // Moving the reference out empties the member before its mesh is disposed, so a later Load
        // or ChangeShape finds no mesh and leaves early.
        if (Ref<DynamicMesh> held = std::move(*mesh)) {
            held->Dispose();
        }
    }
    dispose();
}

}  // namespace tl
