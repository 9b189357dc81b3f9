/*
 * Draws the robot apart from the normal pass and keeps one alpha in the materials of its parts.
 * Initialization puts the robot in the alpha list, hides it and calls SetupRobotAlpha, which walks
 * the node tree and gathers one slot per material; parts added before that wait in a list. Each
 * update asks CalculateAlpha for a value and writes it through the slots when it has changed.
 * Surfaces replaced in the meshes are recorded, because a new setup, the removal of a part and
 * disposal must put the originals back.
 */
#include "client/game/components/avatar/presentation/RobotAvatarPostRenderBehavior.h"

#include <algorithm>
#include <array>

#include "client/app/GlobalData.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/camera/CameraController.h"
#include "client/game/components/camera/FirstPersonCameraBehavior.h"
#include "client/game/components/camera/ThirdPersonCameraBehavior.h"
#include "client/game/components/materials/ColorizableMaterial3D.h"
#include "client/game/components/materials/Material3DUtils.h"
#include "client/game/components/meshes/KorvaneRendererAlphaList.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/voxel/VoxelMaterial.h"
#include "client/game/scenes/game/GameScene.h"
#include "client/utils/voxel/managers/RobotChunkManager.h"
#include "engine3d/CustomCamera3D.h"
#include "engine3d/Mesh3D.h"
#include "engine3d/Scene3D.h"
#include "engine3d/Surface3D.h"

namespace tl {
namespace {

// The parameter for the voxel body only; the slots of mesh materials take their names from
// ColorizableMaterial3D and Material3DUtils.
constexpr std::string_view CUSTOM_ALPHA = "custom_alpha";

// Null when the robot has no chunk manager or its material is not a shader material; the setup
// then goes on without a voxel slot.
Ref<ShaderMaterial3D> RobotVoxelMaterial(const Ref<RobotAvatar>& robot) {
    if (!robot || !robot->pChunkManager) {
        return nullptr;
    }
    return As<ShaderMaterial3D>(robot->pChunkManager->pMaterial);
}

}  // namespace

RobotAvatarPostRenderBaseBehavior::RobotAvatarPostRenderBaseBehavior() : Behavior(BehaviorType::BEHAVIOR_POST_RENDER) {}

void RobotAvatarPostRenderBaseBehavior::OnInitialize() {
    Ref<RobotAvatar> robot = As<RobotAvatar>(gameObject());
    mRobotAvatar = robot;
    // The camera is looked up only here. Without a scene the weak references stay empty, and
    // targetAlpha falls back to the default alpha.
    if (Ref<GameScene> scene = GameScene::current(); scene && scene->pCameraController) {
        mCameraController = scene->pCameraController;
        mCamera = scene->pCameraController->camera();
    }
    if (!robot) {
        return;
    }
    KorvaneRendererAlphaList::GetInstance()->Add(robot);
    robot->hide();
    SetupRobotAlpha();
}

// Can run again after the robot's parts change: slots and surface copies are rebuilt from nothing,
// while the fading materials in mFadingCopies are kept and reused.
void RobotAvatarPostRenderBaseBehavior::SetupRobotAlpha() {
    mSlots.clear();
    // The surfaces taken from a chassis or weapon that the robot no longer has go back to it as they were.
    giveBackAllSurfaces();
    Ref<RobotAvatar> robot = mRobotAvatar.lock();
    if (!robot) {
        return;
    }
    if (Ref<ShaderMaterial3D> voxel = RobotVoxelMaterial(robot)) {
        if (voxel->technique() != VoxelMaterial::SHADER_ALPHA_TECHNIQUE) {
            voxel->setTechnique(VoxelMaterial::SHADER_ALPHA_TECHNIQUE);
        }
        mSlots.push_back(AlphaShaderKeyValue{voxel, CUSTOM_ALPHA, 0});
    }
    walk(robot, true);
    // Set before the waiting roots are walked, so that later calls of AddChildrenForAlpha act at
    // once instead of queueing parts that no one would fetch.
    mReady = true;
    std::vector<Ref<Pivot3D>> waiting = std::move(mWaitingRoots);
    mWaitingRoots.clear();
    for (const Ref<Pivot3D>& root : waiting) {
        walk(root, true);
    }
    UpdateRobotAlpha(mDefaultAlpha);
}

void RobotAvatarPostRenderBaseBehavior::AddChildrenForAlpha(const Ref<Pivot3D>& root) {
    if (!root) {
        return;
    }
    if (!mReady) {
        mWaitingRoots.push_back(root);
        return;
    }
    walk(root, true);
    // New slots do not carry the robot's alpha yet, and OnUpdate writes only on a change, so the
    // current value is written again here.
    UpdateRobotAlpha(pLastAlpha);
}

void RobotAvatarPostRenderBaseBehavior::RemoveChildrenFromAlpha(const Ref<Pivot3D>& root) {
    if (!mReady) {
        // A root that still waits has had nothing changed in its meshes, so dropping it from the
        // list, duplicates included, is enough.
        mWaitingRoots.erase(std::remove(mWaitingRoots.begin(), mWaitingRoots.end(), root), mWaitingRoots.end());
        return;
    }
    walk(root, false);
}

// Visits the root and all its descendants with an explicit stack instead of recursion. Adding
// takes meshes out of the scene's render list and gathers their slots; removing reverses both.
void RobotAvatarPostRenderBaseBehavior::walk(const Ref<Pivot3D>& root, bool adding) {
    const Ref<Scene3D>& scene = GlobalData::GetInstance()->scene3D();
    mWalkStack.clear();
    mWalkStack.push_back(root);
    while (!mWalkStack.empty()) {
        Ref<Pivot3D> node = std::move(mWalkStack.back());
        mWalkStack.pop_back();
        if (auto mesh = As<Mesh3D>(node)) {
            if (scene) {
                adding ? scene->removeFromRenderList(mesh) : scene->addToRenderList(mesh);
            }
            // Must come before the loop: the loop then sees the shared materials again. The slot
            // of a fading copy stays, since other meshes of the robot may still draw with that
            // copy.
            if (!adding) {
                giveBackSurfaces(mesh);
            }
            for (Ref<Surface3D>& surface : mesh->surfaces) {
                if (adding) {
                    takeOwnSurface(mesh, surface);
                }
                auto material = As<ShaderMaterial3D>(surface->material);
                if (!material) {
                    continue;
                }
                adding ? prepareMaterial(material) : unprepareMaterial(material);
            }
        }
        for (const Ref<Pivot3D>& child : node->children()) {
            mWalkStack.push_back(child);
        }
    }
}

void RobotAvatarPostRenderBaseBehavior::takeOwnSurface(const Ref<Mesh3D>& mesh, Ref<Surface3D>& surface) {
    const Ref<ShaderMaterial3D> fading = fadingCopyOf(surface->material);
    if (!fading) {
        return;
    }
    // The copies of one model may share a surface: the robot's copy of it is its own, over the same vertices.
    Ref<Surface3D> own = surface->clone();
    own->material = fading;
    // Recorded before the assignment below, which overwrites the mesh's own reference to the
    // shared surface. The element is replaced in place, so the caller's loop over the surfaces
    // stays valid.
    mOwnSurfaces.push_back(OwnSurface{mesh, surface, own});
    surface = std::move(own);
}

void RobotAvatarPostRenderBaseBehavior::giveBackSurfaces(const Ref<Mesh3D>& mesh) {
    // Records whose mesh no longer exists do not match here; giveBackAllSurfaces drops them.
    std::erase_if(mOwnSurfaces, [&](const OwnSurface& taken) {
        const Ref<Mesh3D> owner = taken.mesh.lock();
        if (owner != mesh) {
            return false;
        }
        std::replace(mesh->surfaces.begin(), mesh->surfaces.end(), taken.own, taken.shared);
        return true;
    });
}

void RobotAvatarPostRenderBaseBehavior::giveBackAllSurfaces() {
    for (const OwnSurface& taken : mOwnSurfaces) {
        if (const Ref<Mesh3D> mesh = taken.mesh.lock()) {
            std::replace(mesh->surfaces.begin(), mesh->surfaces.end(), taken.own, taken.shared);
        }
    }
    mOwnSurfaces.clear();
}

Ref<ShaderMaterial3D> RobotAvatarPostRenderBaseBehavior::fadingCopyOf(const Ref<Material3D>& shared) {
    // One copy serves all surfaces with the same shared material: four wheels in one material give
    // four surface copies but one material copy and one slot. A null result is not stored.
    for (const auto& [material, copy] : mFadingCopies) {
        if (material == shared) {
            return copy;
        }
    }
    Ref<ShaderMaterial3D> copy = Material3DUtils::FadingCopyOfShared(shared);
    if (copy) {
        mFadingCopies.emplace_back(shared, copy);
    }
    return copy;
}

bool RobotAvatarPostRenderBaseBehavior::isFadingCopy(const Ref<ShaderMaterial3D>& material) const {
    return std::any_of(mFadingCopies.begin(), mFadingCopies.end(),
                       [&](const auto& pair) { return pair.second == material; });
}

void RobotAvatarPostRenderBaseBehavior::prepareMaterial(const Ref<ShaderMaterial3D>& material) {
    // A joined draw of several paints takes its alpha from its sources at each draw.
    if (const auto paints = As<ColorizablePaintsMaterial3D>(material)) {
        for (const Ref<ColorizableMaterial3D>& source : paints->sources()) {
            prepareMaterial(source);
        }
        return;
    }
    // The colour-replacing materials of models and the robot's fading copies of the shared vertex-colour materials
    // carry an alpha of their own; each gets one slot.
    const bool colorizable = static_cast<bool>(As<ColorizableMaterial3D>(material));
    if (!colorizable && !isFadingCopy(material)) {
        return;
    }
    // Several meshes can use one material; a second slot would only repeat the same write.
    for (const AlphaShaderKeyValue& slot : mSlots) {
        if (slot.material == material) {
            return;
        }
    }
    mSlots.push_back(AlphaShaderKeyValue{
        material, colorizable ? ColorizableMaterial3D::CUSTOM_ALPHA_PARAM : Material3DUtils::FADING_ALPHA_PARAM, 0});
}

void RobotAvatarPostRenderBaseBehavior::unprepareMaterial(const Ref<ShaderMaterial3D>& material) {
    if (const auto paints = As<ColorizablePaintsMaterial3D>(material)) {
        for (const Ref<ColorizableMaterial3D>& source : paints->sources()) {
            unprepareMaterial(source);
        }
        return;
    }
    auto found = std::find_if(mSlots.begin(), mSlots.end(), [&](const AlphaShaderKeyValue& slot) {
        return slot.material == material && slot.parameter == ColorizableMaterial3D::CUSTOM_ALPHA_PARAM;
    });
    if (found != mSlots.end()) {
        // Once the slot is gone no update reaches this material, so it would keep the last fade,
        // such as 0.3, after leaving the robot.
        writeSlot(*found, 1);
        mSlots.erase(found);
    }
}

// Changes one element and keeps the others, because setParam is given all four values at once.
// With (0.2, 0.5, 0, 0), index 0 and alpha 0.4 it writes (0.4, 0.5, 0, 0). Elements that the
// parameter lacks come from the initial (1, 0, 0, 0), and the index must be 0 to 3.
void RobotAvatarPostRenderBaseBehavior::writeSlot(const AlphaShaderKeyValue& slot, double alpha) {
    std::array<float, 4> values{1, 0, 0, 0};
    const std::span<const float> present = slot.material->param(slot.parameter);
    std::copy_n(present.begin(), std::min<size_t>(present.size(), values.size()), values.begin());
    values[static_cast<size_t>(slot.index)] = static_cast<float>(alpha);
    slot.material->setParam(slot.parameter, std::span<const float>(values));
}

void RobotAvatarPostRenderBaseBehavior::UpdateRobotAlpha(double alpha) {
    pLastAlpha = alpha;
    for (const AlphaShaderKeyValue& slot : mSlots) {
        writeSlot(slot, alpha);
    }
}

void RobotAvatarPostRenderBaseBehavior::OnUpdate(double, double) {
    Ref<RobotAvatar> robot = mRobotAvatar.lock();
    if (!robot) {
        return;
    }
    // The normal pass never draws the robot; the far-to-near pass shows it for its own draw.
    robot->hide();
    if (!mReady) {
        return;
    }
    const double alpha = CalculateAlpha();
    if (alpha != pLastAlpha) {
        UpdateRobotAlpha(alpha);
    }
}

void RobotAvatarPostRenderBaseBehavior::OnDispose() {
    if (Ref<RobotAvatar> robot = mRobotAvatar.lock()) {
        KorvaneRendererAlphaList::GetInstance()->Remove(robot);
        robot->show();
    }
    mSlots.clear();
    // The meshes can outlive this behavior, so they must not be left with its surface copies.
    giveBackAllSurfaces();
    mFadingCopies.clear();
    mWaitingRoots.clear();
    mCamera = nullptr;
    mCameraController = nullptr;
    mRobotAvatar = nullptr;
}

// The alpha that the camera asks for, before any smoothing. It can exceed pMaxAlpha when the
// camera is farther away than the full distance.
double RobotAvatarPostRenderBehavior::targetAlpha() {
    Ref<CustomCamera3D> camera = mCamera.lock();
    Ref<CameraController> controller = mCameraController.lock();
    Ref<RobotAvatar> robot = mRobotAvatar.lock();
    if (!pCalculateAlpha || !camera || !controller || !robot) {
        return mDefaultAlpha;
    }
    Ref<Behavior> player = controller->GetBehaviorByType(BehaviorType::BEHAVIOR_CAMERA_BASE);
    if (As<FirstPersonCameraBehavior>(player)) {
        return 0;
    }
    auto third = As<ThirdPersonCameraBehavior>(player);
    if (!third) {
        return mDefaultAlpha;
    }
    camera->getPosition(HELPER_POS, false);
    HELPER_POS_2 = robot->position();
    // The distance is measured to the raised point given by the camera's current offset, not to
    // the robot's origin.
    HELPER_POS_2.y += third->GetCurrentOffsetY();
    const double dx = HELPER_POS.x - HELPER_POS_2.x;
    const double dy = HELPER_POS.y - HELPER_POS_2.y;
    const double dz = HELPER_POS.z - HELPER_POS_2.z;
    const double fullDistance = third->GetCurrentDistanceSquared();
    // Guards the division below.
    if (fullDistance <= 0) {
        return mDefaultAlpha;
    }
    // Both distances are squared, so the fade is quadratic. With pMaxAlpha 1 and the camera at
    // half the full distance, the ratio is 0.25 and the alpha 0.01 + 0.25 * 0.99 = 0.2575.
    return MIN_ALPHA + (dx * dx + dy * dy + dz * dz) / fullDistance * (pMaxAlpha - MIN_ALPHA);
}

// Moves from the last written alpha towards the target by at most 0.1 per update, whatever the
// frame time. From 1 with a target of 0.2575 the updates give 0.9, 0.8 and so on down to 0.3, then
// 0.2575.
double RobotAvatarPostRenderBehavior::CalculateAlpha() {
    const double target = targetAlpha();
    double alpha = target;
    if (pLastAlpha - target > MAX_ALPHA_UPDATE_DIFFERENCE) {
        alpha = pLastAlpha - MAX_ALPHA_UPDATE_DIFFERENCE;
    } else if (pLastAlpha - target < -MAX_ALPHA_UPDATE_DIFFERENCE) {
        alpha = pLastAlpha + MAX_ALPHA_UPDATE_DIFFERENCE;
    }
    // Also catches targets above 1: a ratio of 1.2 gives about 1.198, which becomes the default
    // alpha once the steps have passed the threshold.
    return alpha > OPAQUE_THRESHOLD ? mDefaultAlpha : alpha;
}

}  // namespace tl
