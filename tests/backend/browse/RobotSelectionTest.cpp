// A player's robots in the browser: deleting one never leaves the player without a robot, and a deleted
// selection moves to the latest robot left.
#include "backend/lobby/LobbyTestSupport.h"
#include "backend/store/CreationBlobs.h"

namespace tl::backend::test {
namespace {

// Asks the lobby to delete or keep robots as a signed-up player would, then reads the outcome
// straight from the store. The helpers that touch the store hold its lock only until they return.
// That mutex is not recursive, so a test must not call them while it holds the lock itself.
struct RobotSelectionTest : LobbyFixture {
    static constexpr int32_t ANN = 7;

    // The owner is fixed to Ann, and `modifiedOn` decides which of her robots counts as the
    // latest.
    int32_t Robot(const std::string& name, int64_t modifiedOn) {
        CreationRow robot;
        robot.group = CreationBlobs::GROUP_ROBOT;
        robot.owner = ANN;
        robot.name = name;
        robot.modifiedOn = modifiedOn;
        std::unique_lock<std::mutex> lock = store->lock();
        return store->InsertCreation(robot);
    }

    void Select(int32_t robotId) {
        std::unique_lock<std::mutex> lock = store->lock();
        store->UpdateSelectedRobot(ANN, robotId);
    }

    // The request carries only the robot's id; who is asking comes from the claims.
    void Delete(const AccessClaims& claims, int32_t robotId) {
        WireObject params;
        params.putInt("vid", robotId);
        Send(claims, "dv", params);
    }

    bool Deleted(int32_t robotId) {
        std::unique_lock<std::mutex> lock = store->lock();
        // A deleted robot keeps its row and is only marked, so it can still be looked up here.
        return store->FindCreation(robotId)->deleted;
    }

    int32_t Selected() {
        std::unique_lock<std::mutex> lock = store->lock();
        return store->FindAccount(ANN)->selectedRobot;
    }
};

TEST_F(RobotSelectionTest, TheLastRobotStaysAndADeletedSelectionMovesToTheLatestLeft) {
    const AccessClaims ann = SignedUp(ANN, "p-ann");
    const int32_t older = Robot("Older", START_MS);
    const int32_t newer = Robot("Newer", START_MS + 1);
    Select(older);

    Delete(ann, older);
    EXPECT_TRUE(Deleted(older));
    EXPECT_EQ(Selected(), newer) << "the selection moves to the robot left";

    Delete(ann, newer);
    EXPECT_FALSE(Deleted(newer)) << "the last robot is kept";
    EXPECT_EQ(Selected(), newer);
}

TEST_F(RobotSelectionTest, ARobotThatIsNotSelectedGoesWithoutMovingTheSelectionAndNobodyDeletesAnothersRobot) {
    const AccessClaims ann = SignedUp(ANN, "p-ann");
    const AccessClaims bea = SignedUp(8, "p-bea", "Bea");
    const int32_t first = Robot("First", START_MS);
    const int32_t second = Robot("Second", START_MS + 1);
    Select(first);

    // Bea tries first, while the robot still exists; after Ann's own delete her refusal could not
    // be seen.
    Delete(bea, second);
    EXPECT_FALSE(Deleted(second)) << "Bea may not delete Ann's robot";
    Delete(ann, second);
    EXPECT_TRUE(Deleted(second));
    EXPECT_EQ(Selected(), first);
}

TEST_F(RobotSelectionTest, ChangingToAnOwnRobotInARoomKeepsItSelectedAndAnothersDoesNot) {
    const AccessClaims ann = SignedUp(ANN, "p-ann");
    SignedUp(8, "p-bea", "Bea");
    const int32_t first = Robot("First", START_MS);
    const int32_t second = Robot("Second", START_MS + 1);
    CreationRow beas;
    beas.group = CreationBlobs::GROUP_ROBOT;
    beas.owner = 8;
    // Public, so that it is the owner and not the robot's visibility that keeps it from being
    // selected.
    beas.isPublic = true;
    int32_t other = 0;
    {
        // The block releases the lock before Select takes it again.
        std::unique_lock<std::mutex> lock = store->lock();
        other = store->InsertCreation(beas);
    }
    Select(first);
    lobby->KeepSelectedRobot(ann, second);
    EXPECT_EQ(Selected(), second);
    lobby->KeepSelectedRobot(ann, other);
    EXPECT_EQ(Selected(), second) << "another's robot is driven, not taken";
}

}  // namespace
}  // namespace tl::backend::test
