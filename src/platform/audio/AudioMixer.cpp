#include "platform/audio/AudioMixer.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <mutex>
#include <optional>

#include "base/Log.h"
#include "platform/Clock.h"
#include "platform/DeliverEvent.h"
#include "platform/audio/SoundData.h"
#include "platform/audio/SoundPlayback.h"

namespace tl {
namespace {

constexpr double MIXER_MS_PER_SECOND = 1000.0;
/// The device is asked for twice the rate of the game's own sounds, so that they step through it in halves.
constexpr int32_t MIXER_DEVICE_RATE = 44100;
/// Frames the device asks for at a time: about 12 ms, short enough that a change is heard at once.
constexpr uint16_t MIXER_DEVICE_FRAMES = 512;
constexpr float MIXER_SAMPLE_SCALE = 1.0f / 32768.0f;
/// A playback's place in its sound counts frames in fixed point, with this many bits below the frame.
constexpr int32_t MIXER_FRACTION_BITS = 32;
constexpr uint64_t MIXER_FRACTION_MASK = (uint64_t{1} << MIXER_FRACTION_BITS) - 1;
constexpr double MIXER_FRACTION_SCALE = 1.0 / static_cast<double>(uint64_t{1} << MIXER_FRACTION_BITS);
/// A new volume or pan is reached over this many frames (about 3 ms), so that a change does not click.
constexpr float MIXER_GAIN_GLIDE_FRAMES = 128;
constexpr float MIXER_GAIN_STEP = 1.0f / MIXER_GAIN_GLIDE_FRAMES;
/// Without a device, a play tries the system's device again once this long has passed since the last try, so that
/// a headset plugged in is heard within seconds, while a failed try (the window library may take a frame's time to
/// refuse) is not made each frame.
constexpr double MIXER_DEVICE_RETRY_MS = 3000.0;

/// What the mixing reads and moves of one playback. The main thread writes it while it holds the mixer's lock; the
/// mixing, which holds that lock for a whole buffer, moves its position and marks its end.
struct MixerVoice {
    const int16_t* samples = nullptr;  // held alive by the playback's sound until the voice stops sounding
    int64_t frames = 0;
    int32_t channels = 1;
    int32_t sampleRate = 0;  // the sound's
    uint64_t position = 0;   // frames into the sound, in fixed point
    uint64_t step = 0;       // frames of the sound a frame of the device, in fixed point
    float leftGain = 0;      // asked
    float rightGain = 0;
    float heardLeftGain = 0;  // reached, gliding towards what is asked
    float heardRightGain = 0;
    bool sounding = false;
    bool reachedEnd = false;
};

struct AudioMixerState {
    // Held by the mixing for one buffer, and by the main thread for each change it makes to the voices.
    std::mutex lock;
    std::array<MixerVoice, AudioMixer::MAX_PLAYBACKS> voices;

    // The main thread's alone.
    SDL_AudioDeviceID device = 0;
    bool open = false;
    bool renderToBuffer = false;
    std::optional<double> lastDeviceTryMs;  // when the system's device last failed to open, if it did
    int32_t rate = 0;
    std::vector<int32_t> freeVoices;
    std::vector<Ref<SoundPlayback>> active;
};

AudioMixerState& Mixer() {
    static auto* state = new AudioMixerState();
    return *state;
}

struct SideGains {
    float left;
    float right;
};

// A balance: the side away from the pan fades out, the side towards it keeps the full volume.
SideGains BalanceGains(double volume, double pan) {
    return {static_cast<float>(volume * std::min(1.0, 1.0 - pan)),
            static_cast<float>(volume * std::min(1.0, 1.0 + pan))};
}

// Frames of a sound at `soundRate` that one frame of the output at `outputRate` moves on, in fixed point.
uint64_t StepAt(int32_t soundRate, int32_t outputRate) {
    return (static_cast<uint64_t>(soundRate) << MIXER_FRACTION_BITS) / static_cast<uint64_t>(outputRate);
}

float Glide(float heard, float asked) {
    return heard + std::clamp(asked - heard, -MIXER_GAIN_STEP, MIXER_GAIN_STEP);
}

float Interpolate(int16_t at, int16_t after, float fraction) {
    return (static_cast<float>(at) + static_cast<float>(after - at) * fraction) * MIXER_SAMPLE_SCALE;
}

// Adds the voice's next frames to a stereo buffer, each side at its gain, and marks the voice once it has played
// its sound's last frame.
void MixVoice(MixerVoice& voice, float* mix, int32_t frames) {
    const int32_t rightOffset = voice.channels == 1 ? 0 : 1;
    for (int32_t frame = 0; frame < frames; ++frame) {
        auto index = static_cast<int64_t>(voice.position >> MIXER_FRACTION_BITS);
        if (index >= voice.frames) {
            break;
        }
        auto fraction =
            static_cast<float>(static_cast<double>(voice.position & MIXER_FRACTION_MASK) * MIXER_FRACTION_SCALE);
        const int16_t* at = voice.samples + index * voice.channels;
        const int16_t* after = index + 1 < voice.frames ? at + voice.channels : at;
        voice.heardLeftGain = Glide(voice.heardLeftGain, voice.leftGain);
        voice.heardRightGain = Glide(voice.heardRightGain, voice.rightGain);
        mix[frame * 2] += Interpolate(at[0], after[0], fraction) * voice.heardLeftGain;
        mix[frame * 2 + 1] += Interpolate(at[rightOffset], after[rightOffset], fraction) * voice.heardRightGain;
        voice.position += voice.step;
    }
    if (static_cast<int64_t>(voice.position >> MIXER_FRACTION_BITS) >= voice.frames) {
        voice.sounding = false;
        voice.reachedEnd = true;
    }
}

// The next frames of every voice that sounds, summed and kept within full scale: the one mixing of the device and
// of the render into a buffer. Allocates nothing.
void MixVoices(float* mix, int32_t frames) {
    AudioMixerState& mixer = Mixer();
    std::fill(mix, mix + static_cast<ptrdiff_t>(frames) * AudioMixer::RENDER_CHANNELS, 0.0f);
    {
        std::lock_guard<std::mutex> hold(mixer.lock);
        for (MixerVoice& voice : mixer.voices) {
            if (voice.sounding) {
                MixVoice(voice, mix, frames);
            }
        }
    }
    std::transform(mix, mix + static_cast<ptrdiff_t>(frames) * AudioMixer::RENDER_CHANNELS, mix,
                   [](float sample) { return std::clamp(sample, -1.0f, 1.0f); });
}

// Runs on the device's own thread.
void MixIntoDevice(void*, Uint8* stream, int bytes) {
    auto frames = static_cast<int32_t>(static_cast<size_t>(bytes) / (sizeof(float) * AudioMixer::RENDER_CHANNELS));
    MixVoices(reinterpret_cast<float*>(stream), frames);
}

void StartMixing(int32_t rate, bool renderToBuffer) {
    AudioMixerState& mixer = Mixer();
    mixer.open = true;
    mixer.renderToBuffer = renderToBuffer;
    mixer.rate = rate;
    mixer.freeVoices.clear();
    for (int32_t voice = AudioMixer::MAX_PLAYBACKS - 1; voice >= 0; --voice) {
        mixer.freeVoices.push_back(voice);
    }
}

struct SystemDevice {
    SDL_AudioDeviceID id = 0;  // 0 when none opened
    int32_t rate = 0;
};

// Stereo floats at the device's own rate; the window library turns them into whatever else the device takes. The
// device starts paused.
SystemDevice OpenSystemDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return {};
    }
    SDL_AudioSpec wanted{};
    wanted.freq = MIXER_DEVICE_RATE;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = AudioMixer::RENDER_CHANNELS;
    wanted.samples = MIXER_DEVICE_FRAMES;
    wanted.callback = &MixIntoDevice;
    SDL_AudioSpec obtained{};
    SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return {};
    }
    return {device, obtained.freq};
}

void CloseSystemDevice(SDL_AudioDeviceID device) {
    // Closing waits for the device's thread, so nothing mixes any more once it returns.
    SDL_CloseAudioDevice(device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// An unplugged device, or one that the system took away, stops calling for its mix for good.
bool IsLost(SDL_AudioDeviceID device) {
    return SDL_GetAudioDeviceStatus(device) == SDL_AUDIO_STOPPED;
}

// The voices that sound go on at their places, each stepping through its sound at the new output's rate.
void StepVoicesAt(int32_t rate) {
    AudioMixerState& mixer = Mixer();
    std::lock_guard<std::mutex> hold(mixer.lock);
    for (MixerVoice& voice : mixer.voices) {
        if (voice.sounding) {
            voice.step = StepAt(voice.sampleRate, rate);
        }
    }
}

// Marks every voice that sounds as played out, for `DeliverEnded` to end with its end callback.
void EndEveryVoice() {
    AudioMixerState& mixer = Mixer();
    std::lock_guard<std::mutex> hold(mixer.lock);
    for (MixerVoice& voice : mixer.voices) {
        if (voice.sounding) {
            voice.sounding = false;
            voice.reachedEnd = true;
        }
    }
}

// The playbacks of a lost device carry on through the system's device as it is now (another one, or the same one
// back). Without any, they end as if they had played out, so that nothing waits for ever on their ends, and the game
// runs on without sound as when it started without a device.
void ReplaceLostDevice() {
    AudioMixerState& mixer = Mixer();
    CloseSystemDevice(mixer.device);
    mixer.device = 0;
    SystemDevice device = OpenSystemDevice();
    if (device.id == 0) {
        LogInfo("the sound device was lost and no other opens: the game runs on without sound until one does");
        EndEveryVoice();
        mixer.open = false;
        mixer.lastDeviceTryMs = Clock::ProcessMs();
        return;
    }
    LogInfo("the sound device was lost: the sound goes on through the one open now");
    StepVoicesAt(device.rate);
    mixer.rate = device.rate;
    mixer.device = device.id;
    SDL_PauseAudioDevice(device.id, 0);
}

// A play without a device tries the system's device again only once a while has passed since the last failed try.
bool MayTrySystemDeviceNow() {
    const std::optional<double>& lastTry = Mixer().lastDeviceTryMs;
    return !lastTry || Clock::ProcessMs() - *lastTry >= MIXER_DEVICE_RETRY_MS;
}

}  // namespace

bool AudioMixer::Open() {
    AudioMixerState& mixer = Mixer();
    if (mixer.open) {
        return true;
    }
    SystemDevice device = OpenSystemDevice();
    if (device.id == 0) {
        if (!mixer.lastDeviceTryMs) {
            LogInfo("no sound device: the game runs without sound until one opens");
        }
        mixer.lastDeviceTryMs = Clock::ProcessMs();
        return false;
    }
    if (mixer.lastDeviceTryMs) {
        LogInfo("a sound device opened: the game's sound is heard again");
    }
    mixer.lastDeviceTryMs.reset();
    StartMixing(device.rate, false);
    mixer.device = device.id;
    SDL_PauseAudioDevice(device.id, 0);
    return true;
}

bool AudioMixer::OpenRenderToBuffer(int32_t sampleRate) {
    Close();
    if (sampleRate <= 0) {
        return false;
    }
    StartMixing(sampleRate, true);
    return true;
}

void AudioMixer::Close() {
    AudioMixerState& mixer = Mixer();
    if (mixer.device != 0) {
        CloseSystemDevice(mixer.device);
        mixer.device = 0;
    }
    for (auto active = std::move(mixer.active); const Ref<SoundPlayback>& playback : active) {
        Stop(*playback);
    }
    mixer.active.clear();
    mixer.freeVoices.clear();
    mixer.open = false;
    mixer.renderToBuffer = false;
    mixer.lastDeviceTryMs.reset();
}

void AudioMixer::ForceDeviceLoss() {
    AudioMixerState& mixer = Mixer();
    if (mixer.device != 0) {
        // Closed behind the mixer's back, the device answers as an unplugged one: it is stopped and mixes no more.
        SDL_CloseAudioDevice(mixer.device);
    }
}

bool AudioMixer::isOpen() {
    return Mixer().open;
}

std::vector<float> AudioMixer::Render(int32_t frames) {
    std::vector<float> mixed;
    if (!Mixer().renderToBuffer || frames <= 0) {
        return mixed;
    }
    mixed.resize(static_cast<size_t>(frames) * RENDER_CHANNELS);
    MixVoices(mixed.data(), frames);
    return mixed;
}

Ref<SoundPlayback> AudioMixer::Play(const Ref<SoundData>& sound, double startMs, double volume, double pan) {
    AudioMixerState& mixer = Mixer();
    if (!sound || (!mixer.open && (!MayTrySystemDeviceNow() || !Open())) || mixer.freeVoices.empty()) {
        return nullptr;
    }
    auto playback = New<SoundPlayback>(sound, volume, pan);
    auto startFrame = static_cast<int64_t>(std::max(0.0, startMs) * sound->sampleRate() / MIXER_MS_PER_SECOND);
    if (startFrame >= sound->frames()) {
        playback->mEndsAtOnce = true;
        mixer.active.push_back(playback);
        return playback;
    }
    int32_t voiceIndex = mixer.freeVoices.back();
    mixer.freeVoices.pop_back();
    playback->mVoice = voiceIndex;
    SideGains gains = BalanceGains(playback->mVolume, playback->mPan);
    {
        std::lock_guard<std::mutex> hold(mixer.lock);
        MixerVoice& voice = mixer.voices[static_cast<size_t>(voiceIndex)];
        voice.samples = sound->samples().data();
        voice.frames = sound->frames();
        voice.channels = sound->channels();
        voice.sampleRate = sound->sampleRate();
        voice.position = static_cast<uint64_t>(startFrame) << MIXER_FRACTION_BITS;
        voice.step = StepAt(sound->sampleRate(), mixer.rate);
        voice.leftGain = voice.heardLeftGain = gains.left;
        voice.rightGain = voice.heardRightGain = gains.right;
        voice.reachedEnd = false;
        voice.sounding = true;
    }
    mixer.active.push_back(playback);
    return playback;
}

void AudioMixer::DeliverEnded() {
    AudioMixerState& mixer = Mixer();
    if (mixer.device != 0 && IsLost(mixer.device)) {
        ReplaceLostDevice();
    }
    if (mixer.active.empty()) {
        return;
    }
    std::vector<Ref<SoundPlayback>> ended;
    {
        std::lock_guard<std::mutex> hold(mixer.lock);
        for (const Ref<SoundPlayback>& playback : mixer.active) {
            if (playback->mEndsAtOnce || mixer.voices[static_cast<size_t>(playback->mVoice)].reachedEnd) {
                ended.push_back(playback);
            }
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

void AudioMixer::Apply(const SoundPlayback& playback) {
    if (playback.mVoice < 0) {
        return;
    }
    SideGains gains = BalanceGains(playback.mVolume, playback.mPan);
    AudioMixerState& mixer = Mixer();
    std::lock_guard<std::mutex> hold(mixer.lock);
    MixerVoice& voice = mixer.voices[static_cast<size_t>(playback.mVoice)];
    voice.leftGain = gains.left;
    voice.rightGain = gains.right;
}

void AudioMixer::Stop(SoundPlayback& playback) {
    AudioMixerState& mixer = Mixer();
    if (playback.mVoice >= 0) {
        {
            std::lock_guard<std::mutex> hold(mixer.lock);
            MixerVoice& voice = mixer.voices[static_cast<size_t>(playback.mVoice)];
            voice = MixerVoice{};
        }
        mixer.freeVoices.push_back(playback.mVoice);
        playback.mVoice = -1;
    }
    playback.mState = SoundPlayback::State::Stopped;
    std::erase_if(mixer.active, [&playback](const Ref<SoundPlayback>& each) { return each.get() == &playback; });
}

double AudioMixer::SourcePositionMs(const SoundPlayback& playback) {
    if (playback.mVoice < 0) {
        return 0;
    }
    AudioMixerState& mixer = Mixer();
    uint64_t position = 0;
    {
        std::lock_guard<std::mutex> hold(mixer.lock);
        position = mixer.voices[static_cast<size_t>(playback.mVoice)].position;
    }
    double frames =
        std::min(static_cast<double>(position) * MIXER_FRACTION_SCALE, static_cast<double>(playback.mSound->frames()));
    return frames * MIXER_MS_PER_SECOND / playback.mSound->sampleRate();
}

}  // namespace tl
