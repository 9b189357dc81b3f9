/*
 * Saves the world open in the editor and then takes its snapshot picture, as a chain of callbacks
 * that spreads over several frames. BeginSaveProcess exports the world and sends it; the reply
 * leads through onSaved, onScreenWhite, onContextReady and waitForTheWorld to takePicture, which
 * calls the completion callback. The lambdas hold a reference to the flow so that it outlives the
 * wait, while the scene is asked for again at each step because it may be gone by then. After
 * Dispose the chain stops at the next mDisposed check.
 */
#include "client/online/saveflow/ArenaCreatorExternalSaveFlow.h"

#include <utility>

#include "client/app/NextFrame.h"
#include "client/app/state/ApplicationStateHandler.h"
#include "client/app/state/Context3DHandler.h"
#include "client/commonui/effects/FullScreenEffects.h"
#include "client/game/arena/renderers/ArenaWorldItemConnectionRenderer.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/camera/CameraController.h"
#include "client/game/components/objects/Behavior.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/rosters/BaseRemoteRobotController.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/scenes/editors/ArenaCreatorScene.h"
#include "client/managers/localization/Localize.h"
#include "client/managers/usercontent/UserContentBackupRecovery.h"
#include "client/online/catalogs/CameraCatalogItemCollection.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/connections/sfs/SFSConnection.h"
#include "client/online/services/LevelService.h"
#include "client/online/services/ServiceManager.h"
#include "client/online/services/SnapshotService.h"
#include "client/online/services/content/ContentGroup.h"
#include "client/utils/Utils.h"
#include "client/utils/actions/GameAction.h"
#include "client/utils/voxel/formats/chunks/ChunkParser.h"
#include "client/utils/voxel/formats/items/MeshParser.h"
#include "client/utils/voxel/managers/WorldChunkManager.h"
#include "client/valueobjects/catalog/CameraConfigCatalogItemValueObject.h"
#include "client/valueobjects/user/UserArenaValueObject.h"
#include "engine3d/CustomCamera3D.h"

namespace tl {

Ref<ArenaCreatorScene> ArenaCreatorExternalSaveFlow::scene() const {
    return As<ArenaCreatorScene>(pScene.lock());
}

void ArenaCreatorExternalSaveFlow::BeginSaveProcess(const Callback<void()>& callback,
                                                    const Callback<void(const Ref<ServerError>&)>& errorCallback) {
    mCompleteCallback = callback;
    mErrorCallback = errorCallback;
    const Ref<ArenaCreatorScene> editor = scene();
    const Ref<UserArenaValueObject> record = updatedRecord();
    const Ref<LevelService>& service = ServiceManager::pLevelService;
    if (!editor || !record || !service) {
        // Without an editor, record or service nothing is sent and the error callback receives a
        // null error, which it has to accept.
        onFailed(nullptr);
        return;
    }
    const Ref<ArenaCreatorExternalSaveFlow> self(this);
    const Callback<void(const Value&)> saved(
        [self](const Value& reply) { self->onSaved(reply.asObjectOf<UserContentValueObject>()); });
    const Callback<void(const Ref<ServerError>&)> failed(
        [self](const Ref<ServerError>& error) { self->onFailed(error); });
    // An id below 1 is treated as a world not stored yet; only the creating call passes the theme.
    if (record->ContentId < 1) {
        service->CreateLevel(record, editor->GetThemeId(), saved, failed);
    } else {
        service->UpdateLevel(record, saved, failed);
    }
}

// Writes into the editor's own record, not a copy. A record whose world or chunk manager is
// missing is returned as it stands, and a missing editor gives null.
Ref<UserArenaValueObject> ArenaCreatorExternalSaveFlow::updatedRecord() const {
    const Ref<ArenaCreatorScene> editor = scene();
    const Ref<UserArenaValueObject> record = editor ? editor->pArenaVO : nullptr;
    if (!record || !editor->pArena || !editor->pArena->pChunkManager) {
        return record;
    }
    const Ref<Arena>& world = editor->pArena;
    // Runs before both exports, so that the data reflects the world after the removal; the world
    // open in the editor changes too.
    world->RemoveSinglePortals();
    record->ChunkData = ChunkParser::Export(*world->pChunkManager);
    record->ChunkDataVersion = ChunkParser::CurrentVersion();
    record->MeshesData = MeshParser::Export(&world->gameObjects());
    record->MeshesDataVersion = MeshParser::CURRENT_VERSION;
    if (record->ContentName.empty()) {
        record->ContentName = localize("KT_DEFAULT_NAME_WORLD");
    }
    record->ModifiedOn = SFSConnection::GetLocalUtcTime();
    record->ContentVersion += 1;
    return record;
}

void ArenaCreatorExternalSaveFlow::onFailed(const Ref<ServerError>& error) {
    if (mDisposed) {
        return;
    }
    // The member is emptied before the call, so the callback runs at most once, and one that
    // begins another save does not have its new callback wiped.
    if (Callback<void(const Ref<ServerError>&)> failed = std::exchange(mErrorCallback, nullptr)) {
        failed(error);
    }
}

void ArenaCreatorExternalSaveFlow::onSaved(const Ref<UserContentValueObject>& stored) {
    const Ref<ArenaCreatorScene> editor = scene();
    if (mDisposed || !editor) {
        return;
    }
    // The reply is copied into the editor's record rather than put in its place, so whoever holds
    // that record keeps the current one. A reply of another type leaves the record as it was, and
    // the identity test avoids copying a record onto itself.
    if (const auto world = As<UserArenaValueObject>(stored); world && editor->pArenaVO && world != editor->pArenaVO) {
        editor->pArenaVO->CopyFrom(*world);
    }
    // The content is stored: the autosave has nothing left to offer.
    UserContentBackupRecovery::DeleteRecoveryFile();
    GameAction::SAVE_CONTENT->DispatchWithParams(Value(ContentGroup::CONTENT_GROUP_LEVEL->value));
    const Ref<ArenaCreatorExternalSaveFlow> self(this);
    if (const Ref<CameraSnapshotEffect> flash = CameraSnapshotEffect::Current()) {
        flash->ShowUntilBlock(Callback<void()>([self] { self->onScreenWhite(); }));
    } else {
        onScreenWhite();
    }
}

void ArenaCreatorExternalSaveFlow::onScreenWhite() {
    const Ref<ArenaCreatorScene> editor = scene();
    if (mDisposed || !editor) {
        return;
    }
    if (editor->pCameraController) {
        // Kept in a member so that takePicture, or Dispose if that comes first, can activate the
        // same behaviour with the same reason.
        mCameraBehavior = editor->pCameraController->GetBehaviorByType(BehaviorType::BEHAVIOR_CAMERA_BASE);
        if (mCameraBehavior) {
            mCameraBehavior->Deactivate(CAMERA_PAUSE_REASON);
        }
    }
    if (editor->pArena && editor->pArena->pChunkManager) {
        editor->pArena->pChunkManager->ProcessAllNow();
    }
    const Ref<ArenaCreatorExternalSaveFlow> self(this);
    ApplicationStateHandler::context->RegisterAndCall(Callback<void()>([self] { self->onContextReady(); }));
}

void ArenaCreatorExternalSaveFlow::onContextReady() {
    const Ref<ArenaCreatorScene> editor = scene();
    if (mDisposed || !editor) {
        return;
    }
    if (editor->pArena && editor->pArena->pChunkManager) {
        editor->pArena->pChunkManager->setGridVisible(false);
    }
    if (editor->pArenaConnectionsRenderer) {
        editor->pArenaConnectionsRenderer->Clean();
    }
    // A world whose layout has no snapshot camera is taken from where the camera stands.
    if (const auto preset = CatalogsModel::pCameraCatalog->GetAutomaticSnapshotCameraConfig(editor->pArenaVO.get());
        preset && editor->pCamera) {
        // The base camera behaviour has been deactivated since onScreenWhite, so that it does not
        // move the camera away from the preset before the picture.
        CatalogsModel::pCameraCatalog->SetupCamera(editor->pCamera.get(), preset->Id);
    }
    const Ref<ArenaCreatorExternalSaveFlow> self(this);
    NextFrame::Execute(Callback<void()>([self] {
        // This runs a frame later, so the scene is fetched again; if it is gone, waitForTheWorld
        // ends the chain.
        const Ref<ArenaCreatorScene> running = self->scene();
        if (running && running->pRemoteRobotController) {
            for (const Ref<RobotAvatar>& robot : running->pRemoteRobotController->pAvatarList) {
                robot->SetRenderingState(false);
            }
        }
        self->waitForTheWorld();
    }));
}

void ArenaCreatorExternalSaveFlow::waitForTheWorld() {
    const Ref<ArenaCreatorScene> editor = scene();
    if (mDisposed || !editor) {
        return;
    }
    const bool built =
        !editor->pArena || !editor->pArena->pChunkManager || !editor->pArena->pChunkManager->HasAnyGeometryToProcess();
    if (!built || !ApplicationStateHandler::context->IsReady()) {
        // Looks again on the next frame until the geometry is processed and the context is ready;
        // a disposal or a lost scene ends the polling at the top of the method.
        NextFrame::Execute(Bind(this, &ArenaCreatorExternalSaveFlow::waitForTheWorld));
        return;
    }
    takePicture();
}

void ArenaCreatorExternalSaveFlow::takePicture() {
    const Ref<ArenaCreatorScene> editor = scene();
    const Ref<Bitmap> picture = Utils::CreateContentGenericScreenshot();
    // A failed picture or a missing service only skips the snapshot; the world is already stored,
    // so the save still completes.
    if (picture && editor && editor->pArenaVO && ServiceManager::pSnapshotService) {
        ServiceManager::pSnapshotService->SaveContentSnapshot(editor->pArenaVO, picture, nullptr, true);
    }
    // Comes after the picture, which has to show the view of the paused camera. Moving the member
    // out leaves nothing for Dispose to activate a second time.
    if (Ref<Behavior> camera = std::move(mCameraBehavior)) {
        camera->Activate(CAMERA_PAUSE_REASON);
    }
    if (const Ref<CameraSnapshotEffect> flash = CameraSnapshotEffect::Current(); flash && flash->IsVisible()) {
        flash->HideFromBlock();
    }
    if (Callback<void()> done = std::exchange(mCompleteCallback, nullptr)) {
        done();
    }
}

void ArenaCreatorExternalSaveFlow::Dispose() {
    mDisposed = true;
    mCompleteCallback = nullptr;
    // The behaviour is still held here only if disposal falls between onScreenWhite and
    // takePicture; without this step the camera would stay paused.
    if (Ref<Behavior> camera = std::move(mCameraBehavior)) {
        camera->Activate(CAMERA_PAUSE_REASON);
    }
    BaseExternalSceneSaveFlow::Dispose();
}

}  // namespace tl
