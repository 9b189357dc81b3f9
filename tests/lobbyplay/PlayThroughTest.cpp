// A new player's first evening with the real game, at the two reference screen sizes: a clean start, the sign-up,
// the lobby, a drive, a look at the settings, a chat with a second player, a resized window, the quit, and the next
// start that logs in by itself from the desktop keyring. Every screen is saved as build/screens/play-playthrough-*.png,
// the login's as build/screens/play-NAME-welcome.png and play-NAME-signing-up.png.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "platform/image/Bitmap.h"
#include "support/SaveScreen.h"
#include "support/TestKeyring.h"
#include "support/play/PlayBackend.h"
#include "support/play/PlayerWindow.h"

namespace tl::test {
namespace {

constexpr char EVENING_PASSWORD[] = "evening-42";
constexpr int EVENING_DRIVE_MS = 1500;
/// A spot near a window's corner, on the letterbox bar when the window is narrower than the stage's shape.
constexpr int BAR_SPOT = 2;
constexpr uint32_t BLACK = 0x000000;
constexpr int BLACK_TOLERANCE = 8;
/// The second player plays at the smaller reference size.
constexpr int FRIEND_WIDTH = 1024;
constexpr int FRIEND_HEIGHT = 768;
constexpr int LOADING_SCREEN_LEAVES_MS = 1500;
constexpr int WINDOW_ICON_SIZE = 64;
constexpr uint32_t OPAQUE = 0xFF000000u;

struct ScreenSize {
    int width;
    int height;
};

std::string SizeName(const ScreenSize& size) {
    return std::to_string(size.width) + "x" + std::to_string(size.height);
}

/// Saves the window's icon as build/screens/NAME.png, for people to look at.
void SaveIcon(const std::string& name, const DesktopIcon& icon) {
    Bitmap picture(icon.width, icon.height);
    for (int y = 0; y < icon.height; ++y) {
        for (int x = 0; x < icon.width; ++x) {
            picture.setPixel32(x, y, icon.pixel(x, y));
        }
    }
    SaveScreen(name, picture);
}

/// The play-through; it runs only in the child process on a private session bus with a keyring of its own.
class PlayThroughOnAKeyring : public testing::TestWithParam<ScreenSize> {
protected:
    void SetUp() override {
        if (!InPrivateSessionBus()) {
            GTEST_SKIP() << "runs only inside PlayThroughTest.OnADesktopKeyring";
        }
        mRoot = std::filesystem::current_path() / "build" / "play" / ("playthrough-" + SizeName(GetParam()));
        std::filesystem::remove_all(mRoot);
        mDaemon = std::make_unique<TestKeyringDaemon>(mRoot / "home");
        ASSERT_TRUE(mDaemon->WaitUntilReady());
    }
    void TearDown() override {
        if (mDaemon && !HasFailure()) {
            MarkPrivateBusTestRan();
        }
    }

    std::string Picture(const std::string& step) const { return "playthrough-" + SizeName(GetParam()) + "-" + step; }

    std::filesystem::path mRoot;
    std::unique_ptr<TestKeyringDaemon> mDaemon;
};

TEST_P(PlayThroughOnAKeyring, ANewPlayerSignsUpPlaysAndIsLoggedInAgainNextTime) {
    const ScreenSize size = GetParam();
    PlayBackend backend(mRoot / "backend");
    PlayerWindow player(size.width == FRIEND_WIDTH ? "Dana" : "Dora", mRoot / "player", backend.address(), size.width,
                        size.height);
    ASSERT_TRUE(player.Start()) << player.program().Tail(20);
    ASSERT_TRUE(player.SignUp(EVENING_PASSWORD)) << player.program().Tail(30);
    player.SaveScreen(Picture("1-lobby"));

    player.Hold("w", EVENING_DRIVE_MS);
    player.SaveScreen(Picture("2-drove"));
    // The options button opens the settings over the darkened lobby, and their button leads back to play.
    EXPECT_TRUE(player.OpenSettings()) << "no settings popup";
    player.SaveScreen(Picture("2-settings"));
    EXPECT_TRUE(player.CloseSettings()) << "the settings popup stayed";

    PlayerWindow friendly("Emil", mRoot / "friend", backend.address(), FRIEND_WIDTH, FRIEND_HEIGHT);
    ASSERT_TRUE(friendly.Start()) << friendly.program().Tail(20);
    ASSERT_TRUE(friendly.SignUp(EVENING_PASSWORD)) << friendly.program().Tail(30);
    EXPECT_TRUE(player.WaitForLine("joined; 2 robots in the room")) << player.program().Tail(20);
    ASSERT_TRUE(player.Say("Hi Emil! Want to race?"));
    EXPECT_TRUE(friendly.WaitForLine("room: a chat line from player")) << friendly.program().Tail(20);
    ASSERT_TRUE(friendly.Say("Yes! To the lake!"));
    EXPECT_TRUE(player.WaitForLine("room: a chat line from player")) << player.program().Tail(20);
    player.SaveScreen(Picture("3-chat"));
    friendly.SaveScreen(Picture("3-chat-friend"));

    // A smaller window shows the whole stage scaled, between bars; the full size shows it as before. Each wait
    // looks at a spot that only a frame drawn at the new size colours so: the left bar's corner inside the small
    // window, then the right edge, which lies outside it and shows the empty screen until the window is large again.
    player.Resize(size.width * 3 / 4, size.height / 2);
    EXPECT_TRUE(player.WaitForColour(BAR_SPOT, BAR_SPOT, BLACK, BLACK_TOLERANCE)) << "no bars in the small window";
    player.SaveScreen(Picture("4-small-window"));
    player.Resize(size.width, size.height);
    EXPECT_TRUE(player.WaitForOtherColour(size.width - BAR_SPOT, size.height / 2, BLACK, BLACK_TOLERANCE))
        << "the stage did not fill the window again";
    player.Nudge();
    player.SaveScreen(Picture("5-full-window"));

    EXPECT_TRUE(player.program().Errors().empty()) << player.program().Tail(30);
    EXPECT_EQ(player.Quit(), 0);
    EXPECT_TRUE(friendly.WaitForLine("left; 1 robots in the room")) << friendly.program().Tail(20);

    // The next start logs in by itself with the remembered login and goes straight to the lobby.
    ASSERT_TRUE(player.Start()) << player.program().Tail(20);
    EXPECT_TRUE(player.WaitForLine("scene: LobbyScene entered")) << player.program().Tail(30);
    EXPECT_TRUE(player.WaitForLine("lobby: in the room")) << player.program().Tail(30);
    EXPECT_EQ(player.program().CountLines("scene: GameLoginScene entered"), 0);
    EXPECT_TRUE(friendly.WaitForLine("joined; 2 robots in the room")) << friendly.program().Tail(20);
    player.Nudge();
    player.SaveScreen(Picture("6-logged-in-again"));
    friendly.SaveScreen(Picture("6-logged-in-again-friend"));

    // Nothing went wrong in the second start or on the friend's side.
    for (PlayerWindow* window : {&player, &friendly}) {
        EXPECT_TRUE(window->program().Errors().empty()) << window->name() << ":\n" << window->program().Tail(30);
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, PlayThroughOnAKeyring, testing::Values(ScreenSize{1024, 768}, ScreenSize{1920, 1080}),
                         [](const testing::TestParamInfo<ScreenSize>& info) { return "s" + SizeName(info.param); });

// `./run` gives the game no size: on a screen smaller than the game's default stage, its first window must still lie
// wholly on the screen, with the welcome panel at the stage's edge in reach, and the desktop shows its icon.
TEST(PlayThroughTest, AFirstStartWithoutASizeOpensItsWindowWithTheGamesIconWhollyOnASmallScreen) {
    if (InPrivateSessionBus()) {
        GTEST_SKIP() << "runs beside the play-through, not inside it";
    }
    constexpr ScreenSize SMALL_SCREEN{1024, 768};
    const std::filesystem::path root = std::filesystem::current_path() / "build" / "play" / "playthrough-own-size";
    std::filesystem::remove_all(root);
    PlayBackend backend(root / "backend");
    PlayerWindow player("Nia", root / "player", backend.address(), SMALL_SCREEN.width, SMALL_SCREEN.height);
    player.setSizeAsked(false);
    ASSERT_TRUE(player.Start()) << player.program().Tail(20);
    ASSERT_TRUE(player.WaitForLine("scene: GameLoginScene entered")) << player.program().Tail(30);
    // The desktop's task bar shows the game's own icon for its window: clear at its corners, opaque in its middle.
    const std::optional<DesktopIcon> icon = player.windowIcon();
    ASSERT_TRUE(icon) << "the window offers the desktop no icon";
    EXPECT_EQ(icon->width, WINDOW_ICON_SIZE);
    EXPECT_EQ(icon->height, WINDOW_ICON_SIZE);
    EXPECT_EQ(icon->pixel(0, 0) & OPAQUE, 0u);
    EXPECT_EQ(icon->pixel(WINDOW_ICON_SIZE / 2, WINDOW_ICON_SIZE / 2) & OPAQUE, OPAQUE);
    SaveIcon("play-playthrough-window-icon", *icon);
    const std::optional<PlayerWindow::WindowPlace> place = player.windowPlace();
    ASSERT_TRUE(place);
    EXPECT_GE(place->x, 0);
    EXPECT_GE(place->y, 0);
    EXPECT_LE(place->x + place->width, SMALL_SCREEN.width);
    EXPECT_LE(place->y + place->height, SMALL_SCREEN.height);
    // For the picture alone: the loading screen slides away after the scene has entered.
    std::this_thread::sleep_for(std::chrono::milliseconds(LOADING_SCREEN_LEAVES_MS));
    player.SaveScreen("playthrough-own-size-welcome");
    EXPECT_TRUE(player.program().Errors().empty()) << player.program().Tail(30);
}

TEST(PlayThroughTest, OnADesktopKeyring) {
    if (InPrivateSessionBus()) {
        GTEST_SKIP() << "the child runs the play-through itself";
    }
    if (!ProgramOnPath("dbus-run-session") || !ProgramOnPath("gnome-keyring-daemon")) {
        GTEST_SKIP() << "needs dbus-run-session and gnome-keyring-daemon (tools/debian-packages.txt)";
    }
    EXPECT_TRUE(RunInPrivateSessionBus("Sizes/PlayThroughOnAKeyring.*")) << "the play-through failed (see above)";
}

}  // namespace
}  // namespace tl::test
