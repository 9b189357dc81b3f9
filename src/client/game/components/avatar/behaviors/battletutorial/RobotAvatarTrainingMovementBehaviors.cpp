/*
 * Moves the training robots by setting their positions directly, in straight lines over the ground
 * plane, and lets the giant duck shoot at the user's robot. WalkRobotToward does one step for the
 * node walkers and for the follower alike. A walker goes round a loop of nodes that its subclass
 * supplies through Nodes(), while the follower heads for a single target and stops short of it.
 * Both set the forward speed in the movement data to 1 while they walk and to 0 while they stand.
 * Shooting runs on a timer of its own, apart from the walking.
 */
#include "client/game/components/avatar/behaviors/battletutorial/RobotAvatarTrainingMovementBehaviors.h"

#include <cmath>

#include "base/Numbers.h"
#include "base/Random.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/camera/CameraController.h"
#include "client/game/components/camera/CameraShakeBehavior.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/worlditems/WorldItemBehavior.h"
#include "client/game/scenes/battlebase/FakeProjectileHandlerBase.h"
#include "client/game/scenes/battlebase/OfflineBattleSetup.h"
#include "client/game/scenes/battletutorial/BattleTutorialScene.h"
#include "client/managers/sound/Sound3DHandler.h"
#include "client/managers/sound/SoundConfig.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/content/WeaponSkinsCatalogItemCollection.h"
#include "client/online/models/room/GameModeUserData.h"
#include "client/valueobjects/catalog/content/MeshSkinCatalogItemValueObjects.h"
#include "client/valueobjects/catalog/content/VehiclePartCatalogItemValueObjects.h"

namespace tl {
namespace {

// Speeds are in units a second and update times in milliseconds: 60 units a second over 50 ms is a
// step of 3 units.
constexpr double TRAINING_MS_PER_SECOND = 1000;
// Added to the height of the target robot's position, so that shots aim above that point.
constexpr double TRAINING_HIT_CENTRE_RISE = 16;

std::vector<Vec3> NodePositions(const std::vector<Ref<Behavior>>& nodes) {
    std::vector<Vec3> positions;
    for (const Ref<Behavior>& node : nodes) {
        // Nodes that are not world items are left out, so the result can be shorter than the
        // input, or empty.
        if (const auto spot = As<WorldItemBehavior>(node)) {
            positions.push_back(OfflineBattleSetup::SpotPosition(*spot));
        }
    }
    return positions;
}

}  // namespace

// Takes one step over the ground plane and returns the squared distance as it was before the step.
// From (0, 0) towards (30, 40) with a step of 5, the distance is 50 and the share 0.1, so the
// robot moves to (3, 4) and 2500 is returned.
double WalkRobotToward(RobotAvatar& robot, const Vec3& point, double step) {
    Vec3 at;
    robot.getPosition(at, false);
    const double dx = point.x - at.x;
    const double dz = point.z - at.z;
    const double squared = dx * dx + dz * dz;
    const double distance = std::sqrt(squared);
    // On the point itself there is no direction to face, and the division below would be by zero.
    if (distance <= 0) {
        return 0;
    }
    // The cap stops the robot on the point instead of past it: a step of 10 with 4 units left
    // gives a share of 1.
    const double share = std::min(1.0, step / distance);
    // The robot keeps its own height, whatever the height of the point.
    robot.setPosition(at.x + dx * share, at.y, at.z + dz * share, false);
    robot.lookAt(point.x, at.y, point.z);
    return squared;
}

// Walking a loop of nodes.

RobotAvatarWalkNodesBehavior::RobotAvatarWalkNodesBehavior(int32_t type, double unitsPerSecond)
    : Behavior(type), mSpeed(unitsPerSecond) {}

void RobotAvatarWalkNodesBehavior::startNearest(const Vec3& at) {
    // A negative value means that no node has been measured yet. Of two equally near nodes the
    // earlier one wins, and an empty list leaves mNode as it was.
    double best = -1;
    for (size_t index = 0; index < mNodes.size(); ++index) {
        const double dx = mNodes[index].x - at.x;
        const double dz = mNodes[index].z - at.z;
        const double squared = dx * dx + dz * dz;
        if (best < 0 || squared < best) {
            best = squared;
            mNode = index;
        }
    }
}

void RobotAvatarWalkNodesBehavior::OnUpdate(double /*time*/, double deltaTime) {
    const Ref<RobotAvatar> robot = As<RobotAvatar>(gameObject());
    if (!robot) {
        return;
    }
    // The nodes are read once, at the first update, and copied as positions, so later changes to
    // the scene's list are not seen. Nodes() is virtual and could not reach the subclass from the
    // base constructor.
    if (!mStarted) {
        mStarted = true;
        mNodes = NodePositions(Nodes());
        startNearest(robot->position());
    }
    // Besides making the robot stand, this guards the index and the remainder below, which both
    // need at least one node.
    if (mNodes.empty()) {
        robot->pMovementData.pForwardSpeed = 0;
        return;
    }
    const double left = WalkRobotToward(*robot, mNodes[mNode], mSpeed * deltaTime / TRAINING_MS_PER_SECOND);
    robot->pMovementData.pForwardSpeed = 1;
    // Both sides are squared, which saves a root. The distance is the one from before this step,
    // so an arrival is noticed at the next update. After the last node the walk returns to the
    // first: with 3 nodes, (2 + 1) % 3 is 0.
    if (left <= NODE_REACHED * NODE_REACHED) {
        mNode = (mNode + 1) % mNodes.size();
    }
}

void RobotAvatarWalkNodesBehavior::OnDispose() {
    if (const Ref<RobotAvatar> robot = As<RobotAvatar>(gameObject())) {
        // The movement data belongs to the robot and outlives this behaviour, so the forward speed
        // must be put back or the robot would still count as walking.
        robot->pMovementData.pForwardSpeed = 0;
    }
    mNodes.clear();
}

RobotAvatarDuckMovingBehavior::RobotAvatarDuckMovingBehavior(double speed)
    : RobotAvatarWalkNodesBehavior(BehaviorType::BEHAVIOR_BATTLE_TUTORIAL_NPC_MOVING, speed * SPEED_SCALE) {}

std::vector<Ref<Behavior>> RobotAvatarDuckMovingBehavior::Nodes() const {
    const Ref<BattleTutorialScene> scene = BattleTutorialScene::current();
    // Without a running tutorial scene the list is empty and the duck stands still.
    return scene ? scene->pNpcWalkNodes : std::vector<Ref<Behavior>>();
}

RobotAvatarAnchorMovingBehavior::RobotAvatarAnchorMovingBehavior()
    : RobotAvatarWalkNodesBehavior(BehaviorType::BEHAVIOR_BATTLE_TUTORIAL_NPC_MOVING, RUN_SPEED) {}

std::vector<Ref<Behavior>> RobotAvatarAnchorMovingBehavior::Nodes() const {
    const Ref<BattleTutorialScene> scene = BattleTutorialScene::current();
    return scene ? scene->pAnchorWalkNodes : std::vector<Ref<Behavior>>();
}

// Duckie.

RobotAvatarGiantDuckFollowBehavior::RobotAvatarGiantDuckFollowBehavior(const Vec3& target)
    : Behavior(BehaviorType::BEHAVIOR_BATTLE_TUTORIAL_NPC_ATTACKING_FOLLOWING), mTarget(target) {}

void RobotAvatarGiantDuckFollowBehavior::OnUpdate(double /*time*/, double deltaTime) {
    const Ref<RobotAvatar> duck = As<RobotAvatar>(gameObject());
    if (!duck) {
        return;
    }
    const Vec3 at = duck->position();
    const double dx = mTarget.x - at.x;
    const double dz = mTarget.z - at.z;
    // Inside the stop distance the duck only turns to the target. The step timer is not advanced
    // here, so no steps are heard or felt while it stands.
    if (dx * dx + dz * dz <= STOP_DISTANCE * STOP_DISTANCE) {
        duck->lookAt(mTarget.x, at.y, mTarget.z);
        duck->pMovementData.pForwardSpeed = 0;
        return;
    }
    WalkRobotToward(*duck, mTarget, WALK_SPEED * deltaTime / TRAINING_MS_PER_SECOND);
    duck->pMovementData.pForwardSpeed = 1;
    mStepTimer = ToInt32(mStepTimer - deltaTime);
    if (mStepTimer <= 0) {
        // Set to the full interval, not added to what is left, so a long frame causes one step and
        // not several in a row.
        mStepTimer = STEP_INTERVAL;
        giantStep();
    }
}

void RobotAvatarGiantDuckFollowBehavior::giantStep() {
    const std::vector<Ref<SoundConfig>>& steps = BattleTutorialScene::STEP_SOUNDS;
    const Ref<RobotAvatar> duck = As<RobotAvatar>(gameObject());
    // An empty list has no index to draw. The camera shake below does not depend on the sound and
    // still happens.
    if (!steps.empty() && duck) {
        const Ref<SoundConfig>& step =
            steps[static_cast<size_t>(RandomCustom::Integer(static_cast<int32_t>(steps.size())))];
        Sound3DHandler::GetInstance()->PlayOn(step, false, duck);
    }
    const Ref<BattleTutorialScene> scene = BattleTutorialScene::current();
    if (scene && scene->pCameraController) {
        if (const auto shake = As<CameraShakeBehavior>(
                scene->pCameraController->GetBehaviorByType(BehaviorType::BEHAVIOR_CAMERA_SHAKE))) {
            shake->Shake(STEP_SHAKE, STEP_SHAKE_TIME);
        }
    }
}

RobotAvatarGiantDuckShootBehavior::RobotAvatarGiantDuckShootBehavior()
    : Behavior(BehaviorType::BEHAVIOR_BATTLE_TUTORIAL_NPC_ATTACKING_SHOOTING) {}

void RobotAvatarGiantDuckShootBehavior::OnUpdate(double /*time*/, double deltaTime) {
    mShotTimer = ToInt32(mShotTimer - deltaTime);
    if (mShotTimer > 0) {
        return;
    }
    // Restarted before the checks, so that when something is missing the next try comes after a
    // full interval and not at every update.
    mShotTimer = SHOT_INTERVAL;
    const Ref<BattleTutorialScene> scene = BattleTutorialScene::current();
    const Ref<RobotAvatar> duck = As<RobotAvatar>(gameObject());
    if (!scene || !duck || !duck->pGameModeData || !scene->pFakeProjectiles || !scene->pMainUserRobot ||
        !CatalogsModel::pWeaponSkinsCatalog) {
        return;
    }
    const auto skin =
        As<WeaponSkinCatalogItemValueObject>(CatalogsModel::pWeaponSkinsCatalog->GetByUniqueId(WEAPON_SKIN));
    // The catalogue is searched for the skin, and the weapon is the item that the skin belongs to.
    // Without either there is no shot.
    const auto weapon = skin ? As<VehicleWeaponCatalogItemValueObject>(skin->ParentSkinneableItem) : nullptr;
    if (!weapon) {
        return;
    }
    const Vec3 at = duck->position();
    // The target is read at the moment of the shot, with no lead for a robot on the move.
    const Vec3 target = scene->pMainUserRobot->position();
    // The shot carries the duck's user id from its participant record, which is why a duck without
    // a record was turned away above.
    scene->pFakeProjectiles->Shoot(duck->pGameModeData->SmartfoxUserId, weapon, WEAPON_SKIN,
                                   Vec3(at.x, at.y + MUZZLE_RISE, at.z),
                                   Vec3(target.x, target.y + TRAINING_HIT_CENTRE_RISE, target.z), duck);
}

}  // namespace tl
