#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/Value.h"
#include "client/managers/resources/Resource.h"
#include "client/managers/resources/ResourceManager.h"
#include "client/managers/sound/Soma.h"
#include "client/managers/sound/SomaSound.h"
#include "client/managers/sound/SoundChannelEx.h"
#include "client/managers/sound/SoundConfig.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/SoundData.h"

namespace tl::test {

constexpr int32_t SOUND_TEST_RATE = 48000;

struct StereoLoudness {
    double left = 0;
    double right = 0;
};

/// The mixer renders into a buffer; sounds are registered as resources that already hold their data.
class SoundTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(AudioMixer::OpenRenderToBuffer(SOUND_TEST_RATE));
        ResourceManager::GetInstance()->Reset();
    }

    void TearDown() override {
        Soma& soma = *Soma::GetInstance();
        std::vector<Ref<SoundChannelEx>> channels = soma.playingChannels();
        for (const auto& channel : channels) {
            channel->Stop(true);
        }
        soma.UnloadAllResources();
        soma.setMute(false);
        for (int32_t group : {Soma::GROUP_SOUND, Soma::GROUP_MUSIC}) {
            soma.SetMuteGroup(group, false);
            soma.SetVolumeGroup(group, 1);
        }
        ResourceManager::GetInstance()->Reset();
        AudioMixer::Close();
    }

    /// A sine tone, or silence with amplitude 0.
    static Ref<SoundData> Tone(int32_t durationMs, double amplitude = 0.5, double hz = 440) {
        std::vector<int16_t> samples(static_cast<size_t>(durationMs) * SOUND_TEST_RATE / 1000);
        for (size_t index = 0; index < samples.size(); ++index) {
            double phase = 2 * M_PI * hz * static_cast<double>(index) / SOUND_TEST_RATE;
            samples[index] = static_cast<int16_t>(std::lround(std::sin(phase) * amplitude * 32767));
        }
        return SoundData::FromSamples(std::move(samples), 1, SOUND_TEST_RATE);
    }

    /// A registered config whose resource holds `data` (or nothing yet, when null); preloaded unless told not.
    static Ref<SoundConfig> MakeSound(const std::string& path, int32_t priority, int32_t maxInstances,
                                      const Ref<SoundData>& data, int32_t group = Soma::GROUP_SOUND,
                                      bool preload = true) {
        Ref<SoundConfig> config = New<SoundConfig>(path, group, priority, maxInstances);
        Ref<Resource> resource = ResourceManager::GetInstance()->AddDynamicResource(path, path + ".wav", "sound");
        resource->pExistInStorage = true;  // as if the versioning data listed the file
        if (data) {
            resource->setContent(Value(data));
        }
        if (data && preload) {
            Soma::GetInstance()->GetSound(config)->LoadExternalSound({});
        }
        return config;
    }

    static StereoLoudness Measure(int32_t ms) {
        RenderFor(20);  // the mixer glides to new gains within a few milliseconds
        std::vector<float> mix = AudioMixer::Render(ms * SOUND_TEST_RATE / 1000);
        StereoLoudness loudness;
        size_t frames = mix.size() / 2;
        for (size_t frame = 0; frame < frames; ++frame) {
            loudness.left += mix[frame * 2] * mix[frame * 2];
            loudness.right += mix[frame * 2 + 1] * mix[frame * 2 + 1];
        }
        loudness.left = std::sqrt(loudness.left / std::max<size_t>(frames, 1));
        loudness.right = std::sqrt(loudness.right / std::max<size_t>(frames, 1));
        return loudness;
    }

    /// Renders in 10 ms steps and delivers the ends of playbacks after each, as frames do.
    static void RenderFor(int32_t ms) {
        constexpr int32_t STEP_MS = 10;
        for (int32_t done = 0; done < ms; done += STEP_MS) {
            AudioMixer::Render(STEP_MS * SOUND_TEST_RATE / 1000);
            AudioMixer::DeliverEnded();
        }
    }
};

}  // namespace tl::test
