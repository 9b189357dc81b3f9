/*
 * Settles a player's first robot and refreshes the content versioning data. The confirmation step
 * makes a save step of its own and runs it outside the queue; that save stores a robot record, has
 * pictures taken of the robot on show, and then finishes. Callbacks hold their step weakly, so an
 * answer that comes after the step is gone does nothing. The content step joins two events, its
 * turn in the queue and the end of the refresh, in whichever order they come.
 */
#include "client/game/scenes/login/processes/LoginFormSteps.h"

#include <utility>

#include "client/commonui/popups/SimpleTextPopup.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/scenes/login/GameLoginScene.h"
#include "client/game/scenes/login/ui/GameLoginSceneHUD.h"
#include "client/managers/nativedialog/NativeDialogController.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/VehicleTemplatesItemCollection.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/content/UserContentCollection.h"
#include "client/online/models/content/UserContentModel.h"
#include "client/online/services/ServiceManager.h"
#include "client/online/services/VehicleService.h"
#include "client/utils/errors/ServerError.h"
#include "client/utils/process/LoadingMessageConstants.h"
#include "client/utils/process/specific/snapshot/ProcessIsolatedSnapshot.h"
#include "client/utils/storage/ContentStorage.h"
#include "client/valueobjects/user/UserVehicleValueObject.h"
#include "fingrelcustom/buttons/BaseButton.h"

namespace tl {

ProcessSaveFirstRobot::ProcessSaveFirstRobot(const Ref<GameLoginScene>& scene, LoginChainFailure fail)
    : LoginChainStep(std::move(fail), LoadingMessageConstants::KT_LOADING_STEP_PREPARING_USER_VEHICLE), mScene(scene) {}

Ref<UserVehicleValueObject> ProcessSaveFirstRobot::RobotToSave(const Ref<GameLoginScene>& scene) {
    if (scene && scene->pMainUserRobot && scene->pMainUserRobot->pRobotVO) {
        return scene->pMainUserRobot->GetUpdatedVO();
    }
    // This path needs the template catalogue to exist already; an empty one gives null, which
    // onExecute turns into a failure before any request is sent.
    const auto& templates = CatalogsModel::pVehicleTemplatesCatalog->valueObjects();
    if (templates.empty()) {
        return nullptr;
    }
    // A clone, so that the record handed to the save is not the catalogue's own template.
    return As<UserVehicleValueObject>(templates.front()->Clone());
}

void ProcessSaveFirstRobot::onExecute() {
    const Ref<UserVehicleValueObject> robot = RobotToSave(mScene.lock());
    const Ref<VehicleService>& vehicles = ServiceManager::pVehicleService;
    if (!robot || !vehicles) {
        fail(ServerError::ContentSaveFailed);
        return;
    }
    // A pending request does not keep the step alive. The waiting() checks below cover a step that
    // still exists but was disposed, has failed or is done.
    Weak<ProcessSaveFirstRobot> weak{Ref<ProcessSaveFirstRobot>(this)};
    vehicles->CreateVehicle(robot, false, VehicleService::SuccessCallback([weak](const Value& saved) {
                                if (Ref<ProcessSaveFirstRobot> step = weak.lock(); step && step->waiting()) {
                                    step->takePictures(saved.asObjectOf<UserVehicleValueObject>());
                                }
                            }),
                            VehicleService::ErrorCallback([weak](const Ref<ServerError>& error) {
                                if (Ref<ProcessSaveFirstRobot> step = weak.lock(); step && step->waiting()) {
                                    // The chain's handler gets an error object even when the
                                    // service reports a null one.
                                    step->fail(error ? error : ServerError::ContentSaveFailed);
                                }
                            }));
}

void ProcessSaveFirstRobot::takePictures(const Ref<UserVehicleValueObject>& saved) {
    // The stored robot's pictures (the player's face and body, the creation's own) are taken of the robot on show,
    // apart from the scene; the login goes on whether they are stored or not.
    const Ref<GameLoginScene> scene = mScene.lock();
    const Ref<RobotAvatar> robot = scene ? scene->pMainUserRobot : nullptr;
    // The service has already accepted the robot here, so a missing robot on show or a reply
    // without a record costs only the pictures, and the step still succeeds.
    if (!robot || !robot->pRobotVO || !saved) {
        finishIfLive();
        return;
    }
    // The scene needs no check of its own: a robot that is not null can only have come from it.
    scene->TakeStoredRobotAddress(*saved);
    Weak<ProcessSaveFirstRobot> weak{Ref<ProcessSaveFirstRobot>(this)};
    New<ProcessIsolatedAvatarSnapshot>()->Execute(robot, Callback<void(bool)>([weak](bool) {
                                                      if (Ref<ProcessSaveFirstRobot> step = weak.lock();
                                                          step && step->waiting()) {
                                                          step->finishIfLive();
                                                      }
                                                  }));
}

ProcessConfirmInitialRobot::ProcessConfirmInitialRobot(const Ref<GameLoginScene>& scene, LoginChainFailure fail)
    : LoginChainStep(std::move(fail), LoadingMessageConstants::KT_LOADING_STEP_PREPARING_USER_VEHICLE), mScene(scene) {}

void ProcessConfirmInitialRobot::onExecute() {
    const Ref<UserModel>& user = GameModels::pUser;
    // A user, content or robot list that is null counts like an empty list and leads to the
    // confirmation.
    if (user && user->Content && user->Content->Vehicles && !user->Content->Vehicles->IsEmpty()) {
        Finish();
        return;
    }
    const Ref<GameLoginScene> scene = mScene.lock();
    // The button kept here also decides what a failed save does: with a button the player can try
    // again, with null the whole step fails.
    mConfirmButton = scene && scene->pHud ? scene->pHud->pConfirmRobotButton : nullptr;
    if (!mConfirmButton) {
        // A scene without its confirmation takes the robot on show as confirmed.
        saveRobot();
        return;
    }
    // The player shapes the robot now: the busy screen of the login gives way until the robot is confirmed.
    NativeDialogController::HideSpinner(true);
    scene->ToConfirmRobot();
    // The listener stays on after a press, so that the button works again when a save fails;
    // stopListening removes it on success or disposal.
    mConfirmButton->triggeredSignal()->add(Bind(this, &ProcessConfirmInitialRobot::onConfirmed));
}

void ProcessConfirmInitialRobot::onConfirmed(const Ref<BaseButton>&) {
    if (mSave) {
        return;  // a save is under way
    }
    NativeDialogController::ShowSpinner(SAVING_MESSAGE);
    saveRobot();
}

// Makes a new save step for each try, since one that has failed is no longer waiting() and would
// ignore its answers. While mSave is set, onConfirmed turns further presses away, so two quick
// presses start one save.
void ProcessConfirmInitialRobot::saveRobot() {
    // This step owns the save, and the save keeps its failure handler, so a strong reference back
    // would make a cycle.
    Weak<ProcessConfirmInitialRobot> weak{Ref<ProcessConfirmInitialRobot>(this)};
    mSave = New<ProcessSaveFirstRobot>(mScene.lock(), LoginChainFailure([weak](const Ref<ServerError>& error) {
                                           if (Ref<ProcessConfirmInitialRobot> step = weak.lock()) {
                                               step->onSaveFailed(error);
                                           }
                                       }));
    mSave->execute(ProcessFinishCallback([weak](const Ref<IProcess>&) {
        if (Ref<ProcessConfirmInitialRobot> step = weak.lock()) {
            step->mSave = nullptr;
            // With mSave cleared, onConfirmed would accept a press again, so the button is let go
            // before the step finishes.
            step->stopListening();
            step->finishIfLive();
        }
    }));
}

void ProcessConfirmInitialRobot::onSaveFailed(const Ref<ServerError>& error) {
    mSave = nullptr;
    if (!mConfirmButton) {
        fail(error);
        return;
    }
    // The player is still at the confirmation, which the button can try again.
    NativeDialogController::HideSpinner();
    // The popup shows the general save error whatever the cause; the error passed in goes on only
    // when there is no button.
    SimpleTextPopup::ShowError(ServerError::ContentSaveFailed);
}

void ProcessConfirmInitialRobot::stopListening() {
    // Emptying the member first makes a second call do nothing, as when a step that has finished
    // is disposed later.
    if (Ref<BaseButton> button = std::exchange(mConfirmButton, nullptr)) {
        button->triggeredSignal()->remove(Bind(this, &ProcessConfirmInitialRobot::onConfirmed));
    }
}

void ProcessConfirmInitialRobot::dispose() {
    stopListening();
    // The save is in no queue, so disposing it falls to this step; a late answer from the service
    // then changes nothing.
    if (Ref<ProcessSaveFirstRobot> save = std::exchange(mSave, nullptr)) {
        save->dispose();
    }
    LoginChainStep::dispose();
}

ProcessLoadContentStorageData::ProcessLoadContentStorageData()
    : BaseEnqueableProcess(LoadingMessageConstants::KT_LOADING_STEP_GETTING_CONTENT_SERVER_XML) {}

void ProcessLoadContentStorageData::StartRefreshing() {
    // mRefreshing stays set after the refresh has ended, so a node asks the server once at most
    // and onExecute can call this without checking for an early start.
    if (mRefreshing || mDisposed) {
        return;
    }
    mRefreshing = true;
    Weak<ProcessLoadContentStorageData> weak{Ref<ProcessLoadContentStorageData>(this)};
    ContentStorage::RequestContentDataFromServer(Callback<void()>([weak] {
        if (Ref<ProcessLoadContentStorageData> step = weak.lock()) {
            step->onRefreshed();
        }
    }));
}

void ProcessLoadContentStorageData::onExecute() {
    // Set before the refresh starts: if the answer came during the call, onRefreshed would finish
    // the node at once, and the finishIfDue below would find it done.
    mTurnCame = true;
    StartRefreshing();
    finishIfDue();
}

void ProcessLoadContentStorageData::onRefreshed() {
    mRefreshed = true;
    finishIfDue();
}

void ProcessLoadContentStorageData::finishIfDue() {
    // If the refresh ends first, mTurnCame is still false and nothing happens until onExecute
    // calls again; if the turn comes first, onRefreshed makes the call that finishes.
    if (mTurnCame && mRefreshed && !mDisposed && !done()) {
        Finish();
    }
}

}  // namespace tl
