#pragma once

#include <cstdint>
#include <vector>

#include "base/Ref.h"

namespace tl {

class SoundData;
class SoundPlayback;

/// The sound output: plays `SoundData` on up to `MAX_PLAYBACKS` playbacks at once through the system's sound
/// device, or renders the mix into a buffer for tests that measure it. Both mix with the same code: each playback's
/// samples, stepped linearly to the output's rate, at its volume and balance, summed and kept within full scale.
/// The device mixes on a thread of its own; end callbacks still run on the main thread, from `DeliverEnded`.
///
/// Without a sound device nothing is heard and every `Play` is refused; the game runs on, and a play tries the
/// system's device again every few seconds, so that one plugged in later is heard. A device lost while the game runs
/// (unplugged, or taken by the system) is noticed by `DeliverEnded`, which carries the playbacks on through the
/// system's device as it is then, or, when none opens, ends them with their end callbacks and refuses until one does.
class AudioMixer final {
public:
    static constexpr int32_t MAX_PLAYBACKS = 64;
    /// The mix rendered into a buffer is stereo, interleaved left then right.
    static constexpr int32_t RENDER_CHANNELS = 2;

    /// Opens the system's sound device, when not open yet; false when there is none. `Play` does this itself.
    static bool Open();
    /// Replaces the device with one that mixes only when `Render` asks, at this rate.
    static bool OpenRenderToBuffer(int32_t sampleRate);
    /// Ends every playback (without end callbacks) and closes the device.
    static void Close();
    static bool isOpen();
    /// Stops the system's device as an unplugged one stops, so that a test can show what a loss does: it mixes no
    /// more, and the next `DeliverEnded` finds it lost.
    static void ForceDeviceLoss();

    /// Mixes the next `frames` frames of everything that plays; empty unless rendering into a buffer.
    static std::vector<float> Render(int32_t frames);

    /// Starts a playback at `startMs` into the sound. Null when the mixer refuses: no device, or every playback
    /// taken. A start at or beyond the sound's end ends at once, as a natural end.
    static Ref<SoundPlayback> Play(const Ref<SoundData>& sound, double startMs, double volume, double pan);
    /// Runs the end callbacks of playbacks that reached their end. Called once a frame by `PollPlatformIo`.
    static void DeliverEnded();
    static int32_t playingCount();

private:
    friend class SoundPlayback;

    static void Apply(const SoundPlayback& playback);
    static void Stop(SoundPlayback& playback);
    static double SourcePositionMs(const SoundPlayback& playback);
};

}  // namespace tl
