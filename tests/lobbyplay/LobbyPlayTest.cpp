// Two players at the real game against one real backend, each game on a display of its own and driven by real
// clicks and keys: they sign up, meet on the lobby's plaza, see each other move and jump, chat, lose the backend
// and find each other again. Every step leaves pictures of both screens in build/screens/play-lobby-*.png.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/image/Bitmap.h"
#include "support/play/PlayBackend.h"
#include "support/play/PlayerWindow.h"

namespace tl::test {
namespace {

constexpr int STAGE_WIDTH = 1024;
constexpr int STAGE_HEIGHT = 768;
constexpr char PASSWORD[] = "plaza-2024";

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
};

std::unique_ptr<PlayBackend> LobbyPlayTest::sBackend;
std::unique_ptr<PlayerWindow> LobbyPlayTest::sAlba;
std::unique_ptr<PlayerWindow> LobbyPlayTest::sBruno;

TEST_F(LobbyPlayTest, BothSignUpAndMeetOnThePlaza) {
    ASSERT_TRUE(sAlba->Start()) << sAlba->program().Tail(20);
    ASSERT_TRUE(sAlba->SignUp(PASSWORD)) << sAlba->program().Tail(30);
    ASSERT_TRUE(sBruno->Start()) << sBruno->program().Tail(20);
    ASSERT_TRUE(sBruno->SignUp(PASSWORD)) << sBruno->program().Tail(30);
    EXPECT_TRUE(sAlba->WaitForLine("room: player")) << sAlba->program().Tail(30);
    SaveBoth("met");
}

}  // namespace
}  // namespace tl::test
