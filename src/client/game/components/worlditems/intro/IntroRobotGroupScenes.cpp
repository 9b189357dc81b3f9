// The scenes of the two intro robot groups: the builders and the blasters.
#include "base/Text.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/objects/common/LookAtBehaviors.h"
#include "client/game/components/worlditems/handlers/base/BaseProcessPivotLookAt.h"
#include "client/game/components/worlditems/handlers/intro/IntroGroupProcesses.h"
#include "client/game/components/worlditems/handlers/intro/IntroNodeProcesses.h"
#include "client/game/components/worlditems/handlers/intro/IntroRobotProcesses.h"
#include "client/game/components/worlditems/intro/IntroRobotGroupWorldItemBehavior.h"
#include "client/managers/localization/Localize.h"
#include "client/utils/process/ProcessDelay.h"
#include "client/utils/process/ProcessQueue.h"
#include "client/utils/process/specific/ProcessBundle.h"

namespace tl {
namespace {

// Replaced once per text, so a user name that itself holds this mark is not expanded again.
constexpr const char* USER_NAME_PLACE = "{0}";

// The text is looked up while the scene is being built, not when the line is shown, so a scene
// already queued keeps its wording.
Ref<IntroProcessShowMessage> GroupLine(const Ref<RobotAvatar>& robot, const char* key, double after,
                                       int32_t expression = IntroProcessShowMessage::EXPRESSION_CHAT) {
    return New<IntroProcessShowMessage>(robot, localize(key), after, expression);
}

/// A line that names the player: the text's first "{0}" becomes the (escaped) user name.
Ref<IntroProcessShowMessage> GroupGreeting(const Ref<RobotAvatar>& robot, const char* key, const std::string& userName,
                                           double after) {
    // The name has to arrive escaped, as EscapedUserName delivers it; nothing here escapes it.
    return New<IntroProcessShowMessage>(robot, Text::ReplaceFirst(localize(key), USER_NAME_PLACE, userName), after);
}

/// Both robots turn to the player and keep facing them; the first greets at once, the second after a while.
Ref<ProcessBundle> GreetThePlayer(const Ref<RobotAvatar>& first, const Ref<RobotAvatar>& second,
                                  const Ref<RobotAvatar>& player, const char* firstKey, const char* secondKey,
                                  const std::string& userName, double secondAfter) {
    Ref<ProcessBundle> greeting = New<ProcessBundle>();
    // Without a player robot only the turning is left out: both lines are still spoken.
    if (player) {
        // Each robot gets a LookAtBehavior of its own, which stays after this bundle until
        // StopLookingAtThePlayer takes it off.
        greeting->Register(New<IntroProcessAddBehavior>(first, New<LookAtBehavior>(player)));
        greeting->Register(New<IntroProcessAddBehavior>(second, New<LookAtBehavior>(player)));
    }
    greeting->Register(GroupGreeting(first, firstKey, userName, 0));
    greeting->Register(GroupGreeting(second, secondKey, userName, secondAfter));
    return greeting;
}

// The counterpart of GreetThePlayer, removing the behaviours by type. It hands the bundle back
// unfinished so that the caller can add where each robot looks next.
Ref<ProcessBundle> StopLookingAtThePlayer(const Ref<RobotAvatar>& first, const Ref<RobotAvatar>& second) {
    Ref<ProcessBundle> turn = New<ProcessBundle>();
    turn->Register(New<IntroProcessRemoveBehavior>(first, BehaviorType::BEHAVIOR_LOOK_AT));
    turn->Register(New<IntroProcessRemoveBehavior>(second, BehaviorType::BEHAVIOR_LOOK_AT));
    return turn;
}

}  // namespace

// The builders.

IntroBuildersGroupWorldItemBehavior::IntroBuildersGroupWorldItemBehavior()
    : IntroRobotGroupWorldItemBehavior(BehaviorType::BEHAVIOR_WORLD_ITEM_INTRO_BUILDERS_GROUP, VIDOR, HARVALD) {}

// One round of the builders' loop: three blocks are stacked, cleared away and replaced by a
// prefab, which is removed at the end. All of it happens one cell further in z than the group: a
// group at (4, 0, 7) stacks at (4, 0, 8), (4, 1, 8) and (4, 2, 8).
void IntroBuildersGroupWorldItemBehavior::RegisterLoopProcess(ProcessQueue& queue) {
    const int32_t x = gridX();
    const int32_t y = gridY();
    const int32_t z = gridZ() + 1;
    queue.Register(GroupLine(mRobot01, "KT_INTRO_BUILDERS_LOOP_01", 2000));
    queue.Register(New<IntroProcessAddVoxel>(BLOCK_TILE, COLOR_0, x, y, z));
    queue.Register(New<ProcessDelay>(BLOCK_WAIT_MS));
    queue.Register(New<IntroProcessAddVoxel>(BLOCK_TILE, COLOR_1, x, y + 1, z));
    queue.Register(New<ProcessDelay>(BLOCK_WAIT_MS));
    queue.Register(New<IntroProcessAddVoxel>(BLOCK_TILE, COLOR_2, x, y + 2, z));
    queue.Register(New<ProcessDelay>(BLOCK_WAIT_MS));
    queue.Register(GroupLine(mRobot02, "KT_INTRO_BUILDERS_LOOP_02", 2000));
    Ref<ProcessBundle> clear = New<ProcessBundle>();
    // The three levels must match the blocks added above; a fourth block would be left standing
    // where the prefab goes.
    for (int32_t level = 0; level < 3; ++level) {
        clear->Register(New<IntroProcessRemoveVoxel>(x, y + level, z));
    }
    // Queued ahead of the prefab because both use the same cell.
    queue.Register(clear);
    queue.Register(GroupLine(mRobot02, "KT_INTRO_BUILDERS_LOOP_03", 2000));
    queue.Register(New<IntroProcessAddPrefab>(PREFAB, x, y, z));
    queue.Register(GroupLine(mRobot01, "KT_INTRO_BUILDERS_LOOP_04", 3000));
    // Leaves the cell free for the next round, which begins by placing a block there.
    queue.Register(New<IntroProcessRemovePrefab>(PREFAB, x, y, z));
}

void IntroBuildersGroupWorldItemBehavior::RegisterActiveProcess(ProcessQueue& queue) {
    const std::string name = EscapedUserName();
    // The trigger may cut the loop short while the prefab stands, and then the loop's own removal
    // never runs. The cell must be the one RegisterLoopProcess used, hence the same z + 1.
    queue.Register(New<IntroProcessRemovePrefab>(PREFAB, gridX(), gridY(), gridZ() + 1));
    queue.Register(New<ProcessDelay>(500));
    // The first robot greets without a wait, the second after 1500.
    queue.Register(GreetThePlayer(mRobot01, mRobot02, mainUserRobot(), "KT_INTRO_BUILDERS_ACTIVE_01",
                                  "KT_INTRO_BUILDERS_ACTIVE_02", name, 1500));
    queue.Register(GroupLine(mRobot01, "KT_INTRO_BUILDERS_ACTIVE_03", 2200));
    queue.Register(GroupLine(mRobot02, "KT_INTRO_BUILDERS_ACTIVE_04", 2400));
    queue.Register(GroupLine(mRobot01, "KT_INTRO_BUILDERS_ACTIVE_05", 1700));
    queue.Register(GroupLine(mRobot02, "KT_INTRO_BUILDERS_ACTIVE_06", 3500));
    // The look-at removals are registered ahead of the new turns, since a behaviour still
    // following the player would work against them.
    Ref<ProcessBundle> back = StopLookingAtThePlayer(mRobot01, mRobot02);
    // Turned to the centre again, so the next loop round does not begin with the builders facing
    // where the player stood.
    back->Register(New<BaseProcessPivotLookAtTarget>(mRobot01, centre()));
    back->Register(New<BaseProcessPivotLookAtTarget>(mRobot02, centre()));
    queue.Register(back);
}

// The blasters.

IntroBlastersGroupWorldItemBehavior::IntroBlastersGroupWorldItemBehavior()
    : IntroRobotGroupWorldItemBehavior(BehaviorType::BEHAVIOR_WORLD_ITEM_INTRO_BLASTERS_GROUP, VUVE, VIRED) {}

// Reached from the base class's OnInitialize. The base code turns each robot towards the group's
// placement; here they are turned to face each other, which needs both positions and so has to
// wait until both robots exist.
void IntroBlastersGroupWorldItemBehavior::CreateRobots() {
    IntroRobotGroupWorldItemBehavior::CreateRobots();
    // Either robot may be missing when the factory supplied none, and then there is no position to
    // look at.
    if (!bothRobots()) {
        return;
    }
    const Vec3 first = mRobot01->position();
    const Vec3 second = mRobot02->position();
    mRobot02->lookAt(first.x, first.y, first.z);
    mRobot01->lookAt(second.x, second.y, second.z);
}

void IntroBlastersGroupWorldItemBehavior::RegisterLoopProcess(ProcessQueue& queue) {
    // Where robot 2 stands as this round of the loop is built.
    const Vec3 target = mRobot02 ? mRobot02->position() : centre();
    queue.Register(GroupLine(mRobot01, "KT_INTRO_BATTLERS_LOOP_01", 2000));
    // The shot gets fixed coordinates, not the robot, so it flies to where robot 2 stood when the
    // queue was built.
    queue.Register(New<IntroProcessProjectile>(mRobot01, target.x, target.y, target.z));
    queue.Register(New<IntroProcessExplodeRobot>(mRobot02));
    // Robot 1 laughs between the explosion and the respawn, so this line belongs before the spawn
    // step.
    queue.Register(GroupLine(mRobot01, "KT_INTRO_BATTLERS_LOOP_02", 2000, EXPRESSION_LAUGH));
    // Robot 2 has to be back before the next step, as that line is its own.
    queue.Register(New<IntroProcessSpawnRobot>(mRobot02, RESPAWN_MS));
    queue.Register(GroupLine(mRobot02, "KT_INTRO_BATTLERS_LOOP_03", 500));
    // A pause before the next round, because onLoopEnded builds and starts that one immediately.
    queue.Register(New<ProcessDelay>(2000));
}

void IntroBlastersGroupWorldItemBehavior::RegisterActiveProcess(ProcessQueue& queue) {
    const std::string name = EscapedUserName();
    // The trigger may drop the loop between the explosion and the respawn, so robot 2 is brought
    // back first; otherwise it could be missing from the greeting and its later lines.
    queue.Register(New<IntroProcessSpawnRobot>(mRobot02));
    queue.Register(New<ProcessDelay>(500));
    queue.Register(GreetThePlayer(mRobot01, mRobot02, mainUserRobot(), "KT_INTRO_BATTLERS_ACTIVE_01",
                                  "KT_INTRO_BATTLERS_ACTIVE_02", name, 3000));
    queue.Register(GroupLine(mRobot01, "KT_INTRO_BATTLERS_ACTIVE_03", 2250));
    queue.Register(GroupLine(mRobot02, "KT_INTRO_BATTLERS_ACTIVE_04", 1000));
    // Names the player a second time, so it goes through GroupGreeting; GroupLine would show the
    // bare placeholder.
    queue.Register(GroupGreeting(mRobot01, "KT_INTRO_BATTLERS_ACTIVE_05", name, 3500));
    queue.Register(GroupLine(mRobot02, "KT_INTRO_BATTLERS_ACTIVE_06", 3000));
    Ref<ProcessBundle> back = StopLookingAtThePlayer(mRobot01, mRobot02);
    // Restores the facing that CreateRobots set up, so the blasters are opposite each other again
    // when the loop resumes.
    back->Register(New<BaseProcessPivotLookAtPivot>(mRobot01, mRobot02));
    back->Register(New<BaseProcessPivotLookAtPivot>(mRobot02, mRobot01));
    queue.Register(back);
}

}  // namespace tl
