// The poll that the main loop makes each frame: steady, it allocates nothing; a call withdrawn before its turn does
// not run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LoopbackTcpServer.h"
#include "PollUntil.h"
#include "SoundFiles.h"
#include "platform/DelayedCalls.h"
#include "platform/PlatformIo.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/SoundData.h"
#include "platform/audio/SoundPlayback.h"
#include "platform/net/TcpSocket.h"
#include "support/CountedAllocations.h"

namespace tl {
namespace {

constexpr int32_t POLL_TEST_RATE = 48000;
constexpr int WARM_UP_POLLS = 20;
constexpr int MEASURED_POLLS = 200;

TEST(PlatformIoPollTest, ASteadyPollAllocatesNothing) {
    for (int poll = 0; poll < WARM_UP_POLLS; ++poll) {
        PollPlatformIo();  // the first poll sets up the libraries once
    }
    int64_t idleBefore = test::CountedAllocations();
    for (int poll = 0; poll < MEASURED_POLLS; ++poll) {
        PollPlatformIo();
    }
    EXPECT_EQ(test::CountedAllocations(), idleBefore) << "with nothing to do";

    // A connected socket waiting for data and a sound playing: the usual state of a frame in a game room.
    test::LoopbackTcpServer server;
    auto socket = New<TcpSocket>();
    socket->Connect("127.0.0.1", server.port());
    ASSERT_TRUE(test::PollUntil([&] { return socket->isConnected(); }));
    ASSERT_TRUE(AudioMixer::OpenRenderToBuffer(POLL_TEST_RATE));
    Ref<SoundPlayback> playback = AudioMixer::Play(
        SoundData::FromSamples(test::ToneSamples(440, 0.5, 5000, 1, POLL_TEST_RATE), 1, POLL_TEST_RATE), 0, 1.0, 0);
    ASSERT_TRUE(playback);
    for (int poll = 0; poll < WARM_UP_POLLS; ++poll) {
        PollPlatformIo();
    }
    int64_t busyBefore = test::CountedAllocations();
    for (int poll = 0; poll < MEASURED_POLLS; ++poll) {
        PollPlatformIo();
    }
    EXPECT_EQ(test::CountedAllocations(), busyBefore) << "with a socket open and a sound playing";
    EXPECT_TRUE(playback->isPlaying());
    AudioMixer::Close();
}

// A loader stopped by what an earlier call of the same poll handed over withdraws its own call: it must not run.
TEST(PlatformIoPollTest, ACallCancelledWhileThePollRunsDoesNotRun) {
    std::vector<std::string> ran;
    DelayedCalls::Handle second = DelayedCalls::NO_HANDLE;
    DelayedCalls::Handle selfCancelling = DelayedCalls::NO_HANDLE;
    DelayedCalls::After(0, [&] {
        ran.emplace_back("first");
        DelayedCalls::Cancel(second);
    });
    second = DelayedCalls::After(0, [&] { ran.emplace_back("second"); });
    const std::string name = "cancels itself";
    selfCancelling = DelayedCalls::After(0, [&ran, &selfCancelling, name] {
        DelayedCalls::Cancel(selfCancelling);
        ran.push_back(name);  // its own state outlives its cancellation
    });
    PollPlatformIo();
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "cancels itself"}));
    PollPlatformIo();
    EXPECT_EQ(ran.size(), 2U) << "a cancelled call does not come back";
}

}  // namespace
}  // namespace tl
