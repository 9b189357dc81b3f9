/*
 * Checks what the backend keeps for an account and who may see or change it. Commands go to the
 * lobby with a player's claims, while the web handlers are called directly with a context that
 * holds just the services they need. Identity and rights come from the claims: actor and profile
 * must belong together, and VIP or moderator rights are switched by changing the claims, with
 * nothing stored. What was written is then read back through the user data, the store or a
 * handler's reply, and limits are tested by sending more than is kept.
 */
#include "LobbyTestSupport.h"
#include <nlohmann/json.hpp>

#include <algorithm>

#include "backend/lobby/UserContentHandlers.h"
#include "backend/moderation/TextModeration.h"
#include "backend/social/SocialService.h"
#include "backend/social/SocialStore.h"
#include "backend/store/CreationBlobs.h"

namespace tl::backend::test {
namespace {

using LobbyAccountTest = LobbyFixture;

TEST_F(LobbyAccountTest, ANewcomerHasNoAccountUntilItIsMadeAndThenKeepsIt) {
    const AccessClaims ann = Player(101, "p-ann");
    EXPECT_FALSE(lobby->HasAccount(ann));
    EXPECT_EQ(Send(ann, "gud").errorCode, LobbyService::ERROR_USER_NOT_FOUND);
    ASSERT_TRUE(lobby->CreateAccount(ann, "Ann", "de"));
    EXPECT_TRUE(lobby->CreateAccount(ann, "Ann", "de")) << "making it again finds it";
    Reopen();
    EXPECT_TRUE(lobby->HasAccount(ann));
    // An account is one pair of actor and profile: actor 101 has none under a different profile,
    // and actor 102 cannot take the profile that 101 holds.
    EXPECT_FALSE(lobby->HasAccount(Player(101, "p-someone-else"))) << "the profile must match the actor";
    EXPECT_FALSE(lobby->CreateAccount(Player(102, "p-ann"), "Ann", "de")) << "one account a profile";
}

// The token's expiry is judged by the lobby's clock, as every other request's, and the account is named as the
// token's platform login, whatever the form claims.
TEST_F(LobbyAccountTest, TheAccountServletBelievesOnlyAVerifiedTokenThatHasNotExpired) {
    AccessTokens tokens;
    std::string error;
    ASSERT_TRUE(tokens.Open(dataDir, error)) << error;
    SocialStore socialStore;
    ASSERT_TRUE(socialStore.Open(dataDir, error)) << error;
    const TextModeration moderation;
    // This service has a fixed clock, so moving the fixture's clock below changes the time for the
    // lobby alone.
    SocialService social(socialStore, tokens, moderation, [] { return START_MS; });
    ASSERT_EQ(social.CreateLogin(R"({"username": "Cyan", "password": "sesame-42", "region": "de"})").status,
              SocialReply::STATUS_OK);
    SocialService::Grant grant;
    grant.name = "Cyan";
    grant.password = "sesame-42";
    const SocialReply granted = social.IssueTokens("password", grant);
    ASSERT_EQ(granted.status, SocialReply::STATUS_OK);
    std::optional<AccessClaims> claims =
        tokens.Verify(nlohmann::json::parse(granted.body).value("access_token", ""), START_MS);
    ASSERT_TRUE(claims);
    // The login's claims are issued again below with one minute to live, which puts the expiry at
    // a known time: the token is refused at 60'001 ms and accepted at 59'000 ms.
    claims->expiresAtMs = START_MS + 60'000;

    BackendContext context;
    context.tokens = &tokens;
    context.lobby = lobby.get();
    context.social = &social;
    HttpRequest request;
    request.method = "POST";
    request.path = "/eu/clusterstat/user/createaccount";
    request.body = "site=de&name=Bob";

    // Each refusal has one cause: first a bad token with a good form, then a good token with a bad
    // site, then a good form with an expired token.
    request.headers["authorization"] = "Bearer not-a-token";
    EXPECT_EQ(UserContentHandlers::CreateAccount(context, request).status, HttpReply::STATUS_BAD_REQUEST);
    request.headers["authorization"] = "Bearer " + tokens.Issue(*claims);
    request.body = "site=../x&name=Bob";
    EXPECT_EQ(UserContentHandlers::CreateAccount(context, request).status, HttpReply::STATUS_BAD_REQUEST);
    EXPECT_FALSE(lobby->HasAccount(*claims));
    request.body = "site=de&name=Bob";
    *now = START_MS + 60'001;
    EXPECT_EQ(UserContentHandlers::CreateAccount(context, request).status, HttpReply::STATUS_BAD_REQUEST);
    EXPECT_FALSE(lobby->HasAccount(*claims));
    *now = START_MS + 59'000;
    // The clock is set back and the request left as it was, so the time alone explains why it
    // passes now.
    EXPECT_EQ(UserContentHandlers::CreateAccount(context, request).status, HttpReply::STATUS_OK);
    EXPECT_TRUE(lobby->HasAccount(*claims));
    EXPECT_EQ(store->FindAccount(claims->actorId)->name, "Cyan") << "the form's name is not believed";
}

TEST_F(LobbyAccountTest, SettingsTutorialStepsAndSceneTimesComeBackWithTheUserData) {
    const AccessClaims ann = SignedUp(101, "p-ann");
    WireObject settings;
    settings.putArray("k", {WireValue::Text("simpleVehicleCreator")});
    settings.putArray("v", {WireValue::Bool(true)});
    Send(ann, "usv", settings);
    WireObject steps;
    // A step reported twice is kept once: 4, 9, 4 comes back as two entries, with 9 as the second.
    steps.putArray("s", {WireValue::Int(4), WireValue::Int(9), WireValue::Int(4)});
    Send(ann, "ts", steps);
    // "sst" carries the scene's running total: the backend keeps the larger of stored and sent, whatever the day's
    // length, and only for the scene ids that the game has.
    const auto sceneTime = [&](int32_t scene, int32_t seconds) {
        WireObject time;
        time.putInt("i", scene);
        time.putInt("t", seconds);
        Send(ann, "sst", time);
    };
    // Scene 12 goes to 30, stays there, rises to 200000, and is not changed by 45 or -5. Adding
    // the reports up would give another number. Scenes 19 and -1 are not the game's, so a single
    // entry is left.
    sceneTime(12, 30);
    sceneTime(12, 30);
    sceneTime(12, 200000);
    sceneTime(12, 45);
    sceneTime(12, -5);
    sceneTime(19, 50);
    sceneTime(-1, 50);

    const WireObject data = Ask(ann, "gud");
    // The settings come as a run of texts, each behind its length as an int, the name before its
    // value, so the reads must keep this order. The bool that was sent comes back as the text
    // "true".
    ByteArray bytes(data.getBytes("usv"));
    EXPECT_EQ(bytes.readUTFBytes(static_cast<size_t>(bytes.readInt())), "simpleVehicleCreator");
    EXPECT_EQ(bytes.readUTFBytes(static_cast<size_t>(bytes.readInt())), "true");
    ASSERT_EQ(data.getArray("ts").size(), 2u);
    EXPECT_EQ(data.getArray("ts")[1].asInt(), 9);
    ASSERT_EQ(data.getArray("sst").size(), 1u);
    EXPECT_EQ(data.getArray("sst")[0].asObject().getInt("i"), 12);
    EXPECT_EQ(data.getArray("sst")[0].asObject().getInt("t"), 200000);
}

// A hostile client reports setting after setting and tutorial step after step, each report within its bounds, to
// fill the disk: what a player keeps is bounded too, and a kept setting still changes.
TEST_F(LobbyAccountTest, APlayerKeepsABoundedNumberOfSettingsAndTutorialSteps) {
    // Both bounds are written out here, so a change to the backend's limits has to be made here
    // too.
    constexpr int32_t SETTINGS_KEPT = 64;
    constexpr int32_t STEPS_KEPT = 512;
    const AccessClaims ann = SignedUp(101, "p-ann");
    const auto report = [&](int32_t first, int32_t count, const std::string& value) {
        WireObject settings;
        WireValue::Array names;
        WireValue::Array values;
        for (int32_t index = first; index < first + count; ++index) {
            names.push_back(WireValue::Text("setting" + std::to_string(index)));
            values.push_back(WireValue::Text(value));
        }
        settings.putArray("k", std::move(names));
        settings.putArray("v", std::move(values));
        Send(ann, "usv", settings);
    };
    // The first report fills all 64 places, the second brings 64 new names for which there is no
    // room, and the third changes setting0, which needs no new place.
    report(0, SETTINGS_KEPT, "a");
    report(SETTINGS_KEPT, SETTINGS_KEPT, "a");
    report(0, 1, "b");
    const auto kept = store->Settings(ann.actorId);
    EXPECT_EQ(kept.size(), static_cast<size_t>(SETTINGS_KEPT));
    EXPECT_TRUE(std::ranges::find(kept, std::pair<std::string, std::string>("setting0", "b")) != kept.end());

    // Four reports of 512 different steps, 2048 in all, leave 512.
    for (int32_t first = 0; first < 4 * STEPS_KEPT; first += STEPS_KEPT) {
        WireObject steps;
        WireValue::Array ids;
        for (int32_t step = first; step < first + STEPS_KEPT; ++step) {
            ids.push_back(WireValue::Int(step));
        }
        steps.putArray("s", std::move(ids));
        Send(ann, "ts", steps);
    }
    EXPECT_EQ(Ask(ann, "gud").getArray("ts").size(), static_cast<size_t>(STEPS_KEPT));
}

TEST_F(LobbyAccountTest, VipActionsAreJudgedByTheToken) {
    AccessClaims ann = SignedUp(101, "p-ann");
    EXPECT_FALSE(Ask(ann, "vva").getBool("r"));
    // The stored account is not touched; changing the claims alone has the effect of coming back
    // with a different token.
    ann.vipTier = "gold";
    EXPECT_TRUE(Ask(ann, "vva").getBool("r"));
}

TEST_F(LobbyAccountTest, AKnownAccountsRobotIsServedByItsProfileBeforeAnyoneSignsIn) {
    const AccessClaims ann = SignedUp(101, "p-ann");
    BackendContext context;
    // The context is given no lobby and no token service, so the handler has to answer from the
    // store.
    context.store = store.get();
    HttpRequest request;
    request.method = "GET";
    request.path = "/eu/clusterstat/user/getlatestrobot";
    request.query = {{"country", "de"}, {"profileId", "p-ann"}};
    EXPECT_EQ(UserContentHandlers::LatestRobot(context, request).status, HttpReply::STATUS_NOT_FOUND) << "no robot yet";

    auto saveRobot = [&](const char* name) {
        WireObject robot;
        robot.putInt("t", 0);
        robot.putText("n", name);
        robot.putBytes("d", {1, 2});
        robot.putText("a", "body_wheels");
        return Ask(ann, "si", robot).getInt("y");
    };
    const int32_t first = saveRobot("Rolly");
    const int32_t second = saveRobot("Zippy");
    // Selecting the older robot makes the two rules give different answers: the selected one here,
    // and the one saved last once the selection is 0.
    store->UpdateSelectedRobot(101, first);
    // The expected bytes are built from the stored row, and a missing row counts as a mismatch
    // instead of being dereferenced.
    auto servedIs = [&](int32_t robotId) {
        const HttpReply reply = UserContentHandlers::LatestRobot(context, request);
        EXPECT_EQ(reply.status, HttpReply::STATUS_OK);
        std::optional<CreationRow> stored = store->FindCreation(robotId);
        return stored && Bytes(reply.body.begin(), reply.body.end()) == CreationBlobs::Of(*stored);
    };
    EXPECT_TRUE(servedIs(first)) << "the selected robot";
    store->UpdateSelectedRobot(101, 0);
    EXPECT_TRUE(servedIs(second)) << "without one selected, the robot saved last";

    request.query = {{"country", "de"}, {"profileId", "p-nobody"}};
    EXPECT_EQ(UserContentHandlers::LatestRobot(context, request).status, HttpReply::STATUS_NOT_FOUND);
    request.query = {{"country", "de"}};
    EXPECT_EQ(UserContentHandlers::LatestRobot(context, request).status, HttpReply::STATUS_NOT_FOUND);
}

TEST_F(LobbyAccountTest, TheViewerIsServedALiveCreationOfTheNamedGroupOnlyWhenItIsPublic) {
    const AccessClaims ann = SignedUp(101, "p-ann");
    WireObject saved;
    saved.putInt("t", 0);
    saved.putText("n", "Rolly");
    saved.putBytes("d", {1, 2});
    saved.putText("a", "body_wheels");
    const int32_t robot = Ask(ann, "si", saved).getInt("y");
    BackendContext context;
    context.store = store.get();
    auto ask = [&](const std::string& id, const std::string& group) {
        HttpRequest request;
        request.method = "GET";
        request.path = "/eu/clusterstat/viewer/getcontentdata";
        request.query = {{"content_id", id}, {"content_type", group}};
        return UserContentHandlers::ViewerContent(context, request);
    };
    // The robot was saved without a word about being public and is served at once, so a newly
    // saved robot counts as public.
    const HttpReply served = ask(std::to_string(robot), "4");
    ASSERT_EQ(served.status, HttpReply::STATUS_OK);
    EXPECT_EQ(Bytes(served.body.begin(), served.body.end()), CreationBlobs::Of(*store->FindCreation(robot)));
    struct Refused {
        std::string id;
        std::string group;
        const char* why;
    };
    // Group 1 fails although the robot exists, because the group asked for must match the
    // creation's own. The id 1000 higher is a valid number that this store has not given out.
    for (const Refused& each : {Refused{std::to_string(robot), "1", "a robot asked for as a robot part"},
                                Refused{std::to_string(robot), "3", "worlds come from the content delivery"},
                                Refused{std::to_string(robot + 1000), "4", "no such creation"},
                                Refused{"", "4", "no id"}, Refused{"robot", "4", "an id that is no number"}}) {
        EXPECT_EQ(ask(each.id, each.group).status, HttpReply::STATUS_NOT_FOUND) << each.why;
    }
    // This comes last because it changes the stored row. The same id and group were served above,
    // so being private is the one difference.
    std::optional<CreationRow> hidden = store->FindCreation(robot);
    hidden->isPublic = false;
    store->UpdateCreation(*hidden);
    EXPECT_EQ(ask(std::to_string(robot), "4").status, HttpReply::STATUS_NOT_FOUND) << "a private robot";
}

}  // namespace
}  // namespace tl::backend::test

namespace tl::backend::test {
namespace {

// The alias LobbyAccountTest is still known here, because unnamed namespaces reopened in the same
// enclosing namespace of one file are a single namespace.
TEST_F(LobbyAccountTest, OnlyAModeratorOfTheTokenRemovesAnotherPlayersCreationAndItsOwnerIsTold) {
    const AccessClaims ann = SignedUp(101, "p-ann");
    AccessClaims mod = SignedUp(303, "p-mod", "Mo");
    WireObject save;
    save.putInt("t", 0);
    save.putText("n", "Rude");
    save.putBytes("d", {1});
    const int32_t worldId = Ask(ann, "sis", save).getInt("y");
    // The same request is sent before and after the moderator flag is set on the claims, so the
    // flag alone decides.
    WireObject remove;
    remove.putInt("ci", worldId);
    remove.putInt("cg", 3);
    remove.putInt("ai", 101);
    EXPECT_TRUE(Send(mod, "mdcc", remove).pushes.empty());
    EXPECT_FALSE(store->FindCreation(worldId)->deleted) << "a moderator claimed by nothing but the request is none";
    EXPECT_FALSE(Ask(mod, "mvu").getBool("r"));
    mod.moderator = true;
    EXPECT_TRUE(Ask(mod, "mvu").getBool("r"));
    const LobbyOutcome outcome = Send(mod, "mdcc", remove);
    // Removal marks the row as deleted and keeps it, which is why it can still be found and read
    // here.
    EXPECT_TRUE(store->FindCreation(worldId)->deleted);
    ASSERT_EQ(outcome.pushes.size(), 1u);
    // The push goes to the owner, actor 101, and not to the moderator 303 who sent the command.
    EXPECT_EQ(outcome.pushes[0].actorId, 101);
    EXPECT_EQ(outcome.pushes[0].command, "mdc");
    EXPECT_EQ(outcome.pushes[0].params.getInt("TYPE"), 3);
}

}  // namespace
}  // namespace tl::backend::test

namespace tl::backend::test {
namespace {

TEST_F(LobbyAccountTest, AnotherPlayersProfileShowsTheirGameDataAndSelectedRobot) {
    const AccessClaims ann = SignedUp(101, "p-ann");
    const AccessClaims bob = SignedUp(202, "p-bob", "Bob");
    WireObject robot;
    robot.putInt("t", 0);
    robot.putText("n", "Rolly");
    robot.putBytes("d", {1, 2});
    // No separate step selects a robot in this test: after this save alone, the profile's "luv"
    // names it.
    const int32_t robotId = Ask(ann, "si", robot).getInt("y");
    WireObject asked;
    asked.putText("pid", "p-ann");
    // Bob asks with his own claims and names Ann by her profile id alone; her actor id and name
    // are looked up by the backend.
    const WireObject profile = Ask(bob, "gui", asked);
    EXPECT_EQ(profile.getInt("aid"), 101);
    EXPECT_EQ(profile.getText("un"), "Ann");
    EXPECT_EQ(profile.getText("pid"), "p-ann");
    EXPECT_EQ(profile.getObject("luv").getInt("f"), robotId);
    asked.putText("pid", "p-nobody");
    EXPECT_EQ(Send(bob, "gui", asked).errorCode, LobbyService::ERROR_USER_NOT_FOUND);
}

}  // namespace
}  // namespace tl::backend::test
