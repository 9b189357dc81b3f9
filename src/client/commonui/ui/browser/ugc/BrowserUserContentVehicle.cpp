/*
 * Shows one of the players' robots in 3D and lets its owner choose it as the robot to play with.
 * The preview is a live RobotAvatar: PrepareRenderTarget builds it from the content record,
 * SetupCamera and GetChunkManager work only while it exists, and OnUpdate keeps it moving.
 * ProcessActions sets the buttons from the player's session and the current scene. A tap on select
 * then changes the session and, during play, the robot in the scene as well.
 */
#include "client/commonui/ui/browser/ugc/BrowserUserContentVehicle.h"

#include <utility>

#include "base/Log.h"
#include "client/commonui/jsonsprite/plovette/images/DynamicImage.h"
#include "client/commonui/ui/NotificationIcon.h"
#include "client/commonui/ui/RenderToTextureHandler.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/avatar/presentation/RobotAvatarAnimationBehavior.h"
#include "client/game/scenes/editors/VehicleCreatorScene.h"
#include "client/game/scenes/game/GameScene.h"
#include "client/managers/localization/Localize.h"
#include "client/managers/scene/BaseScene.h"
#include "client/managers/scene/BaseSceneContext.h"
#include "client/managers/scene/SceneManager.h"
#include "client/online/catalogs/CameraCatalogItemCollection.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/content/UserContentCollection.h"
#include "client/online/models/content/UserContentModel.h"
#include "client/online/models/player/UserSessionModel.h"
#include "client/online/services/ServiceManager.h"
#include "client/online/services/VehicleService.h"
#include "client/utils/actions/GameAction.h"
#include "client/utils/errors/ServerError.h"
#include "client/utils/voxel/managers/RobotChunkManager.h"
#include "client/valueobjects/user/UserVehicleValueObject.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "plovettecustom/text/TextField.h"

namespace tl {

Ref<UserVehicleValueObject> BrowserUserContentVehicle::robot() const {
    return As<UserVehicleValueObject>(mContent);
}

void BrowserUserContentVehicle::OnComponentsCreated() {
    BrowserUserContentGenericPopup::OnComponentsCreated();
    mEditNotification = GetComponentByName<NotificationIcon>("edit_notification_icon");
    mSelectIcon = GetComponentByName<DynamicImage>("select_icon");
    if (mSelectButton) {
        mSelectButton->triggeredSignal()->add(Bind(this, &BrowserUserContentVehicle::onSelect));
    }
}

void BrowserUserContentVehicle::RequestDetails() {
    if (!ServiceManager::pVehicleService) {
        return;
    }
    ServiceManager::pVehicleService->GetVehicleDetails(mContent->ContentId, dataReadyCallback(), errorCallback());
}

void BrowserUserContentVehicle::Enter() {
    BrowserUserContentGenericPopup::Enter();
    // A robot left from an earlier showing is dropped here, and PrepareRenderTarget builds the
    // next one.
    disposeRobot();
}

void BrowserUserContentVehicle::ProcessActions() {
    // The icon and the select button are hidden up front, so the early return below leaves both
    // out of sight for another player's robot.
    if (mEditNotification) {
        mEditNotification->setVisible(false);
    }
    ShowAction(mSelectButton, false);
    const Ref<UserModel>& user = GameModels::pUser;
    if (!mContent->isOwn() || !user) {
        return;
    }
    // A missing collection counts as no robots, which also keeps deletion disabled below.
    const int32_t robots = user->Content && user->Content->Vehicles ? user->Content->Vehicles->GetTotal() : 0;
    // The last robot stays: a player always has one to play with.
    if (mDeleteButton) {
        mDeleteButton->setEnabled(robots > 1);
    }
    // The upgrade hint is judged by the player's own copy in the user model, not by the record on
    // show. If the model has no equal record, the icon stays hidden.
    if (const Ref<UserContentValueObject> own = user->Content ? user->Content->GetContentEquals(mContent) : nullptr;
        own && mEditNotification) {
        mEditNotification->setVisible(!own->IsFullyUpgraded());
    }
    const Ref<BaseScene>& scene = SceneManager::GetInstance()->pCurrentScene;
    const Ref<BaseSceneContext> context = scene ? scene->sceneContext() : nullptr;
    // Choosing takes three things at once: the robot is public, the scene has a context, and that
    // context allows a change of robot.
    ShowAction(mSelectButton, mContent->Public && context && context->changeRobotAvailable());
    if (robots > 0) {
        const Ref<UserVehicleValueObject> selected = user->Session->Vehicle->selectedVehicle();
        // With robot 12 selected in the session, the popup of robot 12 marks it as selected and
        // the popup of robot 15 offers the choice. Without any robots the session is not asked.
        showSelected(selected && selected->ContentId == mContent->ContentId);
    }
}

void BrowserUserContentVehicle::showSelected(bool selected) {
    if (mSelectButton) {
        // The button is disabled for the robot already in use, so it can't be chosen twice. Text
        // and icon are set separately, as a layout may lack either.
        mSelectButton->setEnabled(!selected);
        if (mSelectButton->textfield()) {
            mSelectButton->textfield()->setText(localize(selected ? SELECTED_TEXT : SELECT_TEXT));
        }
    }
    if (mSelectIcon) {
        mSelectIcon->Load(selected ? SELECTED_ICON : SELECT_ICON);
    }
}

void BrowserUserContentVehicle::onSelect(const Ref<BaseButton>& /*button*/) {
    const Ref<UserVehicleValueObject> chosen = robot();
    if (!chosen || !chosen->isOwn() || !GameModels::pUser) {
        return;
    }
    showSelected(true);
    // This goes out before the session changes, so a listener that runs at once still finds the
    // previous robot selected there.
    GameAction::ROBOT_SELECTED->Dispatch();
    GameModels::pUser->Session->Vehicle->setSelected(chosen);
    LogInfo("browser: robot {} is selected", chosen->ContentId);
    // Outside a game scene the choice rests in the session alone. During play the change-robot
    // interface is closed and the player's robot takes on the chosen record at once.
    if (const Ref<GameScene> play = GameScene::current()) {
        if (const Ref<BaseSceneContext> context = play->sceneContext()) {
            context->HideChangeRobotUI();
        }
        play->ApplyVOToRobot(play->pMainUserRobot, chosen);
    }
}

void BrowserUserContentVehicle::PrepareRenderTarget(const Ref<VoxelsLayoutCatalogItemValueObject>& /*layout*/) {
    // The old robot goes even when the new record turns out not to be a vehicle, so the preview
    // never shows a robot that doesn't belong to the content.
    disposeRobot();
    const Ref<UserVehicleValueObject> record = robot();
    if (!record) {
        return;
    }
    mRobot = New<RobotAvatar>();
    mRobot->Init(record, true);
    mRobot->InitializeNow();
    // Only the second of the three angles is set, which turns the robot to its preview heading
    // without tilting it.
    mRobot->setRotation(0, PREVIEW_HEADING, 0);
    mRobot->setParent(mTemPivot);
    mRobot->AddBehavior(New<RobotAvatarAnimationBehavior>());
}

void BrowserUserContentVehicle::SetupCamera(const Ref<VoxelsLayoutCatalogItemValueObject>& /*layout*/) {
    // Without a robot the camera is left alone, so PrepareRenderTarget has to come before this
    // step.
    if (!mRobot || !mRenderTarget) {
        return;
    }
    // A fixed preset is used in place of fitting. If the camera catalog is missing, fitting is
    // still off and the camera keeps its present view.
    mRenderTarget->pFitOnCamera = false;
    if (CatalogsModel::pCameraCatalog) {
        CatalogsModel::pCameraCatalog->SetupCamera(mRenderTarget->camera().get(), CAMERA_PRESET);
    }
}

Ref<ChunkManager> BrowserUserContentVehicle::GetChunkManager() {
    // The manager belongs to the preview robot and changes with it, so ask again after each
    // rebuild instead of keeping the result.
    return mRobot ? mRobot->pChunkManager : nullptr;
}

void BrowserUserContentVehicle::OnDeleteConfirm() {
    const Ref<UserVehicleValueObject> record = robot();
    if (record && ServiceManager::pVehicleService) {
        ServiceManager::pVehicleService->RemoveVehicle(record);
    }
}

void BrowserUserContentVehicle::CloneOrEditContent(bool isCloning) {
    VehicleCreatorScene::OpenWithRobot(robot(), isCloning);
}

void BrowserUserContentVehicle::OnUpdate(double time, double deltaTime) {
    BrowserUserContentGenericPopup::OnUpdate(time, deltaTime);
    if (mRobot) {
        mRobot->Update(time, deltaTime);
    }
}

void BrowserUserContentVehicle::disposeRobot() {
    // The member is emptied first, which makes repeated calls from Enter, PrepareRenderTarget and
    // OnInnerDispose harmless.
    if (Ref<RobotAvatar> old = std::exchange(mRobot, nullptr)) {
        old->setParent(nullptr);
        old->Dispose();
    }
}

void BrowserUserContentVehicle::OnInnerDispose() {
    // The robot leaves the pivot before the base class takes the popup itself down.
    disposeRobot();
    BrowserUserContentGenericPopup::OnInnerDispose();
}

}  // namespace tl
