/*
 * Checks what moderators may do to other players' creations and accounts, how texts are judged,
 * how reports and their pictures are kept, and what is remembered of a player's birth date and
 * parent's address. SetUp stores one world with a picture and one face picture, and the tests send
 * commands as an ordinary player or as a moderator. A command that is ignored can still answer
 * without an error, so the tests read the store afterwards to see whether anything changed.
 */
#include <nlohmann/json.hpp>

#include "LobbyTestSupport.h"
#include "backend/lobby/LobbyHandlers.h"

namespace tl::backend::test {
namespace {

// The caller picks the wire type of each value, which matters where commands differ: "ci" is an
// Int in the moderation commands and a Long in the chat one.
WireObject Params(std::initializer_list<std::pair<std::string, WireValue>> keys) {
    WireObject params;
    for (const auto& [key, value] : keys) {
        params.put(key, value);
    }
    return params;
}

struct LobbyModerationTest : LobbyFixture {
    AccessClaims ann;
    AccessClaims moderator;
    // Holds 0 until SetUp inserts the world, so World() is of use only after that.
    int32_t worldId = 0;

    void SetUp() override {
        LobbyFixture::SetUp();
        ann = SignedUp(101, "p-ann");
        moderator = SignedUp(900, "p-mod", "Mod");
        // The right is set on the claims after an ordinary sign-up and nothing about it is written
        // to the store, so the handlers have to take it from the claims.
        moderator.moderator = true;
        CreationRow world;
        world.group = LobbyContentGroup::WORLD;
        world.owner = 101;
        world.ownerName = "Ann";
        world.ownerProfileId = "p-ann";
        world.region = "de";
        world.name = "Rude name";
        world.version = 1;
        world.createdOn = START_MS;
        world.modifiedOn = START_MS;
        // Inserted straight into the store, so the tests know the row exactly, without what a save
        // command might add.
        worldId = store->InsertCreation(world);
        // The two pictures have different keys: the world's is stored under its creation id, the
        // face under the account id 101.
        store->PutPicture("level", worldId, "jpg", Bytes{1, 2});
        store->PutPicture("face", 101, "png", Bytes{3});
    }

    // Group 3 is the world's own group. A command that names another group must leave the creation
    // alone.
    WireObject World() const { return Params({{"ci", WireValue::Int(worldId)}, {"cg", WireValue::Int(3)}}); }
};

TEST_F(LobbyModerationTest, OnlyAModeratorActsOnOthersCreationsAndAccounts) {
    struct Act {
        const char* command;
        WireObject params;
    };
    // Commands that change something. Sent by an ordinary player they come back with error code 0,
    // so the code alone does not show that they were ignored.
    const std::vector<Act> acts = {
        {"mrcn",
         Params({{"ci", WireValue::Int(worldId)}, {"cg", WireValue::Int(3)}, {"dn", WireValue::Text("World")}})},
        {"mdcs", World()},
        {"mdus", Params({{"a", WireValue::Int(101)}})},
        {"mdu", Params({{"a", WireValue::Int(101)}})},
        {"mdcc", Params({{"ci", WireValue::Int(worldId)}, {"cg", WireValue::Int(3)}, {"ai", WireValue::Int(101)}})},
        {"smcc", Params({{"ci", WireValue::Int(worldId)}, {"cg", WireValue::Int(3)}, {"cc", WireValue::Int(2)}})},
        {"mgi",
         Params({{"ai", WireValue::Int(101)}, {"ls", WireValue::Text("weapon_flamer")}, {"cs", WireValue::Int(3)}})},
    };
    for (const Act& act : acts) {
        EXPECT_EQ(Send(ann, act.command, act.params).errorCode, 0) << act.command << " answers nobody";
    }
    // Commands that ask for something, by contrast, are refused with an error when the caller is
    // no moderator.
    for (const char* asking : {"mgui", "gmso", "mgsu", "gmei"}) {
        EXPECT_EQ(Send(ann, asking, Params({{"ai", WireValue::Int(101)}})).errorCode,
                  LobbyService::ERROR_INVALID_PARAMETERS)
            << asking;
    }
    // Read after the whole list has been sent, so one look covers it: a rename would show in the
    // name, a removed account in the deleted flag, cleared pictures in the two lookups and a gift
    // in the inventory.
    const std::optional<CreationRow> world = store->FindCreation(worldId);
    EXPECT_EQ(world->name, "Rude name");
    EXPECT_FALSE(world->deleted);
    EXPECT_FALSE(world->fields.containsKey("mcc"));
    EXPECT_TRUE(store->FindPicture("level", worldId));
    EXPECT_TRUE(store->FindPicture("face", 101));
    EXPECT_EQ(store->InventoryAmount(101, "weapon_flamer"), 0);
}

TEST_F(LobbyModerationTest, AModeratorRenamesCategorisesAndClearsACreation) {
    Send(moderator, "mrcn",
         Params({{"ci", WireValue::Int(worldId)}, {"cg", WireValue::Int(3)}, {"dn", WireValue::Text("World")}}));
    EXPECT_EQ(store->FindCreation(worldId)->name, "World");
    // The right creation id with group 4 instead of 3: the rename has to be dropped, and the name
    // stays "World" from the step before.
    Send(moderator, "mrcn",
         Params({{"ci", WireValue::Int(worldId)}, {"cg", WireValue::Int(4)}, {"dn", WireValue::Text("X")}}));
    EXPECT_EQ(store->FindCreation(worldId)->name, "World") << "the group must be the creation's";

    // Asked before a category is set, to show that "r" is missing at first. Once category 2 is
    // stored, it holds the single line "category 2".
    EXPECT_FALSE(Ask(moderator, "gmei", World()).containsKey("r"));
    WireObject category = World();
    category.putInt("cc", 2);
    Send(moderator, "smcc", category);
    const WireObject information = Ask(moderator, "gmei", World());
    ASSERT_EQ(information.getArray("r").size(), 1u);
    EXPECT_EQ(information.getArray("r")[0].asText(), "category 2");

    Send(moderator, "mdcs", World());
    EXPECT_FALSE(store->FindPicture("level", worldId));
    // These two still get a reply, but one without the key in question.
    EXPECT_FALSE(Ask(moderator, "gmso", Params({{"ci", WireValue::Int(worldId)}})).containsKey("lbx"));
    EXPECT_FALSE(Ask(moderator, "mgsu").containsKey("url"));
}

TEST_F(LobbyModerationTest, AModeratorSeesGivesToAndRemovesAPlayer) {
    // Gives the inventory one known entry. The flamer makes a second, and weapon_none would make a
    // third if unknown items were accepted.
    store->AddInventory(101, "block_glass", 4, START_MS);
    Send(moderator, "mgi",
         Params({{"ai", WireValue::Int(101)}, {"ls", WireValue::Text("weapon_flamer")}, {"cs", WireValue::Int(3)}}));
    Send(moderator, "mgi",
         Params({{"ai", WireValue::Int(101)}, {"ls", WireValue::Text("weapon_none")}, {"cs", WireValue::Int(3)}}));
    const WireObject inventory = Ask(moderator, "mgui", Params({{"ai", WireValue::Int(101)}}));
    ASSERT_EQ(inventory.getArray("i").size(), 2u) << "only what the catalogue knows is given";
    // No account 555 was signed up, which is reported as its own error and not as an empty
    // inventory.
    EXPECT_EQ(Send(moderator, "mgui", Params({{"ai", WireValue::Int(555)}})).errorCode,
              LobbyService::ERROR_USER_NOT_FOUND);

    Send(moderator, "mdus", Params({{"a", WireValue::Int(101)}}));
    // Checked before "mdu" is sent, so the missing face can be put down to "mdus" alone.
    EXPECT_FALSE(store->FindPicture("face", 101));
    Send(moderator, "mdu", Params({{"a", WireValue::Int(101)}}));
    // Removing the player marks the world as deleted, and the row can still be found.
    EXPECT_TRUE(store->FindCreation(worldId)->deleted);
    CreationQuery homes;
    homes.owner = 101;
    homes.group = LobbyContentGroup::HOME;
    // Lets the query find the home whether or not it is public. The test inserts no home itself,
    // so the one row found was made by the backend.
    homes.publicOnly = false;
    homes.take = 10;
    ASSERT_EQ(store->FindCreations(homes).size(), 1u);
    EXPECT_FALSE(store->FindCreations(homes)[0].deleted) << "the home stays for the account";
    EXPECT_TRUE(store->FindAccount(101));
}

TEST_F(LobbyModerationTest, TextsAreJudgedAsTheChatIsAndTheChatVerdictEchoesItsText) {
    const WireObject fine = Ask(ann, "ft", Params({{"t", WireValue::Text("hello there")}}));
    EXPECT_TRUE(fine.getBool("r"));
    const WireObject mail = Ask(ann, "ft", Params({{"t", WireValue::Text("write to ann@example.com")}}));
    EXPECT_FALSE(mail.getBool("r"));
    // A refused text does come back, but with the address no longer readable in it.
    EXPECT_EQ(mail.getText("t").find("example"), std::string::npos);

    const WireObject chat =
        Ask(ann, "121", Params({{"t", WireValue::Text("call 5551234567")}, {"ci", WireValue::Long(5)}}));
    // Unlike "ft", the chat command returns the text unchanged and puts its judgement into "jr",
    // which is JSON carried as text inside the reply.
    EXPECT_EQ(chat.getText("t"), "call 5551234567");
    const nlohmann::json verdict = nlohmann::json::parse(chat.getText("jr"));
    EXPECT_FALSE(verdict.at("IsMessageOk").get<bool>());
    EXPECT_EQ(verdict.at("OriginalText").get<std::string>(), "call 5551234567");
    // Both ends of the length are refused: an empty text here, and one of 600 characters below.
    EXPECT_EQ(Send(ann, "121", Params({{"t", WireValue::Text("")}})).errorCode, LobbyService::ERROR_INVALID_PARAMETERS);
    EXPECT_EQ(Send(ann, "ft", Params({{"t", WireValue::Text(std::string(600, 'a'))}})).errorCode,
              LobbyService::ERROR_INVALID_PARAMETERS);
}

TEST_F(LobbyModerationTest, AReportIsKeptOnceForALiveCreationOfItsGroup) {
    const AccessClaims bob = SignedUp(202, "p-bob", "Bob");
    const WireObject report = Params({{"c", WireValue::Int(3)},
                                      {"ci", WireValue::Int(worldId)},
                                      {"ct", WireValue::Int(3)},
                                      {"cc", WireValue::Text("de")},
                                      {"rc", WireValue::Text("de")}});
    // A report is accepted without any reply, so the counter is the evidence that it was kept.
    EXPECT_FALSE(Send(bob, "sr", report).reply);
    // The counter is named after the creation and holds the 3 that the report carries, not a tally
    // of one report.
    EXPECT_EQ(store->Counter(202, "report:" + std::to_string(worldId)).count, 3);
    WireObject wrongGroup = report;
    // The key changed is the creation id: 9999 is no stored creation, so no second counter may
    // appear.
    wrongGroup.putInt("ci", 9999);
    Send(bob, "sr", wrongGroup);
    EXPECT_EQ(store->CountersNamed(202, "report:").size(), 1u);
}

// The reported player sends the same report picture, naming the reporter as "rsi", to put a harmless picture in
// place of the evidence: each reporter's picture is theirs alone.
TEST_F(LobbyModerationTest, AReportPictureIsReplacedOnlyByItsOwnReporter) {
    const AccessClaims bob = SignedUp(202, "p-bob", "Bob");
    // Takes the reporter's id as a claim of the sender, so that a test can send one that differs
    // from the signed-in player.
    const auto picture = [&](int32_t claimedReporter, Bytes bytes) {
        return Params({{"ex", WireValue::Text("png")},
                       {"bd", WireValue::FromBytes(std::move(bytes))},
                       {"rsi", WireValue::Int(claimedReporter)},
                       {"rei", WireValue::Int(worldId)},
                       {"et", WireValue::Text("level")}});
    };
    // The kind is built from the entity type and the reported id, and the picture's owner is the
    // reporter. Two reporters of one creation thus share a kind but not a picture.
    const std::string kind = LobbyPictureHandlers::ReportPictureKind("level", worldId);
    EXPECT_TRUE(Ask(bob, "urs", picture(202, Bytes{7, 7})).getBool("csr"));
    // Ann claims to be 202 while signed in as 101. The upload succeeds, but it lands under 101 and
    // Bob's bytes 7, 7 stay.
    EXPECT_TRUE(Ask(ann, "urs", picture(202, Bytes{1})).getBool("csr"));
    ASSERT_TRUE(store->FindPicture(kind, 202));
    EXPECT_EQ(store->FindPicture(kind, 202)->second, (Bytes{7, 7}));
    ASSERT_TRUE(store->FindPicture(kind, 101));
    EXPECT_EQ(store->FindPicture(kind, 101)->second, (Bytes{1}));
    EXPECT_TRUE(Ask(bob, "urs", picture(202, Bytes{8})).getBool("csr"));
    EXPECT_EQ(store->FindPicture(kind, 202)->second, (Bytes{8}));
}

// The count walks the kinds from the prefix up to the first text past it: an empty prefix or one that ends in the
// highest byte has no such text and still counts what begins with it.
TEST_F(LobbyModerationTest, AnOwnersPicturesAreCountedByAnyBeginningOfTheirKind) {
    // Nobody with this id signs up in the test, so these four pictures are the only ones that the
    // counts can find.
    constexpr int32_t OWNER = 303;
    for (const char* kind : {"report:level:1", "report:vehicle:2", "face", "\xff\xff:1"}) {
        store->PutPicture(kind, OWNER, "png", Bytes{1});
    }
    // "report:" matches two of the four kinds and the empty prefix all four. "full" shares its
    // first letter with "face" but begins none of them, so it counts 0.
    const std::vector<std::pair<std::string, int32_t>> counts = {
        {"", 4}, {"report:", 2}, {"report:level:", 1}, {"\xff", 1}, {"\xff\xff:", 1}, {"full", 0},
    };
    for (const auto& [prefix, expected] : counts) {
        EXPECT_EQ(store->CountPictures(prefix, OWNER), expected) << "prefix of " << prefix.size() << " bytes";
    }
    EXPECT_EQ(store->CountPictures("", 101), 1) << "only the owner's own, here the face of SetUp";
}

// A hostile reporter sends a picture for one made-up reported id after another to fill the disk: a reporter keeps a
// hundred at most, and can still replace each of those.
TEST_F(LobbyModerationTest, AReporterKeepsABoundedNumberOfReportPictures) {
    constexpr int32_t KEPT = 100;
    // Sends no "rsi", so the reporter is known from the claims alone. The fill byte marks which
    // upload a stored picture came from.
    const auto picture = [&](int32_t reportedId, const std::string& entityType, uint8_t fill) {
        return Params({{"ex", WireValue::Text("png")},
                       {"bd", WireValue::FromBytes(Bytes(64, fill))},
                       {"rei", WireValue::Int(reportedId)},
                       {"et", WireValue::Text(entityType)}});
    };
    for (int32_t reported = 1; reported <= KEPT; ++reported) {
        // Fatal on failure, because the checks below mean something only when exactly a hundred
        // pictures are kept.
        ASSERT_TRUE(Ask(ann, "urs", picture(reported, "level", 1)).getBool("csr")) << reported;
    }
    // Going over the limit is answered by a false "csr" and not by an error.
    EXPECT_FALSE(Ask(ann, "urs", picture(KEPT + 1, "level", 1)).getBool("csr"));
    EXPECT_FALSE(Ask(ann, "urs", picture(1, "vehicle", 1)).getBool("csr")) << "another kind of thing is no way round";
    EXPECT_FALSE(store->FindPicture(LobbyPictureHandlers::ReportPictureKind("level", KEPT + 1), ann.actorId));
    // The limit covers the kinds that begin with "report:" taken together, which is why changing
    // "level" to "vehicle" for id 1 gained nothing above.
    EXPECT_EQ(store->CountPictures("report:", ann.actorId), KEPT);

    // The limit is on pictures kept, not on uploads: id 7 already has one, so fill 2 replaces fill
    // 1 and the count stays at 100.
    EXPECT_TRUE(Ask(ann, "urs", picture(7, "level", 2)).getBool("csr")) << "a kept picture is still replaced";
    EXPECT_EQ(store->FindPicture(LobbyPictureHandlers::ReportPictureKind("level", 7), ann.actorId)->second,
              Bytes(64, 2));
    const AccessClaims bob = SignedUp(202, "p-bob", "Bob");
    EXPECT_TRUE(Ask(bob, "urs", picture(KEPT + 1, "level", 1)).getBool("csr")) << "each reporter has their own";
    // Bob holds a single picture here, so it is the type of 33 characters that is refused and not
    // his count.
    EXPECT_FALSE(Ask(bob, "urs", picture(1, std::string(33, 'x'), 1)).getBool("csr")) << "no entity type is so long";
}

TEST_F(LobbyModerationTest, TheDateOfBirthIsKeptAndTheDetailsTellWhatWasGiven) {
    EXPECT_FALSE(Ask(ann, "pgud").containsKey("dob"));
    // Milliseconds since 1970: 14610 days of 86,400,000 ms each. A double holds a whole number of
    // this size exactly, so it can be compared for equality after the round trip.
    const double born = 1'262'304'000'000.0;  // 2010-01-01
    const WireObject permissions = Ask(ann, "udb", Params({{"d", WireValue::Double(born)}}));
    EXPECT_TRUE(permissions.containsKey("pm"));
    EXPECT_EQ(Ask(ann, "pgud").getDouble("dob"), born);
    EXPECT_FALSE(Ask(ann, "pgud").getBool("pae"));
    // Twice the start time lies far ahead of the fixture's clock.
    EXPECT_EQ(Send(ann, "udb", Params({{"d", WireValue::Double(START_MS * 2.0)}})).errorCode,
              LobbyService::ERROR_INVALID_PARAMETERS)
        << "not born in the future";

    // Giving the parent's address is what turns "pae" from false to true; the birth date alone
    // left it false.
    Ask(ann, "pfae", Params({{"e", WireValue::Text("parent@example.com")}}));
    EXPECT_TRUE(Ask(ann, "pgud").getBool("pae"));
    // The permissions asked for on their own must match the ones returned when the birth date is
    // set.
    EXPECT_EQ(Ask(ann, "gpfu").getText("pm"), Ask(ann, "udb", Params({{"d", WireValue::Double(born)}})).getText("pm"));
}

}  // namespace
}  // namespace tl::backend::test
