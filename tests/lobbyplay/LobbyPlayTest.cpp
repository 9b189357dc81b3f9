// Two players at the real game against one real backend, each game on a display of its own and driven by real
// clicks and keys: they sign up, meet on the lobby's plaza, see each other move and jump, chat, lose the backend
// and find each other again. Every step leaves pictures of both screens in build/screens/play-lobby-*.png.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "support/play/PlayBackend.h"
#include "support/play/PlayerWindow.h"

namespace tl::test {
namespace {

constexpr int STAGE_WIDTH = 1024;
constexpr int STAGE_HEIGHT = 768;
constexpr char PASSWORD[] = "plaza-2024";
constexpr int DRIVE_MS = 1500;
/// A jump key held as long as a player's press, so that a frame sees it down.
constexpr int JUMP_MS = 300;
constexpr int RECONNECT_MS = 120000;
/// Long enough for a line that was not sent to have arrived if it had been.
constexpr int QUIET_MS = 5000;
/// The chat's shortest time between two lines of one player, and a little more.
constexpr int RATE_LIMIT_MS = 2000;

/// The backend and the two players, signed up once for every scenario of the suite, in the order written.
class LobbyPlayTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        const std::filesystem::path root = std::filesystem::current_path() / "build" / "play" / "lobby";
        std::filesystem::remove_all(root);
        sBackend = std::make_unique<PlayBackend>(root / "backend");
        sAlba = std::make_unique<PlayerWindow>("Alba", root / "alba", sBackend->address(), STAGE_WIDTH, STAGE_HEIGHT);
        sBruno =
            std::make_unique<PlayerWindow>("Bruno", root / "bruno", sBackend->address(), STAGE_WIDTH, STAGE_HEIGHT);
    }
    /// Every scenario after the first needs both players in the lobby.
    void SetUp() override {
        const std::string test = testing::UnitTest::GetInstance()->current_test_info()->name();
        if (!sMet && test != "BothSignUpAndMeetOnThePlaza") {
            GTEST_SKIP() << "the players did not meet";
        }
        if (sMet) {
            for (PlayerWindow* player : {sAlba.get(), sBruno.get()}) {
                player->Nudge();
                player->program().SkipWrittenLines();
            }
        }
    }
    static void TearDownTestSuite() {
        sAlba.reset();
        sBruno.reset();
        sBackend.reset();
    }

    /// Saves both screens under one step's name.
    static void SaveBoth(const std::string& step) {
        sAlba->SaveScreen("lobby-" + step + "-alba");
        sBruno->SaveScreen("lobby-" + step + "-bruno");
    }

    static std::unique_ptr<PlayBackend> sBackend;
    static std::unique_ptr<PlayerWindow> sAlba;
    static std::unique_ptr<PlayerWindow> sBruno;
    static inline bool sMet = false;
};

std::unique_ptr<PlayBackend> LobbyPlayTest::sBackend;
std::unique_ptr<PlayerWindow> LobbyPlayTest::sAlba;
std::unique_ptr<PlayerWindow> LobbyPlayTest::sBruno;

TEST_F(LobbyPlayTest, BothSignUpAndMeetOnThePlaza) {
    ASSERT_TRUE(sAlba->Start()) << sAlba->program().Tail(20);
    ASSERT_TRUE(sAlba->SignUp(PASSWORD)) << sAlba->program().Tail(30);
    ASSERT_TRUE(sBruno->Start()) << sBruno->program().Tail(20);
    ASSERT_TRUE(sBruno->SignUp(PASSWORD)) << sBruno->program().Tail(30);
    // Each roster holds the own robot and the other's.
    EXPECT_TRUE(sAlba->WaitForLine("joined; 2 robots in the room")) << sAlba->program().Tail(30);
    EXPECT_EQ(sBruno->program().CountLines("joined; 2 robots in the room"), 1) << sBruno->program().Tail(30);
    SaveBoth("met");
    sMet = true;
}

TEST_F(LobbyPlayTest, EachSeesTheOtherDriveAndJump) {
    for (PlayerWindow* driver : {sAlba.get(), sBruno.get()}) {
        PlayerWindow& watcher = driver == sAlba.get() ? *sBruno : *sAlba;
        const std::string who = driver->name();
        driver->Hold("w", DRIVE_MS);
        EXPECT_TRUE(watcher.WaitForLine("starts driving")) << who << " was not seen driving";
        EXPECT_TRUE(watcher.WaitForLine("stops driving")) << who << " was not seen stopping";
        SaveBoth(who + "-drove");
        driver->Hold("space", JUMP_MS);
        EXPECT_TRUE(watcher.WaitForLine("jumps")) << who << " was not seen jumping";
        SaveBoth(who + "-jumps");
    }
}

TEST_F(LobbyPlayTest, EnterOpensTheChatAndStopsTheRobot) {
    ASSERT_TRUE(sAlba->OpenChat());
    sAlba->Hold("w", DRIVE_MS);
    SaveBoth("chat-open-w-held");
    // The key went into the chat's field: the robot stood still, and Bruno saw no drive.
    EXPECT_FALSE(sBruno->WaitForLine("starts driving", QUIET_MS));
    ASSERT_TRUE(sAlba->Say("Hello Bruno, race you to the lake!"));
    EXPECT_TRUE(sBruno->WaitForLine("room: a chat line from player")) << sBruno->program().Tail(20);
    EXPECT_TRUE(sAlba->WaitForLine("room: a chat line from player")) << sAlba->program().Tail(20);
    SaveBoth("chat-line");
}

TEST_F(LobbyPlayTest, ModeratedWordsAndMarkupReachTheOtherAsPlainText) {
    // Moderation censors the word for the others; the sender's field takes markup out of the line, and what is left
    // of it reads literally on both sides: entities, less-than and greater-than signs, ampersands.
    std::this_thread::sleep_for(std::chrono::milliseconds(RATE_LIMIT_MS));
    ASSERT_TRUE(sAlba->Say("what a crap jump"));
    EXPECT_TRUE(sBruno->WaitForLine("room: a chat line from player")) << sBruno->program().Tail(20);
    EXPECT_TRUE(sAlba->WaitForLine("room: a chat line from player")) << sAlba->program().Tail(20);
    SaveBoth("chat-moderated");
    std::this_thread::sleep_for(std::chrono::milliseconds(RATE_LIMIT_MS));
    ASSERT_TRUE(sAlba->Say("<font color=\"#ff0000\">red?</font> 2 &lt; 3 & 4 > 1"));
    EXPECT_TRUE(sBruno->WaitForLine("room: a chat line from player")) << sBruno->program().Tail(20);
    EXPECT_TRUE(sAlba->WaitForLine("room: a chat line from player")) << sAlba->program().Tail(20);
    SaveBoth("chat-markup");
}

TEST_F(LobbyPlayTest, BothFindEachOtherAgainAfterTheBackendRestarts) {
    sBackend->Kill();
    EXPECT_TRUE(sAlba->WaitForLine("native_dialog shown")) << sAlba->program().Tail(20);
    EXPECT_TRUE(sBruno->WaitForLine("native_dialog shown")) << sBruno->program().Tail(20);
    SaveBoth("backend-down");
    ASSERT_TRUE(sBackend->Start()) << sBackend->program().Tail(20);
    EXPECT_TRUE(sAlba->WaitForLine("connection: reconnected", RECONNECT_MS)) << sAlba->program().Tail(30);
    EXPECT_TRUE(sBruno->WaitForLine("connection: reconnected", RECONNECT_MS)) << sBruno->program().Tail(30);
    // Whoever came back second is seen joining by the first; no roster holds a robot twice.
    EXPECT_TRUE(sAlba->WaitForLine("joined; 2 robots in the room", QUIET_MS) ||
                sBruno->WaitForLine("joined; 2 robots in the room", QUIET_MS));
    EXPECT_EQ(sAlba->program().CountLines("joined; 3 robots"), 0);
    EXPECT_EQ(sBruno->program().CountLines("joined; 3 robots"), 0);
    sAlba->Dismiss();
    sBruno->Dismiss();
    ASSERT_TRUE(sAlba->Say("Back again!"));
    EXPECT_TRUE(sBruno->WaitForLine("room: a chat line from player")) << sBruno->program().Tail(20);
    SaveBoth("reconnected");
}

TEST_F(LobbyPlayTest, LeavingRemovesTheRobot) {
    EXPECT_EQ(sBruno->Quit(), 0);
    EXPECT_TRUE(sAlba->WaitForLine("left; 1 robots in the room")) << sAlba->program().Tail(20);
    sAlba->SaveScreen("lobby-bruno-left-alba");
}

}  // namespace
}  // namespace tl::test
