/*
 * Stores the edited robot, then captures a content picture and the face and body pictures in two
 * separate steps. BeginSaveProcess sends the record, onSaved takes over the reply and updates the
 * session, takeContentPicture follows, and takeProfilePictures runs a frame later and reports
 * success. The steps after the reply fetch the editor again through the weak link and check
 * mDisposed, since a reply, a frame or the context can come after Dispose. Uploads are started but
 * not awaited.
 */
#include "client/online/saveflow/VehicleCreatorExternalSaveFlow.h"

#include <utility>

#include "client/app/NextFrame.h"
#include "client/app/state/ApplicationStateHandler.h"
#include "client/app/state/Context3DHandler.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/voxel/ChunkManager.h"
#include "client/game/scenes/editors/VehicleCreatorScene.h"
#include "client/managers/localization/Localize.h"
#include "client/managers/usercontent/UserContentBackupRecovery.h"
#include "client/online/catalogs/CameraCatalogItemCollection.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/player/UserSessionModel.h"
#include "client/online/services/ServiceManager.h"
#include "client/online/services/SnapshotService.h"
#include "client/online/services/VehicleService.h"
#include "client/online/services/content/ContentGroup.h"
#include "client/utils/Utils.h"
#include "client/utils/actions/GameAction.h"
#include "client/utils/process/specific/snapshot/HalvaneSnapshotTaker.h"
#include "client/valueobjects/catalog/CameraConfigCatalogItemValueObject.h"
#include "client/valueobjects/catalog/content/MeshSkinCatalogItemValueObjects.h"
#include "client/valueobjects/user/UserVehicleValueObject.h"
#include "engine3d/CustomCamera3D.h"

namespace tl {

Ref<VehicleCreatorScene> VehicleCreatorExternalSaveFlow::scene() const {
    return As<VehicleCreatorScene>(pScene.lock());
}

void VehicleCreatorExternalSaveFlow::BeginSaveProcess(const Callback<void()>& callback,
                                                      const Callback<void(const Ref<ServerError>&)>& errorCallback) {
    mCompleteCallback = callback;
    mErrorCallback = errorCallback;
    const Ref<UserVehicleValueObject> record = updatedRecord();
    const Ref<VehicleService>& service = ServiceManager::pVehicleService;
    // A null record means that the editor, its robot or the robot's record is missing. No request
    // goes out, and the error callback gets a null error.
    if (!record || !service) {
        onFailed(nullptr);
        return;
    }
    const Ref<VehicleCreatorExternalSaveFlow> self(this);
    // A reply that carries no content object arrives in onSaved as null; the save still counts,
    // and the robot's own record is used instead.
    const VehicleService::SuccessCallback saved(
        [self](const Value& reply) { self->onSaved(reply.asObjectOf<UserContentValueObject>()); });
    const VehicleService::ErrorCallback failed([self](const Ref<ServerError>& error) { self->onFailed(error); });
    // A robot that the server has not stored yet is created, whatever its version: a clone or a retry after a
    // refusal has a version above 0 and no id to update.
    if (record->ContentId < 1) {
        service->CreateVehicle(record, false, saved, failed);
    } else {
        service->UpdateVehicle(record, saved, failed);
    }
}

// Returns the record that GetUpdatedVO hands back, completed with a name and the chassis ids. It
// has to run before the request is chosen, because it also supplies the ContentId that decides
// between creating and updating.
Ref<UserVehicleValueObject> VehicleCreatorExternalSaveFlow::updatedRecord() const {
    const Ref<VehicleCreatorScene> editor = scene();
    const Ref<RobotAvatar> robot = editor ? editor->pMainUserRobot : nullptr;
    if (!robot || !robot->pRobotVO) {
        return nullptr;
    }
    // The robot writes its owner, body, weapons, time and version; the name and the chassis are the flow's.
    const Ref<UserVehicleValueObject> record = robot->GetUpdatedVO();
    if (record->ContentName.empty()) {
        record->ContentName = localize("KT_DEFAULT_NAME_ROBOT");
    }
    if (const Ref<BodySkinCatalogItemValueObject>& chassis = robot->pChassisCatalogItem) {
        // The chassis item is a skin, so two ids are stored: the id of the item it belongs to and
        // the skin's own unique id. A skin with no parent item gives an empty catalog id.
        record->ChassisCatalogId = chassis->ParentSkinneableItem ? chassis->ParentSkinneableItem->Id : "";
        record->ChassisSkinUniqueId = chassis->UniqueId;
    }
    return record;
}

void VehicleCreatorExternalSaveFlow::onFailed(const Ref<ServerError>& error) {
    if (mDisposed) {
        return;
    }
    // Taking the callback out of the member first means that it can run only once, even if it
    // disposes the flow.
    if (Callback<void(const Ref<ServerError>&)> failed = std::exchange(mErrorCallback, nullptr)) {
        failed(error);
    }
}

void VehicleCreatorExternalSaveFlow::onSaved(const Ref<UserContentValueObject>& stored) {
    const Ref<VehicleCreatorScene> editor = scene();
    if (mDisposed || !editor || !editor->pMainUserRobot || !editor->pMainUserRobot->pRobotVO) {
        return;
    }
    const Ref<UserVehicleValueObject>& record = editor->pMainUserRobot->pRobotVO;
    // The copy is skipped when the reply is already the robot's record. Otherwise the values go
    // into the existing object, so the robot keeps the record it refers to.
    if (stored && stored != record) {
        record->CopyFrom(*stored);
    }
    const Ref<UserModel>& user = GameModels::pUser;
    if (user && user->Session && user->Session->Vehicle) {
        // The session selects the returned object when there is one, and otherwise the robot's
        // record, so the selection is never null here.
        user->Session->Vehicle->setSelected(stored ? stored : Ref<UserContentValueObject>(record));
    }
    // The content is stored: the autosave has nothing left to offer.
    UserContentBackupRecovery::DeleteRecoveryFile();
    // Sent after the record and the session are up to date, so whatever reacts to the action finds
    // the stored robot in both.
    GameAction::SAVE_CONTENT->DispatchWithParams(Value(ContentGroup::CONTENT_GROUP_VEHICLE->value));
    const Ref<VehicleCreatorExternalSaveFlow> self(this);
    ApplicationStateHandler::context->RegisterAndCall(Callback<void()>([self] { self->takeContentPicture(); }));
}

// Points the editor's camera at the robot for a picture: the preset chosen for the robot's record
// is applied first, then the view is fitted around the robot. The order matters, as the fitting
// starts from the preset's view. Without a preset the camera stays as it is.
void VehicleCreatorExternalSaveFlow::placeSnapshotCamera() const {
    const Ref<VehicleCreatorScene> editor = scene();
    if (!editor || !editor->pCamera || !editor->pMainUserRobot) {
        return;
    }
    if (const auto preset =
            CatalogsModel::pCameraCatalog->GetAutomaticSnapshotCameraConfig(editor->pMainUserRobot->pRobotVO.get())) {
        CatalogsModel::pCameraCatalog->SetupCamera(editor->pCamera.get(), preset->Id);
        Utils::FitNodeInContentScreenshot(*editor->pCamera, *editor->pMainUserRobot);
    }
}

void VehicleCreatorExternalSaveFlow::takeContentPicture() {
    const Ref<VehicleCreatorScene> editor = scene();
    if (mDisposed || !editor || !editor->pCamera) {
        return;
    }
    const Ref<UserVehicleValueObject> record = editor->robotRecord();
    if (const Ref<ChunkManager> body = editor->chunkManager()) {
        // Hides the building grid so that it does not appear in the picture.
        body->setGridVisible(false);
    }
    // The editor's camera is borrowed for the picture. Its transform is kept here and put back
    // right after the screenshot, so the view does not stay at the snapshot position.
    const Mat44 stored = editor->pCamera->transform();
    placeSnapshotCamera();
    const Ref<Bitmap> picture = Utils::CreateContentGenericScreenshot();
    editor->pCamera->setTransform(stored);
    // Without a picture only the upload is left out; the profile pictures are still taken.
    if (picture && record && ServiceManager::pSnapshotService) {
        ServiceManager::pSnapshotService->SaveContentSnapshot(record, picture, nullptr, true);
    }
    const Ref<VehicleCreatorExternalSaveFlow> self(this);
    // The profile pictures wait for the next frame and then go through the context handler again.
    // The caller is not told of success until they are done, so the chain must not be cut here.
    NextFrame::Execute(Callback<void()>([self] {
        ApplicationStateHandler::context->RegisterAndCall(Callback<void()>([self] { self->takeProfilePictures(); }));
    }));
}

void VehicleCreatorExternalSaveFlow::takeProfilePictures() {
    const Ref<VehicleCreatorScene> editor = scene();
    if (mDisposed || !editor || !editor->pMainUserRobot) {
        return;
    }
    const Ref<RobotAvatar>& robot = editor->pMainUserRobot;
    auto taker = New<HalvaneSnapshotTaker>();
    taker->TakeSnapshots(robot, editor->pKorvaneView);
    // The face and body pictures are sent together: if either is missing, neither is uploaded.
    if (taker->pFaceSnapshot && taker->pBodySnapshot && robot->pRobotVO && ServiceManager::pSnapshotService) {
        ServiceManager::pSnapshotService->SaveUserSnapshot(taker->pFaceSnapshot, taker->pBodySnapshot,
                                                           robot->pRobotVO->ContentId, false, false);
    }
    // The taker is disposed only after its pictures have been handed to the snapshot service.
    taker->Dispose();
    // Unlike in takeContentPicture, the camera is left at the snapshot view when the flow ends.
    placeSnapshotCamera();
    if (Callback<void()> done = std::exchange(mCompleteCallback, nullptr)) {
        done();
    }
}

void VehicleCreatorExternalSaveFlow::Dispose() {
    // The flag stops replies and steps already queued for the next frame, which still hold the
    // flow and will run.
    mDisposed = true;
    mCompleteCallback = nullptr;
    BaseExternalSceneSaveFlow::Dispose();
}

}  // namespace tl
