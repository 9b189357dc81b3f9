/*
 * Wraps an invisible box round a robot and registers this object with the scene's mouse collision,
 * which finds the box through `GetMesh` and reports taps back. The box is built on initialisation
 * and again on ready and on reset, because the size of the body may have changed. Building takes
 * the old box out of the collision, so registering has to follow it. What a tap does depends on
 * the owner: a lobby character, the user's own robot or another robot.
 */
#include "client/game/components/avatar/presentation/DefaultClickableBoxBehavior.h"

#include <utility>

#include "base/Log.h"
#include "client/commonui/popups/UserProfilePopup.h"
#include "client/config/VoxelConfig.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/camera/CustomMouseMeshCollision.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/worlditems/npcs/LobbyRobotBaseNPCBehavior.h"
#include "client/game/scenes/game/GameScene.h"
#include "client/managers/scene/BaseSceneContext.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/room/GameModeUserData.h"
#include "client/online/models/social/SocialModel.h"
#include "client/valueobjects/user/UserVehicleValueObject.h"
#include "engine3d/primitives/Primitives3D.h"

namespace tl {

DefaultClickableBoxBehavior::DefaultClickableBoxBehavior() : Behavior(BehaviorType::BEHAVIOR_CLICKABLE_BOX) {}

void DefaultClickableBoxBehavior::OnInitialize() {
    // The collision is looked up just once, here. Without a scene the weak reference stays empty,
    // and a box is still built but not registered.
    if (const Ref<GameScene> scene = GameScene::current()) {
        mMouseCollision = scene->pMouseCollision;
    }
    buildBox();
    registerBox();
}

void DefaultClickableBoxBehavior::OnReady(const Ref<GameObject>&) {
    // The body's grid is known once the robot is ready.
    Reset();
}

// Does nothing after disposal, as a new box would otherwise be made and registered with nobody
// left to remove it.
void DefaultClickableBoxBehavior::Reset() {
    if (mDisposed) {
        return;
    }
    buildBox();
    registerBox();
}

// An owner that is itself a robot wins over a character behaviour on it. The result is null when
// the owner is neither, or when the character has no robot to give.
Ref<RobotAvatar> DefaultClickableBoxBehavior::robot() const {
    const Ref<GameObject> owner = gameObject();
    if (const Ref<RobotAvatar> itself = As<RobotAvatar>(owner)) {
        return itself;
    }
    const Ref<LobbyRobotBaseNPCBehavior> character = owner ? owner->GetBehavior<LobbyRobotBaseNPCBehavior>() : nullptr;
    return character ? character->robot() : nullptr;
}

void DefaultClickableBoxBehavior::buildBox() {
    const Ref<RobotAvatar> robot = this->robot();
    if (!robot) {
        return;
    }
    const Ref<VoxelConfig>& grid = robot->pVoxelConfig;
    // All three sides have to be positive. A grid of 12 by 0 by 8 counts as missing, and the box
    // becomes 10 by 10 by 10 rather than flat.
    const bool sized = grid && grid->pWidthInUnits > 0 && grid->pHeightInUnits > 0 && grid->pDepthInUnits > 0;
    const double width = sized ? grid->pWidthInUnits : DEFAULT_SIDE;
    const double height = sized ? grid->pHeightInUnits : DEFAULT_SIDE;
    const double depth = sized ? grid->pDepthInUnits : DEFAULT_SIDE;
    // Unregisters while `mBox` is still the registered mesh; after the swap `GetMesh` would return
    // a different one.
    if (const Ref<CustomMouseMeshCollision> collision = mMouseCollision.lock(); collision && mBox) {
        collision->Unregister(Ref<IClickeable>(this));
    }
    if (Ref<Cube3D> old = std::move(mBox)) {
        old->dispose();
    }
    mBox = New<Cube3D>(BOX_NAME, width, height, depth);
    // Picking tests hidden meshes too: the box is felt, never seen.
    mBox->hide(true);
    // Raises the box by half its height, 5 for the default side, so that a cube centred on its own
    // origin stands on the robot's origin instead of sinking halfway below it.
    mBox->setPosition(0, height * 0.5, 0);
    mBox->setParent(robot);
}

void DefaultClickableBoxBehavior::registerBox() {
    if (const Ref<CustomMouseMeshCollision> collision = mMouseCollision.lock(); collision && mBox) {
        collision->Register(Ref<IClickeable>(this));
    }
}

Ref<Pivot3D> DefaultClickableBoxBehavior::GetMesh() {
    return mBox;
}

bool DefaultClickableBoxBehavior::IsGridPartOfMesh(int32_t, int32_t, int32_t) {
    return false;
}

// The character is checked first, so a tap on a lobby character runs its shortcut even if the
// owner would also pass as a robot.
void DefaultClickableBoxBehavior::TapSuccess() {
    const Ref<GameObject> owner = gameObject();
    if (const Ref<LobbyRobotBaseNPCBehavior> character =
            owner ? owner->GetBehavior<LobbyRobotBaseNPCBehavior>() : nullptr) {
        character->ExecuteShortcut();
        return;
    }
    const Ref<RobotAvatar> robot = As<RobotAvatar>(owner);
    const Ref<GameScene> scene = GameScene::current();
    if (!robot || !scene) {
        return;
    }
    if (robot == scene->pMainUserRobot) {
        if (const Ref<BaseSceneContext> context = scene->sceneContext()) {
            LogInfo("robot: the own robot was tapped");
            context->ToggleChangeRobotUI();
            context->ToggleEditRobotUI();
        }
        // Returns even without a scene context, so a tap on the own robot does not fall through to
        // the profile popup.
        return;
    }
    const Ref<GameModeUserData>& record = robot->pGameModeData;
    // A robot without a user record, or a tap before the social model exists, opens nothing.
    if (record && GameModels::pSocialModel) {
        UserProfilePopup::OpenWithFriend(GameModels::pSocialModel->GetUserFromCache(record->ProfileId));
    }
}

// Leaves the collision before the box is disposed of, so the collision no longer lists this object
// once its mesh is gone.
void DefaultClickableBoxBehavior::OnDispose() {
    if (const Ref<CustomMouseMeshCollision> collision = mMouseCollision.lock()) {
        collision->Unregister(Ref<IClickeable>(this));
    }
    if (Ref<Cube3D> box = std::move(mBox)) {
        box->dispose();
    }
    mMouseCollision = Weak<CustomMouseMeshCollision>();
}

}  // namespace tl
