/*
 * Plays the farewell cut scene of a first session, in which the new robot drives to a portal and
 * vanishes, and then changes the scene. Enter either skips straight to GoOn or builds the portal
 * and queues the steps. Update drives the queue until OnCutSceneDone drops it, then runs the
 * portal's settling by elapsed time until that calls GoOn. The queue's processes work on the
 * portal and the robot, so the portal is created before the queue and disposed after it.
 */
#include "client/game/scenes/login/states/LoginStateNewUserIntro.h"

#include "base/NotBuiltYet.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/avatar/presentation/RobotAvatarEngineSoundBehavior.h"
#include "client/game/components/meshes/DynamicMesh.h"
#include "client/game/components/worlditems/handlers/base/BaseProcessPivotLookAt.h"
#include "client/game/components/worlditems/handlers/base/BaseProcessSpawnMesh.h"
#include "client/game/components/worlditems/handlers/intro/IntroNodeProcesses.h"
#include "client/game/components/worlditems/handlers/intro/IntroRobotProcesses.h"
#include "client/game/scenes/login/GameLoginScene.h"
#include "client/game/scenes/login/ui/GameLoginSceneHUD.h"
#include "client/managers/resources/Resource.h"
#include "client/managers/resources/ResourceManager.h"
#include "client/managers/scene/SceneManager.h"
#include "client/managers/seasons/SeasonManager.h"
#include "client/managers/sound/SoundConfig.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/utils/easing/Easing.h"
#include "client/utils/process/ProcessDelay.h"
#include "client/utils/process/ProcessQueue.h"
#include "client/utils/process/specific/ProcessBundle.h"
#include "client/utils/session/SessionHelpers.h"
#include "client/utils/session/UserSessionHelper.h"
#include "client/valueobjects/catalog/BaseCatalogItemValueObject.h"
#include "engine3d/Mesh3D.h"
#include "engine3d/Surface3D.h"
#include "engine3d/Texture3D.h"
#include "engine3d/materials/ShaderMaterial3D.h"

namespace tl {

LoginStateNewUserIntro::LoginStateNewUserIntro(const Ref<GameLoginScene>& scene) : LoginStateBase(scene) {
    setCameraView(CAMERA_POSITION, CAMERA_LOOK_AT);
}

void LoginStateNewUserIntro::Enter() {
    LoginStateBase::Enter();
    const Ref<GameLoginScene> owner = scene();
    // The cut scene needs a first session, the scene and a robot to move. If one is missing the
    // player goes on at once: without a robot a first session still leads to the intro scene,
    // while a later session leads to the lobby.
    if (!owner || !UserSessionHelper::pSession->pIsFirstSession || !owner->pMainUserRobot) {
        GoOn();
        return;
    }
    startCutScene(*owner);
}

void LoginStateNewUserIntro::startCutScene(GameLoginScene& owner) {
    const Ref<RobotAvatar>& robot = owner.pMainUserRobot;
    robot->AddBehavior(New<RobotAvatarEngineSoundBehavior>());
    if (owner.pHud) {
        owner.pHud->ShowWelcomeTitle();
    }
    const Vec3 portalAt = owner.CellStandPoint(PORTAL_CELL);
    // The portal node has to exist by now, since the processes below receive it when they are
    // constructed.
    buildPortal(owner, portalAt);

    // The registration order is the order of the story: a wait, the portal with its looping sound,
    // the turn and drive, and the teleport. Steps that belong together share a bundle.
    mQueue = New<ProcessQueue>();
    mQueue->Register(New<ProcessDelay>(FIRST_WAIT_MS));
    mQueue->Register(New<ProcessBundle>()
                         ->Register(New<BaseProcessSpawnMesh>(mPortal))
                         ->Register(New<IntroProcessPlaySound3D>(SoundConfig::PORTAL_LOOP(), portalAt.x, portalAt.y,
                                                                 portalAt.z, true)));
    // The drive ends DRIVE_STOP away from the portal's own point along z, and matches it in x and
    // y.
    mQueue->Register(
        New<ProcessBundle>()
            ->Register(New<BaseProcessPivotLookAtPivot>(robot, mPortal, TURN_MS))
            ->Register(New<IntroProcessMoveRobotTo>(robot, portalAt.x, portalAt.y, portalAt.z + DRIVE_STOP, DRIVE_MS)));
    mQueue->Register(New<IntroProcessTeleportOutRobot>(robot, true));
    // This callback is the way out of the cut scene: it leads to GoOn directly or through the
    // settling.
    mQueue->Start(Bind(this, &LoginStateNewUserIntro::OnCutSceneDone));
}

void LoginStateNewUserIntro::buildPortal(GameLoginScene& owner, const Vec3& at) {
    mPortal = New<DynamicMesh>(PORTAL_NODE, PORTAL_LAYER);
    mPortal->setScale(PORTAL_START_SCALE, PORTAL_START_SCALE, PORTAL_START_SCALE);
    mPortal->setPosition(at.x, at.y, at.z);
    owner.pKorvaneView->addChild(mPortal);
    // An item missing from the catalog leaves the node empty, but the node itself still serves as
    // the target for the turn and the spawn.
    if (const Ref<BaseCatalogItemValueObject> item = CatalogsModel::GetGameContent(PORTAL_ITEM)) {
        mPortal->Load(item->Get3DPreviewViewId());
    }
    // Follows Load because it searches the node for a mesh of the model.
    applyPortalTexture();
}

void LoginStateNewUserIntro::applyPortalTexture() {
    const auto mesh = As<Mesh3D>(mPortal->getChildByName(PORTAL_MESH));
    const Ref<Resource> resource =
        ResourceManager::GetInstance()->GetResource(SeasonManager::GetInstance()->GetPortalTextureFile(false));
    const auto texture = resource ? As<Texture3D>(resource->content().asObject()) : nullptr;
    if (!mesh || mesh->surfaces.empty() || !texture) {
        // The portal's model carries a texture of its own; the season's only replaces it.
        return;
    }
    // Only the first surface is changed, in texture slot 0, and only if it has a shader material.
    if (const auto material = As<ShaderMaterial3D>(mesh->surfaces.front()->material)) {
        material->setTexture(0, texture);
    }
}

void LoginStateNewUserIntro::OnCutSceneDone() {
    mQueue = nullptr;
    // With no portal to animate the settling would never run, so the scene is changed from here.
    if (!mPortal) {
        GoOn();
        return;
    }
    // Update checks this flag after the queue, so if the queue finishes inside its own update the
    // first settling step falls in the same frame.
    mSettling = true;
    mSettleElapsed = 0;
}

void LoginStateNewUserIntro::settlePortal(double deltaTime) {
    mSettleElapsed += deltaTime;
    // The portal swallows the robot: it swells sideways by a fifth, then bounces back to its size.
    double width = 1;
    // The two phases share one clock. The first goes from 1 to STRETCH over STRETCH_MS; the second
    // takes STRETCH_MS as its start time and begins at STRETCH, so the width is continuous where
    // they meet. Past both, the initial 1 stands and the portal ends at exactly that width.
    if (mSettleElapsed < STRETCH_MS) {
        width = EasingFunctionExpo::In(0, mSettleElapsed, 1, STRETCH, STRETCH_MS);
    } else if (mSettleElapsed < STRETCH_MS + SETTLE_MS) {
        width = EasingFunctionBounce::Out(STRETCH_MS, mSettleElapsed, STRETCH, 1, SETTLE_MS);
    }
    Vec3 scale;
    // The current scale is read back so that only x changes and the height and depth reached
    // during the spawn remain.
    mPortal->getScale(scale);
    mPortal->setScale(width, scale.y, scale.z);
    if (mSettleElapsed >= STRETCH_MS + SETTLE_MS) {
        // Cleared before the scene change so that GoOn is called once and not again on the next
        // update.
        mSettling = false;
        GoOn();
    }
}

void LoginStateNewUserIntro::GoOn() {
    // A player whose account was made in this run of the game is introduced first.
    SceneManager::GetInstance()->ChangeScene(UserSessionHelper::pSession->pIsFirstSession
                                                 ? SceneManager::SCENE_ID_INTRO_SCENE
                                                 : SceneManager::SCENE_ID_LOBBY);
}

void LoginStateNewUserIntro::Update(double time, double deltaTime) {
    if (mQueue) {
        // OnCutSceneDone empties mQueue and can be called from within this update. The local
        // reference keeps the queue alive until its own method has returned.
        Ref<ProcessQueue> queue = mQueue;
        queue->Update(time, deltaTime);
    }
    if (mSettling && mPortal) {
        settlePortal(deltaTime);
    }
}

void LoginStateNewUserIntro::LateUpdate(double time, double deltaTime) {
    if (mQueue) {
        Ref<ProcessQueue> queue = mQueue;
        queue->LateUpdate(time, deltaTime);
    }
}

void LoginStateNewUserIntro::OnDispose() {
    if (mQueue) {
        // The queue goes first because its processes still refer to the portal disposed below.
        Ref<ProcessQueue> queue = std::move(mQueue);
        queue->Dispose();
    }
    mSettling = false;
    if (mPortal) {
        mPortal->Dispose();
        mPortal = nullptr;
    }
}

}  // namespace tl
