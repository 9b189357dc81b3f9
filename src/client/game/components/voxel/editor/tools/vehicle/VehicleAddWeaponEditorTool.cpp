/*
 * Places weapon skins on the user's robot and shows an anchor mesh for weapons that float.
 * Accepted and rejected picks both pass through showAnchor, the base handling and mirrorFor, so
 * the player sees the anchor and preview either way. The anchor is made once, joins the view and
 * the alpha list when shown, and leaves both in OnHide. The wrapper at the end sends weapon skins
 * to this tool and leaves other items to its base class.
 */
#include "client/game/components/voxel/editor/tools/vehicle/VehicleAddWeaponEditorTool.h"

#include "client/config/WeaponOffsetConfig.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/meshes/KorvaneRendererAlphaList.h"
#include "client/game/components/meshes/TransparentMesh.h"
#include "client/game/components/voxel/ChunkManager.h"
#include "client/game/components/voxel/VoxelRayCastResult.h"
#include "client/game/components/voxel/editor/ChunkBaseEditor.h"
#include "client/game/components/voxel/editor/tools/EditorToolConfig.h"
#include "client/game/components/voxel/editor/tools/vehicle/VehicleWeaponEditorActions.h"
#include "client/game/scenes/editors/EditorScene.h"
#include "client/valueobjects/catalog/content/MeshSkinCatalogItemValueObjects.h"
#include "client/valueobjects/user/UserPrefabValueObject.h"
#include "fingrelcustom/core/GestureState.h"

namespace tl {

VehicleAddWeaponEditorTool::VehicleAddWeaponEditorTool(const Ref<EditorScene>& scene)
    : BaseAddMeshEditorTool(scene, false, true) {}

// One result shared by all the callers: the next Try overwrites it, so its values must not be
// relied on later.
const Ref<VoxelRayCastResult>& VehicleAddWeaponEditorTool::RAY_CAST() {
    static const Ref<VoxelRayCastResult> pick = New<VoxelRayCastResult>();
    return pick;
}

// Looked up at each call, so it follows the scene's current robot and is null once the scene is
// gone.
Ref<RobotAvatar> VehicleAddWeaponEditorTool::robot() const {
    const Ref<EditorScene> scene = mEditorScene.lock();
    return scene ? scene->pMainUserRobot : nullptr;
}

bool VehicleAddWeaponEditorTool::isCompatible(const Ref<Object>& item) const {
    return static_cast<bool>(As<WeaponSkinCatalogItemValueObject>(item));
}

Ref<BaseEditorAction> VehicleAddWeaponEditorTool::GetAction(const Ref<BaseVoxelMeshCatalogItemValueObject>& item,
                                                            const Ref<VoxelRayCastResult>& pick) {
    const auto skin = As<WeaponSkinCatalogItemValueObject>(item);
    // Both a weapon skin and a robot are needed. The pick is used without a test, so it must not
    // be null.
    if (!skin || !robot()) {
        return nullptr;
    }
    return New<VehicleAddWeaponEditorAction>(mConfig, *pick, robot(), skin);
}

// Offers a cell without a real ray by filling in a pick as if the top face had been hit. Try(3, 0,
// 5) also counts as a hit on the grid, while Try(3, 1, 5) does not.
void VehicleAddWeaponEditorTool::Try(int32_t x, int32_t y, int32_t z) {
    VoxelRayCastResult& pick = *RAY_CAST();
    // Clears what the previous use left in the shared result before the new values go in.
    pick.Reset();
    pick.tileX = x;
    pick.tileY = y;
    pick.tileZ = z;
    pick.hit = true;
    pick.hitGrid = y == 0;
    pick.face = ChunkBaseEditor::FACE_TOP;
    ProcessResult(RAY_CAST(), GestureState::BEGAN);
}

Ref<BaseEditorAction> VehicleAddWeaponEditorTool::OnActionAccepted(const Ref<Object>& item,
                                                                   const Ref<VoxelRayCastResult>& result,
                                                                   const GestureState& state) {
    showAnchor(item, result, true);
    // The result of the base handler is dropped, and the caller gets null instead of a step.
    BaseAddMeshEditorTool::OnActionAccepted(item, result, state);
    // Comes last, so that it works on the preview as the base handler left it.
    mirrorFor(item, result->face);
    return nullptr;
}

void VehicleAddWeaponEditorTool::OnRejection(const Ref<EditorToolRejectionReason>& reason, const Ref<Object>& item,
                                             const Ref<VoxelRayCastResult>& result) {
    showAnchor(item, result, false);
    BaseAddMeshEditorTool::OnRejection(reason, item, result);
    mirrorFor(item, result->face);
}

void VehicleAddWeaponEditorTool::mirrorFor(const Ref<Object>& item, int32_t face) {
    const auto skin = As<WeaponSkinCatalogItemValueObject>(item);
    if (skin && skin->Floating && preview()) {
        // Sets 1 as well as -1, because a preview mirrored for the left face would otherwise stay
        // mirrored on the next face.
        preview()->setScaleX(face == ChunkBaseEditor::FACE_LEFT ? -1 : 1);
    }
}

// Ends before anything is made for a weapon that does not float, or when the scene, its view or
// the chunk manager is missing.
void VehicleAddWeaponEditorTool::showAnchor(const Ref<Object>& item, const Ref<VoxelRayCastResult>& pick,
                                            bool placeable) {
    const auto skin = As<WeaponSkinCatalogItemValueObject>(item);
    const Ref<EditorScene> scene = mEditorScene.lock();
    if (!skin || !skin->Floating || !scene || !scene->pKorvaneView || !mChunkManager) {
        return;
    }
    // Made at the first need and kept through OnHide, so the mesh is loaded once.
    if (!mFloatingAnchor) {
        mFloatingAnchor = New<TransparentMesh>(ANCHOR_NAME, true, false);
        mFloatingAnchor->Load(ANCHOR_MESH);
    }
    // Set anew for each pick, since the same anchor serves good and bad places; multiply marks the
    // bad ones.
    mFloatingAnchor->setMultiply(!placeable);
    if (!mFloatingAnchor->parent()) {
        scene->pKorvaneView->addChild(mFloatingAnchor);
    }
    // The flag keeps the anchor from being added to the list again at every pick.
    if (!mAnchorInPass) {
        mAnchorInPass = true;
        KorvaneRendererAlphaList::GetInstance()->Add(mFloatingAnchor);
    }
    const Vec3& offset =
        WeaponOffsetConfig::FixAnchorOffsetFor(mChunkManager, mFloatingAnchor, pick->face, pick->hitGrid);
    // The offset is added to the hit point: a hit at x 2 with an offset of 0.5 puts the anchor at
    // 2.5.
    mFloatingAnchor->setPosition(pick->worldX + offset.x, pick->worldY + offset.y, pick->worldZ + offset.z);
}

bool VehicleAddWeaponEditorTool::anchorShown() const {
    return mFloatingAnchor && mAnchorInPass;
}

void VehicleAddWeaponEditorTool::OnHide() {
    BaseAddMeshEditorTool::OnHide();
    // The anchor may never have been made. It leaves the list and its parent but is not disposed,
    // so showAnchor can bring it back.
    if (mFloatingAnchor) {
        if (mAnchorInPass) {
            mAnchorInPass = false;
            KorvaneRendererAlphaList::GetInstance()->Remove(mFloatingAnchor);
        }
        if (const Ref<Pivot3D> parent = mFloatingAnchor->parent()) {
            parent->removeChild(mFloatingAnchor);
        }
    }
}

void VehicleAddWeaponEditorTool::OnDispose() {
    // Hiding comes first, so that the alpha list and the view no longer hold the anchor when it is
    // disposed.
    OnHide();
    if (mFloatingAnchor) {
        mFloatingAnchor->Dispose();
        mFloatingAnchor = nullptr;
    }
    BaseAddMeshEditorTool::OnDispose();
}

// The robot editor's add tool.

VehicleAddWrapperTool::VehicleAddWrapperTool(const Ref<EditorScene>& scene)
    : AddWrapperBaseEditorTool(scene, true), mDefaultAddTool_Weapon(New<VehicleAddWeaponEditorTool>(scene)) {}

Ref<BaseEditorTool> VehicleAddWrapperTool::GetDefaultAddTool(const Ref<Object>& item) const {
    if (As<WeaponSkinCatalogItemValueObject>(item)) {
        return mDefaultAddTool_Weapon;
    }
    return AddWrapperBaseEditorTool::GetDefaultAddTool(item);
}

// Extends the base list, so whatever goes through the sub tools also reaches the weapon tool.
std::vector<Ref<BaseEditorTool>> VehicleAddWrapperTool::subTools() const {
    std::vector<Ref<BaseEditorTool>> tools = AddWrapperBaseEditorTool::subTools();
    tools.push_back(mDefaultAddTool_Weapon);
    return tools;
}

bool VehicleAddWrapperTool::isCompatible(const Ref<Object>& item) const {
    if (As<WeaponSkinCatalogItemValueObject>(item)) {
        // A weapon fits only while the weapon tool is the current one; with another sub tool
        // active the answer is false, even though GetDefaultAddTool has a tool for it.
        return mCurrentTool == mDefaultAddTool_Weapon;
    }
    return AddWrapperBaseEditorTool::isCompatible(item);
}

}  // namespace tl
