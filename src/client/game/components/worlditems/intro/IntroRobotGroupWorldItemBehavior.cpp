/*
 * Runs a pair of scripted robots that repeat a loop scene until a trigger plays an active scene,
 * after which the loop returns. Subclasses fill the queues through RegisterLoopProcess and
 * RegisterActiveProcess; this class decides when each is built, started and dropped. Start waits
 * for both robots to be ready, and each ended loop builds the next. mWaitingToLoop means that a
 * loop is wanted but has not begun, and the loop and active queues are never held at the same
 * time.
 */
#include "client/game/components/worlditems/intro/IntroRobotGroupWorldItemBehavior.h"

#include <string>
#include <utility>

#include "client/config/VoxelConfig.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/avatar/npc/RobotAvatarFactory.h"
#include "client/game/components/objects/common/LookAtBehaviors.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/components/voxel/VoxelMeshObject.h"
#include "client/game/scenes/game/GameScene.h"
#include "client/managers/localization/Localize.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/utils/process/ProcessQueue.h"
#include "client/utils/string/StringFormatter.h"
#include "client/valueobjects/catalog/BaseVoxelMeshValueObject.h"

namespace tl {
namespace {

/// A group's robots have no chat of their own.
constexpr double GROUP_CHAT_RANGE = 0;

// Walks the tree depth first, listing a parent's group before those below it. The object passed in
// is not tested itself, only what lies under it.
void CollectGroups(const GameObject& parent, std::vector<Ref<IntroRobotGroupWorldItemBehavior>>& out) {
    for (const Ref<GameObject>& child : parent.gameObjects()) {
        if (!child) {
            continue;
        }
        if (Ref<IntroRobotGroupWorldItemBehavior> group = child->GetBehavior<IntroRobotGroupWorldItemBehavior>()) {
            out.push_back(std::move(group));
        }
        CollectGroups(*child, out);
    }
}

}  // namespace

IntroRobotGroupWorldItemBehavior::IntroRobotGroupWorldItemBehavior(int32_t type, int32_t firstType, int32_t secondType,
                                                                   double distanceBetween)
    : WorldItemTriggeredBehavior(type), mFirstType(firstType), mSecondType(secondType),
      mDistanceBetween(distanceBetween) {
    mTriggeredOnly = true;
}

std::vector<Ref<IntroRobotGroupWorldItemBehavior>> IntroRobotGroupWorldItemBehavior::GroupsOf(const Arena& arena) {
    std::vector<Ref<IntroRobotGroupWorldItemBehavior>> groups;
    CollectGroups(arena, groups);
    return groups;
}

void IntroRobotGroupWorldItemBehavior::OnInitialize() {
    WorldItemTriggeredBehavior::OnInitialize();
    CreateRobots();
}

void IntroRobotGroupWorldItemBehavior::CreateRobots() {
    // The sides put the robots at equal distances from the group, so they stand twice
    // mDistanceBetween apart: at world x 100 and a distance of 10 they are at 110 and 90.
    mRobot01 = makeRobot(mFirstType, 1);
    mRobot02 = makeRobot(mSecondType, -1);
}

// Returns null when the factory has no such robot; Start and OnTrigger then do not play a scene.
Ref<RobotAvatar> IntroRobotGroupWorldItemBehavior::makeRobot(int32_t npcType, double side) const {
    Ref<RobotAvatar> robot = RobotAvatarFactory::GetNPC(npcType, GROUP_CHAT_RANGE);
    if (!robot) {
        return nullptr;
    }
    // Lowers the robot by half a cell from the group's height: with a grid size of 10 and pWorldY
    // 25 it stands at 20.
    const double halfCell = mVoxelConfig ? mVoxelConfig->pGridSize / 2 : 0;
    const Vec3 at(pWorldX + side * mDistanceBetween, pWorldY - halfCell, pWorldZ + FORWARD);
    robot->setPosition(at.x, at.y, at.z, false);
    robot->pPosition = at;
    // Aims at the robot's own height, so it turns without tilting.
    robot->lookAt(pWorldX, at.y, pWorldZ);
    // Without a scene view the robot is still made and returned, only not added to a view.
    if (const Ref<GameScene> scene = GameScene::current(); scene && scene->pKorvaneView) {
        scene->pKorvaneView->addChild(robot);
    }
    return robot;
}

// This and the two getters below give 0 when the placement is gone, so the scenes can be built
// without a check.
int32_t IntroRobotGroupWorldItemBehavior::gridX() const {
    const Ref<VoxelMeshObject> placed = mesh();
    return placed && placed->pVO ? placed->pVO->GridX : 0;
}

int32_t IntroRobotGroupWorldItemBehavior::gridY() const {
    const Ref<VoxelMeshObject> placed = mesh();
    return placed && placed->pVO ? placed->pVO->GridY : 0;
}

int32_t IntroRobotGroupWorldItemBehavior::gridZ() const {
    const Ref<VoxelMeshObject> placed = mesh();
    return placed && placed->pVO ? placed->pVO->GridZ : 0;
}

// Without a user the name is an empty string, and the greetings are still built.
std::string IntroRobotGroupWorldItemBehavior::EscapedUserName() {
    return StringFormatter::EscapeString(GameModels::pUser ? GameModels::pUser->UserName : std::string());
}

// Starting, the loop and the active scene.

void IntroRobotGroupWorldItemBehavior::Start() {
    if (!bothRobots()) {
        return;
    }
    if (mActiveQueue) {
        // The loop follows the active scene.
        return;
    }
    // Must be set before the callbacks are hooked, since onRobotReady ignores a call while it is
    // false.
    mWaitingToLoop = true;
    // Each call back comes at once for a robot that is ready already.
    mRobot01->WhenReady(Bind(this, &IntroRobotGroupWorldItemBehavior::onRobotReady));
    // If both robots are ready already, the first callback starts the loop and clears the flag, so
    // this second one does nothing.
    mRobot02->WhenReady(Bind(this, &IntroRobotGroupWorldItemBehavior::onRobotReady));
}

// Ignores which robot called and tests both, so the loop starts with whichever becomes ready last.
// onActiveEnded relies on this when it passes null.
void IntroRobotGroupWorldItemBehavior::onRobotReady(Ref<GameObject> /*robot*/) {
    if (!mWaitingToLoop || !bothRobots() || !mRobot01->pIsReady || !mRobot02->pIsReady) {
        return;
    }
    mWaitingToLoop = false;
    startLoop();
}

void IntroRobotGroupWorldItemBehavior::startLoop() {
    disposeLoop();
    Ref<ProcessQueue> queue = New<ProcessQueue>();
    RegisterLoopProcess(*queue);
    // Stored before Start, so that a queue which ends at once is already the one disposeLoop will
    // find.
    mLoopQueue = queue;
    queue->Start(Bind(this, &IntroRobotGroupWorldItemBehavior::onLoopEnded));
}

void IntroRobotGroupWorldItemBehavior::onLoopEnded() {
    // Holds this behaviour for the length of the callback, in case a step of the new queue lets go
    // of it.
    Ref<IntroRobotGroupWorldItemBehavior> self(this);
    // A fresh queue reads its values (the blasters' target) anew.
    startLoop();
}

void IntroRobotGroupWorldItemBehavior::OnTrigger() {
    Ref<IntroRobotGroupWorldItemBehavior> self(this);
    disposeLoop();
    // Keeps a robot that becomes ready later from starting the loop on top of the active scene.
    mWaitingToLoop = false;
    if (!bothRobots()) {
        return;
    }
    // A trigger during the active scene drops it and plays it again from the beginning.
    disposeActive();
    Ref<ProcessQueue> queue = New<ProcessQueue>();
    RegisterActiveProcess(*queue);
    mActiveQueue = queue;
    queue->Start(Bind(this, &IntroRobotGroupWorldItemBehavior::onActiveEnded));
}

void IntroRobotGroupWorldItemBehavior::onActiveEnded() {
    Ref<IntroRobotGroupWorldItemBehavior> self(this);
    // Cleared first, as Start takes a set mActiveQueue to mean that the active scene is still
    // playing.
    disposeActive();
    // Also when the trigger came before the intro started the group: the loop follows the active scene.
    mWaitingToLoop = true;
    // Goes through the readiness test and not straight to startLoop, because OnTrigger only checks
    // that the robots exist.
    onRobotReady(nullptr);
}

// Ends both scenes but keeps the robots, so a later Start can begin the loop again.
void IntroRobotGroupWorldItemBehavior::Stop() {
    mWaitingToLoop = false;
    disposeLoop();
    disposeActive();
}

void IntroRobotGroupWorldItemBehavior::disposeLoop() {
    // The member is emptied before Dispose, so a call that comes back here meanwhile finds null
    // and does not dispose the queue twice.
    if (Ref<ProcessQueue> queue = std::exchange(mLoopQueue, nullptr)) {
        queue->Dispose();
    }
}

void IntroRobotGroupWorldItemBehavior::disposeActive() {
    if (Ref<ProcessQueue> queue = std::exchange(mActiveQueue, nullptr)) {
        queue->Dispose();
    }
}

// Frames and disposal.

void IntroRobotGroupWorldItemBehavior::OnUpdate(double time, double deltaTime) {
    Ref<IntroRobotGroupWorldItemBehavior> self(this);
    // The local reference keeps the robot alive even if its update leads to OnDispose, which
    // clears the member; the queues below are held the same way.
    if (Ref<RobotAvatar> robot = mRobot01) {
        robot->Update(time, deltaTime);
    }
    if (Ref<RobotAvatar> robot = mRobot02) {
        robot->Update(time, deltaTime);
    }
    if (Ref<ProcessQueue> queue = mActiveQueue) {
        queue->Update(time, deltaTime);
    }
    // Read only after the active queue has run: if that scene ended in this update and started the
    // loop, the new loop gets its first update in the same frame.
    if (Ref<ProcessQueue> queue = mLoopQueue) {
        queue->Update(time, deltaTime);
    }
}

void IntroRobotGroupWorldItemBehavior::OnLateUpdate(double time, double deltaTime) {
    Ref<IntroRobotGroupWorldItemBehavior> self(this);
    // The base class goes first, then the robots and queues in the same order as in OnUpdate.
    WorldItemTriggeredBehavior::OnLateUpdate(time, deltaTime);
    if (Ref<RobotAvatar> robot = mRobot01) {
        robot->LateUpdate(time, deltaTime);
    }
    if (Ref<RobotAvatar> robot = mRobot02) {
        robot->LateUpdate(time, deltaTime);
    }
    if (Ref<ProcessQueue> queue = mActiveQueue) {
        queue->LateUpdate(time, deltaTime);
    }
    if (Ref<ProcessQueue> queue = mLoopQueue) {
        queue->LateUpdate(time, deltaTime);
    }
}

void IntroRobotGroupWorldItemBehavior::OnDispose() {
    // Cleared before the robots go, so that a late ready callback cannot start a loop during
    // disposal.
    mWaitingToLoop = false;
    for (Ref<RobotAvatar>* robot : {&mRobot01, &mRobot02}) {
        if (Ref<RobotAvatar> gone = std::exchange(*robot, nullptr)) {
            // The callback is bound to this behaviour, so it is taken off before the robot is
            // disposed and the behaviour goes away.
            gone->UnregisterReadyCallback(Bind(this, &IntroRobotGroupWorldItemBehavior::onRobotReady));
            gone->Dispose();
        }
    }
    disposeLoop();
    disposeActive();
    WorldItemTriggeredBehavior::OnDispose();
}

}  // namespace tl
