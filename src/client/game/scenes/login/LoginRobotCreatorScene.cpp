/*
 * Runs the first robot's confirmation as a one-way chain: a press on the confirm button builds a
 * record of the robot on show, the vehicle service stores it, the robot takes the stored address,
 * its pictures are taken, and the scene changes. `mSaving` shuts the chain to a second press from
 * just before the request leaves, and only a failed save opens it again. The button's listener
 * goes once the save has succeeded or when the UI is disposed of, whichever comes first.
 */
#include "client/game/scenes/login/LoginRobotCreatorScene.h"

#include <utility>

#include "base/Log.h"
#include "client/app/GlobalData.h"
#include "client/commonui/PlovetteRoot.h"
#include "client/commonui/hud/ActivityBarRenderer.h"
#include "client/commonui/popups/SimpleTextPopup.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/scenes/login/ui/GameLoginSceneHUD.h"
#include "client/managers/localization/Localize.h"
#include "client/managers/nativedialog/NativeDialogController.h"
#include "client/managers/scene/SceneManager.h"
#include "client/online/connections/sfs/SFSConnection.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/services/ServiceManager.h"
#include "client/online/services/VehicleService.h"
#include "client/utils/errors/ServerError.h"
#include "client/utils/process/specific/snapshot/ProcessIsolatedSnapshot.h"
#include "client/utils/session/SessionHelpers.h"
#include "client/utils/session/UserSessionHelper.h"
#include "client/valueobjects/catalog/content/MeshSkinCatalogItemValueObjects.h"
#include "client/valueobjects/user/UserVehicleValueObject.h"
#include "fingrelcustom/buttons/BaseButton.h"

namespace tl {

LoginRobotCreatorScene::LoginRobotCreatorScene(Value params) : GameLoginScene(std::move(params)) {}

Ref<LoginRobotCreatorScene> LoginRobotCreatorScene::current() {
    return As<LoginRobotCreatorScene>(BaseScene::current());
}

void LoginRobotCreatorScene::OnInitialized() {
    // Set before the state is entered, because the camera is placed at once and without sound only
    // during the first set-up.
    pFirstSetup = true;
    ToConfirmRobot();
    // The button is kept here so that `stopListening` can unsubscribe from the same object without
    // going through the HUD.
    mConfirmButton = pHud ? pHud->pConfirmRobotButton : nullptr;
    if (mConfirmButton) {
        mConfirmButton->triggeredSignal()->add(Bind(this, &LoginRobotCreatorScene::onConfirm));
    }
}

// Null when there is no robot or it yields no record, and `onConfirm` then does nothing. Without a
// user the record still comes out, with `NO_ACTOR` and an empty owner name.
Ref<UserVehicleValueObject> LoginRobotCreatorScene::RobotToSave() const {
    const Ref<RobotAvatar>& robot = pMainUserRobot;
    const Ref<UserVehicleValueObject> record = robot ? robot->GetUpdatedVO() : nullptr;
    if (!record) {
        return nullptr;
    }
    const Ref<UserModel>& user = GameModels::pUser;
    record->OwnerId = user ? user->ActorId : UserModel::NO_ACTOR;
    record->OwnerName = user ? user->UserName : std::string();
    record->ContentName = localize(ROBOT_NAME);
    // The body takes two ids: the chassis id from the item that the skin belongs to, and the
    // skin's own unique id. A skin without a parent leaves the chassis id that the record already
    // had.
    if (const Ref<BodySkinCatalogItemValueObject>& skin = robot->pChassisCatalogItem) {
        if (skin->ParentSkinneableItem) {
            record->ChassisCatalogId = skin->ParentSkinneableItem->Id;
        }
        record->ChassisSkinUniqueId = skin->UniqueId;
    }
    // One reading serves both stamps, so a new record has equal creation and modification times.
    const double now = SFSConnection::GetLocalUtcTime();
    record->CreatedOn = now;
    record->ModifiedOn = now;
    record->ContentVersion = FIRST_CONTENT_VERSION;
    return record;
}

void LoginRobotCreatorScene::onConfirm(const Ref<BaseButton>&) {
    const Ref<VehicleService>& vehicles = ServiceManager::pVehicleService;
    // A save under way also yields a null robot, so the one test below covers a repeated press, a
    // missing robot and a missing service before the spinner appears.
    const Ref<UserVehicleValueObject> robot = mSaving ? nullptr : RobotToSave();
    if (!robot || !vehicles) {
        return;
    }
    // Set before the request: should the failure callback run inside `CreateVehicle`, its reset to
    // false must come last.
    mSaving = true;
    NativeDialogController::ShowSpinner(SAVING_TEXT);
    vehicles->CreateVehicle(robot, true, Bind(this, &LoginRobotCreatorScene::onSaved),
                            Bind(this, &LoginRobotCreatorScene::onSaveFailed));
}

void LoginRobotCreatorScene::onSaved(const Value& saved) {
    const auto stored = saved.asObjectOf<UserVehicleValueObject>();
    if (disposed() || !pMainUserRobot || !pMainUserRobot->pRobotVO) {
        return;
    }
    // A reply that holds no vehicle record still counts as a save: the robot keeps the address it
    // has, and the chain goes on. The address has to be taken before the snapshot, whose pictures
    // are stored under it.
    if (stored) {
        TakeStoredRobotAddress(*stored);
    }
    stopListening();
    New<ProcessIsolatedAvatarSnapshot>()->Execute(pMainUserRobot, Bind(this, &LoginRobotCreatorScene::onPicturesDone));
}

void LoginRobotCreatorScene::onSaveFailed(const Ref<ServerError>& error) {
    // The robot stays on show with its confirmation, which the player may press again.
    mSaving = false;
    if (disposed()) {
        return;
    }
    LogWarn("first robot: the save failed");
    NativeDialogController::HideSpinner();
    // A failure without an error object is shown as `ContentSaveFailed`.
    SimpleTextPopup::ShowError(error ? error : ServerError::ContentSaveFailed);
}

// The result is ignored on purpose of flow: with or without pictures, the player moves on.
void LoginRobotCreatorScene::onPicturesDone(bool) {
    NativeDialogController::HideSpinner();
    const Ref<PlovetteRoot>& root = GlobalData::GetInstance()->plovetteRoot();
    if (root && root->pActivityBar) {
        root->pActivityBar->LoadUserSnapshot(true);
    }
    // A missing session counts as not the first, which leads to the lobby.
    const bool firstSession = UserSessionHelper::pSession && UserSessionHelper::pSession->pIsFirstSession;
    SceneManager::GetInstance()->ChangeScene(firstSession ? SceneManager::SCENE_ID_INTRO_SCENE
                                                          : SceneManager::SCENE_ID_LOBBY);
}

void LoginRobotCreatorScene::stopListening() {
    // The exchange empties the member first, so the second call, from `OnDisposeUI` after a
    // successful save, finds null and does nothing. The listener is named by the same object and
    // method as when it was added.
    if (Ref<BaseButton> button = std::exchange(mConfirmButton, nullptr)) {
        button->triggeredSignal()->remove(Bind(this, &LoginRobotCreatorScene::onConfirm));
    }
}

void LoginRobotCreatorScene::OnDisposeUI() {
    stopListening();
    GameLoginScene::OnDisposeUI();
}

}  // namespace tl
