// The content viewer's preparation step: what record the launch parameters name, and that without all four of them,
// or once a player has signed in, the editor's preparation goes on at once with the content it had.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/config/OSConfig.h"
#include "client/managers/crossproduct/CrossProductController.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/utils/process/specific/ProcessTryToLoadContentViewer.h"
#include "client/utils/session/SessionHelpers.h"
#include "client/utils/session/UserSessionHelper.h"
#include "client/valueobjects/user/UserArenaValueObject.h"
#include "client/valueobjects/user/UserPrefabValueObject.h"
#include "client/valueobjects/user/UserVehicleValueObject.h"

namespace tl {
namespace {

class ContentViewerNodeTest : public ::testing::Test {
protected:
    // The tests read and write GameModels::pUser, so the models have to exist before any test body
    // runs.
    void SetUp() override {
        OSConfig::Initialize();
        GameModels::Create();
    }
    void TearDown() override {
        // The signed-in player, the launch parameters and the editor's content are static and
        // outlive a test. Left alone, the actor id 12 set in the last test would make later tests
        // behave as signed in.
        GameModels::pUser->ActorId = UserModel::NO_ACTOR;
        CrossProductController::Clean();
        UserSessionHelper::pEditor->pCurrentContent = nullptr;
    }
    // Wraps the query in a launch address and passes it as the sole argument, so the tests go
    // through the real parsing and not straight to stored values.
    static void Launch(const std::string& query) {
        CrossProductController::ParseURLParamsFromArguments({"tessaloom://view?" + query});
    }
};

TEST_F(ContentViewerNodeTest, TheLaunchParametersNameARecordOfTheirKindOwnedByTheViewer) {
    struct Case {
        const char* type;
        bool (*isKind)(const Ref<UserContentValueObject>&);
        int32_t prefabGroup;
    };
    // The three checks capture nothing, which lets them convert to the plain function pointer in
    // Case.
    const auto world = [](const Ref<UserContentValueObject>& record) {
        return static_cast<bool>(As<UserArenaValueObject>(record));
    };
    const auto robot = [](const Ref<UserContentValueObject>& record) {
        return static_cast<bool>(As<UserVehicleValueObject>(record));
    };
    const auto prefab = [](const Ref<UserContentValueObject>& record) {
        return static_cast<bool>(As<UserPrefabValueObject>(record));
    };
    // Type 3 gives an arena, 4 a vehicle, and 1 and 2 both give a prefab whose group equals the
    // type. The group of 0 in the first two rows is not compared, as those records are no prefabs.
    for (const Case& each : {Case{"3", world, 0}, Case{"4", robot, 0}, Case{"1", prefab, 1}, Case{"2", prefab, 2}}) {
        SCOPED_TRACE(each.type);
        // The country is given in capitals and expected in small letters, so the region does not
        // depend on how the link was written.
        Launch(std::string("content_id=41&content_version=7&content_country=DE&content_type=") + each.type);
        const Ref<UserContentValueObject> record = ProcessTryToLoadContentViewer::RecordOfLaunchParameters();
        ASSERT_TRUE(record && each.isKind(record));
        EXPECT_EQ(record->ContentId, 41);
        EXPECT_EQ(record->ContentVersion, 7);
        EXPECT_EQ(record->ContentSocialRegion, "de");
        // Owner id and name are not among the parameters; the record gets these fixed values.
        EXPECT_EQ(record->OwnerId, -1);
        EXPECT_EQ(record->OwnerName, "Viewer");
        if (const Ref<UserPrefabValueObject> part = As<UserPrefabValueObject>(record)) {
            EXPECT_EQ(part->ActualContentGroup, each.prefabGroup);
        }
    }
    // All four parameters are present here, so it is the type alone that leaves no record.
    Launch("content_id=41&content_version=7&content_country=de&content_type=6");
    EXPECT_FALSE(ProcessTryToLoadContentViewer::RecordOfLaunchParameters()) << "no editor shows a pet";
}

TEST_F(ContentViewerNodeTest, ACountryThatCouldChangeTheAddressIsNoCountry) {
    // The first two have the right length but hold characters that are not letters; the others are
    // one letter too long and one too short. The record is still made, only without a region.
    for (const char* country : {"d/", "..", "deu", "d"}) {
        SCOPED_TRACE(country);
        Launch(std::string("content_id=41&content_version=7&content_type=4&content_country=") + country);
        const Ref<UserContentValueObject> record = ProcessTryToLoadContentViewer::RecordOfLaunchParameters();
        ASSERT_TRUE(record);
        EXPECT_EQ(record->ContentSocialRegion, "");
    }
}

TEST_F(ContentViewerNodeTest, WithoutAllFourParametersTheNodeFinishesAtOnceAndLeavesTheContent) {
    const auto handedOver = New<UserArenaValueObject>();
    // No parameters at all, then the country missing, then all four with a type that yields no
    // record.
    for (const char* query : {"", "content_id=41&content_version=7&content_type=4",
                              "content_id=41&content_version=7&content_country=de&content_type=9"}) {
        SCOPED_TRACE(query);
        Launch(query);
        // Set again on every round, so each query is judged on its own and not on what the
        // previous node left.
        UserSessionHelper::pEditor->pCurrentContent = handedOver;
        auto node = New<ProcessTryToLoadContentViewer>();
        bool finished = false;
        // No frame is run between execute and the check, so the node has to finish inside the
        // call.
        node->execute([&finished](const Ref<IProcess>&) { finished = true; });
        EXPECT_TRUE(finished);
        EXPECT_EQ(UserSessionHelper::pEditor->pCurrentContent, handedOver);
    }
}

// The launch parameters stay for the whole run; a player who signed in since edits their own content.
TEST_F(ContentViewerNodeTest, OnceAPlayerHasSignedInTheLaunchCreationIsNeitherLoadedNorShown) {
    // These parameters are complete and would name a vehicle, so the signed-in player is the one
    // thing that stops the load.
    Launch("content_id=41&content_version=7&content_type=4&content_country=de");
    EXPECT_TRUE(ProcessTryToLoadContentViewer::ShowsLaunchContent()) << "nobody signed in: the viewer";
    GameModels::pUser->ActorId = 12;
    EXPECT_FALSE(ProcessTryToLoadContentViewer::ShowsLaunchContent());
    // The same kind as the launch record, so only comparing the object itself can show that it was
    // not replaced.
    const auto ownRobot = New<UserVehicleValueObject>();
    UserSessionHelper::pEditor->pCurrentContent = ownRobot;
    auto node = New<ProcessTryToLoadContentViewer>();
    bool finished = false;
    node->execute([&finished](const Ref<IProcess>&) { finished = true; });
    EXPECT_TRUE(finished);
    EXPECT_EQ(UserSessionHelper::pEditor->pCurrentContent, ownRobot);
}

}  // namespace
}  // namespace tl
