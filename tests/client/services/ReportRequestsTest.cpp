// A report of a creation goes to the game server as well ("sr") only while the game parameters track content
// reports; a report of a player never goes there, whatever they say.
#include <string>
#include <vector>

#include "LobbyRequestsFixture.h"
#include "client/commonui/popups/report/ReportConfiguration.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameParametersDataCollection.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/services/ModerationService.h"
#include "client/online/services/ServiceManager.h"
#include "client/valueobjects/user/UserArenaValueObject.h"

namespace tl {
namespace {

constexpr const char* SEND_REPORT = "sr";
constexpr int32_t WORLD_GROUP = 3;

/// A signed-in player of Germany, the moderation service and the game parameters, over the scripted lobby.
struct ReportRequestsTest : test::LobbyRequestsFixture {
    void SetUp() override {
        LobbyRequestsFixture::SetUp();
        GameModels::pUser = New<UserModel>();
        GameModels::pUser->Country = "de";
        ServiceManager::pModerationService = New<ModerationService>();
        mTracked = CatalogsModel::pGameParameters->pTrackContentReports;
        socket->TakeExtensions();
    }
    void TearDown() override {
        CatalogsModel::pGameParameters->pTrackContentReports = mTracked;
        ServiceManager::pModerationService = nullptr;
        GameModels::pUser = nullptr;
    }

    static Ref<ReportConfiguration> WorldOfAFrenchPlayer() {
        const Ref<ReportConfiguration> world = New<ReportConfiguration>();
        const Ref<UserArenaValueObject> arena = New<UserArenaValueObject>();
        arena->ContentName = "Castle";
        arena->ContentId = 1234;
        world->pRawUserContent = arena;
        world->pContentName = "Castle";
        world->pContentId = 1234;
        world->pEntityVersion = 7;
        world->pEntityGameType = WORLD_GROUP;
        world->pOwnerProfileId = "p-rikko";
        world->pOwnerUsername = "Rikko";
        world->pOwnerCountry = "fr";
        return world;
    }

    /// Reports with the parameter as given and returns what reached the game server.
    std::vector<WireObject> reportWith(const Ref<ReportConfiguration>& configuration, bool trackContentReports) {
        CatalogsModel::pGameParameters->pTrackContentReports = trackContentReports;
        configuration->Report(ReportReason{4, "HATE_SPEECH"}, std::nullopt, nullptr, nullptr);
        for (int i = 0; i < 3; ++i) {
            world.frame();
        }
        return SentOf(SEND_REPORT);
    }

    bool mTracked = false;
};

TEST_F(ReportRequestsTest, ACreationsReportReachesTheGameServerOnlyWhileContentReportsAreTracked) {
    EXPECT_TRUE(reportWith(WorldOfAFrenchPlayer(), false).empty()) << "untracked, the platform alone has it";
    const std::vector<WireObject> sent = reportWith(WorldOfAFrenchPlayer(), true);
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_EQ(sent[0].getInt("c"), 4) << "the reason's category";
    EXPECT_EQ(sent[0].getInt("ci"), 1234);
    EXPECT_EQ(sent[0].getInt("ct"), WORLD_GROUP);
    EXPECT_EQ(sent[0].getText("cc"), "de") << "the reporting player's country";
    EXPECT_EQ(sent[0].getText("rc"), "fr") << "the creation's region";
}

TEST_F(ReportRequestsTest, APlayersReportNeverReachesTheGameServer) {
    for (const bool tracked : {false, true}) {
        SCOPED_TRACE(tracked ? "tracked" : "untracked");
        EXPECT_TRUE(reportWith(ReportConfiguration::ForUser("p-rikko", "Rikko", "fr"), tracked).empty());
    }
}

}  // namespace
}  // namespace tl
