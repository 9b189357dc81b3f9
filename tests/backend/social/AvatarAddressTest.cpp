// The addresses of a player's own pictures: the lobby's upload reply gives them to the player, the service platform
// gives them to everyone else, and both carry the pictures' save time.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>

#include "backend/core/AccessTokens.h"
#include "backend/lobby/LobbyTestSupport.h"
#include "backend/moderation/TextModeration.h"
#include "backend/social/SocialService.h"
#include "backend/social/SocialStore.h"

namespace tl::backend::test {
namespace {

using nlohmann::json;

constexpr const char* GAME_ID = "VMRA";

struct AvatarAddressTest : LobbyFixture {
    SocialStore socialStore;
    AccessTokens tokens;
    TextModeration moderation;
    std::unique_ptr<SocialService> social;

    void SetUp() override {
        LobbyFixture::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        std::string error;
        ASSERT_TRUE(socialStore.Open(dataDir, error)) << error;
        ASSERT_TRUE(tokens.Open(dataDir, error)) << error;
        auto clock = now;
        social = std::make_unique<SocialService>(socialStore, tokens, moderation, [clock] { return *clock; });
        lobby->setSocial(social.get());
    }
    void TearDown() override {
        if (lobby) {
            lobby->setSocial(nullptr);
        }
        social.reset();
        LobbyFixture::TearDown();
    }

    /// A player with a login of the platform and an account of the lobby, as after the first sign-in.
    AccessClaims SignUpEverywhere(const std::string& name) {
        const SocialReply created = social->CreateLogin(
            json{{"username", name}, {"region", "de"}, {"password", "sesame-42"}, {"gameId", GAME_ID}}.dump());
        EXPECT_EQ(created.status, SocialReply::STATUS_OK) << created.body;
        const std::string profileId = json::parse(created.body).value("profileId", "");
        const std::optional<LoginRow> login = socialStore.FindLoginByProfile(profileId);
        EXPECT_TRUE(login);
        return SignedUp(login ? login->actorId : 0, profileId, name);
    }

    /// The face and full addresses that another player is given, by the profile details and by the snapshots.
    std::vector<json> AddressesSeenByOthers(const std::string& profileId) {
        const json details = json::parse(social->ProfileDetails(json{{"profileIds", {profileId}}}.dump()).body);
        const json snapshots = json::parse(social->Snapshots(profileId, GAME_ID, GAME_ID).body);
        return {details.at(0)["avatar"], {{"face", snapshots["face"]}, {"full", snapshots["full"]}}};
    }

    WireObject Upload(const AccessClaims& player) {
        WireObject params;
        params.putText("ex", "png");
        params.putBytes("fd", Bytes{0x89, 'P', 'N', 'G'});
        params.putBytes("bd", Bytes{0x89, 'P', 'N', 'G'});
        return Ask(player, "uus", params);
    }
};

TEST_F(AvatarAddressTest, OthersAreGivenTheAddressesOfTheLastUploadAndNoMarkBeforeOneOrAfterARemoval) {
    const AccessClaims ann = SignUpEverywhere("Ann");
    const std::string face = "avatars/" + std::to_string(ann.actorId) + "_face.png";
    const std::string full = "avatars/" + std::to_string(ann.actorId) + "_full.png";
    for (const json& seen : AddressesSeenByOthers(ann.profileId)) {
        EXPECT_EQ(seen["face"], face) << "no picture saved yet";
        EXPECT_EQ(seen["full"], full);
    }

    // Each upload changes the addresses, so that another device's failure or cached picture is not kept.
    for (const int64_t later : {0, 5'000}) {
        *now += later;
        const WireObject reply = Upload(ann);
        ASSERT_TRUE(reply.getBool("r"));
        EXPECT_EQ(reply.getText("fai"), face + "?m=" + std::to_string(*now));
        for (const json& seen : AddressesSeenByOthers(ann.profileId)) {
            EXPECT_EQ(seen["face"], reply.getText("fai"));
            EXPECT_EQ(seen["full"], reply.getText("fui"));
        }
    }

    AccessClaims moderator = SignedUp(ann.actorId + 100, "profile-moderator", "Mod");
    moderator.moderator = true;
    WireObject removal;
    removal.putInt("a", ann.actorId);
    EXPECT_EQ(Send(moderator, "mdus", removal).errorCode, 0);
    for (const json& seen : AddressesSeenByOthers(ann.profileId)) {
        EXPECT_EQ(seen["face"], face) << "the pictures were removed";
        EXPECT_EQ(seen["full"], full);
    }
}

}  // namespace
}  // namespace tl::backend::test
