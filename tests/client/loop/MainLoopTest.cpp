/*
 * Drives the main loop with a hidden window, a real GPU context and SDL's own event queue. Tests
 * put listeners on the stage and events into the queue, then run the loop frame by frame with
 * runOnce() or until a quit event with run(). One group checks that an exception in a listener or
 * a delayed call is logged and counted while the rest of the frame goes on. The others check when
 * input, network replies and a renewed context arrive in relation to a frame. The network tests
 * use servers on the loopback address and count frames to tell when an answer came.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "client/app/MainLoop.h"
#include "platform/DelayedCalls.h"
#include "platform/gpu/GpuContext.h"
#include "platform/gpu/QuadRenderer.h"
#include "platform/io/LoopbackTcpServer.h"
#include "platform/net/HttpTransfer.h"
#include "platform/net/TcpSocket.h"
#include "platform/stage/GameControllers.h"
#include "platform/stage/StageWindow.h"
#include "support/ExpectLog.h"

namespace tl {
namespace {

/// A stage listener that runs a function, which may throw.
class ActingStageListener final : public IStageEventListener {
public:
    // The action is kept for as long as the listener lives. Tests pass lambdas that refer to their
    // locals, so those have to outlive the frames that are run.
    explicit ActingStageListener(std::function<void(const StageEvent&)> action) : mAction(std::move(action)) {}
    // Catches nothing: what the action throws goes on to whoever dispatched the event, which is
    // what the tests of failing listeners need.
    void onStageEvent(const StageEvent& event) override { mAction(event); }

private:
    std::function<void(const StageEvent&)> mAction;
};

// Goes through SDL's queue, so the loop polls it like a key from the system. SDLK_a reaches the
// stage's listeners as the key code 'A'.
void PushKey(SDL_Keycode key, bool down) {
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.sym = key;
    SDL_PushEvent(&event);
}

void PushQuit() {
    SDL_Event event{};
    event.type = SDL_QUIT;
    SDL_PushEvent(&event);
}

// Opens a window and a GPU context of its own for each test, so lost contexts, frame rates and
// listeners do not carry over.
class MainLoopTest : public testing::Test {
protected:
    void SetUp() override {
        // A skip in SetUp() keeps the test body from running, but TearDown() still runs, which is
        // why it checks for a window.
        if (!std::getenv("DISPLAY")) {
            GTEST_SKIP() << "needs a display (./test runs one)";
        }
        StageWindowOptions options;
        options.stageWidth = 320;
        options.stageHeight = 240;
        options.hidden = true;
        std::string error;
        window = StageWindow::Open(options, error);
        ASSERT_TRUE(window) << error;
        context = GpuContext::CreateForWindow(window, error);
        ASSERT_TRUE(context) << error;
        // Whatever the system queued while the window opened is not part of the test.
        StageEvent ignored;
        while (window->pollEvent(ignored)) {
        }
    }
    void TearDown() override {
        if (window) {
            // The listeners refer to locals of a test body that has already ended, so they go
            // before anything else. The context is disposed of before the window that it was made
            // for.
            window->stage()->removeAllListeners();
            context->dispose();
            window->dispose();
        }
    }

    Ref<ActingStageListener> on(std::string_view type, std::function<void(const StageEvent&)> action) {
        auto listener = New<ActingStageListener>(std::move(action));
        window->stage()->addEventListener(type, listener);
        return listener;
    }

    Ref<StageWindow> window;
    Ref<GpuContext> context;
};

// Queues two keys, the first of which makes its listener throw, and lets the first frame's
// listener throw as well. The two exceptions must cost neither the second key nor a frame.
TEST_F(MainLoopTest, AFailingEventIsLoggedAndTheRestStillRun) {
    std::vector<uint32_t> keysHeard;
    int frames = 0;
    on(StageEventType::KEY_DOWN, [&](const StageEvent& event) {
        keysHeard.push_back(event.keyCode);
        // Thrown after the key has been recorded, so 'A' appears in the list although its listener
        // failed.
        if (event.keyCode == 'A') {
            throw std::runtime_error("a listener failed");
        }
    });
    on(StageEventType::ENTER_FRAME, [&](const StageEvent&) {
        if (++frames == 1) {
            throw std::logic_error("a frame listener failed");
        }
    });
    PushKey(SDLK_a, true);
    PushKey(SDLK_b, true);

    MainLoop loop(window, context);
    test::ExpectLoggedErrors errors;
    loop.runOnce();
    loop.runOnce();

    EXPECT_EQ(keysHeard, (std::vector<uint32_t>{'A', 'B'}));
    EXPECT_EQ(frames, 2);
    EXPECT_EQ(loop.framesDrawn(), 2);
    EXPECT_EQ(loop.exceptionsCaught(), 2);
    EXPECT_EQ(errors.count(), 2);
}

// What arrives between frames (a file read, a reply) runs the game's code too: its exception is the loop's to catch,
// and the calls due with it still run.
TEST_F(MainLoopTest, AFailingCallBetweenFramesIsLoggedAndTheCallsDueWithItStillRun) {
    std::vector<std::string> ran;
    // Both calls have a delay of 0 and so are due in the same run. The failing one was added
    // first, so the other shows whether the run goes on after it.
    DelayedCalls::After(0, [&] {
        ran.emplace_back("failing");
        throw std::runtime_error("a holder failed");
    });
    DelayedCalls::After(0, [&] { ran.emplace_back("after it"); });

    MainLoop loop(window, context);
    test::ExpectLoggedErrors errors;
    loop.runOnce();

    EXPECT_EQ(ran, (std::vector<std::string>{"failing", "after it"}));
    EXPECT_EQ(loop.exceptionsCaught(), 1);
    EXPECT_EQ(errors.count(), 1);
    EXPECT_EQ(loop.framesDrawn(), 1) << "the frame is drawn all the same";
}

TEST_F(MainLoopTest, AFailingControllerNoticeDoesNotStopTheEvents) {
    auto listener = Callback<void(const Ref<GameInputDevice>&)>(
        [](const Ref<GameInputDevice>&) { throw std::runtime_error("a controller listener failed"); });
    // GameControllers is shared by the whole process, so the throwing listener has to be taken off
    // again after the frame, or it would fail in later tests too.
    GameControllers::GetInstance()->deviceRemoved().add(listener);
    GameControllers::GetInstance()->addDevice(4242, "Test Pad");
    SDL_Event removed{};
    removed.type = SDL_CONTROLLERDEVICEREMOVED;
    // The id has to match the one given to addDevice(), since it is how the event names the pad to
    // remove.
    removed.cdevice.which = 4242;
    SDL_PushEvent(&removed);
    std::vector<uint32_t> keysHeard;
    on(StageEventType::KEY_DOWN, [&](const StageEvent& event) { keysHeard.push_back(event.keyCode); });
    PushKey(SDLK_c, true);

    MainLoop loop(window, context);
    test::ExpectLoggedErrors errors;
    loop.runOnce();
    GameControllers::GetInstance()->deviceRemoved().remove(listener);

    EXPECT_EQ(keysHeard, (std::vector<uint32_t>{'C'}));
    EXPECT_EQ(loop.exceptionsCaught(), 1);
    // The pad is gone from the list even though the listener told of its removal threw.
    EXPECT_EQ(GameControllers::GetInstance()->numDevices(), 0);
}

TEST_F(MainLoopTest, WhatArrivesWhileAFrameIsDrawnIsTakenInBeforeItIsShown) {
    std::vector<uint32_t> keysHeard;
    int frames = 0;
    on(StageEventType::KEY_DOWN, [&](const StageEvent& event) { keysHeard.push_back(event.keyCode); });
    on(StageEventType::ENTER_FRAME, [&](const StageEvent&) {
        ++frames;
        // Queued while the frame's own listeners run, after the events that were waiting before
        // it. To be heard within this runOnce(), it has to be polled once more before the call
        // ends.
        PushKey(SDLK_d, true);
    });
    MainLoop loop(window, context);
    loop.runOnce();
    EXPECT_EQ(keysHeard, (std::vector<uint32_t>{'D'}));
    EXPECT_EQ(frames, 1);
    EXPECT_EQ(loop.framesDrawn(), 1);
    loop.runOnce();
    EXPECT_EQ(keysHeard, (std::vector<uint32_t>{'D', 'D'})) << "each key once";
}

TEST_F(MainLoopTest, ALostContextIsMadeAgainBeforeTheNextFrame) {
    MainLoop loop(window, context);
    context->forceLoss();
    // Starts as true, so the test also fails if no frame listener runs at all.
    bool lostDuringFrame = true;
    on(StageEventType::ENTER_FRAME, [&](const StageEvent&) { lostDuringFrame = context->isLost(); });
    loop.runOnce();
    EXPECT_FALSE(lostDuringFrame);
}

TEST_F(MainLoopTest, FramesComeNoFasterThanTheFrameRateAndClosingEndsTheLoop) {
    constexpr int FRAMES = 10;
    constexpr double FRAME_RATE = 30;
    window->stage()->setFrameRate(FRAME_RATE);
    int frames = 0;
    bool exitingHeard = false;
    on(StageEventType::ENTER_FRAME, [&](const StageEvent&) {
        // The quit is queued during the tenth frame, which still counts as drawn, and no eleventh
        // may follow.
        if (++frames == FRAMES) {
            PushQuit();
        }
    });
    on(StageEventType::EXITING, [&](const StageEvent&) { exitingHeard = true; });

    MainLoop loop(window, context);
    const auto start = std::chrono::steady_clock::now();
    loop.run();
    const double elapsed = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();

    EXPECT_TRUE(exitingHeard);
    EXPECT_EQ(loop.framesDrawn(), FRAMES);
    // Ten frames have nine waits between them: 9 * 1000 / 30 is 300 ms, less 1 ms for rounding, so
    // at least 299 ms.
    EXPECT_GE(elapsed, (FRAMES - 1) * 1000 / FRAME_RATE - 1);
}

TEST_F(MainLoopTest, AChainOfRequestsGoesOnWhileTheLoopWaitsForItsNextFrame) {
    // One frame a second, so that the whole chain fits in the first wait with room to spare.
    constexpr double FRAME_RATE = 1;
    constexpr int LINKS = 3;
    httplib::Server server;
    server.Get("/link", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("next", "text/plain");
    });
    // The port is bound here, before the thread starts, because the requests need its number. The
    // thread then just listens, and the loop below waits until it does.
    const int port = server.bind_to_any_port("127.0.0.1");
    std::thread serving([&server] { server.listen_after_bind(); });
    while (!server.is_running()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    window->stage()->setFrameRate(FRAME_RATE);
    int frames = 0;
    std::vector<int> answeredInFrame;
    // Named as a std::function so that the answer's callback can call it again. It is captured by
    // reference and has to exist until run() returns.
    std::function<void()> request = [&] {
        HttpRequest link;
        link.url = "http://127.0.0.1:" + std::to_string(port) + "/link";
        HttpTransfer::Start(
            std::move(link),
            [&](const HttpResponse&) {
                // Notes the number of the frame that was last entered. An answer held back until
                // the second frame would be noted as 2.
                answeredInFrame.push_back(frames);
                if (static_cast<int>(answeredInFrame.size()) < LINKS) {
                    request();
                }
            },
            [&](const HttpFailure& failure) { ADD_FAILURE() << failure.message; });
    };
    on(StageEventType::ENTER_FRAME, [&](const StageEvent&) {
        // The first frame starts the chain and the second ends the loop, so the whole exchange has
        // the one-second wait between them.
        if (++frames == 1) {
            request();
        } else {
            PushQuit();
        }
    });
    MainLoop loop(window, context);
    loop.run();
    // listen_after_bind() returns once the server is stopped, so the thread can be joined only
    // after this.
    server.stop();
    serving.join();

    // Each link was sent from the callback of the one before, and all of them were answered before the second
    // frame: none waited for a frame to be sent or delivered.
    EXPECT_EQ(answeredInFrame, (std::vector<int>(LINKS, 1)));
    EXPECT_EQ(loop.framesDrawn(), 2);
}

TEST_F(MainLoopTest, AConnectionAndItsExchangesGoOnWhileTheLoopWaitsForItsNextFrame) {
    // One frame a second, so that connecting and every exchange fit in the first wait with room to spare.
    constexpr double FRAME_RATE = 1;
    constexpr int EXCHANGES = 3;
    test::LoopbackTcpServer echoing;
    window->stage()->setFrameRate(FRAME_RATE);
    int frames = 0;
    int connectedInFrame = 0;
    std::vector<int> echoedInFrame;
    auto socket = New<TcpSocket>();
    // Sends one byte, the number of echoes so far, so the three messages are 0, 1 and 2.
    const auto sendNext = [&] {
        const uint8_t exchange = static_cast<uint8_t>(echoedInFrame.size());
        socket->Send(std::span<const uint8_t>(&exchange, 1));
    };
    socket->setHandlers({
        .onConnected =
            [&] {
                connectedInFrame = frames;
                sendNext();
            },
        .onData =
            [&](std::span<const uint8_t> bytes) {
                // Adds one entry for each byte and not for each call, so the count is right
                // however the bytes are split up on arrival.
                echoedInFrame.insert(echoedInFrame.end(), bytes.size(), frames);
                if (static_cast<int>(echoedInFrame.size()) < EXCHANGES) {
                    sendNext();
                }
            },
        .onClosed = [](const TcpClose& close) { ADD_FAILURE() << close.reason; },
    });
    on(StageEventType::ENTER_FRAME, [&](const StageEvent&) {
        if (++frames == 1) {
            socket->Connect("127.0.0.1", echoing.port());
        } else {
            PushQuit();
        }
    });
    MainLoop loop(window, context);
    loop.run();
    // Disposed of while the locals that its handlers refer to still exist.
    socket->Dispose();

    // The connection was made, and each message sent from the echo of the one before was echoed, before the second
    // frame: none waited for a frame to be delivered.
    EXPECT_EQ(connectedInFrame, 1);
    EXPECT_EQ(echoedInFrame, (std::vector<int>(EXCHANGES, 1)));
    EXPECT_EQ(loop.framesDrawn(), 2);
}

// First finds a load that keeps a software rasteriser busy for long enough, then sends a request
// during such a frame and checks that the answer is in when runOnce() returns.
TEST_F(MainLoopTest, AReplyThatComesWhileASoftwareRasteriserShadesTheFrameIsTakenBeforeTheNextFrame) {
    if (context->renderMode() != "software") {
        GTEST_SKIP() << "a hardware GPU takes the draws as they come";
    }
    // The reply comes well after the frame's draws are made and well before their shading ends.
    constexpr auto REPLY_DELAY = std::chrono::milliseconds(30);
    constexpr double SHADED_FOR_MS = 150;
    // Ends the search at 65536 layers on a machine that stays too fast. The length check near the
    // end then tells whether the result means anything.
    constexpr int MOST_LAYERS = 1 << 16;
    httplib::Server server;
    server.Get("/late", [&](const httplib::Request&, httplib::Response& response) {
        std::this_thread::sleep_for(REPLY_DELAY);
        response.set_content("late", "text/plain");
    });
    const int port = server.bind_to_any_port("127.0.0.1");
    std::thread serving([&server] { server.listen_after_bind(); });
    while (!server.is_running()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    auto quads = New<QuadRenderer>(context);
    int layers = 16;
    bool asking = false;
    bool answered = false;
    bool failed = false;
    on(StageEventType::ENTER_FRAME, [&](const StageEvent&) {
        // The number is read anew in each frame, so doubling it takes effect in the next one. The
        // quads are half transparent, so each layer has to be blended over the last.
        for (int layer = 0; layer < layers; ++layer) {
            quads->fillRect(0, 0, 320, 240, 0.2f, 0.6f, 0.9f, 0.5f);
        }
        if (asking) {
            HttpRequest late;
            late.url = "http://127.0.0.1:" + std::to_string(port) + "/late";
            HttpTransfer::Start(
                std::move(late), [&](const HttpResponse&) { answered = true; },
                [&](const HttpFailure& failure) {
                    failed = true;
                    ADD_FAILURE() << failure.message;
                });
        }
    });
    MainLoop loop(window, context);
    const auto frameMs = [&loop] {
        const auto start = std::chrono::steady_clock::now();
        loop.runOnce();
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    };
    // As many layers of blended quads as it takes to keep the rasteriser's threads busy long enough.
    while (frameMs() < SHADED_FOR_MS && layers < MOST_LAYERS) {
        layers *= 2;
    }
    asking = true;
    const double askingFrameMs = frameMs();
    // Copied before any further frame runs, because the loop below goes on until the answer is in
    // and would hide a late one.
    const bool answeredInThatFrame = answered;
    // A failed request ends the wait too, otherwise the loop would go on for ever.
    while (!answered && !failed) {
        loop.runOnce();
    }
    // Cleared up before the ASSERT below, which may leave the test early: destroying a thread that
    // has not been joined ends the process.
    quads->dispose();
    server.stop();
    serving.join();

    // Half the target, 75 ms, allows for frames that vary in length and is still well over the 30
    // ms after which the server replies.
    ASSERT_GE(askingFrameMs, SHADED_FOR_MS / 2) << "the frame was not shaded for long enough to tell";
    EXPECT_TRUE(answeredInThatFrame) << "the reply waited for the next frame";
}

}  // namespace
}  // namespace tl
