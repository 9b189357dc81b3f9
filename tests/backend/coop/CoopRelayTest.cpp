// The co-building room over the wire: each builder's edit step reaches the other builders in the order sent, and
// never its sender; a step that is too long, of an unknown type or in another actor's name reaches nobody.
#include "backend/coop/CoopRooms.h"
#include "backend/multiplayer/rules/coop/CoopBuildingRules.h"
#include "backend/rooms/RoomsFixture.h"
#include "base/ByteArray.h"

namespace tl::backend::test {
namespace {

constexpr int32_t QUIET_MS = 200;

/// A step's byte form as the editor writes it: type, local order, actor id, then a payload.
Bytes Step(int32_t type, int32_t order, int32_t actorId, size_t payload = 16) {
    ByteArray bytes;
    bytes.writeInt(type);
    bytes.writeInt(order);
    bytes.writeInt(actorId);
    for (size_t index = 0; index < payload; ++index) {
        bytes.writeByte(static_cast<int32_t>(index));
    }
    return bytes.bytes();
}

WireObject Sea(const Bytes& step, int32_t type) {
    WireObject params;
    params.putBytes("b", step);
    params.putInt("t", type);
    return params;
}

struct CoopRelayTest : RoomsFixture {
    Player ann;
    Player bob;
    Player cat;

    void SetUp() override {
        RoomsFixture::SetUp();
        const int32_t world = NewWorld(store, 101);
        ann = Entered(101, "ann", world, COOP);
        Invite(ann, {"bob", "cat"});
        bob = Entered(102, "bob", world, COOP);
        cat = Entered(103, "cat", world, COOP);
    }

    static Bytes Relayed(Player& player) {
        const std::optional<WireObject> push = Heard(player, "sea");
        if (!push || push->getArray("l").size() != 1) {
            ADD_FAILURE() << "no step relayed";
            return {};
        }
        return push->getArray("l").front().asBytes();
    }
};

TEST_F(CoopRelayTest, StepsReachTheOtherBuildersInOrderAndNotTheSender) {
    const Bytes first = Step(0, 7, 101);
    const Bytes second = Step(1, 8, 101);
    const Bytes fromBob = Step(10, 0, 102, 4);
    ann.room->SendExtension("sea", Sea(first, 0));
    ann.room->SendExtension("sea", Sea(second, 1));
    bob.room->SendExtension("sea", Sea(fromBob, 10));

    EXPECT_EQ(Relayed(bob), first);
    EXPECT_EQ(Relayed(bob), second);
    EXPECT_EQ(Relayed(cat), first);
    EXPECT_EQ(Relayed(cat), second);
    EXPECT_EQ(Relayed(cat), fromBob);
    EXPECT_EQ(Relayed(ann), fromBob);
    EXPECT_FALSE(Heard(ann, "sea", QUIET_MS).has_value());
    EXPECT_FALSE(Heard(bob, "sea", QUIET_MS).has_value());
}

TEST_F(CoopRelayTest, AStepTooLongOfAnUnknownTypeOrInAnotherNameIsRefusedWith19) {
    struct Case {
        const char* what;
        Bytes step;
        int32_t type;
    };
    const Case cases[] = {
        {"type 32", Step(32, 1, 101), 32},
        {"type -1", Step(-1, 1, 101), -1},
        {"a type that the header does not name", Step(3, 1, 101), 4},
        {"another actor in the header", Step(0, 1, 102), 0},
        {"shorter than its header", Bytes{0, 0, 0}, 0},
    };
    for (const Case& bad : cases) {
        ann.room->SendExtension("sea", Sea(bad.step, bad.type));
        const std::optional<WireObject> error = Heard(ann, "rec");
        ASSERT_TRUE(error.has_value()) << bad.what;
        EXPECT_EQ(error->getInt("cd"), CoopBuildingRules::REFUSED_STEP) << bad.what;
        EXPECT_EQ(error->getText("cmd"), "sea") << bad.what;
    }
    EXPECT_FALSE(Heard(bob, "sea", QUIET_MS).has_value());
}

// A frame of the wire holds at most 64 KiB, so the rules' own limit is shown without the socket.
TEST(CoopBuildingRulesTest, AStepOfMoreThan64KiBIsRefusedAndOneOfExactly64KiBIsNot) {
    const size_t header = CoopBuildingRules::HEADER_LENGTH;
    EXPECT_TRUE(CoopBuildingRules::IsAcceptableStep(Step(5, 0, 7, CoopBuildingRules::MAX_STEP_BYTES - header), 5, 7));
    EXPECT_FALSE(
        CoopBuildingRules::IsAcceptableStep(Step(5, 0, 7, CoopBuildingRules::MAX_STEP_BYTES - header + 1), 5, 7));
    EXPECT_TRUE(CoopBuildingRules::IsAcceptableStep(Step(31, 0, 7, 0), 31, 7));
}

}  // namespace
}  // namespace tl::backend::test
