// The course read from a world's placed items, and the lives' arithmetic that the client shares.
#include "backend/multiplayer/rules/parkour/ParkourCourse.h"
#include "ParkourCourseFixture.h"
#include "backend/store/ParkourLives.h"

namespace tl::backend::test {
namespace {

struct ParkourCourseTest : ParkourCourseFixture {
    // Only the catalogue id and the cell are set; the other fields keep their defaults, as these
    // tests place items without storing a world.
    std::vector<PlacedItem> Items(const std::vector<std::pair<std::string, GridCell>>& placed) {
        std::vector<PlacedItem> items;
        for (const auto& [catalogId, cell] : placed) {
            PlacedItem item;
            item.catalogId = catalogId;
            item.cell = cell;
            items.push_back(item);
        }
        return items;
    }
};

TEST_F(ParkourCourseTest, TheEndCountsWithinHalfACellAndCheckpointsWithinTheirRange) {
    const ParkourCourse course = ParkourCourse::OfWorld(Items({{"world_item_parkour_start", START},
                                                               {"world_item_parkour_respawn_point", FIRST_CHECKPOINT},
                                                               {"world_item_parkour_end", END}}),
                                                        "world_layout_01", prices);
    ASSERT_TRUE(course.runnable());
    const RoomPoint end = MiddleOf(END);
    struct Case {
        double dx;
        bool atEnd;
    };
    // A cell reaches 8 units from its middle, and the half cell around it adds 8 more, which makes
    // 16. So 15 units to either side is at the end and 17 is not.
    for (const Case& c : {Case{0, true}, Case{CELL - 1, true}, Case{-(CELL - 1), true}, Case{CELL + 1, false}}) {
        EXPECT_EQ(course.AtEnd(RoomPoint{end.x + c.dx, end.y, end.z}), c.atEnd) << c.dx;
    }
    ASSERT_EQ(course.checkpoints().size(), 1u);
    EXPECT_EQ(course.checkpoints()[0].range, 24) << "the catalogue's range";
    const RoomPoint checkpoint = course.checkpoints()[0].centre;
    // Moved along x alone, 23 units lie within the range of 24 and 25 lie outside it.
    EXPECT_EQ(course.CheckpointAt(RoomPoint{checkpoint.x + 23, checkpoint.y, checkpoint.z}), 0u);
    EXPECT_FALSE(course.CheckpointAt(RoomPoint{checkpoint.x + 25, checkpoint.y, checkpoint.z}));
}

TEST_F(ParkourCourseTest, ACourseRunsOnlyWithAStartAndAnEnd) {
    EXPECT_FALSE(ParkourCourse::IsRunnable(Items({{"world_item_parkour_end", END}}), prices));
    EXPECT_FALSE(ParkourCourse::IsRunnable(Items({{"world_item_parkour_start", START}}), prices));
    // The end is listed before the start here, so the order of the items must not matter.
    EXPECT_TRUE(ParkourCourse::IsRunnable(Items({{"world_item_parkour_end", END}, {"world_item_parkour_start", START}}),
                                          prices));
}

TEST(ParkourLivesArithmetic, LivesRechargeOneAPeriodUpToTheMaximum) {
    constexpr int32_t MAX = 5;
    constexpr int64_t PERIOD = 600'000;
    constexpr int64_t T = 1'700'000'000'000;
    ParkourLives lives{MAX, 0};
    EXPECT_EQ(lives.Current(T, MAX, PERIOD), MAX);
    ASSERT_TRUE(lives.Use(T, MAX, PERIOD));
    EXPECT_EQ(lives.lives, MAX - 1);
    EXPECT_EQ(lives.rechargeStartMs, T) << "the recharge starts at a use from full lives";
    // Half a period in, nothing has recharged yet, so the second use takes the lives from 4 to 3.
    ASSERT_TRUE(lives.Use(T + PERIOD / 2, MAX, PERIOD));
    EXPECT_EQ(lives.rechargeStartMs, T) << "a later use keeps the recharge's start";
    EXPECT_EQ(lives.Current(T + PERIOD / 2, MAX, PERIOD), MAX - 2);
    // Counted from the first use at T, one whole period is over and gives back one life, 3 + 1 =
    // 4, although the second use is only half a period old.
    EXPECT_EQ(lives.Current(T + PERIOD, MAX, PERIOD), MAX - 1);
    EXPECT_EQ(lives.Current(T + 100 * PERIOD, MAX, PERIOD), MAX) << "never above the maximum";

    ParkourLives none{0, T};
    // One millisecond short of a period there is still no life to spend, and the refusal must
    // leave the recharge's start alone for the next use to succeed.
    EXPECT_FALSE(none.Use(T + PERIOD - 1, MAX, PERIOD));
    EXPECT_TRUE(none.Use(T + PERIOD, MAX, PERIOD));
    // The life that came back at T + PERIOD was spent in the same moment. The use has to consume
    // that period as well, or the same life would be counted again here.
    EXPECT_EQ(none.Current(T + PERIOD, MAX, PERIOD), 0);
}

}  // namespace
}  // namespace tl::backend::test
