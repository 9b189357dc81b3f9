/*
 * Builds the signed-in player's room record and, for scenes that drive the selected robot at once,
 * sets up controls, robot and record in one call. PlayerRecord works from the user model and the
 * given vehicle alone and touches no scene. DriveSelectedRobot calls GiveControls, builds the
 * robot and then attaches a record from PlayerRecord.
 */
#include "client/game/scenes/game/OwnRobotSetup.h"

#include "base/Log.h"
#include "client/config/OSConfig.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/scenes/game/GameScene.h"
#include "client/input/desktop/InputSchemeBaseDesktop.h"
#include "client/input/mobile/InputSchemeBattleJoystickMobile.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/player/HalvaneModel.h"
#include "client/online/models/player/SettingsModel.h"
#include "client/online/models/player/UserProgressionModel.h"
#include "client/online/models/player/UserSessionModel.h"
#include "client/online/models/progress/UserEffectsModel.h"
#include "client/online/models/room/GameModeUserData.h"
#include "client/utils/collections/KeyValueCollection.h"
#include "client/valueobjects/user/UserVehicleValueObject.h"
#include "plovettecustom/display/Sprite.h"

namespace tl {
namespace {

constexpr const char* OWN_HEALTH_STAT = "Health";
/// Until the room has given the own robot its number.
constexpr int32_t OWN_UNKNOWN_SERVER_USER = -1;
/// Desktop controls aim with the crosshair.
constexpr int32_t OWN_DESKTOP_CONTROLS = 1;

// Needs scene.pMainUserRobot to exist, since both schemes are initialized with it. Activation
// comes last, after the view has been added.
void GiveControls(GameScene& scene, bool hidePointer) {
    const Ref<UserModel>& user = GameModels::pUser;
    if (OSConfig::IsMobile()) {
        auto joystick = New<InputSchemeBattleJoystickMobile>();
        joystick->Initialize(scene.pMainUserRobot);
        // Set through the joystick's own type, before it is stored in the scene's general field.
        // Without a user the type falls back to 1.
        joystick->ChangeControlsType(user ? user->Settings->MobileControlsType : OWN_DESKTOP_CONTROLS);
        scene.pInputScheme = joystick;
    } else {
        scene.pInputScheme = New<InputSchemeBattleDesktop>(hidePointer);
        scene.pInputScheme->Initialize(scene.pMainUserRobot);
    }
    if (const Ref<DisplayObject> view = As<DisplayObject>(scene.pInputScheme->view())) {
        scene.pPlovetteView->addChild(view);
    }
    scene.pInputScheme->Activate();
}

}  // namespace

Ref<GameModeUserData> OwnRobotSetup::PlayerRecord(const Ref<UserVehicleValueObject>& vehicle, int32_t serverUserId,
                                                  int32_t state) {
    const Ref<UserModel>& user = GameModels::pUser;
    auto record = New<GameModeUserData>();
    // Without a signed-in user these fields keep the defaults of a new record, while the vehicle,
    // server id and state are still filled in.
    if (user) {
        record->ActorId = user->ActorId;
        record->setName(user->UserName);
        record->Level = user->Progression->Level;
        record->SocialRegion = user->Country;
        record->Effects = user->UserEffects->Values;
        record->ProfileId = user->Halvane->ProfileId;
    }
    if (vehicle) {
        record->VehicleId = vehicle->ContentId;
    }
    record->VehicleData = vehicle;
    record->SmartfoxUserId = serverUserId;
    record->State = state;
    // With a Health stat of 250 both MaxHealth and Health become 250; without a vehicle or its
    // current stats both are 0.
    record->MaxHealth = vehicle && vehicle->CurrentStats ? vehicle->CurrentStats->GetValue(OWN_HEALTH_STAT) : 0;
    record->Health = record->MaxHealth;
    return record;
}

Ref<GameModeUserData> OwnRobotSetup::DriveSelectedRobot(GameScene& scene, bool hidePointer, int32_t state) {
    GiveControls(scene, hidePointer);
    const Ref<UserModel>& user = GameModels::pUser;
    const Ref<UserVehicleValueObject> vehicle = user ? user->Session->Vehicle->selectedVehicle() : nullptr;
    // Without a selected robot the controls are still active and a record is still made, with a
    // null VehicleData and zero health.
    if (vehicle) {
        scene.pMainUserRobot->Init(vehicle);
    } else {
        LogWarn("{}: the player has no robot to drive", scene.sceneName());
    }
    Ref<GameModeUserData> record = PlayerRecord(vehicle, OWN_UNKNOWN_SERVER_USER, state);
    // The robot and the caller share this one record, so what the caller changes in it afterwards
    // shows on the robot too.
    scene.pMainUserRobot->pGameModeData = record;
    return record;
}

}  // namespace tl
