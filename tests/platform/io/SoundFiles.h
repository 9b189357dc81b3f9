#pragma once

#include <cstdint>
#include <vector>

namespace tl::test {

enum class SoundFileKind { Wav, Mp3 };

/// A sine tone as 16-bit samples, the same on every channel; `silentMs` of silence before it.
std::vector<int16_t> ToneSamples(double frequency, double amplitude, int32_t durationMs, int32_t channels,
                                 int32_t sampleRate, int32_t silentMs = 0);
/// The bytes of a sound file holding those samples, written by the sound file library itself.
std::vector<uint8_t> EncodeSoundFile(SoundFileKind kind, const std::vector<int16_t>& samples, int32_t channels,
                                     int32_t sampleRate);

}  // namespace tl::test
