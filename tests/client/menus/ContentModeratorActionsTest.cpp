// A moderator's actions on a creation, as the overlay's tiles carry them out: its notes are asked for and shown, the
// name and the picture go at once, the creation only after a yes, and each reaches the lobby naming the creation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenusFixture.h"
#include "client/app/state/ApplicationStateHandler.h"
#include "client/commonui/choiceoverlay/configuration/ChoiceOverlayConfigurationContentModerator.h"
#include "client/config/VoxelConfig.h"
#include "client/game/components/voxel/ChunkManager.h"
#include "client/managers/scene/BaseScene.h"
#include "client/managers/scene/SceneManager.h"
#include "client/online/ConnectionTestSupport.h"
#include "client/online/services/ModerationService.h"
#include "client/online/services/ServiceManager.h"
#include "client/online/services/distribution/DistributorService.h"
#include "client/online/services/distribution/ServerInfo.h"
#include "client/valueobjects/catalog/CategoryCatalogItemValueObject.h"
#include "client/valueobjects/user/UserArenaValueObject.h"
#include "client/valueobjects/user/UserPrefabValueObject.h"
#include "engine3d/Pivot3D.h"
#include "plovettecustom/text/TextField.h"

namespace tl::test {
namespace {

// The id that the stored creations in these tests carry and that each expected command must name.
// It differs from 0, which stands for a creation that was never stored.
constexpr int32_t HUT = 41;
constexpr int32_t WORLD_PREFAB = 2;

/// A logged-in lobby over a socket that the test plays, the moderation service, and a world prefab of another
/// player.
class ContentModeratorActionsTest : public MenusFixture {
protected:
    // The order matters here: the services and the connection controller are filled before the
    // lobby logs in, and the login is complete before the scene is made ready. The test plays the
    // server's side through the socket, so each reply has to be pushed by hand.
    void SetUp() override {
        MenusFixture::SetUp();
        // The controller is shared by the whole process, so a connection left by an earlier test
        // must not be found by this one.
        ConnectionController::ResetInstance();
        ServiceManager::pDistributorService = New<DistributorService>();
        ServiceManager::pDistributorService->pServerInfo = New<ServerInfo>();
        ServiceManager::pDistributorService->pServerInfo->pHost = "127.0.0.1";
        ServiceManager::pModerationService = New<ModerationService>();
        lobby = New<SFSLobbyConnection>(socket);
        lobby->Initialize(New<SFSCommandMapPersistent>());
        ConnectionController::GetInstance()->pPersistentConnection = lobby;
        lobby->ConnectToLobby("mod", "de", "token", "p-mod", Callback<void()>([] {}), nullptr);
        socket->Accept();
        WireObject accepted;
        accepted.putInt("id", 3);
        socket->Push(WireMessageKind::LoginOk, accepted);
        WireObject time;
        time.putLong("t", 1'700'000'000'000);
        socket->PushExtension("jv", time);
        // The login may have sent commands of its own. Taking them here and dropping the result
        // means that the first sent() of a test returns moderator commands alone.
        socket->TakeExtensions();
        // A fatal failure inside this helper ends only the helper, but gtest does not run a test's
        // body once SetUp has recorded one.
        readyScene();
        hut->ContentId = HUT;
        hut->ContentName = "Rude Hut";
        hut->OwnerId = 77;
        hut->ActualContentGroup = WORLD_PREFAB;
    }
    // Undoes SetUp from the scene outwards: the scene is disposed while its manager still exists,
    // the fixture's menus go next, and the connection and the services are dropped last. These are
    // statics, so whatever stayed here would reach the next test.
    void TearDown() override {
        if (Ref<BaseScene> scene = BaseScene::current()) {
            scene->Dispose();
        }
        SceneManager::ResetInstance();
        ApplicationStateHandler::scene = nullptr;
        MenusFixture::TearDown();
        ConnectionController::ResetInstance();
        ServiceManager::pModerationService = nullptr;
        ServiceManager::pDistributorService = nullptr;
    }
    /// A current scene that is ready: the lobby's replies wait for one, as in the game.
    void readyScene() {
        ApplicationStateHandler::scene = New<ApplicationStateHandler::SceneState>();
        SceneManager::ResetInstance();
        SceneManager::GetInstance()->Init();
        SceneManager::GetInstance()->ChangeScene(SceneManager::SCENE_ID_TEST_EMPTY);
        // The scene becomes ready over several frames, so platform input and output is polled and
        // one frame is run in turn until it is. The bound of 600 frames turns a scene that never
        // gets ready into a failed assertion and not an endless loop.
        for (int32_t frame = 0; frame < 600 && !SceneManager::GetInstance()->IsSceneReady(); ++frame) {
            PollPlatformIo();
            step();
        }
        ASSERT_TRUE(SceneManager::GetInstance()->IsSceneReady());
    }
    /// The commands sent since the last call, each with the creation it names.
    std::vector<std::pair<std::string, int32_t>> sent() {
        // Reading also empties the socket's list, so an expectation covers just the commands since
        // the one before it. An envelope with "c" set to "mdcs" and a "p" object holding "ci" = 41
        // becomes the pair {"mdcs", 41}.
        std::vector<std::pair<std::string, int32_t>> commands;
        for (const WireObject& envelope : socket->TakeExtensions()) {
            commands.emplace_back(envelope.getText("c"), envelope.getObject("p").getInt("ci"));
        }
        return commands;
    }
    std::string shownMessage() {
        // Both a missing popup and a popup without a "message_text" field end in the placeholder,
        // so a comparison fails with readable text and no null is followed.
        const Ref<BasePopup> shown = popups->GetCurrent();
        const Ref<TextField> message = shown ? shown->GetComponentByName<TextField>("message_text") : nullptr;
        return message ? std::string(message->text()) : std::string("(no message)");
    }
    void closeShown() {
        if (const Ref<BasePopup> shown = popups->GetCurrent()) {
            shown->CloseMe();
        }
        // Frames are run even when nothing was open, so that a closing popup is gone before the
        // next action opens its own.
        settle(30);
    }

    // gtest builds a new fixture object for each test, so the socket and the creation start fresh
    // each time; a test may change the creation freely.
    Ref<ScriptedServerSocket> socket = New<ScriptedServerSocket>();
    Ref<SFSLobbyConnection> lobby;
    Ref<UserPrefabValueObject> hut = New<UserPrefabValueObject>();
};

TEST_F(ContentModeratorActionsTest, TheNameAndThePictureGoAtOnceAndTheCreationOnlyAfterAYes) {
    const auto actions = New<ChoiceOverlayConfigurationContentModerator>(hut, nullptr);
    EXPECT_EQ(actions->categoryOwnerId(), ChoiceOverlayConfigurationContentModerator::CATEGORY_OWNER);
    actions->ExecuteChoice(ChoiceOverlayConfigurationContentModerator::CHOICE_PICTURE);
    settle(30);
    // Comparing the whole list also proves that the command went out exactly once and that nothing
    // else was sent with it.
    EXPECT_EQ(sent(), (std::vector<std::pair<std::string, int32_t>>{{"mdcs", HUT}}));
    closeShown();
    actions->ExecuteChoice(ChoiceOverlayConfigurationContentModerator::CHOICE_NAME);
    settle(30);
    EXPECT_EQ(sent(), (std::vector<std::pair<std::string, int32_t>>{{"mrcn", HUT}}));
    closeShown();

    actions->ExecuteChoice(ChoiceOverlayConfigurationContentModerator::CHOICE_DELETE);
    settle(30);
    EXPECT_TRUE(sent().empty()) << "asked first";
    tapOn("cancel_button");
    settle(30);
    EXPECT_TRUE(sent().empty()) << "a no removes nothing";
    // The action is run again because the refusal closed the first question; the yes has to answer
    // a new one.
    actions->ExecuteChoice(ChoiceOverlayConfigurationContentModerator::CHOICE_DELETE);
    settle(30);
    tapOn("confirm_button");
    settle(30);
    EXPECT_EQ(sent(), (std::vector<std::pair<std::string, int32_t>>{{"mdcc", HUT}}));
}

TEST_F(ContentModeratorActionsTest, TheNotesKeptOnTheCreationAreShownOrThatThereAreNone) {
    const auto actions = New<ChoiceOverlayConfigurationContentModerator>(hut, nullptr);
    // Each case pairs the notes that the lobby returns with the text the popup must show. Two
    // notes are joined by a line break; with none, the text key itself is expected.
    const struct {
        std::vector<std::string> notes;
        std::string shown;
    } cases[] = {
        {{"category 3", "reported twice"}, "category 3\nreported twice"},
        {{}, "KT_MODERATOR_CONTENT_NO_NOTES"},
    };
    for (const auto& [notes, shown] : cases) {
        SCOPED_TRACE(shown);
        actions->ExecuteChoice(ChoiceOverlayConfigurationContentModerator::CHOICE_NOTES);
        // A few frames let the request go out before the reply is pushed, as the lobby would
        // answer only after it was asked.
        settle(5);
        EXPECT_EQ(sent(), (std::vector<std::pair<std::string, int32_t>>{{"gmei", HUT}}));
        WireObject reply;
        WireValue::Array lines;
        for (const std::string& note : notes) {
            lines.push_back(WireValue::Text(note));
        }
        // For a creation without notes the key "r" is left out altogether, so the second case
        // covers a reply that lacks the list, not one with an empty list.
        if (!lines.empty()) {
            reply.putArray("r", std::move(lines));
        }
        socket->PushExtension("gmei", reply);
        settle(30);
        EXPECT_EQ(shownMessage(), shown);
        // The popup must go before the next case, or shownMessage() could read the text of this
        // one.
        closeShown();
    }
}

TEST_F(ContentModeratorActionsTest, ACreationNeverStoredHasNoActions) {
    // The id is cleared before the actions are built. One choice that otherwise sends at once and
    // one that asks for data are then tried, and neither may reach the lobby.
    hut->ContentId = 0;
    const auto actions = New<ChoiceOverlayConfigurationContentModerator>(hut, nullptr);
    for (const char* choice : {ChoiceOverlayConfigurationContentModerator::CHOICE_PICTURE,
                               ChoiceOverlayConfigurationContentModerator::CHOICE_NOTES}) {
        actions->ExecuteChoice(choice);
    }
    settle(10);
    EXPECT_TRUE(sent().empty());
}

// A world shown in a chunk manager offers its offending part: the box that the lobby names is marked in the world's
// scene, and a moderator is told when it names none. Elsewhere the tile is not offered.
TEST_F(ContentModeratorActionsTest, AWorldShownInItsChunkManagerMarksTheOffendingPartTheLobbyNames) {
    // The edge of one voxel cell in scene units; the marker's expected size and place below are
    // cell counts multiplied by it.
    constexpr double GRID = 16;
    Value rows = Tiles(ChoiceOverlayConfigurationContentModerator::CATEGORY_OWNER, 1);
    rows.set(ChoiceOverlayConfigurationContentModerator::CHOICE_OFFENDER,
             Value::MakeMap(
                 {{"Id", ChoiceOverlayConfigurationContentModerator::CHOICE_OFFENDER},
                  {"UniqueId", 2},
                  {"Owners", Value::MakeList({Value(ChoiceOverlayConfigurationContentModerator::CATEGORY_OWNER)})},
                  {"ShopOrder", 2}}));
    // The offender tile is added to the rows and loaded before any actions object is asked for its
    // choices, since choices() can only return tiles that the catalogue holds.
    loadCategories(rows);
    const auto scene = New<Pivot3D>("world_scene");
    const auto world = New<ChunkManager>(scene);
    world->pVoxelsConfig = New<VoxelConfig>();
    world->pVoxelsConfig->pGridSize = GRID;
    // A world of the player's, in contrast to the prefab. It reuses the same id, so the expected
    // commands look alike.
    auto castle = New<UserArenaValueObject>();
    castle->ContentId = HUT;
    castle->ContentName = "Rude Castle";
    const auto offers = [](const Ref<ChoiceOverlayConfigurationContentModerator>& actions) {
        for (const Ref<CategoryCatalogItemValueObject>& tile : actions->choices()) {
            if (tile->Id == ChoiceOverlayConfigurationContentModerator::CHOICE_OFFENDER) {
                return true;
            }
        }
        return false;
    };
    // The tile needs both a world and a chunk manager that shows it. These two checks take away
    // one condition each, and the third object meets both.
    EXPECT_FALSE(offers(New<ChoiceOverlayConfigurationContentModerator>(castle, nullptr))) << "no world shown";
    EXPECT_FALSE(offers(New<ChoiceOverlayConfigurationContentModerator>(hut, world))) << "not a world";
    const auto actions = New<ChoiceOverlayConfigurationContentModerator>(castle, world);
    ASSERT_TRUE(offers(actions));

    actions->ExecuteChoice(ChoiceOverlayConfigurationContentModerator::CHOICE_OFFENDER);
    settle(5);
    EXPECT_EQ(sent(), (std::vector<std::pair<std::string, int32_t>>{{"gmso", HUT}}));
    WireObject bounds;
    // The lower and upper corners are cell indices, both inclusive: x from 10 to 14 is 5 cells, y
    // from 0 to 7 is 8, z from 4 to 5 is 2. The longest side, 8, sets the edge of the marker's
    // cube.
    for (const auto& [key, value] :
         {std::pair{"lbx", 10}, {"lby", 0}, {"lbz", 4}, {"ubx", 14}, {"uby", 7}, {"ubz", 5}}) {
        bounds.putInt(key, value);
    }
    socket->PushExtension("gmso", bounds);
    settle(30);
    EXPECT_EQ(shownMessage(), "KT_MODERATOR_CONTENT_OFFENDER_MARKED");
    const Ref<Pivot3D> marker = scene->getChildByName(ChoiceOverlayConfigurationContentModerator::OFFENDER_MARKER);
    ASSERT_TRUE(marker);
    // Eight cells an edge from the lower corner cover the box of 5 x 8 x 2 cells.
    Vec3 scale;
    EXPECT_NEAR(marker->getScale(scale).x, 8 * GRID, 0.2);
    // The marker is placed by its centre, half an edge of 4 cells from the lower corner: x is (10
    // + 4) * 16 = 224, y is (0 + 4) * 16 = 64 and z is (4 + 4) * 16 = 128.
    EXPECT_DOUBLE_EQ(marker->x(), 10 * GRID + 4 * GRID);
    EXPECT_DOUBLE_EQ(marker->y(), 0 * GRID + 4 * GRID);
    EXPECT_DOUBLE_EQ(marker->z(), 4 * GRID + 4 * GRID);
    closeShown();

    actions->ExecuteChoice(ChoiceOverlayConfigurationContentModerator::CHOICE_OFFENDER);
    settle(5);
    // The request was checked above; this call only empties the list.
    sent();
    // A reply without any of the six bounds is how the lobby says that it names no part.
    socket->PushExtension("gmso", WireObject());
    settle(30);
    EXPECT_EQ(shownMessage(), "KT_MODERATOR_CONTENT_NO_OFFENDER");
    closeShown();
}

}  // namespace
}  // namespace tl::test
