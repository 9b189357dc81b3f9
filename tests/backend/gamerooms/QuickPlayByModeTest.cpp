// Quick play by game mode: the deathmatch opens the pack's starter arena, other modes the featured world.
#include "GameRoomsFixture.h"
#include "backend/store/FeaturedCreations.h"

namespace tl::backend::test {
namespace {

struct QuickPlayByModeTest : GameRoomsFixture {
    int32_t HouseWorld(const std::string& file, int32_t likes) {
        CreationRow world;
        world.group = CreationBlobs::GROUP_WORLD;
        world.owner = FeaturedCreations::HOUSE_ACTOR_ID;
        world.name = file;
        world.featured = true;
        world.likes = likes;
        // The row records which pack file it came from, so a test can set up the starter arena
        // beside another featured world.
        world.fields.putText(FeaturedCreations::PACK_FILE_FIELD, file);
        std::unique_lock<std::mutex> lock = store.lock();
        return store.InsertCreation(world);
    }

    // Asks for a place and returns the reply's "p" object; in the request "p" is a flag. A missing
    // reply fails the test here and gives an empty object, so the caller can go on.
    WireObject QuickPlay(WireTestClient& lobbyConnection, int32_t gameMode) {
        WireObject params;
        params.putInt("g", gameMode);
        params.putBool("p", false);
        lobbyConnection.SendExtension("gbq", params);
        std::optional<WireMessage> reply = lobbyConnection.Expect(WireMessageKind::Extension, "gbq");
        EXPECT_TRUE(reply) << gameMode;
        return reply ? reply->body.getObject("p") : WireObject();
    }
};

TEST_F(QuickPlayByModeTest, TheDeathmatchOpensTheStarterArenaAndAnOpenBattleIsJoined) {
    // The plaza has more likes than the arena, so a choice by likes would not give the arena for
    // the deathmatch.
    const int32_t plaza = HouseWorld("lobby_plaza", 5);
    const int32_t arena = HouseWorld("battle_arena", 0);
    const AccessClaims cleo = SignedUp(9, "p-cleo");
    std::unique_ptr<WireTestClient> cleoLobby = LoggedIn(MultiplayerWorld::LOBBY_ZONE, cleo);
    EXPECT_EQ(QuickPlay(*cleoLobby, DEATHMATCH).getInt("lid"), arena);
    const int32_t other = QuickPlay(*cleoLobby, ROOM_GAME_MODE).getInt("lid");
    EXPECT_TRUE(other == plaza || other == arena) << "another mode opens the featured world";

    // Ann's connections are held until the test ends, so her battle is still open when Cleo asks
    // again. The non-empty "uuid" is the sign of a room to join.
    Player ann = Entered(7, "p-ann", arena, DEATHMATCH);
    const WireObject joined = QuickPlay(*cleoLobby, DEATHMATCH);
    EXPECT_EQ(joined.getInt("lid"), arena);
    EXPECT_FALSE(joined.getText("uuid").empty()) << "Ann's battle has a place";
}

}  // namespace
}  // namespace tl::backend::test
