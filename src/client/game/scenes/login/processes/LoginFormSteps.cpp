#include "client/game/scenes/login/processes/LoginFormSteps.h"

#include <utility>

#include "base/NotBuiltYet.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/scenes/login/GameLoginScene.h"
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
#include "client/utils/storage/ContentStorage.h"
#include "client/valueobjects/user/UserVehicleValueObject.h"

namespace tl {

ProcessSaveFirstRobot::ProcessSaveFirstRobot(const Ref<GameLoginScene>& scene, LoginChainFailure fail)
    : LoginChainStep(std::move(fail), LoadingMessageConstants::KT_LOADING_STEP_PREPARING_USER_VEHICLE), mScene(scene) {}

Ref<UserVehicleValueObject> ProcessSaveFirstRobot::RobotToSave(const Ref<GameLoginScene>& scene) {
    if (scene && scene->pMainUserRobot && scene->pMainUserRobot->pRobotVO) {
        return scene->pMainUserRobot->GetUpdatedVO();
    }
    const auto& templates = CatalogsModel::pVehicleTemplatesCatalog->valueObjects();
    if (templates.empty()) {
        return nullptr;
    }
    return As<UserVehicleValueObject>(templates.front()->Clone());
}

void ProcessSaveFirstRobot::onExecute() {
    const Ref<UserVehicleValueObject> robot = RobotToSave(mScene.lock());
    const Ref<VehicleService>& vehicles = ServiceManager::pVehicleService;
    if (!robot || !vehicles) {
        fail(ServerError::ContentSaveFailed);
        return;
    }
    Weak<ProcessSaveFirstRobot> weak{Ref<ProcessSaveFirstRobot>(this)};
    vehicles->CreateVehicle(robot, false, VehicleService::SuccessCallback([weak](const Value&) {
                                if (Ref<ProcessSaveFirstRobot> step = weak.lock(); step && step->waiting()) {
                                    step->finishIfLive();
                                }
                            }),
                            VehicleService::ErrorCallback([weak](const Ref<ServerError>& error) {
                                if (Ref<ProcessSaveFirstRobot> step = weak.lock(); step && step->waiting()) {
                                    step->fail(error ? error : ServerError::ContentSaveFailed);
                                }
                            }));
}

ProcessConfirmInitialRobot::ProcessConfirmInitialRobot(const Ref<GameLoginScene>& scene, LoginChainFailure fail)
    : LoginChainStep(std::move(fail), LoadingMessageConstants::KT_LOADING_STEP_PREPARING_USER_VEHICLE), mScene(scene) {}

void ProcessConfirmInitialRobot::onExecute() {
    const Ref<UserModel>& user = GameModels::pUser;
    if (user && user->Content && user->Content->Vehicles && !user->Content->Vehicles->IsEmpty()) {
        Finish();
        return;
    }
    Ref<GameLoginScene> scene = mScene.lock();
    if (scene) {
        scene->ToConfirmRobot();
    }
    // Until the confirmation state shows its button, the robot on show is taken as confirmed.
    NotBuiltYet("the confirm button of the robot confirmation");
    Weak<ProcessConfirmInitialRobot> weak{Ref<ProcessConfirmInitialRobot>(this)};
    mSave = New<ProcessSaveFirstRobot>(scene, LoginChainFailure([weak](const Ref<ServerError>& error) {
                                           if (Ref<ProcessConfirmInitialRobot> step = weak.lock()) {
                                               step->fail(error);
                                           }
                                       }));
    mSave->execute(ProcessFinishCallback([weak](const Ref<IProcess>&) {
        if (Ref<ProcessConfirmInitialRobot> step = weak.lock()) {
            step->mSave = nullptr;
            step->finishIfLive();
        }
    }));
}

void ProcessConfirmInitialRobot::dispose() {
    if (Ref<ProcessSaveFirstRobot> save = std::exchange(mSave, nullptr)) {
        save->dispose();
    }
    LoginChainStep::dispose();
}

ProcessLoadContentStorageData::ProcessLoadContentStorageData()
    : BaseEnqueableProcess(LoadingMessageConstants::KT_LOADING_STEP_GETTING_CONTENT_SERVER_XML) {}

void ProcessLoadContentStorageData::onExecute() {
    Weak<ProcessLoadContentStorageData> weak{Ref<ProcessLoadContentStorageData>(this)};
    ContentStorage::RequestContentDataFromServer(Callback<void()>([weak] {
        if (Ref<ProcessLoadContentStorageData> step = weak.lock(); step && !step->mDisposed && !step->done()) {
            step->Finish();
        }
    }));
}

}  // namespace tl
