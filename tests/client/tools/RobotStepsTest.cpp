// The robot editor's colour steps on a robot's record: every change is an undo step of its own, and undoing them
// all gives back the colours from before the first.
#include <gtest/gtest.h>

#include <vector>

#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/voxel/editor/EditorActionsQueue.h"
#include "client/game/components/voxel/editor/tools/vehicle/VehicleEditorActions.h"
#include "client/valueobjects/user/UserVehicleValueObject.h"

namespace tl {
namespace {

// Runs colour steps against a robot's record and an undo queue, with no scene: each step is
// executed, then enqueued, and the queue's index and the record's colours are read after the
// undos. The same queue then takes a skill step, which marks the content as unsaved without
// becoming an undo step.
TEST(RobotStepsTest, ThreeBodyColourChangesAreThreeUndoStepsAndTheirUndosGiveBackTheFirstColours) {
    const Ref<RobotAvatar> robot = New<RobotAvatar>();
    robot->pRobotVO = New<UserVehicleValueObject>();
    const std::vector<uint32_t> first = {0x112233, 0x445566};
    robot->pRobotVO->setChassisColors(first);
    const Ref<EditorActionsQueue> queue = New<EditorActionsQueue>();
    for (const uint32_t color : {0xFF0000u, 0x00FF00u, 0x0000FFu}) {
        const auto step =
            New<VehicleChangeChassisColorsEditorAction>(nullptr, std::vector<uint32_t>{color, color}, robot);
        step->Execute();
        queue->Enqueue(step);
        EXPECT_EQ(robot->pRobotVO->ChassisColors()->front(), color);
    }
    EXPECT_EQ(queue->lastActionIndex(), 3);
    // The first undo goes from blue back to green, not straight to the start; the next two pass
    // red and reach the first colours.
    queue->Undo();
    EXPECT_EQ(robot->pRobotVO->ChassisColors()->front(), 0x00FF00u);
    queue->Undo();
    queue->Undo();
    // The whole list is compared, so the second colour, 0x445566, has to come back too.
    EXPECT_EQ(*robot->pRobotVO->ChassisColors(), first);

    const auto weapon = New<VehicleChangeWeaponColorsEditorAction>(nullptr, std::vector<uint32_t>{0xABCDEF}, robot);
    weapon->Execute();
    EXPECT_EQ(robot->pRobotVO->WeaponColors()->front(), 0xABCDEFu);
    const auto skills = New<VehicleChangePassiveSkillsEditorAction>();
    queue->Enqueue(skills);
    EXPECT_FALSE(queue->IsContentUpdated()) << "a skill change counts as unsaved";
    EXPECT_EQ(queue->lastActionIndex(), 0) << "and leaves nothing to undo";
    queue->Dispose();
    robot->Dispose();
}

}  // namespace
}  // namespace tl
