/*
 * Seeds a store from a folder of compiled creations and checks which files become featured rows,
 * under what name, owner and picture. A test first writes files into the content folder, then runs
 * FeaturedCreations::SeedOnce, then reads the rows back through the store or through commands sent
 * by a signed-up player. CompiledWorld and CompiledRobot serve twice, as the source of the files
 * and as the expected value after the round trip. Files must be in place before the seeding, since
 * a repeated run adds nothing.
 */
#include <fstream>

#include "LobbyTestSupport.h"
#include "backend/store/CreationBlobs.h"
#include "backend/store/FeaturedCreations.h"

namespace tl::backend::test {
namespace {

// The parent folders are made first because an ofstream does not create them and would fail
// without throwing. Binary mode keeps newline bytes in a blob from being translated on platforms
// that do so.
void WriteFile(const std::filesystem::path& file, const Bytes& bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream stream(file, std::ios::binary);
    stream.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A blob that does not inflate gives empty bytes, so a comparison with a blob that does inflate
// fails as an ordinary expectation and value() is not reached on an error.
Bytes Inflated(const Bytes& blob) {
    Result<Bytes> inflated = ZlibInflate(blob);
    return inflated ? inflated.value() : Bytes();
}

// A compiled world as the content compiler writes it: voxels, items, a layout and a floor colour list, no sky list.
CreationRow CompiledWorld() {
    CreationRow world;
    world.group = CreationBlobs::GROUP_WORLD;
    world.chunk = {3, 1, 4, 1, 5};
    world.chunkVersion = 3;
    world.fields.putBytes("m", {2, 7});
    world.fields.putInt("mdv", 2);
    world.fields.putText("laid", "world_layout_01");
    // This list is stored deflated, while "m" above goes in as raw bytes. The key "sc" is
    // deliberately left unset, and the seeding test checks that it is still missing afterwards.
    world.fields.putBytes("fc", ZlibDeflate(Bytes{0, 0, 0, 1, 0, 0x7C, 0xCB, 0x5A}));
    world.fields.putInt("wfc", 0x00FFFF);
    return world;
}

// Both robot files are written from this one row, so nothing but the file name tells the player's
// robot from the character's.
CreationRow CompiledRobot() {
    CreationRow robot;
    robot.group = CreationBlobs::GROUP_ROBOT;
    robot.chunk = {9, 9, 9};
    robot.chunkVersion = 3;
    robot.fields.putBytes("l", {0, 0, 0, 0});
    robot.fields.putInt("wdv", 2);
    robot.fields.putText("laid", "vehicle_layout_01");
    robot.fields.putText("a", "chassis_wheels");
    robot.fields.putInt("as", -1);
    return robot;
}

struct LobbyFeaturedTest : LobbyFixture {
    // Built from the base's dataDir while the fixture is constructed, which is before SetUp runs.
    std::filesystem::path contentDir = dataDir / "content";

    // Six files, of which three are expected to be stored: meadow_island, the robot bolt and
    // canyon_bridge. Beside each stands one that must be skipped: a world that is no valid blob, a
    // robot with "npc" in its name and a prefab with a number for a name. A change here changes
    // the count of 3 that the seeding test expects.
    void WriteCompiledContent() {
        WriteFile(contentDir / "assets/worlds/meadow_island.world", CreationBlobs::Of(CompiledWorld()));
        WriteFile(contentDir / "assets/worlds/broken.world", {1, 2, 3});
        WriteFile(contentDir / "assets/robots/vehicle.robot.bolt.vehicle", CreationBlobs::Of(CompiledRobot()));
        WriteFile(contentDir / "assets/robots/vehicle.npc.duck.vehicle", CreationBlobs::Of(CompiledRobot()));
        WriteFile(contentDir / "assets/prefabs/ktz_prefab_canyon_bridge.prefab", {1, 0, 0, 0, 8});
        WriteFile(contentDir / "assets/prefabs/ktz_prefab_01.prefab", {1, 0, 0, 0, 9});
    }

    std::vector<CreationRow> Featured(int32_t group) {
        CreationQuery query;
        query.group = group;
        query.featuredOnly = true;
        // Far above the number of rows seeded here, so a size check sees surplus rows instead of
        // having them cut off.
        query.take = 100;
        return store->FindCreations(query);
    }
};

TEST_F(LobbyFeaturedTest, TheCompiledCreationsAreStoredOnceAsTheHouseAccountsFeaturedCreations) {
    WriteCompiledContent();
    EXPECT_EQ(FeaturedCreations::SeedOnce(*store, contentDir, START_MS), 3) << "the broken world is left out";
    // Reopening before the second seeding means that its answer of 0 has to come from what was
    // stored, not from state held in memory.
    Reopen();
    EXPECT_EQ(FeaturedCreations::SeedOnce(*store, contentDir, START_MS + 1), 0) << "a second start adds nothing";

    const std::vector<CreationRow> worlds = Featured(CreationBlobs::GROUP_WORLD);
    ASSERT_EQ(worlds.size(), 1u);
    // The shown name comes from the file name: "meadow_island.world" loses its ending, the
    // underscore becomes a space and the words get capitals. For "ktz_prefab_canyon_bridge" the
    // leading "ktz_prefab_" goes too.
    EXPECT_EQ(worlds[0].name, "Meadow Island");
    EXPECT_EQ(worlds[0].owner, FeaturedCreations::HOUSE_ACTOR_ID);
    EXPECT_TRUE(worlds[0].isPublic);
    EXPECT_FALSE(worlds[0].fields.containsKey("sc")) << "an absent colour list stays absent";
    // Compared after inflating, because equal content is what matters and not equal compressed
    // bytes.
    EXPECT_EQ(Inflated(CreationBlobs::Of(worlds[0])), Inflated(CreationBlobs::Of(CompiledWorld())))
        << "the served blob holds what the compiler wrote";

    const std::vector<CreationRow> robots = Featured(CreationBlobs::GROUP_ROBOT);
    ASSERT_EQ(robots.size(), 1u) << "a character's robot is not a player's creation";
    EXPECT_EQ(robots[0].name, "Bolt");
    EXPECT_EQ(Inflated(CreationBlobs::Of(robots[0])), Inflated(CreationBlobs::Of(CompiledRobot())));

    const std::vector<CreationRow> prefabs = Featured(CreationBlobs::GROUP_WORLD_PREFAB);
    ASSERT_EQ(prefabs.size(), 1u) << "a numbered build has no name to show";
    EXPECT_EQ(prefabs[0].name, "Canyon Bridge");
    // The prefab file was written without CreationBlobs::Of, and its five bytes are expected back
    // unchanged as the chunk.
    EXPECT_EQ(prefabs[0].chunk, (Bytes{1, 0, 0, 0, 8}));
    EXPECT_EQ(prefabs[0].chunkVersion, 1);
}

TEST_F(LobbyFeaturedTest, ACompiledCreationsPictureBesideItsFileIsStoredAsTheCreationsPicture) {
    WriteCompiledContent();
    const Bytes picture = {0x89, 'P', 'N', 'G', 1, 2, 3};
    // The picture is matched by the shared beginning of the name: "vehicle.robot.bolt" with
    // ".snapshot.png" in place of ".vehicle". Its seven bytes are no complete image, so the
    // seeding has to store them as they are.
    WriteFile(contentDir / "assets/robots/vehicle.robot.bolt.snapshot.png", picture);
    FeaturedCreations::SeedOnce(*store, contentDir, START_MS);

    const int32_t robotId = Featured(CreationBlobs::GROUP_ROBOT).at(0).id;
    // Pictures are found by kind and id together: a robot's under "vehicle", a world's under
    // "level".
    const std::optional<std::pair<std::string, Bytes>> stored = store->FindPicture("vehicle", robotId);
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->first, "png");
    EXPECT_EQ(stored->second, picture);
    const int32_t worldId = Featured(CreationBlobs::GROUP_WORLD).at(0).id;
    EXPECT_FALSE(store->FindPicture("level", worldId).has_value()) << "a creation without a picture gets none";
}

TEST_F(LobbyFeaturedTest, ANewPlayerOnAnEmptyBackendIsShownTheFeaturedWorldAndCannotDeleteIt) {
    WriteCompiledContent();
    FeaturedCreations::SeedOnce(*store, contentDir, START_MS);
    const AccessClaims ann = SignedUp(101, "p-ann");
    const WireObject reply = Ask(ann, "gdfa");
    ASSERT_TRUE(reply.containsKey("ruc"));
    const int32_t worldId = Featured(CreationBlobs::GROUP_WORLD).at(0).id;

    WireObject remove;
    remove.putInt("yt", worldId);
    Send(ann, "dl", remove);
    // A deletion sets a flag on the row, so the row is read back and its flag checked.
    EXPECT_FALSE(store->FindCreation(worldId)->deleted);
}

TEST_F(LobbyFeaturedTest, AContentFolderWithoutCompiledCreationsStillMakesTheHouseAccount) {
    // This test writes no content, so the folder does not exist, and seeding must treat that as
    // nothing to add and not as a failure.
    EXPECT_EQ(FeaturedCreations::SeedOnce(*store, contentDir, START_MS), 0);
    EXPECT_TRUE(store->FindAccount(FeaturedCreations::HOUSE_ACTOR_ID));
}

}  // namespace
}  // namespace tl::backend::test
