/*
 * Runs a picture session as a chain of callbacks: Execute waits for the flash, onScreenWhite saves
 * the poses and loads the set pieces, onSetPieceLoaded arranges them, and onNextFrame has the
 * pictures taken. A failed load leaves the chain through onSetPieceFailed, which undoes the same
 * changes without taking pictures. Both ways call the subclass's restore hook, then restore, then
 * end, and that order matters because end drops the target that the other two use. mSetUp lets
 * just one of the two ways run, and as it is not reset, an object serves a single session. The
 * robot and pet classes supply the hooks that pause the scene, name the record for the camera
 * preset and take the pictures.
 */
#include "client/utils/process/specific/snapshot/ProcessIsolatedSnapshot.h"

#include <utility>

#include "base/Log.h"
#include "client/app/GlobalData.h"
#include "client/app/NextFrame.h"
#include "client/commonui/effects/FullScreenEffects.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/avatar/presentation/RobotAvatarPostRenderBehavior.h"
#include "client/game/components/camera/CameraController.h"
#include "client/game/components/camera/CustomMouseMeshCollision.h"
#include "client/game/components/meshes/ColorizableMesh.h"
#include "client/game/components/meshes/KorvaneRendererAlphaList.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/pets/PetAvatar.h"
#include "client/game/scenes/game/GameScene.h"
#include "client/managers/resources/ResourceManager.h"
#include "client/managers/scene/BaseScene.h"
#include "client/online/catalogs/CameraCatalogItemCollection.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/services/ServiceManager.h"
#include "client/online/services/SnapshotService.h"
#include "client/utils/Utils.h"
#include "client/utils/process/specific/snapshot/HalvaneSnapshotTaker.h"
#include "client/utils/session/SessionHelpers.h"
#include "client/utils/session/UserSessionHelper.h"
#include "client/valueobjects/catalog/CameraConfigCatalogItemValueObject.h"
#include "client/valueobjects/user/UserPetValueObject.h"
#include "client/valueobjects/user/UserVehicleValueObject.h"
#include "engine3d/CustomCamera3D.h"
#include "platform/image/Bitmap.h"

namespace tl {

namespace {

/// A model that the resources do not know fails before anybody could listen to it.
bool SnapshotModelIsKnown(std::string_view id) {
    return static_cast<bool>(
        ResourceManager::GetInstance()->GetResource(std::string(id), std::string(DynamicMesh::RESOURCE_TYPE)));
}

}  // namespace

void ProcessIsolatedSnapshot::Execute(const Ref<GameObject>& target, const Callback<void(bool)>& callback, bool alpha) {
    mTarget = target;
    mCallback = callback;
    mAlpha = alpha;
    // Without a target nothing has been changed yet, so only end runs: the callback still hears
    // false, and a flash that may be showing for somebody else is left alone.
    if (!mTarget) {
        end();
        return;
    }
    // Everything below happens once the screen is fully white.
    if (Ref<CameraSnapshotEffect> flash = CameraSnapshotEffect::Current()) {
        flash->ShowUntilBlock(Bind(this, &ProcessIsolatedSnapshot::onScreenWhite));
    } else {
        onScreenWhite();
    }
}

void ProcessIsolatedSnapshot::onScreenWhite() {
    // The work below can run through to end within this call, and the callback there may drop the
    // last outside reference, so the process holds itself.
    Ref<ProcessIsolatedSnapshot> self(this);
    // The hook comes before the poses are saved and changed, so that paused behaviors cannot move
    // the camera or the target afterwards.
    OnStartScreenshotCreation();
    const Ref<CustomCamera3D>& camera = GlobalData::GetInstance()->camera();
    if (camera) {
        mCameraTransform = camera->transform();
        mCameraFieldOfView = camera->fieldOfView();
    }
    // Position and orientation are both saved in this one transform, before the lift and the turn
    // below. Clearing mRestored then arms restore.
    mTargetTransform = mTarget->transform();
    mRestored = false;
    Vec3 position;
    mTarget->getPosition(position, false);
    // The lift is added to the present height: a target at 12 goes to 1512.
    mTarget->setPosition(position.x, position.y + LIFT, position.z, false);
    // The camera preset's offsets are added along fixed axes, not turned with the target, so the
    // target gets a fixed facing for the preset to meet it from the same side each time.
    mTarget->setOrientation(Vec3(0, 0, 1));
    aimCamera();
    // No set piece exists yet at this point; stopListening, restore and end all accept that, so
    // the failure path can be taken from here.
    if (!SnapshotModelIsKnown(STAGE_MODEL) || !SnapshotModelIsKnown(EditorBackgroundMesh::MODEL_ID)) {
        onSetPieceFailed();
        return;
    }
    mBackdrop = New<EditorBackgroundMesh>();
    mStage = New<DynamicMesh>(STAGE_NAME, STAGE_LAYER);
    // Both signals are connected before the stage is told to load, so that an answer given during
    // Load is heard.
    for (const Ref<DynamicMesh>& piece : {Ref<DynamicMesh>(mBackdrop), mStage}) {
        piece->loaded()->add(Bind(this, &ProcessIsolatedSnapshot::onSetPieceLoaded));
        piece->error()->add(Bind(this, &ProcessIsolatedSnapshot::onSetPieceFailed));
    }
    mStage->Load(STAGE_MODEL);
    // Either may be in hand already and have loaded before anybody listened.
    onSetPieceLoaded();
}

void ProcessIsolatedSnapshot::aimCamera() {
    const Ref<CustomCamera3D>& camera = GlobalData::GetInstance()->camera();
    const Ref<UserContentValueObject> record = ContentRecord();
    const Ref<CameraConfigCatalogItemValueObject> preset =
        record && CatalogsModel::pCameraCatalog
            ? CatalogsModel::pCameraCatalog->GetAutomaticSnapshotCameraConfig(record.get())
            : nullptr;
    // Without a camera or a preset the camera stays where it was, and the pictures are taken from
    // there.
    if (!camera || !preset) {
        return;
    }
    Vec3 at;
    // This reads the position after the lift, so camera and look point follow the target up: at
    // height 1512 a pStartY of 5 puts the camera at 1517.
    mTarget->getPosition(at, false);
    camera->setPosition(at.x + preset->pStartX, at.y + preset->pStartY, at.z + preset->pStartZ, false);
    camera->lookAt(at.x + preset->pLookX, at.y + preset->pLookY, at.z + preset->pLookZ);
    camera->setFieldOfView(preset->pFieldOfView);
    // The robots' preset is made for a robot of common size: a taller or wider one is framed whole all the same.
    if (As<RobotAvatar>(mTarget)) {
        Utils::FitNodeInContentScreenshot(*camera, *mTarget);
    }
}

void ProcessIsolatedSnapshot::onSetPieceLoaded() {
    // Either piece's signal leads here, as does the direct call from onScreenWhite. The method
    // goes on only when both pieces are loaded, and mSetUp keeps a repeated call from arranging
    // them twice.
    if (mSetUp || !mStage || !mBackdrop || !mStage->pIsLoaded || !mBackdrop->pIsLoaded) {
        return;
    }
    mSetUp = true;
    stopListening();
    Vec3 at;
    mTarget->getPosition(at, false);
    for (const Ref<DynamicMesh>& piece : {Ref<DynamicMesh>(mBackdrop), mStage}) {
        // Each piece added to this list has to be removed again, which restore does before end
        // disposes the piece.
        KorvaneRendererAlphaList::GetInstance()->Add(piece);
        piece->setPosition(at.x, at.y, at.z, false);
    }
    // Only the stage is turned to the target's facing; the backdrop keeps its own orientation.
    Vec3 facing;
    mTarget->getDir(facing, false);
    mStage->setOrientation(facing);
    NextFrame::Execute(Bind(this, &ProcessIsolatedSnapshot::onNextFrame));
}

void ProcessIsolatedSnapshot::onSetPieceFailed() {
    // Once the pieces are arranged, or one failure has been handled, a further error is ignored:
    // the process has either ended or is waiting for its frame.
    if (mSetUp) {
        return;
    }
    // Waiting for a stage that never comes would leave the screen white: everything goes back instead.
    LogWarn("snapshot: the snapshot stage did not load; no pictures were taken");
    // Setting this first closes the success path too, should the other piece still report that it
    // has loaded.
    mSetUp = true;
    stopListening();
    OnRestoreAfterScreenshot();
    restore();
    end();
}

void ProcessIsolatedSnapshot::onNextFrame() {
    // The callback called by end may release the process, so it is held until this method returns.
    Ref<ProcessIsolatedSnapshot> self(this);
    // The pictures must come first, while the target still stands on the stage and the camera is
    // still aimed at it.
    OnProcessSnapshots();
    OnRestoreAfterScreenshot();
    restore();
    end();
}

void ProcessIsolatedSnapshot::restore() {
    // The flag starts out true, so nothing is written back before poses have been saved, and a
    // second call changes nothing. It is false only while a target is held, which is why mTarget
    // needs no check below.
    if (mRestored) {
        return;
    }
    mRestored = true;
    if (const Ref<CustomCamera3D>& camera = GlobalData::GetInstance()->camera()) {
        camera->setTransform(mCameraTransform);
        camera->setFieldOfView(mCameraFieldOfView);
    }
    mTarget->setTransform(mTargetTransform);
    // A piece can be null here when the models were unknown, and after a failed load it may never
    // have been added to the list.
    for (const Ref<DynamicMesh>& piece : {Ref<DynamicMesh>(mBackdrop), mStage}) {
        if (piece) {
            KorvaneRendererAlphaList::GetInstance()->Remove(piece);
        }
    }
}

void ProcessIsolatedSnapshot::end() {
    Ref<ProcessIsolatedSnapshot> self(this);
    // A missing target means that Execute stopped before asking for the flash, so there is none of
    // its own to hide.
    if (Ref<CameraSnapshotEffect> flash = CameraSnapshotEffect::Current(); flash && mTarget) {
        flash->HideFromBlock();
    }
    if (Ref<GameScene> scene = GameScene::current(); scene && scene->pMouseCollision) {
        scene->pMouseCollision->RegisterAllCollisions();
    }
    // The callback is taken out before it is called, so it is heard once at most. During the call
    // isRunning is still true and stage still returns the piece, because both are cleared only
    // afterwards.
    if (Callback<void(bool)> callback = std::exchange(mCallback, nullptr)) {
        callback(false);
    }
    if (Ref<EditorBackgroundMesh> backdrop = std::exchange(mBackdrop, nullptr)) {
        backdrop->Dispose();
    }
    if (Ref<DynamicMesh> stage = std::exchange(mStage, nullptr)) {
        stage->Dispose();
    }
    mTarget = nullptr;
}

void ProcessIsolatedSnapshot::stopListening() {
    for (const Ref<DynamicMesh>& piece : {Ref<DynamicMesh>(mBackdrop), mStage}) {
        if (piece) {
            // Removal names the same object and method as the connection did, so both lists of
            // signals have to be kept in step.
            piece->loaded()->remove(Bind(this, &ProcessIsolatedSnapshot::onSetPieceLoaded));
            piece->error()->remove(Bind(this, &ProcessIsolatedSnapshot::onSetPieceFailed));
        }
    }
}

// ---- The robot's pictures -------------------------------------------------------------------------------------

Ref<UserContentValueObject> ProcessIsolatedAvatarSnapshot::ContentRecord() const {
    Ref<RobotAvatar> robot = As<RobotAvatar>(target());
    // Any other kind of target gives no record, and aimCamera then leaves the camera alone.
    return robot ? Ref<UserContentValueObject>(robot->pRobotVO) : nullptr;
}

void ProcessIsolatedAvatarSnapshot::setSceneBehaviorsActive(bool active) {
    Ref<GameScene> scene = GameScene::current();
    if (!scene) {
        return;
    }
    // A robot may be partly faded at this moment. Its alpha is set to 1 and the calculation is
    // stopped, so that it stays opaque until the picture is taken.
    if (Ref<RobotAvatarPostRenderBehavior> fading =
            As<RobotAvatarPostRenderBehavior>(target()->GetBehaviorByType(BehaviorType::BEHAVIOR_POST_RENDER))) {
        fading->pCalculateAlpha = active;
        if (!active) {
            fading->UpdateRobotAlpha(1);
        }
    }
    // An active camera behavior could move the camera away from its preset during the frame that
    // passes before the shot.
    if (scene->pCameraController) {
        scene->pCameraController->SetActiveAllBehaviors(active);
    }
    // This pauses the scene's main robot, whichever robot is the target.
    if (scene->pMainUserRobot) {
        scene->pMainUserRobot->SetActiveAllBehaviors(active);
    }
}

void ProcessIsolatedAvatarSnapshot::OnStartScreenshotCreation() {
    setSceneBehaviorsActive(false);
}

void ProcessIsolatedAvatarSnapshot::OnRestoreAfterScreenshot() {
    setSceneBehaviorsActive(true);
}

void ProcessIsolatedAvatarSnapshot::OnProcessSnapshots() {
    Ref<RobotAvatar> robot = As<RobotAvatar>(target());
    if (!robot) {
        return;
    }
    // The content picture shows the robot on the stage through the aimed camera, so it is taken
    // before the taker isolates the robot for the other two.
    Ref<Bitmap> content = Utils::CreateContentGenericScreenshot(alpha());
    auto taker = New<HalvaneSnapshotTaker>();
    const Ref<BaseScene> scene = BaseScene::current();
    taker->TakeSnapshots(robot, scene ? scene->pKorvaneView : nullptr);
    const Ref<SnapshotService>& service = ServiceManager::pSnapshotService;
    if (service && robot->pRobotVO) {
        // The taker leaves both pictures null when it cannot shoot, so testing the face covers the
        // body as well.
        if (taker->pFaceSnapshot) {
            service->SaveUserSnapshot(taker->pFaceSnapshot, taker->pBodySnapshot, robot->pRobotVO->ContentId, false,
                                      false);
        }
        if (content) {
            service->SaveContentSnapshot(robot->pRobotVO, content, nullptr, true);
        }
    }
    // This runs even if nothing was sent, because the taker holds its pictures until it is
    // disposed.
    taker->Dispose();
}

Ref<UserContentValueObject> ProcessIsolatedPetSnapshot::ContentRecord() const {
    const Ref<PetAvatar> pet = As<PetAvatar>(target());
    return pet ? Ref<UserContentValueObject>(pet->pPetVO) : nullptr;
}

void ProcessIsolatedPetSnapshot::setSceneBehaviorsActive(bool active) {
    // Without a game scene only the camera's part is skipped; the pet is still paused or woken.
    if (const Ref<GameScene> scene = GameScene::current(); scene && scene->pCameraController) {
        scene->pCameraController->SetActiveAllBehaviors(active);
    }
    if (const Ref<GameObject>& pet = target()) {
        pet->SetActiveAllBehaviors(active);
    }
}

void ProcessIsolatedPetSnapshot::OnStartScreenshotCreation() {
    setSceneBehaviorsActive(false);
}

void ProcessIsolatedPetSnapshot::OnRestoreAfterScreenshot() {
    setSceneBehaviorsActive(true);
}

void ProcessIsolatedPetSnapshot::OnProcessSnapshots() {
    // Each run replaces the picture left by the one before. It is stored before end calls the
    // callback, so the callback can already read it.
    UserSessionHelper::pEditor->pLastPetSnapshot = Utils::CreateContentGenericScreenshot(alpha());
}

}  // namespace tl
