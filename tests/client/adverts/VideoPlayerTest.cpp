// The full-screen video player: nothing plays before its player is chosen, the installed desktop edition plays in
// the game's own popup, whose close button closes it, and which closes itself at the video's end when asked to.
#include <gtest/gtest.h>

#include <httplib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "base/Json.h"
#include "client/commonui/jsonsprite/plovette/images/DynamicVideoImage.h"
#include "client/commonui/popups/VideoPlayerFallbackPopup.h"
#include "client/managers/video/VideoPlayerController.h"
#include "client/popups/PopupsFixture.h"
#include "platform/PlatformIo.h"

namespace tl::test {
namespace {

// The video is centred in height: 768 - 576 leaves 192, half of it above, hence y 96. The button
// ends at y 84, above the video, so a tap on it does not land on the video.
constexpr const char* TEST_PLAYER_LAYOUT = R"({"name": "player", "forceWidth": 1024, "forceHeight": 768,
    "children": [
    {"type": "video-image", "name": "video", "y": 96, "forceWidth": 1024, "forceHeight": 576},
    {"type": "button", "name": "close_button", "x": 940, "y": 20, "width": 64, "height": 64}]})";
// An address where nothing answers: the player opens whatever becomes of its video.
constexpr const char* NOWHERE = "http://127.0.0.1:9/assets/videos/none.videoC";

// The controller's state is static and outlives a test, so it is reset on both sides. The first
// test depends on this, as it needs a controller with no player chosen.
class VideoPlayerTest : public PopupsFixture {
protected:
    void SetUp() override {
        PopupsFixture::SetUp();
        // The layout is registered under the popup's resource name before a test shows the popup,
        // in place of the game's own layout.
        addDocument(VideoPlayerFallbackPopup::RESOURCE_ID, ParseJson(TEST_PLAYER_LAYOUT).value());
        VideoPlayerController::Reset();
    }
    void TearDown() override {
        // Popups are removed and given ten frames to go while the fixture still stands; the
        // controller and the base fixture follow.
        popups->RemoveAll();
        settle(10);
        VideoPlayerController::Reset();
        PopupsFixture::TearDown();
    }
    // Null when no popup is open or the current one is of another kind, so tests check it before
    // use.
    Ref<VideoPlayerFallbackPopup> shown() { return As<VideoPlayerFallbackPopup>(popups->GetCurrent()); }
};

TEST_F(VideoPlayerTest, NothingPlaysBeforeThePlayerIsChosenAndTheDesktopPlaysInTheGamesOwnPopup) {
    VideoPlayerController::Show(NOWHERE, true);
    settle();
    EXPECT_FALSE(popups->GetCurrent());
    VideoPlayerController::Init();
    EXPECT_TRUE(As<VideoPlayerFallback>(VideoPlayerController::implementation()));
    // Asked not to close at the end, so the tap below is what closes the popup.
    VideoPlayerController::Show(NOWHERE, false);
    settle();
    ASSERT_TRUE(shown());
    tapOn(VideoPlayerFallbackPopup::CLOSE_BUTTON);
    settle();
    EXPECT_FALSE(popups->GetCurrent()) << "the close button closes the player";
}

TEST_F(VideoPlayerTest, ThePlayerClosesAtTheVideosEndOnlyWhenAskedTo) {
    VideoPlayerController::Init();
    for (const bool closeAtEnd : {false, true}) {
        SCOPED_TRACE(closeAtEnd);
        VideoPlayerController::Show(NOWHERE, closeAtEnd);
        settle();
        const Ref<VideoPlayerFallbackPopup> player = shown();
        ASSERT_TRUE(player && player->video());
        // No video arrives from this address, so the end is signalled by hand.
        player->video()->pVideoCompleted->dispatch();
        settle();
        EXPECT_EQ(static_cast<bool>(popups->GetCurrent()), !closeAtEnd);
        // In the first round the popup stays open by design; it has to go before the second round
        // shows its own.
        popups->RemoveAll();
        settle(10);
    }
}

// Serves a real video file from a local server and waits for the player to load it. The path is
// relative to the working directory, and the test is skipped where the file is absent.
TEST_F(VideoPlayerTest, ThePacksVideoPlaysOverTheWholeScreen) {
    const std::filesystem::path file = "build/content/assets/videos/robot_hello.videoC";
    if (!std::filesystem::exists(file)) {
        GTEST_SKIP() << "the content is not compiled";
    }
    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    httplib::Server server;
    server.set_keep_alive_max_count(1);
    // The handler reads the bytes by reference from the server's thread, so they are declared
    // before the server and outlive it.
    server.Get("/robot_hello.videoC", [&bytes](const httplib::Request&, httplib::Response& response) {
        response.set_content(bytes, "application/octet-stream");
    });
    const int port = server.bind_to_any_port("127.0.0.1");
    std::thread serving([&server] { server.listen_after_bind(); });
    VideoPlayerController::Init();
    VideoPlayerController::Show("http://127.0.0.1:" + std::to_string(port) + "/robot_hello.videoC", true);
    settle();
    const Ref<VideoPlayerFallbackPopup> player = shown();
    // Waits at least 3 seconds at most steps, and not at all if no player opened, so that the
    // server is still stopped below.
    for (int32_t step = 0; step < 3000 && player && !player->video()->hasLoaded(); ++step) {
        PollPlatformIo();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Stopped and joined before the ASSERT: a failing ASSERT returns at once, and destroying a
    // thread that is still joinable would end the program.
    server.stop();
    serving.join();
    ASSERT_TRUE(player && player->video()->hasLoaded());
    settle(5);
    save("video-player");
    EXPECT_TRUE(player->video()->visible());
}

}  // namespace
}  // namespace tl::test
