// The mixer, heard through a device that renders into a buffer: mixed sound is rendered and measured.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "PollUntil.h"
#include "SoundFiles.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/SoundData.h"
#include "platform/audio/SoundPlayback.h"
#include "support/ExpectLog.h"

namespace tl {
namespace {

constexpr int32_t RATE = 48000;
constexpr double TONE_HZ = 440;
constexpr double TONE_AMPLITUDE = 0.5;

struct Loudness {
    double left = 0;
    double right = 0;
};

// The root mean square of each channel of a rendered stereo mix.
Loudness Measure(const std::vector<float>& mix) {
    Loudness loudness;
    size_t frames = mix.size() / 2;
    for (size_t frame = 0; frame < frames; ++frame) {
        loudness.left += mix[frame * 2] * mix[frame * 2];
        loudness.right += mix[frame * 2 + 1] * mix[frame * 2 + 1];
    }
    loudness.left = std::sqrt(loudness.left / std::max<size_t>(frames, 1));
    loudness.right = std::sqrt(loudness.right / std::max<size_t>(frames, 1));
    return loudness;
}

std::vector<float> RenderMs(int32_t ms) {
    return AudioMixer::Render(ms * RATE / 1000);
}

Ref<SoundData> Tone(int32_t durationMs, int32_t channels = 1, int32_t silentMs = 0) {
    return SoundData::FromSamples(test::ToneSamples(TONE_HZ, TONE_AMPLITUDE, durationMs, channels, RATE, silentMs),
                                  channels, RATE);
}

class AudioMixerTest : public testing::Test {
protected:
    void SetUp() override {
        setenv("ALSOFT_DRIVERS", "null", 0);
        ASSERT_TRUE(AudioMixer::OpenRenderToBuffer(RATE));
    }
    void TearDown() override { AudioMixer::Close(); }
};

TEST_F(AudioMixerTest, MixesAtTheVolumeAskedAndSumsPlaybacks) {
    Ref<SoundData> tone = Tone(1000);
    Ref<SoundPlayback> full = AudioMixer::Play(tone, 0, 1.0, 0);
    ASSERT_TRUE(full);
    Loudness alone = Measure(RenderMs(200));
    EXPECT_GT(alone.left, 0.05);
    EXPECT_NEAR(alone.left, alone.right, alone.left * 0.02) << "a centred sound is as loud on both sides";

    full->setVolume(0.5);
    RenderMs(20);  // the mixer glides to a new gain within a few milliseconds
    Loudness half = Measure(RenderMs(200));
    EXPECT_NEAR(half.left / alone.left, 0.5, 0.03);

    full->Stop();
    Ref<SoundPlayback> first = AudioMixer::Play(tone, 0, 0.25, 0);
    Ref<SoundPlayback> second = AudioMixer::Play(tone, 0, 0.25, 0);
    Loudness two = Measure(RenderMs(200));
    EXPECT_NEAR(two.left / alone.left, 0.5, 0.03) << "two in step add up";

    first->Stop();
    second->Stop();
    EXPECT_LT(Measure(RenderMs(100)).left, 1e-4) << "silence once stopped";
}

TEST_F(AudioMixerTest, PansAsABalanceBetweenTheTwoSides) {
    struct Case {
        double pan;
        double left;  // of the full loudness
        double right;
    };
    const Case cases[] = {{-1, 1, 0}, {-0.5, 1, 0.5}, {0, 1, 1}, {0.25, 0.75, 1}, {1, 0, 1}, {3, 0, 1}};
    const double full = TONE_AMPLITUDE / std::sqrt(2);
    for (int32_t channels : {1, 2}) {
        Ref<SoundPlayback> playback = AudioMixer::Play(Tone(5000, channels), 0, 1.0, 0);
        ASSERT_TRUE(playback) << channels;
        for (const Case& test : cases) {
            playback->setPan(test.pan);
            RenderMs(20);
            Loudness heard = Measure(RenderMs(100));
            EXPECT_NEAR(heard.left, test.left * full, 0.01) << channels << " channel(s), pan " << test.pan;
            EXPECT_NEAR(heard.right, test.right * full, 0.01) << channels << " channel(s), pan " << test.pan;
        }
        playback->Stop();
    }
}

TEST_F(AudioMixerTest, KeepsAStereoSoundsChannelsOnTheirSides) {
    std::vector<int16_t> samples = test::ToneSamples(TONE_HZ, TONE_AMPLITUDE, 500, 2, RATE);
    for (size_t index = 1; index < samples.size(); index += 2) {
        samples[index] = 0;  // a tone on the left only
    }
    Ref<SoundPlayback> playback = AudioMixer::Play(SoundData::FromSamples(samples, 2, RATE), 0, 1.0, 0);
    Loudness heard = Measure(RenderMs(100));
    EXPECT_GT(heard.left, 0.3);
    EXPECT_LT(heard.right, 1e-4);
}

TEST_F(AudioMixerTest, StartsAtItsPositionAndReportsItsNaturalEndOnce) {
    // Silent for its first 500 ms: a playback from 500 ms is heard at once.
    Ref<SoundData> late = Tone(500, 1, 500);
    ASSERT_NEAR(late->durationMs(), 1000, 1);
    Ref<SoundPlayback> playback = AudioMixer::Play(late, 500, 1.0, 0);
    ASSERT_TRUE(playback);
    int ended = 0;
    playback->setOnEnded([&ended] { ++ended; });
    EXPECT_GT(Measure(RenderMs(50)).left, 0.05);
    RenderMs(200);
    EXPECT_NEAR(playback->position(), 750, 15);
    EXPECT_TRUE(playback->isPlaying());

    AudioMixer::DeliverEnded();
    EXPECT_EQ(ended, 0);
    RenderMs(300);
    AudioMixer::DeliverEnded();
    AudioMixer::DeliverEnded();
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(playback->isPlaying());
    EXPECT_NEAR(playback->position(), 1000, 1);
    EXPECT_EQ(AudioMixer::playingCount(), 0);
}

TEST_F(AudioMixerTest, EndsAtOnceWhenStartedAtOrBeyondTheEnd) {
    Ref<SoundData> tone = Tone(100);
    for (double start : {100.0, 5000.0}) {
        Ref<SoundPlayback> playback = AudioMixer::Play(tone, start, 1.0, 0);
        ASSERT_TRUE(playback) << start;
        int ended = 0;
        playback->setOnEnded([&ended] { ++ended; });
        EXPECT_LT(Measure(RenderMs(50)).left, 1e-4) << start;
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
    EXPECT_EQ(stopped->position(), 0);

    Ref<SoundPlayback> again;
    Ref<SoundPlayback> first = AudioMixer::Play(tone, 0, 1.0, 0);
    first->setOnEnded([&again, tone] { again = AudioMixer::Play(tone, 0, 1.0, 0); });
    RenderMs(100);
    AudioMixer::DeliverEnded();
    ASSERT_TRUE(again);
    EXPECT_TRUE(again->isPlaying());
    EXPECT_GT(Measure(RenderMs(20)).left, 0.05);
    EXPECT_EQ(stoppedEnds, 0);
}

TEST_F(AudioMixerTest, DeliversEveryEndWhenOneCallbackThrows) {
    test::ExpectLoggedErrors errors;
    Ref<SoundData> tone = Tone(20);
    int ended = 0;
    for (int index = 0; index < 3; ++index) {
        AudioMixer::Play(tone, 0, 1.0, 0)->setOnEnded([&ended] {
            ++ended;
            throw std::runtime_error("a fault in the game's callback");
        });
    }
    RenderMs(50);
    AudioMixer::DeliverEnded();
    EXPECT_EQ(ended, 3);
    EXPECT_EQ(errors.count(), 3);
}

TEST_F(AudioMixerTest, RefusesPlaybacksBeyondItsLimit) {
    Ref<SoundData> tone = Tone(1000);
    std::vector<Ref<SoundPlayback>> playing;
    for (int32_t index = 0; index < AudioMixer::MAX_PLAYBACKS; ++index) {
        playing.push_back(AudioMixer::Play(tone, 0, 0.01, 0));
        ASSERT_TRUE(playing.back()) << index;
    }
    EXPECT_FALSE(AudioMixer::Play(tone, 0, 0.01, 0));
    playing.front()->Stop();
    EXPECT_TRUE(AudioMixer::Play(tone, 0, 0.01, 0)) << "a stopped playback frees its place";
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
        size_t from = samples.size() / 4;
        size_t to = samples.size() * 3 / 4;
        for (size_t index = from; index < to; ++index) {
            sum += (samples[index] / 32768.0) * (samples[index] / 32768.0);
        }
        EXPECT_NEAR(std::sqrt(sum / static_cast<double>(to - from)), TONE_AMPLITUDE / std::sqrt(2), 0.02)
            << static_cast<int>(test.kind) << " " << test.channels;
    }
}

TEST(SoundDataTest, RefusesWhatIsNotASound) {
    std::vector<uint8_t> noise = {'R', 'I', 'F', 'F', 1, 2, 3, 4, 'W', 'A', 'V', 'E', 0, 0};
    for (const std::vector<uint8_t>& file : {std::vector<uint8_t>{}, noise}) {
        Result<Ref<SoundData>> decoded = SoundData::Decode(file);
        EXPECT_FALSE(decoded);
        EXPECT_FALSE(decoded.error().empty());
    }
}

TEST(AudioDeviceTest, PlaysThroughTheSystemDeviceOrRefusesWithout) {
    setenv("ALSOFT_DRIVERS", "null", 0);
    AudioMixer::Close();
    Ref<SoundData> tone = Tone(50);
    Ref<SoundPlayback> playback = AudioMixer::Play(tone, 0, 1.0, 0);
    if (!AudioMixer::isOpen()) {
        EXPECT_FALSE(playback) << "without a device nothing plays";
        return;
    }
    ASSERT_TRUE(playback);
    bool ended = false;
    playback->setOnEnded([&ended] { ended = true; });
    EXPECT_TRUE(test::PollUntil([&] { return ended; }, 3000)) << "the end arrives through the platform's poll";
    AudioMixer::Close();
}

}  // namespace
}  // namespace tl
