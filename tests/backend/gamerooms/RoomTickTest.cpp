// The rules' clock: only rooms of a mode with rules tick, so an idle backend stays idle.
#include <chrono>
#include <thread>

#include "backend/rooms/RoomsFixture.h"

namespace tl::backend::test {
namespace {

constexpr int32_t DEATHMATCH = 0;
/// The lobby's rooms only relay.
constexpr int32_t RELAYING_MODE = 1;
constexpr int32_t QUIET_MS = 400;

using RoomTickTest = RoomsFixture;

void Wait(int ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

TEST_F(RoomTickTest, OnlyARoomWithRulesTicksAndTheClockRestsOnceItHasGone) {
    Player ann = Entered(7, "p-ann", ROOM_LEVEL, RELAYING_MODE);
    // A battle reserved but not yet entered.
    const AccessClaims cleo = SignedUp(9, "p-cleo");
    std::unique_ptr<WireTestClient> cleoLobby = LoggedIn(MultiplayerWorld::LOBBY_ZONE, cleo);
    WireObject hj;
    hj.putInt("a", ROOM_LEVEL);
    hj.putInt("b", DEATHMATCH);
    hj.putInt("c", 1);
    hj.putBool("p", true);
    cleoLobby->SendExtension("hj", hj);
    ASSERT_TRUE(cleoLobby->Expect(WireMessageKind::Extension, "hj"));
    Wait(QUIET_MS);
    EXPECT_EQ(server->rulesTicks(), 0U) << "a backend without players in rooms of rules does not wake";

    Player bob = Entered(8, "p-bob", ROOM_LEVEL, DEATHMATCH);
    ASSERT_TRUE(bob.snapshot);
    EXPECT_EQ(bob.snapshot->getInt("st"), 1) << "the round is not in play yet";
    ASSERT_GE(bob.entryPushes.size(), 2U);
    EXPECT_EQ(bob.entryPushes.at(0), "ouib");
    EXPECT_EQ(bob.entryPushes.at(1), "rs") << "an entrant hears the room state after the snapshot";
    EXPECT_EQ(bob.entryParams["rs"].getInt("s"), -1);
    Wait(QUIET_MS);
    const uint64_t ticking = server->rulesTicks();
    EXPECT_GT(ticking, 2U);

    bob.room->SendExtension("dn", WireObject(), 1);
    Wait(QUIET_MS);
    const uint64_t rested = server->rulesTicks();
    Wait(QUIET_MS);
    EXPECT_EQ(server->rulesTicks(), rested) << "the last room of rules has gone";
}

}  // namespace
}  // namespace tl::backend::test
