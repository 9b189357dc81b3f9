#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "base/Ref.h"
#include "base/Result.h"

namespace tl {

/// A sound decoded once from a WAV or MP3 file: 16-bit samples, one or two channels, ready for any number of
/// playbacks at once.
class SoundData final : public virtual Object {
public:
    static constexpr int32_t MAX_CHANNELS = 2;
    /// Longer sounds are refused, so that a bad file cannot ask for unbounded memory (an hour of stereo).
    static constexpr int64_t MAX_FRAMES = int64_t{60} * 60 * 48000;

    /// Decodes a whole file held in memory; the reason when it is not a sound that can be played.
    static Result<Ref<SoundData>> Decode(std::span<const uint8_t> file);
    /// Wraps samples made by the program itself (interleaved when stereo).
    static Ref<SoundData> FromSamples(std::vector<int16_t> samples, int32_t channels, int32_t sampleRate);

    SoundData(std::vector<int16_t> samples, int32_t channels, int32_t sampleRate);

    int32_t channels() const { return mChannels; }
    int32_t sampleRate() const { return mSampleRate; }
    int64_t frames() const { return static_cast<int64_t>(mSamples.size()) / mChannels; }
    double durationMs() const;
    const std::vector<int16_t>& samples() const { return mSamples; }

private:
    std::vector<int16_t> mSamples;
    int32_t mChannels;
    int32_t mSampleRate;
};

}  // namespace tl
