// The mixer, heard through a device that renders into a buffer: the mix is rendered and compared sample by sample.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <thread>

#include "PollUntil.h"
#include "SoundFiles.h"
#include "platform/Clock.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/SoundData.h"
#include "platform/audio/SoundPlayback.h"
#include "support/ExpectLog.h"

namespace tl {
namespace {

// The rate of the rendered output. Most sounds here are made at the same rate, so one frame of
// sound gives one frame of mix and samples can be compared directly.
constexpr int32_t RATE = 48000;
constexpr double TONE_HZ = 440;
constexpr double TONE_AMPLITUDE = 0.5;
/// Frames over which the mixer glides to a new volume or pan.
constexpr int32_t GLIDE_FRAMES = 128;

struct Frame {
    float left;
    float right;
};

// The mix is interleaved, left before right: frame 3 sits at indices 6 and 7.
Frame FrameAt(const std::vector<float>& mix, size_t frame) {
    return {mix[frame * 2], mix[frame * 2 + 1]};
}

// The mixer's scale for 16-bit samples: 16384 becomes 0.5 and -32768 becomes -1, while the largest
// sample, 32767, stays just below 1.
float Heard(int16_t sample) {
    return static_cast<float>(sample) / 32768.0f;
}

// Asks for exact zeros, not merely quiet ones. An empty mix counts as silent too.
bool IsSilent(const std::vector<float>& mix) {
    return std::all_of(mix.begin(), mix.end(), [](float sample) { return sample == 0.0f; });
}

// Samples that differ from frame to frame, so that a frame played out of place shows.
std::vector<int16_t> Steps(int32_t frames, int32_t channels = 1) {
    // Values climb by 100 a frame from 1 to 19901 and start over every 200 frames; a second
    // channel lies 7000 lower, so swapped channels show. The lowest value is -6999, so nothing
    // overflows 16 bits, and the added 1 keeps the first frame apart from silence.
    std::vector<int16_t> samples;
    for (int32_t frame = 0; frame < frames; ++frame) {
        for (int32_t channel = 0; channel < channels; ++channel) {
            samples.push_back(static_cast<int16_t>((frame % 200) * 100 - channel * 7000 + 1));
        }
    }
    return samples;
}

Ref<SoundData> Tone(int32_t durationMs, int32_t channels = 1) {
    return SoundData::FromSamples(test::ToneSamples(TONE_HZ, TONE_AMPLITUDE, durationMs, channels, RATE), channels,
                                  RATE);
}

// The mixer is shared by the whole process, so each test opens its own buffer output and closes it
// again. With this output, sound moves on only when Render is called, and end callbacks run only
// in DeliverEnded, which makes the order of events exact.
class AudioMixerTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(AudioMixer::OpenRenderToBuffer(RATE)); }
    void TearDown() override { AudioMixer::Close(); }
};

TEST_F(AudioMixerTest, SumsEachPlaybacksSamplesAtItsVolumeAndBalance) {
    struct Case {
        double volume;
        double pan;
        float left;  // of the sample
        float right;
    };
    // A balance: towards one side the other fades out; the pan is clamped to its range. A volume that is no number
    // is silence and a pan that is none the centre, and the other playback is still heard.
    constexpr double NO_NUMBER = std::numeric_limits<double>::quiet_NaN();
    // The far side is scaled by one minus the size of the pan, and the near side is left alone:
    // pan 0.25 gives 0.75 on the left and 1 on the right. Volume then scales both, so 0.5 with pan
    // 1 gives 0 and 0.5.
    const Case cases[] = {{1, 0, 1, 1},         {0.5, 0, 0.5, 0.5},  {1, -1, 1, 0}, {1, -0.5, 1, 0.5},
                          {1, 0.25, 0.75, 1},   {0.5, 1, 0, 0.5},    {1, 3, 0, 1},  {0, 0, 0, 0},
                          {NO_NUMBER, 0, 0, 0}, {1, NO_NUMBER, 1, 1}};
    const std::vector<int16_t> mono = Steps(300);
    const std::vector<int16_t> stereo = Steps(300, 2);
    for (const Case& test : cases) {
        Ref<SoundPlayback> first = AudioMixer::Play(SoundData::FromSamples(mono, 1, RATE), 0, test.volume, test.pan);
        // The quarter volume keeps the sum clear of the clamp: the highest value is 19901 / 32768
        // * 1.25, about 0.76, so the expected sums hold without limiting.
        Ref<SoundPlayback> second = AudioMixer::Play(SoundData::FromSamples(stereo, 2, RATE), 0, 0.25, 0);
        ASSERT_TRUE(first && second);
        std::vector<float> mix = AudioMixer::Render(300);
        for (size_t frame = 0; frame < 300; ++frame) {
            Frame heard = FrameAt(mix, frame);
            float left = Heard(mono[frame]) * test.left + Heard(stereo[frame * 2]) * 0.25f;
            float right = Heard(mono[frame]) * test.right + Heard(stereo[frame * 2 + 1]) * 0.25f;
            ASSERT_FLOAT_EQ(heard.left, left)
                << "frame " << frame << ", volume " << test.volume << ", pan " << test.pan;
            ASSERT_FLOAT_EQ(heard.right, right)
                << "frame " << frame << ", volume " << test.volume << ", pan " << test.pan;
        }
        // Both sounds are exactly as long as the render, so they have ended. Delivering the ends
        // takes them off the mixer, and the next case starts with none playing.
        AudioMixer::DeliverEnded();
        EXPECT_EQ(AudioMixer::playingCount(), 0);
    }
}

TEST_F(AudioMixerTest, KeepsTheSumWithinFullScale) {
    Ref<SoundData> loud = SoundData::FromSamples(std::vector<int16_t>(100, 30000), 1, RATE);
    Ref<SoundData> quiet = SoundData::FromSamples(std::vector<int16_t>(100, -30000), 1, RATE);
    AudioMixer::Play(loud, 0, 1.0, 0);
    AudioMixer::Play(loud, 0, 1.0, 0);
    AudioMixer::Play(quiet, 0, 1.0, -1);
    AudioMixer::Play(quiet, 0, 1.0, -1);
    // On the left 2 * 30000 - 2 * 30000 is 0; on the right only the loud pair is heard, 60000 /
    // 32768 = 1.83, held to 1. The limit has to act on the finished sum: limiting after each
    // playback would leave about -0.83 on the left.
    Frame heard = FrameAt(AudioMixer::Render(1), 0);
    EXPECT_FLOAT_EQ(heard.left, 0) << "four that cancel out";
    EXPECT_FLOAT_EQ(heard.right, 1) << "two loud ones past full scale";
}

TEST_F(AudioMixerTest, GlidesToANewVolumeAndPanWithoutAJump) {
    // A constant sample of half scale makes the mix show the gain itself: 0.5 at full volume, 0.25
    // at half.
    Ref<SoundData> steady = SoundData::FromSamples(std::vector<int16_t>(RATE, 16384), 1, RATE);
    Ref<SoundPlayback> playback = AudioMixer::Play(steady, 0, 1.0, 0);
    EXPECT_FLOAT_EQ(FrameAt(AudioMixer::Render(1), 0).left, 0.5f) << "a new playback starts at its volume";
    // Both changes are made before the next render and glide together: the left gain goes from 1
    // to 0.5, the right one from 1 to 0.
    playback->setVolume(0.5);
    playback->setPan(-1);
    std::vector<float> mix = AudioMixer::Render(GLIDE_FRAMES * 2);
    // Over 128 frames the left side falls from 0.5 to 0.25, about 0.002 a frame, well under the
    // 0.01 allowed. The comparison is not strict, because the value stands still in the second
    // half.
    for (size_t frame = 1; frame < GLIDE_FRAMES * 2; ++frame) {
        EXPECT_LE(mix[frame * 2], mix[frame * 2 - 2]) << frame;
        EXPECT_LT(mix[frame * 2 - 2] - mix[frame * 2], 0.01f) << frame;
    }
    EXPECT_GT(FrameAt(mix, 0).left, 0.49f) << "no jump at the change";
    EXPECT_FLOAT_EQ(FrameAt(mix, GLIDE_FRAMES).left, 0.25f);
    EXPECT_FLOAT_EQ(FrameAt(mix, GLIDE_FRAMES).right, 0.0f);
    EXPECT_FLOAT_EQ(FrameAt(mix, GLIDE_FRAMES * 2 - 1).left, 0.25f);

    // A volume that is no number, as an unset distance gives, glides to silence as any other does.
    playback->setVolume(std::numeric_limits<double>::quiet_NaN());
    mix = AudioMixer::Render(GLIDE_FRAMES * 2);
    EXPECT_GT(FrameAt(mix, 0).left, 0.24f);
    EXPECT_FLOAT_EQ(FrameAt(mix, GLIDE_FRAMES * 2 - 1).left, 0.0f);
}

TEST_F(AudioMixerTest, StartsAtItsPositionAndReportsItsNaturalEndOnce) {
    const std::vector<int16_t> samples = Steps(RATE);  // one second
    Ref<SoundData> sound = SoundData::FromSamples(samples, 1, RATE);
    // Starting at 500 ms means frame 24000 of 48000, which is the offset RATE / 2 in the
    // comparison below.
    Ref<SoundPlayback> playback = AudioMixer::Play(sound, 500, 1.0, 0);
    ASSERT_TRUE(playback);
    int ended = 0;
    playback->setOnEnded([&ended] { ++ended; });
    std::vector<float> mix = AudioMixer::Render(RATE / 4);
    for (size_t frame = 0; frame < mix.size() / 2; ++frame) {
        ASSERT_FLOAT_EQ(FrameAt(mix, frame).left, Heard(samples[RATE / 2 + frame])) << frame;
    }
    EXPECT_DOUBLE_EQ(playback->position(), 750);
    EXPECT_TRUE(playback->isPlaying());

    // So far 24000 + 12000 frames are used up; these 11999 bring it to 47999, so exactly one is
    // left. An end reported a frame early would show here.
    AudioMixer::Render(RATE / 4 - 1);
    AudioMixer::DeliverEnded();
    EXPECT_EQ(ended, 0) << "one frame still to play";
    mix = AudioMixer::Render(2);
    EXPECT_FLOAT_EQ(FrameAt(mix, 0).left, Heard(samples.back()));
    EXPECT_FLOAT_EQ(FrameAt(mix, 1).left, 0) << "nothing after the last frame";
    AudioMixer::DeliverEnded();
    // The second call has nothing left to deliver: an end is handed out once, however often the
    // mixer is asked.
    AudioMixer::DeliverEnded();
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(playback->isPlaying());
    // The position stays at the sound's full length after the end; it neither returns to 0 nor
    // counts the silent frame rendered after it.
    EXPECT_DOUBLE_EQ(playback->position(), 1000);
    EXPECT_EQ(AudioMixer::playingCount(), 0);
}

TEST_F(AudioMixerTest, StepsASoundOfAnotherRateLinearly) {
    // The game's own sounds at half the output's rate: every other frame lies halfway between two samples, and the
    // last is held until the sound ends.
    ASSERT_TRUE(AudioMixer::OpenRenderToBuffer(44100));
    Ref<SoundData> half = SoundData::FromSamples({0, 1000, 3000, -1000}, 1, 22050);
    Ref<SoundPlayback> playback = AudioMixer::Play(half, 0, 1.0, 0);
    std::vector<float> mix = AudioMixer::Render(10);
    // Each output frame advances half a sample: 500 lies between 0 and 1000, and 1000 between 3000
    // and -1000. The last sample has no successor to move towards, so it is repeated once; 4
    // samples thus fill 8 frames, and silence follows.
    const int16_t expected[] = {0, 500, 1000, 2000, 3000, 1000, -1000, -1000, 0, 0};
    for (size_t frame = 0; frame < std::size(expected); ++frame) {
        EXPECT_FLOAT_EQ(FrameAt(mix, frame).left, Heard(expected[frame])) << frame;
        EXPECT_FLOAT_EQ(FrameAt(mix, frame).right, Heard(expected[frame])) << frame;
    }
    AudioMixer::DeliverEnded();
    EXPECT_FALSE(playback->isPlaying());

    // Two thirds of a frame a step: a rising ramp stays a ramp, two thirds as steep.
    ASSERT_TRUE(AudioMixer::OpenRenderToBuffer(48000));
    std::vector<int16_t> ramp;
    for (int16_t frame = 0; frame < 300; ++frame) {
        ramp.push_back(static_cast<int16_t>(frame * 90));
    }
    playback = AudioMixer::Play(SoundData::FromSamples(ramp, 1, 32000), 0, 1.0, 0);
    mix = AudioMixer::Render(500);
    // The 300 samples last 300 * 1.5 = 450 output frames. The ramp is checked up to 440 and the
    // silence from 460, which keeps both clear of the end itself. A step of 90 a sample becomes 60
    // an output frame.
    for (size_t frame = 0; frame < 440; ++frame) {
        ASSERT_NEAR(FrameAt(mix, frame).left, Heard(60) * static_cast<float>(frame), 1e-5) << frame;
    }
    EXPECT_DOUBLE_EQ(playback->position(), 300 * 1000.0 / 32000) << "the sound's own time, not the output's";
    EXPECT_TRUE(IsSilent(std::vector<float>(mix.begin() + 460 * 2, mix.end()))) << "ended after 1.5 times its frames";
}

TEST_F(AudioMixerTest, EndsAtOnceWhenStartedAtOrBeyondTheEnd) {
    Ref<SoundData> tone = Tone(100);
    for (double start : {100.0, 5000.0}) {
        // A start with nothing left to play still gives a playback, not a refusal, and its end
        // arrives through DeliverEnded like any other, so callers that wait for the callback are
        // not left hanging.
        Ref<SoundPlayback> playback = AudioMixer::Play(tone, start, 1.0, 0);
        ASSERT_TRUE(playback) << start;
        int ended = 0;
        playback->setOnEnded([&ended] { ++ended; });
        EXPECT_TRUE(IsSilent(AudioMixer::Render(RATE / 20))) << start;
        AudioMixer::DeliverEnded();
        EXPECT_EQ(ended, 1) << start;
    }
}

TEST_F(AudioMixerTest, StopCallsNoEndCallbackAndAnEndCallbackMayPlayAgain) {
    Ref<SoundData> tone = Tone(50);
    Ref<SoundPlayback> stopped = AudioMixer::Play(tone, 0, 1.0, 0);
    int stoppedEnds = 0;
    stopped->setOnEnded([&stoppedEnds] { ++stoppedEnds; });
    stopped->Stop();
    // Nothing has been rendered yet, so the playback never left its start.
    EXPECT_EQ(stopped->position(), 0);
    EXPECT_TRUE(IsSilent(AudioMixer::Render(RATE / 100))) << "silence once stopped";

    Ref<SoundPlayback> again;
    Ref<SoundPlayback> first = AudioMixer::Play(tone, 0, 1.0, 0);
    // The callback adds a playback while DeliverEnded is still at work, so the mixer must bear a
    // change to its playbacks during delivery.
    first->setOnEnded([&again, tone] { again = AudioMixer::Play(tone, 0, 1.0, 0); });
    AudioMixer::Render(RATE / 10);
    AudioMixer::DeliverEnded();
    ASSERT_TRUE(again);
    EXPECT_TRUE(again->isPlaying());
    // The new playback was started after the last render, so this one begins at its first frame,
    // and frame 1 is the tone's second sample.
    EXPECT_FLOAT_EQ(FrameAt(AudioMixer::Render(2), 1).left, Heard(tone->samples()[1])) << "from its start";
    EXPECT_EQ(stoppedEnds, 0);
}

TEST_F(AudioMixerTest, DeliversEveryEndWhenOneCallbackThrows) {
    test::ExpectLoggedErrors errors;
    Ref<SoundData> tone = Tone(20);
    int ended = 0;
    for (int index = 0; index < 3; ++index) {
        // The returned reference is dropped at once, yet the callbacks still run: the mixer itself
        // keeps a playback alive until its end is delivered.
        AudioMixer::Play(tone, 0, 1.0, 0)->setOnEnded([&ended] {
            ++ended;
            throw std::runtime_error("a fault in the game's callback");
        });
    }
    AudioMixer::Render(RATE / 20);
    // Each exception must be caught around its own callback and logged. Otherwise the first one
    // would leave DeliverEnded, and the other two ends would be lost.
    AudioMixer::DeliverEnded();
    EXPECT_EQ(ended, 3);
    EXPECT_EQ(errors.count(), 3);
}

TEST_F(AudioMixerTest, RefusesPlaybacksBeyondItsLimit) {
    // A sample of 64 is 1/512 of full scale, so the sum below stays free of the clamp as long as
    // the limit is not above 512 playbacks.
    Ref<SoundData> steady = SoundData::FromSamples(std::vector<int16_t>(RATE, 64), 1, RATE);
    std::vector<Ref<SoundPlayback>> playing;
    for (int32_t index = 0; index < AudioMixer::MAX_PLAYBACKS; ++index) {
        playing.push_back(AudioMixer::Play(steady, 0, 1.0, 0));
        ASSERT_TRUE(playing.back()) << index;
    }
    EXPECT_FALSE(AudioMixer::Play(steady, 0, 1.0, 0));
    EXPECT_FLOAT_EQ(FrameAt(AudioMixer::Render(1), 0).left, Heard(64) * AudioMixer::MAX_PLAYBACKS) << "all heard";
    // The place is free as soon as Stop returns; no render or delivery is needed in between.
    playing.front()->Stop();
    EXPECT_TRUE(AudioMixer::Play(steady, 0, 1.0, 0)) << "a stopped playback frees its place";
    EXPECT_EQ(AudioMixer::playingCount(), AudioMixer::MAX_PLAYBACKS);
}

TEST_F(AudioMixerTest, ClosingEndsEveryPlaybackWithoutItsCallback) {
    Ref<SoundPlayback> playback = AudioMixer::Play(Tone(500), 0, 1.0, 0);
    int ended = 0;
    playback->setOnEnded([&ended] { ++ended; });
    // TearDown closes the mixer once more after this, so closing must be harmless when nothing is
    // open.
    AudioMixer::Close();
    EXPECT_FALSE(playback->isPlaying());
    EXPECT_FALSE(AudioMixer::isOpen());
    AudioMixer::DeliverEnded();
    EXPECT_EQ(ended, 0);
    // Without an output there are no frames at all: the result is empty, not a buffer of silence.
    EXPECT_TRUE(AudioMixer::Render(10).empty());
}

TEST(SoundDataTest, DecodesWavAndMp3Files) {
    struct Case {
        test::SoundFileKind kind;
        int32_t channels;
        int32_t rate;
    };
    const Case cases[] = {{test::SoundFileKind::Wav, 1, 44100},
                          {test::SoundFileKind::Wav, 2, 48000},
                          {test::SoundFileKind::Mp3, 1, 44100},
                          {test::SoundFileKind::Mp3, 2, 48000}};
    for (const Case& test : cases) {
        std::vector<uint8_t> file =
            test::EncodeSoundFile(test.kind, test::ToneSamples(TONE_HZ, TONE_AMPLITUDE, 500, test.channels, test.rate),
                                  test.channels, test.rate);
        ASSERT_FALSE(file.empty());
        Result<Ref<SoundData>> decoded = SoundData::Decode(file);
        ASSERT_TRUE(decoded) << decoded.error();
        const Ref<SoundData>& sound = decoded.value();
        EXPECT_EQ(sound->channels(), test.channels);
        EXPECT_EQ(sound->sampleRate(), test.rate);
        EXPECT_EQ(sound->samples().capacity(), sound->samples().size()) << "no room kept past the samples";
        // An MP3 file carries some padding around the samples.
        EXPECT_NEAR(sound->durationMs(), 500, test.kind == test::SoundFileKind::Wav ? 1 : 60);
        // The middle of the sound, away from the encoder's edges, has a sine's loudness.
        const std::vector<int16_t>& samples = sound->samples();
        double sum = 0;
        // The middle half is taken by sample index over the interleaved data, which serves mono
        // and stereo alike and leaves out an MP3's padding at both ends.
        size_t from = samples.size() / 4;
        size_t to = samples.size() * 3 / 4;
        for (size_t index = from; index < to; ++index) {
            sum += (samples[index] / 32768.0) * (samples[index] / 32768.0);
        }
        // The root of the mean square of a sine is its amplitude divided by the square root of 2:
        // here 0.5 / 1.414, about 0.354.
        EXPECT_NEAR(std::sqrt(sum / static_cast<double>(to - from)), TONE_AMPLITUDE / std::sqrt(2), 0.02)
            << static_cast<int>(test.kind) << " " << test.channels;
    }
}

TEST(SoundDataTest, RefusesWhatIsNotASound) {
    // Starts like a WAV file but breaks off before any sound, so recognising the opening letters
    // is not enough to accept it. The refusal must also carry a message, as the loop checks.
    std::vector<uint8_t> noise = {'R', 'I', 'F', 'F', 1, 2, 3, 4, 'W', 'A', 'V', 'E', 0, 0};
    for (const std::vector<uint8_t>& file : {std::vector<uint8_t>{}, noise}) {
        Result<Ref<SoundData>> decoded = SoundData::Decode(file);
        EXPECT_FALSE(decoded);
        EXPECT_FALSE(decoded.error().empty());
    }
}

TEST(AudioDeviceTest, PlaysThroughTheSystemDeviceOrRefusesWithout) {
    // The last argument 0 keeps a driver that is already set, so the test can be run against a
    // real device; otherwise SDL's dummy driver is used, which needs no hardware.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    AudioMixer::Close();
    Ref<SoundData> tone = Tone(50);
    // Nothing opened the mixer beforehand: Play opens the system's device on demand, and isOpen
    // then tells whether that worked.
    Ref<SoundPlayback> playback = AudioMixer::Play(tone, 0, 1.0, 0);
    if (!AudioMixer::isOpen()) {
        EXPECT_FALSE(playback) << "without a device nothing plays";
        return;
    }
    ASSERT_TRUE(playback);
    bool ended = false;
    playback->setOnEnded([&ended] { ended = true; });
    EXPECT_TRUE(test::PollUntil([&] { return ended; }, 3000)) << "the end arrives through the platform's poll";
    EXPECT_DOUBLE_EQ(playback->position(), tone->durationMs());

    // The device mixes on its own thread while the main thread starts, changes and stops playbacks of sounds that
    // go away at once: a sound's samples must outlive every mixing of them.
    auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
    int32_t played = 0;
    while (std::chrono::steady_clock::now() < until) {
        std::vector<Ref<SoundPlayback>> playing;
        for (int32_t index = 0; index < 8; ++index) {
            // The local list holds only the playbacks, not their sounds. At RATE / 50 frames a
            // sound lasts 20 ms, far longer than the 2 ms pause, so Stop comes while the device
            // may be mixing it.
            playing.push_back(AudioMixer::Play(SoundData::FromSamples(Steps(RATE / 50), 1, RATE), 0, 0.1, 0));
            ASSERT_TRUE(playing.back());
            playing.back()->setPan(index % 2 == 0 ? -0.5 : 0.5);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        for (const Ref<SoundPlayback>& each : playing) {
            each->Stop();
        }
        PollPlatformIo();
        played += static_cast<int32_t>(playing.size());
    }
    EXPECT_GT(played, 0);
    AudioMixer::Close();
}

// A device lost mid-play, as when it is unplugged: its playback carries on through the device that opens then,
// from where it was, or ends with its end callback when none opens. Either way its end comes.
TEST(AudioDeviceTest, APlaybackOfALostDeviceCarriesOnThroughTheNextOrEnds) {
    struct Case {
        const char* driverAfterTheLoss;
        bool anotherOpens;
    };
    const Case cases[] = {{"dummy", true}, {"no-such-sound-driver", false}};
    const char* driverBefore = std::getenv("SDL_AUDIODRIVER");
    // The value is copied because later setenv calls may invalidate the pointer from getenv.
    // Afterwards that pointer is only compared with null, to tell a variable that was unset from
    // one that was empty.
    const std::string driverToRestore = driverBefore != nullptr ? driverBefore : "";
    for (const Case& test : cases) {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        AudioMixer::Close();
        ASSERT_TRUE(AudioMixer::Open()) << "the window library's dummy device opens";
        Ref<SoundData> tone = Tone(400);
        Ref<SoundPlayback> playback = AudioMixer::Play(tone, 0, 1.0, 0);
        ASSERT_TRUE(playback);
        int ended = 0;
        playback->setOnEnded([&ended] { ++ended; });
        // Waits until the tone is well under way, so that the loss falls inside its 400 ms and a
        // restart from 0 could be told from carrying on.
        ASSERT_TRUE(test::PollUntil([&] { return playback->position() > 50; }, 3000));

        AudioMixer::ForceDeviceLoss();
        const double lostAt = playback->position();
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        EXPECT_DOUBLE_EQ(playback->position(), lostAt) << "nothing mixes on a lost device";
        // Has to be set before the poll, as it is during PollPlatformIo that the loss is noticed
        // and another device is tried.
        setenv("SDL_AUDIODRIVER", test.driverAfterTheLoss, 1);
        PollPlatformIo();
        if (test.anotherOpens) {
            EXPECT_TRUE(AudioMixer::isOpen());
            EXPECT_TRUE(playback->isPlaying());
            EXPECT_GE(playback->position(), lostAt) << "carried on from where it was, not started again";
            EXPECT_TRUE(test::PollUntil([&] { return ended > 0; }, 3000)) << "played to its end on the next device";
        } else {
            EXPECT_EQ(ended, 1) << "ended at once, as if it had played out";
            EXPECT_FALSE(AudioMixer::isOpen());
            EXPECT_FALSE(AudioMixer::Play(tone, 0, 1.0, 0)) << "without a device nothing plays from then on";
        }
        // One more poll after the end, to show that the callback is not run a second time in
        // either case.
        PollPlatformIo();
        EXPECT_EQ(ended, 1) << test.driverAfterTheLoss;
        EXPECT_DOUBLE_EQ(playback->position(), tone->durationMs()) << test.driverAfterTheLoss;
        AudioMixer::Close();
    }
    if (driverBefore != nullptr) {
        setenv("SDL_AUDIODRIVER", driverToRestore.c_str(), 1);
    } else {
        unsetenv("SDL_AUDIODRIVER");
    }
}

// A player who plugs a headset in after the game found no device hears the next sounds within seconds: a play tries
// the system's device again once a while has passed since the last failed try, and not sooner, as a failed try may
// stall a frame. Either way of being without a device: none at the start, or the lost one's replacement refused.
TEST(AudioDeviceTest, APlayTriesTheDeviceAgainAWhileAfterNoneOpened) {
    // Must equal the mixer's own wait: the test expects a refusal at 2999 ms and a new try at 3000
    // ms.
    constexpr double RETRY_MS = 3000;
    const char* driverBefore = std::getenv("SDL_AUDIODRIVER");
    const std::string driverToRestore = driverBefore != nullptr ? driverBefore : "";
    for (bool lostWhilePlaying : {false, true}) {
        SCOPED_TRACE(lostWhilePlaying ? "lost while playing" : "none at the start");
        AudioMixer::Close();
        // Puts the process clock under the test's control, so the wait can be passed by advancing
        // it, without sleeping.
        Clock::SetProcessMs(10000);
        Ref<SoundData> tone = Tone(50);
        if (lostWhilePlaying) {
            setenv("SDL_AUDIODRIVER", "dummy", 1);
            ASSERT_TRUE(AudioMixer::Play(tone, 0, 1.0, 0));
            AudioMixer::ForceDeviceLoss();
        }
        setenv("SDL_AUDIODRIVER", "no-such-sound-driver", 1);
        // In the round with a lost device, this poll makes the failed try for a replacement; in
        // the other round the Play below makes it. The clock stands still between them, so the
        // wait starts at 10000 in both.
        PollPlatformIo();
        EXPECT_FALSE(AudioMixer::Play(tone, 0, 1.0, 0));
        ASSERT_FALSE(AudioMixer::isOpen());

        setenv("SDL_AUDIODRIVER", "dummy", 1);
        Clock::AdvanceProcessMs(RETRY_MS - 1);
        EXPECT_FALSE(AudioMixer::Play(tone, 0, 1.0, 0)) << "not tried again at once";
        EXPECT_FALSE(AudioMixer::isOpen());
        // The Play refused a moment ago must not have started the wait afresh: it tried no device,
        // so one more millisecond is enough.
        Clock::AdvanceProcessMs(1);
        EXPECT_TRUE(AudioMixer::Play(tone, 0, 1.0, 0)) << "tried again, and the device plugged in since opens";
        EXPECT_TRUE(AudioMixer::isOpen());
        AudioMixer::Close();
    }
    // The clock, like the environment variable, is shared by the whole process and would otherwise
    // stay frozen for tests that run later.
    Clock::UseRealClocks();
    if (driverBefore != nullptr) {
        setenv("SDL_AUDIODRIVER", driverToRestore.c_str(), 1);
    } else {
        unsetenv("SDL_AUDIODRIVER");
    }
}

}  // namespace
}  // namespace tl
