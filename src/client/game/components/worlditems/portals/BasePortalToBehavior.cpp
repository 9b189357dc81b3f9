/*
 * Turns a placed item into a portal that sends the own robot away once. Setup waits first for the
 * item and then for the GPU context, and only then does the late update test the trigger box. A
 * touch starts the entry: effects, removal of the robot, camera and input off, and a swelling
 * tween whose end calls OnEnterPortal, the hook for subclasses. mAccessed blocks a second entry
 * until ReturnUser clears it and gives robot, camera and input back.
 */
#include "client/game/components/worlditems/portals/BasePortalToBehavior.h"

#include <cmath>

#include "base/Log.h"
#include "client/app/GlobalData.h"
#include "client/app/state/ApplicationStateHandler.h"
#include "client/config/VoxelConfig.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/camera/CameraController.h"
#include "client/game/components/materials/Material3DUtils.h"
#include "client/game/components/meshes/DynamicMesh.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/pets/PetAvatar.h"
#include "client/game/components/rosters/BaseRemotePetController.h"
#include "client/game/components/rosters/BaseRemoteRobotController.h"
#include "client/game/components/voxel/ChunkManager.h"
#include "client/game/components/voxel/VoxelMeshObject.h"
#include "client/game/components/worlditems/WorldItemBehavior.h"
#include "client/game/scenes/game/GameScene.h"
#include "client/game/scenes/lobby/LobbyScene.h"
#include "client/input/InputScheme.h"
#include "client/managers/particles/ParticleManager.h"
#include "client/managers/sound/Sound3DHandler.h"
#include "client/managers/sound/SoundConfig.h"
#include "client/online/models/room/GameModeUserData.h"
#include "client/utils/Utils.h"
#include "client/utils/easing/Easing.h"
#include "client/utils/tween/PropertyTweens.h"
#include "client/utils/tween/TweenTimeline.h"
#include "engine3d/Collider.h"
#include "engine3d/Mesh3D.h"
#include "engine3d/Scene3D.h"
#include "engine3d/Texture3D.h"
#include "engine3d/materials/ShaderMaterial3D.h"
#include "platform/image/Bitmap.h"

namespace tl {
namespace {

constexpr int32_t FAKE_TEXTURE_SIZE = 2;

/// The picture that a portal's material holds after its snapshot is gone, shared by all portals.
const Ref<Texture3D>& FakeTexture() {
    // Created on first use and kept until the program ends. Since all portals share it, a portal
    // may put it on a material but must not release it.
    static const Ref<Texture3D> texture =
        New<Texture3D>(New<Bitmap>(FAKE_TEXTURE_SIZE, FAKE_TEXTURE_SIZE), "portal_fake_texture");
    return texture;
}

}  // namespace

BasePortalToBehavior::BasePortalToBehavior(bool useDir, bool touchEnters)
    : DistanceBasedObjectBehavior(BehaviorType::BEHAVIOR_PORTAL_TO_ARENA), mUseDir(useDir), mTouchEnters(touchEnters) {}

// Without an item, or with mTouchEnters false, no trigger box is made, and the late update then
// never starts an entry by itself.
void BasePortalToBehavior::OnInitialize() {
    mScene = GameScene::current();
    auto item = As<VoxelMeshObject>(gameObject());
    mItem = item;
    setRange(TRIGGER_RANGE);
    if (!item || !mTouchEnters) {
        return;
    }
    double facingX = 0;
    double facingZ = 0;
    if (mUseDir && item->referenceMesh()) {
        Vec3 facing;
        item->referenceMesh()->getDir(facing, false);
        const double length = std::hypot(facing.x, facing.z);
        // A model that faces straight up or down has no horizontal length, so the facing stays
        // zero and nothing is divided by zero. A facing of x 3 and z 4 has length 5 and becomes
        // 0.6 and 0.8.
        if (length > 0) {
            facingX = facing.x / length;
            facingZ = facing.z / length;
        }
    }
    const Ref<ChunkManager> world = item->chunkManager();
    const double grid = world && world->pVoxelsConfig ? world->pVoxelsConfig->pGridSize : 0;
    // The last three arguments are one cell's length against the facing: a grid of 32 with facing
    // (0.6, 0.8) gives (-19.2, 0, -25.6). They are all zero when the direction is not used or no
    // grid is known.
    mTriggerBox = Utils::CreateColliderFor(item, -1, -1, -1, -facingX * grid, 0, -facingZ * grid);
}

void BasePortalToBehavior::SetUpPortalOne(const Value&) {
    setUp();
}

void BasePortalToBehavior::SetUpPortalTwo(const Value&, const Value&) {
    setUp();
}

void BasePortalToBehavior::setUp() {
    if (Ref<VoxelMeshObject> item = mItem.lock()) {
        item->WhenReady(Bind(this, &BasePortalToBehavior::onItemReady));
    }
}

// The item can become ready after this behavior is disposed, and setup can be asked for twice;
// both cases stop here. The flag is never cleared, because OnDispose reads it to know whether
// there is a registration to undo.
void BasePortalToBehavior::onItemReady(const Ref<GameObject>&) {
    if (mDisposed || mWaitingForContext) {
        return;
    }
    mWaitingForContext = true;
    ApplicationStateHandler::context->RegisterAndCallNoClosure(Ref<IContext3DListener>(this));
}

void BasePortalToBehavior::OnContext3DReady() {
    if (mDisposed) {
        return;
    }
    // Set whether or not there is a picture: getSnapshotTexture returns null by default, and such
    // a portal can still be entered.
    mReady = true;
    mSnapshot = getSnapshotTexture();
    if (mSnapshot) {
        showSnapshot();
    }
}

// Any missing piece, be it the item, its model, the named child mesh or a surface on it, leaves
// the model as it is, and mCustomMaterial stays null so OnDispose skips it.
void BasePortalToBehavior::showSnapshot() {
    Ref<VoxelMeshObject> item = mItem.lock();
    Ref<Pivot3D> model = item ? item->GetDynamicMesh() : nullptr;
    auto surfaceMesh = model ? As<Mesh3D>(model->getChildByName(PORTAL_MESH_NAME)) : nullptr;
    if (!surfaceMesh || surfaceMesh->surfaces.empty()) {
        return;
    }
    // Portals of one model keep pictures of their own.
    mCustomMaterial = Material3DUtils::ShowPictureOnOwnMaterial(surfaceMesh, mSnapshot);
    if (mCustomMaterial) {
        mCustomMaterial->download();
    }
}

// The checks for scene and main robot are also the preconditions of enter(), which uses both
// without testing them again.
void BasePortalToBehavior::OnLateUpdate(double time, double deltaTime) {
    DistanceBasedObjectBehavior::OnLateUpdate(time, deltaTime);
    Ref<GameScene> scene = mScene.lock();
    if (!scene || !scene->pMainUserRobot || !mReady || !mTriggerBox || mAccessed) {
        return;
    }
    if (HasTouchCollider(mTriggerBox)) {
        enter();
    }
}

// Passes on the robot's collider instead of the robot, so a robot that has no collider counts as
// no touch.
Ref<Collider> BasePortalToBehavior::HasTouchCollider(const Ref<BoxCollider>& box) const {
    const Ref<RobotAvatar> robot = WorldItemBehavior::HasTouchCollider(box);
    return robot ? robot->collider : nullptr;
}

void BasePortalToBehavior::enter() {
    Ref<GameScene> scene = mScene.lock();
    Ref<RobotAvatar> robot = scene->pMainUserRobot;
    // Set before anything else happens, as the robot may overlap the box for many frames and each
    // would otherwise start another entry.
    mAccessed = true;
    const Vec3 at = robot->position();
    LogDebug("portal: the own robot enters the portal at ({:.0f}, {:.0f})", at.x, at.z);
    ParticleManager::GetInstance()->SpawnParticleAt(at.x, at.y, at.z, TELEPORT_PARTICLE, true);
    Sound3DHandler::GetInstance()->Play(SoundConfig::PORTAL_IN(), false, at.x, at.y, at.z, PORTAL_SOUND_RADIUS);
    if (scene->pRemoteRobotController && robot->pGameModeData) {
        // The local Ref keeps the robot and its data alive after the controller lets go of them;
        // the pet lookup below still reads that data. Robots are removed by user id, but pets are
        // looked up by actor id, so the two must not be swapped.
        scene->pRemoteRobotController->Remove(robot->pGameModeData->SmartfoxUserId, false, true);
    }
    // Camera and input stay off through the tween and beyond it. ReturnUser is what switches them
    // on again here, so anything more that is turned off in this method needs its counterpart
    // there.
    if (scene->pCameraController) {
        scene->pCameraController->setActive(false);
    }
    if (scene->pInputScheme) {
        scene->pInputScheme->Deactivate();
    }
    // The pet does not wait at the portal for a robot that has gone through it.
    if (scene->pRemotePetController && robot->pGameModeData) {
        if (const Ref<PetAvatar> pet = scene->pRemotePetController->GetPetByOwnerId(robot->pGameModeData->ActorId)) {
            pet->hide(true);
        }
    }
    Ref<Pivot3D> node = swellingNode();
    if (!node) {
        // With nothing to animate, the end is reported directly, so the destination still takes
        // over.
        onSwellComplete(Value());
        return;
    }
    // Only the x scale moves: from 1 to 1.2 in 500, then back to 1 in 250. The two run one after
    // the other, so OnEnterPortal follows 750 after the start.
    Ref<TweenBase> grow = TweenScaleX::Create()->Tween(node, 1, SWELL_SCALE, SWELL_TIME, &EasingFunctionExpo::In);
    Ref<TweenBase> settle = TweenScaleX::Create()->Tween(node, SWELL_SCALE, 1, SETTLE_TIME, &EasingFunctionBounce::Out);
    mTween = TweenTimeline::Create()->SetType(TweenTimeline::TYPE_SEQUENTIAL)->AppendTwo(grow, settle);
    mTween->OnComplete(Bind(this, &BasePortalToBehavior::onSwellComplete));
    mTween->Start();
}

// Prefers the first sub-pivot of a dynamic model and falls back to the whole item; the result is
// null only when the item is gone.
Ref<Pivot3D> BasePortalToBehavior::swellingNode() const {
    Ref<VoxelMeshObject> item = mItem.lock();
    if (!item) {
        return nullptr;
    }
    if (auto model = As<DynamicMesh>(item->referenceMesh()); model && !model->pSubPivots.empty()) {
        return model->pSubPivots.front();
    }
    return item;
}

void BasePortalToBehavior::onSwellComplete(const Value&) {
    // Dropped first, so that OnDispose finds a tween only while one is still under way.
    mTween = nullptr;
    if (!mDisposed) {
        OnEnterPortal();
    }
}

// Undoes enter() for the same robot object. The latch is cleared even when the scene is gone, and
// from then on the touch check is armed again.
void BasePortalToBehavior::ReturnUser() {
    mAccessed = false;
    Ref<GameScene> scene = mScene.lock();
    if (!scene) {
        return;
    }
    // Only a lobby has its spawn position set, and this happens before the robot is added back.
    if (const auto lobby = As<LobbyScene>(scene)) {
        lobby->SetSpawnPosition(true);
    }
    Ref<RobotAvatar> robot = scene->pMainUserRobot;
    if (scene->pRemoteRobotController && robot && robot->pGameModeData) {
        scene->pRemoteRobotController->Add(robot->pGameModeData, robot);
    }
    if (scene->pCameraController) {
        scene->pCameraController->setActive(true);
    }
    if (scene->pInputScheme) {
        scene->pInputScheme->Activate();
    }
}

void BasePortalToBehavior::DisposeCollider(const Ref<BoxCollider>& box) {
    WorldItemBehavior::DisposeCollider(box);
}

void BasePortalToBehavior::OnDispose() {
    DistanceBasedObjectBehavior::OnDispose();
    if (mWaitingForContext) {
        ApplicationStateHandler::context->UnregisterNoClosure(Ref<IContext3DListener>(this));
    }
    if (Ref<ShaderMaterial3D> material = std::move(mCustomMaterial)) {
        // The shared placeholder goes in before the snapshot is released below, so the material
        // does not end up pointing at a released texture.
        Material3DUtils::SetPicture(material, FakeTexture());
        material->dispose();
    }
    if (Ref<Texture3D> snapshot = std::move(mSnapshot)) {
        snapshot->releaseGpu();
        snapshot->disposeBitmap();
    }
    // Still set only if the portal is disposed in the middle of the swell.
    if (Ref<TweenTimeline> tween = std::move(mTween)) {
        tween->Dispose();
    }
    DisposeCollider(std::move(mTriggerBox));
    // DisposeCollider takes a const reference, so the std::move above is merely a cast and the
    // member still holds the box until this assignment.
    mTriggerBox = nullptr;
    mScene = nullptr;
}

}  // namespace tl
