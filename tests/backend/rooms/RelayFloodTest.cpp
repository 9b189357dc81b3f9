#include "RoomsFixture.h"

namespace tl::backend::test {
namespace {

// What the game's client sends of a moving robot at most in a second, and what a room relays of one client at once.
constexpr int POSITIONS_A_SECOND = 10;
constexpr int RELAYED_AT_ONCE = 600;
constexpr int RELAYED_A_SECOND = 60;

WireObject Position(int32_t packedXZ) {
    WireObject position;
    position.putInt("pxz", packedXZ);
    position.putInt("dxz", packedXZ);
    position.putInt("pdy", 0);
    return position;
}

WireObject Activity(int32_t state) {
    WireObject activity;
    activity.putInt("s", state);
    return activity;
}

using RelayFloodTest = RoomsFixture;

// A hostile client floods the room with its positions and activities, to fill its peers' send queues until the
// room closes them: the others hear the first of the flood and no more, the room still follows where the flooder
// is, and once time has passed the flooder's messages are relayed again at a bounded rate.
TEST_F(RelayFloodTest, AFloodOfPositionsAndActivitiesReachesTheOthersOnlyWithinTheSendersAllowance) {
    Player ann = Entered(7, "p-ann");
    Player bob = Entered(8, "p-bob");
    constexpr int FLOOD = 3 * RELAYED_AT_ONCE;
    for (int index = 1; index <= FLOOD; ++index) {
        ann.room->SendExtension("es", Position(index), 1);
    }
    ann.room->SendExtension("pssr", Activity(1), 1);
    std::map<std::string, int> flooded = HeardUntilQuiet(bob);
    EXPECT_EQ(flooded["es"], RELAYED_AT_ONCE);
    EXPECT_EQ(flooded["pssr"], 0) << "the activity came after the allowance was spent";

    Player cleo = Entered(9, "p-cleo");
    std::optional<WireObject> annInCleo;
    for (const WireValue& user : cleo.snapshot ? cleo.snapshot->getArray("users") : WireValue::Array()) {
        if (user.asObject().getInt("aid") == 7) {
            annInCleo = user.asObject();
        }
    }
    ASSERT_TRUE(annInCleo);
    EXPECT_EQ(annInCleo->getInt("pxz"), FLOOD) << "the room knows the latest position, heard or not";

    *now += 1000;
    for (int index = 0; index < 2 * RELAYED_A_SECOND; ++index) {
        ann.room->SendExtension("es", Position(index), 1);
    }
    EXPECT_EQ(HeardUntilQuiet(bob)["es"], RELAYED_A_SECOND);
    EXPECT_EQ(HeardUntilQuiet(cleo)["es"], RELAYED_A_SECOND);
}

// A client as the game makes it, for longer than the reserve lasts: positions ten times a second, and now and then
// an activity, are all heard.
TEST_F(RelayFloodTest, AClientThatMovesAsTheGameSendsIsHeardInFull) {
    Player ann = Entered(7, "p-ann");
    Player bob = Entered(8, "p-bob");
    constexpr int SECONDS = 2 * RELAYED_AT_ONCE / POSITIONS_A_SECOND;
    int heard = 0;
    for (int second = 0; second < SECONDS; ++second) {
        for (int index = 0; index < POSITIONS_A_SECOND; ++index) {
            ann.room->SendExtension("es", Position(index), 1);
        }
        for (int index = 0; index < POSITIONS_A_SECOND && Heard(bob, "es"); ++index) {
            ++heard;
        }
        *now += 1000;
    }
    EXPECT_EQ(heard, SECONDS * POSITIONS_A_SECOND);
    ann.room->SendExtension("pssr", Activity(1), 1);
    EXPECT_TRUE(Heard(bob, "pssr"));
}

}  // namespace
}  // namespace tl::backend::test
