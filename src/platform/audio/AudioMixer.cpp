#include "platform/audio/AudioMixer.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>

#include <algorithm>
#include <cmath>

#include "base/Log.h"
#include "platform/DeliverEvent.h"
#include "platform/audio/SoundData.h"
#include "platform/audio/SoundPlayback.h"

namespace tl {
namespace {

constexpr double MIXER_MS_PER_SECOND = 1000.0;
constexpr int32_t MIXER_LEFT = 0;
constexpr int32_t MIXER_RIGHT = 1;
constexpr int32_t MIXER_SOURCE_COUNT = AudioMixer::MAX_PLAYBACKS * AudioMixer::SOURCES_PER_PLAYBACK;

struct AudioMixerState {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    bool loopback = false;
    bool triedSystemDevice = false;
    uint32_t generation = 0;  // rises with every device, so that buffers of an old one are never used
    std::vector<ALuint> freeSources;
    std::vector<Ref<SoundPlayback>> active;
    LPALCRENDERSAMPLESSOFT renderSamples = nullptr;
};

AudioMixerState& Mixer() {
    static auto* state = new AudioMixerState();
    return *state;
}

// The mixer plays sounds dry, through no effect slots: its contexts ask for no auxiliary sends, so that each of their
// voices keeps no room for them (about 0.75 MB of the device's own memory).
bool MakeMixerCurrent(ALCdevice* device, const ALCint* attributes, bool loopback) {
    AudioMixerState& mixer = Mixer();
    ALCcontext* context = alcCreateContext(device, attributes);
    if (!context || !alcMakeContextCurrent(context)) {
        if (context) {
            alcDestroyContext(context);
        }
        alcCloseDevice(device);
        return false;
    }
    mixer.device = device;
    mixer.context = context;
    mixer.loopback = loopback;
    ++mixer.generation;
    // Positions only pan: a sound's loudness is its volume, whatever its place.
    alDistanceModel(AL_NONE);
    mixer.freeSources.resize(MIXER_SOURCE_COUNT);
    alGetError();
    alGenSources(MIXER_SOURCE_COUNT, mixer.freeSources.data());
    if (alGetError() != AL_NO_ERROR) {
        mixer.freeSources.clear();
    }
    // Each source sits hard at its side, so that its gain alone decides what each speaker hears.
    for (size_t index = 0; index < mixer.freeSources.size(); ++index) {
        ALuint source = mixer.freeSources[index];
        alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
        alSourcei(source, AL_LOOPING, AL_FALSE);
    }
    return true;
}

// One channel of a sound as its own mono buffer; a mono sound's samples go to the device as they are.
ALuint MakeChannelBuffer(const SoundData& sound, int32_t channel) {
    std::vector<int16_t> picked;
    const std::vector<int16_t>& samples = sound.samples();
    if (sound.channels() != 1) {
        picked.reserve(samples.size() / 2);
        for (size_t index = static_cast<size_t>(channel); index < samples.size(); index += 2) {
            picked.push_back(samples[index]);
        }
    }
    const std::vector<int16_t>& mono = sound.channels() == 1 ? samples : picked;
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, AL_FORMAT_MONO16, mono.data(), static_cast<ALsizei>(mono.size() * sizeof(int16_t)),
                 sound.sampleRate());
    return buffer;
}

void PlaceAtSide(ALuint source, int32_t side) {
    alSource3f(source, AL_POSITION, side == MIXER_LEFT ? -1.0f : 1.0f, 0.0f, 0.0f);
}

}  // namespace

bool AudioMixer::Open() {
    AudioMixerState& mixer = Mixer();
    if (mixer.device) {
        return true;
    }
    mixer.triedSystemDevice = true;
    ALCdevice* device = alcOpenDevice(nullptr);
    const ALCint attributes[] = {ALC_HRTF_SOFT, ALC_FALSE, ALC_MAX_AUXILIARY_SENDS, 0, 0};
    if (!device || !MakeMixerCurrent(device, attributes, false)) {
        LogInfo("no sound device: the game runs without sound");
        return false;
    }
    return true;
}

bool AudioMixer::OpenRenderToBuffer(int32_t sampleRate) {
    Close();
    AudioMixerState& mixer = Mixer();
    auto openLoopback =
        reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    mixer.renderSamples = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    if (!openLoopback || !mixer.renderSamples) {
        return false;
    }
    ALCdevice* device = openLoopback(nullptr);
    if (!device) {
        return false;
    }
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY,
                                 sampleRate,
                                 ALC_HRTF_SOFT,
                                 ALC_FALSE,
                                 ALC_MAX_AUXILIARY_SENDS,
                                 0,
                                 0};
    return MakeMixerCurrent(device, attributes, true);
}

void AudioMixer::Close() {
    AudioMixerState& mixer = Mixer();
    for (auto active = std::move(mixer.active); const Ref<SoundPlayback>& playback : active) {
        Stop(*playback);
    }
    mixer.active.clear();
    if (mixer.context) {
        alDeleteSources(static_cast<ALsizei>(mixer.freeSources.size()), mixer.freeSources.data());
        mixer.freeSources.clear();
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(mixer.context);
        alcCloseDevice(mixer.device);
    }
    mixer.context = nullptr;
    mixer.device = nullptr;
    mixer.loopback = false;
    // Buffers died with the device; sounds make new ones for the next device.
    ++mixer.generation;
}

bool AudioMixer::isOpen() {
    return Mixer().device != nullptr;
}

std::vector<float> AudioMixer::Render(int32_t frames) {
    AudioMixerState& mixer = Mixer();
    std::vector<float> mixed;
    if (!mixer.loopback || frames <= 0) {
        return mixed;
    }
    mixed.resize(static_cast<size_t>(frames) * RENDER_CHANNELS);
    mixer.renderSamples(mixer.device, mixed.data(), frames);
    return mixed;
}

Ref<SoundPlayback> AudioMixer::Play(const Ref<SoundData>& sound, double startMs, double volume, double pan) {
    AudioMixerState& mixer = Mixer();
    if (!sound || (!mixer.device && (mixer.triedSystemDevice || !Open())) || mixer.freeSources.empty()) {
        return nullptr;
    }
    auto playback = New<SoundPlayback>(sound, volume, pan);
    playback->mGeneration = mixer.generation;
    auto startFrame = static_cast<int64_t>(std::max(0.0, startMs) * sound->sampleRate() / MIXER_MS_PER_SECOND);
    if (startFrame >= sound->frames()) {
        playback->mEndsAtOnce = true;
        mixer.active.push_back(playback);
        return playback;
    }
    EnsureBuffers(*sound);
    ALuint sources[SOURCES_PER_PLAYBACK] = {mixer.freeSources.end()[-1], mixer.freeSources.end()[-2]};
    alGetError();
    for (int32_t side : {MIXER_LEFT, MIXER_RIGHT}) {
        alSourcei(sources[side], AL_BUFFER, static_cast<ALint>(sound->mBuffers[side]));
        PlaceAtSide(sources[side], side);
        alSourcei(sources[side], AL_SAMPLE_OFFSET, static_cast<ALint>(startFrame));
        playback->mSources[side] = sources[side];
    }
    Apply(*playback);
    // Both start in the same mixing step, so the channels stay in step.
    alSourcePlayv(SOURCES_PER_PLAYBACK, sources);
    if (alGetError() != AL_NO_ERROR) {
        for (int32_t side : {MIXER_LEFT, MIXER_RIGHT}) {
            alSourceStop(sources[side]);
            alSourcei(sources[side], AL_BUFFER, 0);
            playback->mSources[side] = 0;
        }
        return nullptr;
    }
    mixer.freeSources.resize(mixer.freeSources.size() - SOURCES_PER_PLAYBACK);
    mixer.active.push_back(playback);
    return playback;
}

void AudioMixer::EnsureBuffers(SoundData& sound) {
    AudioMixerState& mixer = Mixer();
    if (sound.mBufferGeneration == mixer.generation && sound.mBuffers[MIXER_LEFT] != 0) {
        return;
    }
    sound.mBuffers[MIXER_LEFT] = MakeChannelBuffer(sound, MIXER_LEFT);
    sound.mBuffers[MIXER_RIGHT] =
        sound.channels() == 1 ? sound.mBuffers[MIXER_LEFT] : MakeChannelBuffer(sound, MIXER_RIGHT);
    sound.mBufferGeneration = mixer.generation;
}

void AudioMixer::DeliverEnded() {
    AudioMixerState& mixer = Mixer();
    std::vector<Ref<SoundPlayback>> ended;
    for (const Ref<SoundPlayback>& playback : mixer.active) {
        ALint leftState = AL_STOPPED;
        ALint rightState = AL_STOPPED;
        if (!playback->mEndsAtOnce) {
            // A playback that still sounds on its left source has not ended, whatever its right one does.
            alGetSourcei(playback->mSources[MIXER_LEFT], AL_SOURCE_STATE, &leftState);
            if (leftState == AL_STOPPED) {
                alGetSourcei(playback->mSources[MIXER_RIGHT], AL_SOURCE_STATE, &rightState);
            }
        }
        if (leftState == AL_STOPPED && rightState == AL_STOPPED) {
            ended.push_back(playback);
        }
    }
    // Ended first, all of them, then their callbacks, which may start or stop other playbacks.
    for (const Ref<SoundPlayback>& playback : ended) {
        Stop(*playback);
        playback->mState = SoundPlayback::State::Ended;
    }
    for (const Ref<SoundPlayback>& playback : ended) {
        if (auto onEnded = std::exchange(playback->mOnEnded, nullptr)) {
            DeliverEvent("the end of a sound", [&] { onEnded(); });
        }
    }
}

int32_t AudioMixer::playingCount() {
    return static_cast<int32_t>(Mixer().active.size());
}

void AudioMixer::ReleaseBuffer(SoundData& sound) {
    AudioMixerState& mixer = Mixer();
    if (sound.mBuffers[MIXER_LEFT] != 0 && sound.mBufferGeneration == mixer.generation && mixer.context) {
        alDeleteBuffers(sound.mBuffers[MIXER_RIGHT] == sound.mBuffers[MIXER_LEFT] ? 1 : 2, sound.mBuffers);
    }
    sound.mBuffers[MIXER_LEFT] = 0;
    sound.mBuffers[MIXER_RIGHT] = 0;
}

void AudioMixer::Apply(const SoundPlayback& playback) {
    if (playback.mSources[MIXER_LEFT] == 0 || playback.mGeneration != Mixer().generation) {
        return;
    }
    // A balance: the side away from the pan fades out, the side towards it keeps the full volume.
    double leftGain = playback.mVolume * std::min(1.0, 1.0 - playback.mPan);
    double rightGain = playback.mVolume * std::min(1.0, 1.0 + playback.mPan);
    alSourcef(playback.mSources[MIXER_LEFT], AL_GAIN, static_cast<float>(leftGain));
    alSourcef(playback.mSources[MIXER_RIGHT], AL_GAIN, static_cast<float>(rightGain));
}

void AudioMixer::Stop(SoundPlayback& playback) {
    AudioMixerState& mixer = Mixer();
    if (playback.mSources[MIXER_LEFT] != 0 && playback.mGeneration == mixer.generation) {
        alSourceStopv(SOURCES_PER_PLAYBACK, playback.mSources);
        for (ALuint source : playback.mSources) {
            alSourcei(source, AL_BUFFER, 0);
            mixer.freeSources.push_back(source);
        }
    }
    playback.mSources[MIXER_LEFT] = 0;
    playback.mSources[MIXER_RIGHT] = 0;
    playback.mState = SoundPlayback::State::Stopped;
    std::erase_if(mixer.active, [&playback](const Ref<SoundPlayback>& each) { return each.get() == &playback; });
}

double AudioMixer::SourcePositionMs(const SoundPlayback& playback) {
    if (playback.mSources[MIXER_LEFT] == 0 || playback.mGeneration != Mixer().generation) {
        return 0;
    }
    ALint offset = 0;
    alGetSourcei(playback.mSources[MIXER_LEFT], AL_SAMPLE_OFFSET, &offset);
    return offset * MIXER_MS_PER_SECOND / playback.mSound->sampleRate();
}

}  // namespace tl
