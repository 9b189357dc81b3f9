/*
 * Checks how the lobby saves, lists, serves and protects what players build: worlds ("sis"),
 * robots ("si") and prefabs ("sisp"). The tests send wire commands as signed-up players, take the
 * new creation's id from the reply, and then read it back through other commands or straight from
 * the store. Reading the store matters where a command may be ignored without a telling reply, as
 * with a like or someone else's delete. The save builders below give complete, valid requests, and
 * a test changes just the field it is about.
 */
#include <functional>

#include "LobbyTestSupport.h"
#include "backend/lobby/LobbyHandlers.h"
#include "backend/lobby/UserContentHandlers.h"
#include "backend/store/CreationBlobs.h"

namespace tl::backend::test {
namespace {

// Voxels as the current chunk version stores them: a zlib stream.
const Bytes WORLD_VOXELS = ZlibDeflate(Bytes{1, 2, 3, 4, 5, 250});
// The three payloads differ, so a reply that mixed up two creations would not compare equal.
const Bytes ROBOT_VOXELS = ZlibDeflate(Bytes{9, 8, 7});
const Bytes PREFAB_VOXELS = ZlibDeflate(Bytes{42, 0, 42});

// Builds a complete world save. An id of 0 asks for a new creation, any other id saves over that
// one. The world is public through "pb", which a test turns off when it needs a private one.
WireObject WorldSave(int32_t id, const std::string& name, const Bytes& voxels) {
    WireObject save;
    save.putInt("t", id);
    save.putBytes("d", voxels);
    save.putInt("e", 3);
    save.putText("n", name);
    save.putBytes("m", {7, 7});
    save.putInt("mdv", 2);
    save.putText("laid", "layout_world");
    save.putInt("s", 4);
    save.putInt("l", 5);
    save.putInt("fi", 30);
    save.putBool("pb", true);
    return save;
}

// Builds a robot save. Some values come back under other keys when the robot is read with "ln":
// "d" as "cnd", "l" as "wd", "a" as "bdc" and "as" as "rsi". Note that "l" holds bytes here but a
// number in a world save.
WireObject RobotSave(int32_t id, const Bytes& voxels) {
    WireObject save;
    save.putInt("t", id);
    save.putBytes("d", voxels);
    save.putBytes("l", {3, 3});
    save.putInt("e", 3);
    save.putInt("wdv", 2);
    save.putText("a", "body_wheels");
    save.putInt("as", 11);
    save.putText("n", "Rolly");
    save.putText("ps", "4,0,2");
    save.putText("laid", "layout_robot");
    return save;
}

// Builds a prefab save. It differs from the other two in its keys: the layout goes in "pl" instead
// of "laid", and the reply to "sisp" gives the id in "lid" instead of "y".
WireObject PrefabSave(int32_t id, const Bytes& voxels) {
    WireObject save;
    save.putInt("t", id);
    save.putBytes("d", voxels);
    save.putInt("e", 3);
    save.putText("n", "Arch");
    save.putText("pl", "layout_prefab");
    save.putInt("g", 2);
    return save;
}

// The key is a parameter because each command names the id differently, such as "yt" to delete a
// world, "vid" for a robot and "pid" to delete a prefab.
WireObject ById(const char* key, int32_t id) {
    WireObject params;
    params.putInt(key, id);
    return params;
}

using LobbyContentTest = LobbyFixture;

TEST_F(LobbyContentTest, SavedCreationsSurviveARestartAndAnotherPlayerReadsTheSameBytes) {
    const AccessClaims ann = SignedUp(101, "p-ann");
    const int32_t worldId = Ask(ann, "sis", WorldSave(0, "Castle", WORLD_VOXELS)).getInt("y");
    const int32_t robotId = Ask(ann, "si", RobotSave(0, ROBOT_VOXELS)).getInt("y");
    const int32_t prefabId = Ask(ann, "sisp", PrefabSave(0, PREFAB_VOXELS)).getInt("lid");
    // Everything below is read after the reopening, by a player who signs up only then, so it has
    // to come from what was stored and not from state left over from the saves.
    Reopen();
    const AccessClaims bob = SignedUp(202, "p-bob", "Bob");

    const WireObject level = Ask(bob, "js", [&] {
        WireObject params = ById("d", worldId);
        params.putInt("g", 1);
        return params;
    }());
    // The creator is still Ann's account 101, not the asking player's 202.
    EXPECT_EQ(level.getInt("u"), 101);
    EXPECT_EQ(level.getText("ln"), "Castle");
    EXPECT_EQ(level.getText("sr"), "de");
    EXPECT_FALSE(level.getBool("del"));
    const WireObject robot = Ask(bob, "ln", ById("vid", robotId));
    EXPECT_EQ(robot.getBytes("cnd"), ROBOT_VOXELS);
    EXPECT_EQ(robot.getText("bdc"), "body_wheels");
    EXPECT_EQ(robot.getInt("rsi"), 11);
    EXPECT_EQ(robot.getInt("hr"), 3) << "the region as its number in the country list";
    EXPECT_EQ(Ask(bob, "nis", ById("lid", prefabId)).getBytes("d"), PREFAB_VOXELS);

    // The world's voxels come from its blob, addressed by region, type and id.
    BackendContext context;
    // The handler is called directly, without a server, and the store is the only part of the
    // context filled in here.
    context.store = store.get();
    HttpRequest request;
    request.method = "GET";
    // The path must name the region the world was saved in, "de", as the details reported it in
    // "sr".
    request.path = "/ugc/tessaloom/de/blob/level/" + std::to_string(worldId) + ".arena";
    HttpReply blob = UserContentHandlers::Blob(context, request);
    ASSERT_EQ(blob.status, HttpReply::STATUS_OK);
    std::optional<CreationRow> stored = store->FindCreation(worldId);
    ASSERT_TRUE(stored);
    // The expected body is built again from the stored row, so the served bytes are compared with
    // what the row yields now. The checks further down then look inside it.
    const Bytes expected = CreationBlobs::Of(*stored);
    EXPECT_EQ(Bytes(blob.body.begin(), blob.body.end()), expected);
    Result<Bytes> inflated = ZlibInflate(expected);
    ASSERT_TRUE(inflated);
    // Version 1, then the chunk data field: tag 0, its length, its bytes.
    const Bytes& content = inflated.value();
    // The voxels start at offset 6: one byte of version, one of tag, and four of length. The size
    // is checked with an ASSERT because the range copied below would otherwise run past the end.
    // They are still their own zlib stream in here, so they compare equal to the bytes that were
    // saved.
    ASSERT_GT(content.size(), 6 + WORLD_VOXELS.size());
    EXPECT_EQ(content[0], 1);
    EXPECT_EQ(content[1], 0);
    EXPECT_EQ(Bytes(content.begin() + 6, content.begin() + 6 + static_cast<long>(WORLD_VOXELS.size())), WORLD_VOXELS);
    // Only the region differs from the request that succeeded, so the id alone is not enough to
    // fetch a blob.
    request.path = "/ugc/tessaloom/us/blob/level/" + std::to_string(worldId) + ".arena";
    EXPECT_EQ(UserContentHandlers::Blob(context, request).status, HttpReply::STATUS_NOT_FOUND) << "another region";
}

TEST_F(LobbyContentTest, OnlyTheOwnerChangesOrDeletesACreation) {
    const AccessClaims ann = SignedUp(101, "p-ann");
    const AccessClaims bob = SignedUp(202, "p-bob", "Bob");
    const int32_t worldId = Ask(ann, "sis", WorldSave(0, "Castle", WORLD_VOXELS)).getInt("y");
    const int32_t robotId = Ask(ann, "si", RobotSave(0, ROBOT_VOXELS)).getInt("y");
    const int32_t prefabId = Ask(ann, "sisp", PrefabSave(0, PREFAB_VOXELS)).getInt("lid");

    // Saving over another player's creation fails with an error code, while the rename below
    // answers normally and reports its failure in "cnr".
    EXPECT_EQ(Send(bob, "sis", WorldSave(worldId, "Mine now", {0})).errorCode, LobbyService::ERROR_CONTENT_SAVE_FAILED);
    EXPECT_EQ(Send(bob, "si", RobotSave(robotId, {0})).errorCode, LobbyService::ERROR_CONTENT_SAVE_FAILED);
    EXPECT_EQ(Send(bob, "sisp", PrefabSave(prefabId, {0})).errorCode, LobbyService::ERROR_CONTENT_SAVE_FAILED);
    WireObject rename;
    rename.putInt("ci", worldId);
    rename.putInt("cg", 3);
    rename.putText("cn", "Stolen");
    EXPECT_FALSE(Ask(bob, "ucn", rename).getBool("cnr"));
    // The replies to these deletes are not looked at. That they had no effect is read from the
    // store below.
    Send(bob, "dl", ById("yt", worldId));
    Send(bob, "dv", ById("vid", robotId));
    Send(bob, "dp", ById("pid", prefabId));

    EXPECT_EQ(store->FindCreation(worldId)->name, "Castle");
    EXPECT_EQ(store->FindCreation(worldId)->chunk, WORLD_VOXELS);
    EXPECT_EQ(store->FindCreation(robotId)->chunk, ROBOT_VOXELS);
    EXPECT_EQ(store->FindCreation(prefabId)->chunk, PREFAB_VOXELS);
    for (int32_t id : {worldId, robotId, prefabId}) {
        EXPECT_FALSE(store->FindCreation(id)->deleted);
    }

    Send(ann, "dl", ById("yt", worldId));
    // Deleting marks the row and keeps it, which is why it can still be found here and why its
    // details can still be asked for.
    EXPECT_TRUE(store->FindCreation(worldId)->deleted);
    WireObject level = ById("d", worldId);
    EXPECT_TRUE(Ask(bob, "js", level).getBool("del")) << "a deleted world is reported as such";
}

// Once its owner deleted it, a creation's details still tell that it was deleted, and no longer hand out its voxels
// or weapons, to anyone, as its blob is no longer served.
TEST_F(LobbyContentTest, ADeletedCreationsDetailsCarryNothingOfItsContent) {
    const AccessClaims ann = SignedUp(101, "p-ann");
    const AccessClaims bob = SignedUp(202, "p-bob", "Bob");
    // A second robot that is never deleted serves as the control: it has to keep its voxels and
    // weapons at the end.
    const int32_t keptRobotId = Ask(ann, "si", RobotSave(0, ROBOT_VOXELS)).getInt("y");
    const int32_t robotId = Ask(ann, "si", RobotSave(0, ROBOT_VOXELS)).getInt("y");
    const int32_t prefabId = Ask(ann, "sisp", PrefabSave(0, PREFAB_VOXELS)).getInt("lid");
    // Reading the content before the delete shows that these keys are normally present, so their
    // absence afterwards is due to the delete.
    ASSERT_EQ(Ask(bob, "ln", ById("vid", robotId)).getBytes("cnd"), ROBOT_VOXELS);
    ASSERT_EQ(Ask(bob, "nfs", ById("lid", prefabId)).getBytes("d"), PREFAB_VOXELS);
    Send(ann, "dv", ById("vid", robotId));
    Send(ann, "dp", ById("pid", prefabId));
    ASSERT_TRUE(store->FindCreation(robotId)->deleted);
    ASSERT_TRUE(store->FindCreation(prefabId)->deleted);

    // The owner is asked for as well, since she gets no more of a deleted creation than anyone
    // else. The name is still told.
    for (const AccessClaims* asker : {&bob, &ann}) {
        const WireObject robot = Ask(*asker, "ln", ById("vid", robotId));
        EXPECT_TRUE(robot.getBool("del"));
        EXPECT_EQ(robot.getText("vn"), "Rolly");
        EXPECT_FALSE(robot.containsKey("cnd")) << asker->profileId;
        EXPECT_FALSE(robot.containsKey("wd")) << asker->profileId;
        const WireObject prefab = Ask(*asker, "nfs", ById("lid", prefabId));
        EXPECT_TRUE(prefab.getBool("del"));
        EXPECT_FALSE(prefab.containsKey("d")) << asker->profileId;
    }
    const WireObject kept = Ask(bob, "ln", ById("vid", keptRobotId));
    EXPECT_EQ(kept.getBytes("cnd"), ROBOT_VOXELS);
    EXPECT_EQ(kept.getBytes("wd"), (Bytes{3, 3}));
}

TEST_F(LobbyContentTest, EverySaveRaisesTheVersionAndTheModificationTimeStrictly) {
    const AccessClaims ann = SignedUp(101, "p-ann");
    const WireObject first = Ask(ann, "sis", WorldSave(0, "Castle", WORLD_VOXELS));
    // Passing the id from the first reply makes this an update of the same creation, so the
    // version goes from 1 to 2 and no second world appears.
    const WireObject second = Ask(ann, "sis", WorldSave(first.getInt("y"), "Castle", WORLD_VOXELS));
    EXPECT_EQ(first.getInt("v"), 1);
    EXPECT_EQ(second.getInt("v"), 2);
    // The test does not advance the clock between the two saves, so the later time cannot come
    // from the clock alone: a save has to move past the previous time. The value in "n" stays that
    // of the first save.
    EXPECT_GT(second.getLong("m"), first.getLong("m")) << "the clock did not move, the time still rises";
    EXPECT_EQ(second.getLong("n"), first.getLong("n"));
    EXPECT_EQ(second.getInt("y"), first.getInt("y"));
    EXPECT_EQ(Send(ann, "sis", WorldSave(0, "", {1})).errorCode, LobbyService::ERROR_CONTENT_SAVE_FAILED)
        << "a creation needs a name";
}

TEST_F(LobbyContentTest, UserDataListsTheOwnRobotsCountsAndHome) {
    const AccessClaims ann = SignedUp(101, "p-ann");
    Ask(ann, "si", RobotSave(0, ROBOT_VOXELS));
    // The second robot has other voxels and is saved last, which makes it the one expected as
    // selected.
    const int32_t selected = Ask(ann, "si", RobotSave(0, ZlibDeflate(Bytes{5}))).getInt("y");
    Ask(ann, "sis", WorldSave(0, "Castle", WORLD_VOXELS));

    const WireObject data = Ask(ann, "gud");
    EXPECT_EQ(data.getInt("a"), 101);
    EXPECT_EQ(data.getInt("s"), LobbyStore::STARTING_SOFT);
    EXPECT_EQ(data.getInt("h"), LobbyStore::STARTING_HARD);
    // Two robots and one world were saved. The home is counted apart, so it does not raise the
    // number of worlds.
    EXPECT_EQ(data.getInt("hcv"), 2);
    EXPECT_EQ(data.getInt("hcl"), 1);
    EXPECT_EQ(data.getInt("hch"), 1) << "every account has its home";
    EXPECT_EQ(data.getArray("vl").size(), 2u);
    EXPECT_EQ(data.getObject("lv").getInt("f"), selected) << "the latest saved robot is the selected one";
    EXPECT_EQ(Ask(ann, "gmv").getArray("d").size(), 2u);

    WireObject home;
    // The home is asked for with -1 in place of a creation id, together with the account it
    // belongs to.
    home.putInt("lid", -1);
    home.putInt("a", 101);
    const WireObject detail = Ask(ann, "gshd", home);
    EXPECT_EQ(detail.getInt("u"), 101);
    EXPECT_TRUE(detail.getBool("se"));
}

TEST_F(LobbyContentTest, BrowserPagesEchoTheirKeyAndTellWhetherMoreFollow) {
    const AccessClaims ann = SignedUp(101, "p-ann");
    const AccessClaims bob = SignedUp(202, "p-bob", "Bob");
    for (const char* name : {"Alpha", "Beta", "Gamma"}) {
        Ask(ann, "sis", WorldSave(0, name, WORLD_VOXELS));
    }
    WireObject page;
    page.putText("k", "browser_worlds_latest");
    // "s" is where the page starts and "t" how many entries it may hold. With three worlds, a page
    // of 2 from 0 starts with Gamma and says in "h" that more follow; from 2 a single world is
    // left and "h" is false.
    page.putInt("s", 0);
    page.putInt("t", 2);
    const WireObject first = Ask(bob, "gbc", page);
    EXPECT_EQ(first.getText("n"), "browser_worlds_latest");
    ASSERT_EQ(first.getArray("c").size(), 2u);
    EXPECT_EQ(first.getArray("c")[0].asObject().getText("on"), "Gamma") << "the latest save first";
    EXPECT_TRUE(first.getBool("h"));
    page.putInt("s", 2);
    const WireObject second = Ask(bob, "gbc", page);
    EXPECT_EQ(second.getArray("c").size(), 1u);
    EXPECT_FALSE(second.getBool("h"));

    WireObject search;
    search.putText("k", "browser_worlds_search");
    // As a database pattern "%a" would match all three names, since each ends in "a". Taken
    // literally it matches none.
    search.putText("q", "%a");
    search.putInt("t", 10);
    EXPECT_TRUE(Ask(bob, "sc", search).getArray("c").empty()) << "a search text is matched literally";
    // Case is ignored: "ET" finds "Beta", the only name of the three with these letters.
    search.putText("q", "ET");
    EXPECT_EQ(Ask(bob, "sc", search).getArray("c").size(), 1u);
}

TEST_F(LobbyContentTest, LikesCountOncePerPlayerAndCommentsAreRemovedOnlyByTheirAuthor) {
    const AccessClaims ann = SignedUp(101, "p-ann");
    const AccessClaims bob = SignedUp(202, "p-bob", "Bob");
    const int32_t worldId = Ask(ann, "sis", WorldSave(0, "Castle", WORLD_VOXELS)).getInt("y");
    WireObject like;
    like.putInt("a", 1);
    like.putInt("t", 2);
    like.putInt("ci", worldId);
    // The same like is sent twice on purpose; the second must leave the count at 1.
    Send(bob, "kv", like);
    Send(bob, "kv", like);
    EXPECT_EQ(store->FindCreation(worldId)->likes, 1);

    WireObject comment;
    comment.putInt("ci", worldId);
    comment.putInt("cg", 3);
    comment.putText("cm", "Great castle!");
    EXPECT_EQ(Send(bob, "acm", comment).errorCode, LobbyService::ERROR_INVALID_PARAMETERS)
        << "comments wait for the terms";
    // Sending "atc" accepts the terms. The very same comment was refused before it and is taken
    // after it.
    Send(bob, "atc", WireObject());
    const int32_t commentId = Ask(bob, "acm", comment).getInt("ci");
    // Ann owns the world, yet that does not let her remove what Bob wrote on it.
    Send(ann, "rcm", ById("cid", commentId));
    EXPECT_TRUE(store->FindComment(commentId)) << "only the author removes a comment";
    Send(bob, "rcm", ById("cid", commentId));
    EXPECT_FALSE(store->FindComment(commentId));
}

TEST_F(LobbyContentTest, SomeoneElsesPrivateWorldCannotBeLikedReadOrCommentedOn) {
    const AccessClaims ann = SignedUp(101, "p-ann");
    const AccessClaims bob = SignedUp(202, "p-bob", "Bob");
    WireObject privateSave = WorldSave(0, "Secret", WORLD_VOXELS);
    privateSave.putBool("pb", false);
    const int32_t worldId = Ask(ann, "sis", privateSave).getInt("y");
    // Both players accept the terms first. Otherwise Bob's comment would be refused for that
    // reason and the test would say nothing about private worlds.
    Send(ann, "atc", WireObject());
    Send(bob, "atc", WireObject());
    WireObject like;
    like.putInt("a", 1);
    like.putInt("t", 2);
    like.putInt("ci", worldId);
    // The like is judged by the count in the store, which has to stay at 0.
    Send(bob, "kv", like);
    EXPECT_EQ(store->FindCreation(worldId)->likes, 0);
    WireObject comment;
    comment.putInt("ci", worldId);
    comment.putInt("cg", 3);
    comment.putText("cm", "I found it");
    // The error is the one for content not found, so the refusal is not the one given for missing
    // terms or bad text.
    EXPECT_EQ(Send(bob, "acm", comment).errorCode, LobbyService::ERROR_CONTENT_NOT_FOUND);
    WireObject page = comment;
    page.putInt("t", 10);
    EXPECT_EQ(Send(bob, "gcm", page).errorCode, LobbyService::ERROR_CONTENT_NOT_FOUND);
    // Its owner still likes, reads and comments on it.
    Send(ann, "kv", like);
    EXPECT_EQ(store->FindCreation(worldId)->likes, 1);
    Ask(ann, "acm", comment);
    EXPECT_EQ(Ask(ann, "gcm", page).getArray("c").size(), 1u);
}

TEST_F(LobbyContentTest, CommentsAndNamesThatModerationWouldCensorAreRefused) {
    const AccessClaims ann = SignedUp(101, "p-ann");
    // Without the terms each comment below would be refused with the same error code as a censored
    // text, and the check would prove nothing.
    Send(ann, "atc", WireObject());
    const int32_t worldId = Ask(ann, "sis", WorldSave(0, "Castle", WORLD_VOXELS)).getInt("y");
    // One text for each kind of refusal: a swear word, a mail address, a phone number and markup.
    // Each is tried as a comment, as the name of a new world and as a new name for an existing
    // one.
    const char* refusedTexts[] = {"what the fuck", "mail kid@example.org", "call 555-123-4567", "<b>big</b>"};
    for (const char* text : refusedTexts) {
        WireObject comment;
        comment.putInt("ci", worldId);
        comment.putInt("cg", 3);
        comment.putText("cm", text);
        EXPECT_EQ(Send(ann, "acm", comment).errorCode, LobbyService::ERROR_INVALID_PARAMETERS) << text;
        EXPECT_EQ(Send(ann, "sis", WorldSave(0, text, WORLD_VOXELS)).errorCode, LobbyService::ERROR_CONTENT_SAVE_FAILED)
            << text;
        WireObject rename;
        rename.putInt("ci", worldId);
        rename.putInt("cg", 3);
        rename.putText("cn", text);
        EXPECT_FALSE(Ask(ann, "ucn", rename).getBool("cnr")) << text;
    }
    EXPECT_EQ(store->FindCreation(worldId)->name, "Castle");
}

TEST_F(LobbyContentTest, ASaveIsRefusedBeyondTheLevelsAllowanceOrWithVoxelsThatDoNotDecode) {
    // Level 1 is given small limits, two worlds and one robot, so that a few saves reach them.
    ASSERT_TRUE(prices.LoadBundle(CatalogueBundleOf({
        {"userLevels", Value::MakeMap({{"1", Value::MakeMap({{"Id", "1"}, {"MaxArenas", 2}, {"MaxVehicles", 1}})}})},
    })));
    Reopen();
    const AccessClaims ann = SignedUp(101, "p-ann");
    const int32_t first = Ask(ann, "sis", WorldSave(0, "One", WORLD_VOXELS)).getInt("y");
    const int32_t second = Ask(ann, "sis", WorldSave(0, "Two", WORLD_VOXELS)).getInt("y");
    EXPECT_EQ(Send(ann, "sis", WorldSave(0, "Three", WORLD_VOXELS)).errorCode, LobbyService::ERROR_CONTENT_SAVE_FAILED)
        << "level 1 keeps two worlds";
    // Saving over an existing world takes no new place, so it is allowed even at the limit.
    Ask(ann, "sis", WorldSave(first, "One again", WORLD_VOXELS));
    // A deleted world no longer counts although its row is kept, which makes room for the third
    // one.
    Send(ann, "dl", ById("yt", first));
    Ask(ann, "sis", WorldSave(0, "Three", WORLD_VOXELS));
    Ask(ann, "si", RobotSave(0, ROBOT_VOXELS));
    EXPECT_EQ(Send(ann, "si", RobotSave(0, ROBOT_VOXELS)).errorCode, LobbyService::ERROR_CONTENT_SAVE_FAILED);

    // Voxels of the current version that inflate beyond the chunk decoder's limit, or that stop short of their end.
    const Bytes bomb = ZlibDeflate(Bytes(LobbyCreations::MAX_CHUNK_BYTES + 1, 0));
    const Bytes cut(bomb.begin(), bomb.begin() + 64);
    for (const Bytes* voxels : {&bomb, &cut}) {
        // These save over an existing world, because the player is at the limit again and a new
        // one would be refused for that alone.
        EXPECT_EQ(Send(ann, "sis", WorldSave(second, "Two", *voxels)).errorCode,
                  LobbyService::ERROR_CONTENT_SAVE_FAILED);
    }
    EXPECT_EQ(store->FindCreation(second)->chunk, WORLD_VOXELS);
}

// What the backend keeps of a creation itself: votes, uses, a moderator's category and when it was shared. An owner's
// save that sends them forged, or leaves them out, changes none of them.
TEST_F(LobbyContentTest, AnOwnersSaveNeitherSetsNorDropsWhatTheBackendKeepsOfACreation) {
    const AccessClaims ann = SignedUp(101, "p-ann");
    // One row for each save command: how to build its save for an id, and the reply key that holds
    // the id of the result.
    struct Kind {
        const char* command;
        std::function<WireObject(int32_t)> save;
        const char* idKey;
    };
    const std::vector<Kind> kinds = {
        {"sis", [](int32_t id) { return WorldSave(id, "Castle", WORLD_VOXELS); }, "y"},
        {"si", [](int32_t id) { return RobotSave(id, ROBOT_VOXELS); }, "y"},
        {"sisp", [](int32_t id) { return PrefabSave(id, PREFAB_VOXELS); }, "lid"},
    };
    const std::vector<std::pair<const char*, int32_t>> kept = {{"crv", 4}, {"uses", 3}, {"mcc", 2}, {"sho", 1234}};
    // Takes the save by value and adds the kept keys with wrong numbers, such as 904 for "crv"
    // where the backend holds 4. A forged value that got through would therefore show.
    const auto forged = [&](WireObject save) {
        for (const auto& [key, value] : kept) {
            save.putInt(key, 900 + value);
        }
        return save;
    };
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.command);
        const int32_t id = Ask(ann, kind.command, forged(kind.save(0))).getInt(kind.idKey);
        CreationRow creation = *store->FindCreation(id);
        for (const auto& [key, value] : kept) {
            EXPECT_FALSE(creation.fields.containsKey(key)) << key << " is claimed by a new creation";
            // The test writes the values into the row itself, standing in for the backend. The row
            // is a copy, so nothing changes until UpdateCreation stores it.
            creation.fields.putInt(key, value);
        }
        store->UpdateCreation(creation);
        // The forged save checks that the values cannot be set, the plain one after it that
        // leaving them out does not drop them. The row is read again after each save.
        for (const WireObject& save : {forged(kind.save(id)), kind.save(id)}) {
            Ask(ann, kind.command, save);
            const CreationRow saved = *store->FindCreation(id);
            for (const auto& [key, value] : kept) {
                EXPECT_EQ(saved.fields.getInt(key), value) << key;
            }
        }
    }
}

}  // namespace
}  // namespace tl::backend::test
