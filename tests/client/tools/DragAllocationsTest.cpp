// A drag through the editor's picker allocates nothing once it runs: the picks, the signals and the tools' handling
// of a pointer held on a cell whose work is done, with the frames drawn between the moves.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "ToolsSceneFixture.h"
#include "support/CountedAllocations.h"

namespace tl {
namespace {

constexpr int32_t WARM_EVENTS = 6;
constexpr int32_t COUNTED_EVENTS = 20;

class DragAllocationsTest : public test::ToolsSceneFixture {
protected:
    /// Presses on the first cell and drags to the second, where the pointer then stays; gives the allocations of the
    /// counted moves there, each followed by a frame.
    int64_t allocationsOfHeldMoves(const std::array<int32_t, 3>& from, const std::array<int32_t, 3>& to) {
        gesture(tapGesture(), screenOf(from[0], from[1], from[2], TOP), GestureState::BEGAN);
        const Vec3 held = screenOf(to[0], to[1], to[2], TOP);
        for (int32_t index = 0; index < WARM_EVENTS; ++index) {
            gesture(dragGesture(), held, GestureState::CHANGED);
            world.frame();
        }
        const int64_t before = test::CountedAllocations();
        for (int32_t index = 0; index < COUNTED_EVENTS; ++index) {
            gesture(dragGesture(), held, GestureState::CHANGED);
            world.frame();
        }
        const int64_t counted = test::CountedAllocations() - before;
        gesture(dragGesture(), held, GestureState::ENDED);
        return counted;
    }
};

TEST_F(DragAllocationsTest, ADragHeldOnACellAllocatesNothing) {
    for (const int32_t tool : {test::ToolsEditingState::TOOL_ADD, test::ToolsEditingState::TOOL_REMOVE,
                               test::ToolsEditingState::TOOL_REPLACE, test::ToolsEditingState::TOOL_LINE}) {
        SCOPED_TRACE(tool);
        choose(tool);
        EXPECT_EQ(allocationsOfHeldMoves({12, 1, 12}, {15, 1, 12}), 0);
        world.frames(2);
    }
}

}  // namespace
}  // namespace tl
