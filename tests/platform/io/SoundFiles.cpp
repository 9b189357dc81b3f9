/*
 * Makes sounds for tests wholly in memory: a sine tone is computed as interleaved 16-bit samples,
 * and libsndfile encodes such samples as WAV or MP3. The library reaches its output through five
 * callbacks, which all work on one growing byte vector and one position passed to them as a plain
 * pointer. The bytes are complete only once the writer is closed.
 */
#include "SoundFiles.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

namespace tl::test {
namespace {

struct GrowingFile {
    std::vector<uint8_t> bytes;
    sf_count_t position = 0;
};

sf_count_t GrowingLength(void* file) {
    return static_cast<sf_count_t>(static_cast<GrowingFile*>(file)->bytes.size());
}
sf_count_t GrowingSeek(sf_count_t offset, int whence, void* file) {
    auto* growing = static_cast<GrowingFile*>(file);
    // With 10 bytes held, an offset of -4 from the end gives position 6. A result below zero
    // becomes 0, while one past the end is kept.
    sf_count_t base = whence == SEEK_CUR ? growing->position : whence == SEEK_END ? GrowingLength(file) : 0;
    growing->position = std::max<sf_count_t>(0, base + offset);
    return growing->position;
}
sf_count_t GrowingRead(void* target, sf_count_t count, void* file) {
    auto* growing = static_cast<GrowingFile*>(file);
    // A position past the end makes the difference negative, so it is raised to 0 and nothing is
    // read.
    sf_count_t available = std::max<sf_count_t>(0, std::min(count, GrowingLength(file) - growing->position));
    if (available == 0) {
        return 0;
    }
    std::memcpy(target, growing->bytes.data() + growing->position, static_cast<size_t>(available));
    growing->position += available;
    return available;
}
sf_count_t GrowingWrite(const void* source, sf_count_t count, void* file) {
    auto* growing = static_cast<GrowingFile*>(file);
    size_t end = static_cast<size_t>(growing->position + count);
    // Grows but never shrinks: 4 bytes written at position 4 of 100 replace what is there and
    // leave the length at 100, as when a header is filled in afterwards.
    if (growing->bytes.size() < end) {
        growing->bytes.resize(end);
    }
    std::memcpy(growing->bytes.data() + growing->position, source, static_cast<size_t>(count));
    growing->position += count;
    return count;
}
sf_count_t GrowingTell(void* file) {
    return static_cast<GrowingFile*>(file)->position;
}

}  // namespace

std::vector<int16_t> ToneSamples(double frequency, double amplitude, int32_t durationMs, int32_t channels,
                                 int32_t sampleRate, int32_t silentMs) {
    // Widened before multiplying: 60000 ms at 44100 Hz gives 2646000000, too much for 32 bits.
    int64_t silentFrames = int64_t{silentMs} * sampleRate / 1000;
    int64_t frames = int64_t{durationMs} * sampleRate / 1000;
    std::vector<int16_t> samples;
    samples.reserve(static_cast<size_t>((silentFrames + frames) * channels));
    samples.resize(static_cast<size_t>(silentFrames * channels), 0);
    for (int64_t frame = 0; frame < frames; ++frame) {
        double value = amplitude * std::sin(2 * std::numbers::pi * frequency * static_cast<double>(frame) / sampleRate);
        for (int32_t channel = 0; channel < channels; ++channel) {
            // An amplitude of 1 peaks at 32767, the largest sample there is, so larger amplitudes
            // do not fit.
            samples.push_back(static_cast<int16_t>(std::lround(value * 32767)));
        }
    }
    return samples;
}

std::vector<uint8_t> EncodeSoundFile(SoundFileKind kind, const std::vector<int16_t>& samples, int32_t channels,
                                     int32_t sampleRate) {
    GrowingFile file;
    SF_VIRTUAL_IO io{&GrowingLength, &GrowingSeek, &GrowingRead, &GrowingWrite, &GrowingTell};
    SF_INFO info{};
    info.channels = channels;
    info.samplerate = sampleRate;
    info.format =
        kind == SoundFileKind::Wav ? (SF_FORMAT_WAV | SF_FORMAT_PCM_16) : (SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III);
    SNDFILE* writer = sf_open_virtual(&io, SFM_WRITE, &info, &file);
    if (!writer) {
        return {};
    }
    // Written as floats: this library's MP3 encoder garbles interleaved stereo written as 16-bit samples.
    std::vector<float> floats(samples.size());
    std::transform(samples.begin(), samples.end(), floats.begin(), [](int16_t sample) { return sample / 32768.0f; });
    // Counts frames, not samples: 8 stereo samples are 4 frames.
    sf_writef_float(writer, floats.data(), static_cast<sf_count_t>(samples.size() / channels));
    // Closing writes out what the library still holds, so it comes before the bytes are returned.
    sf_close(writer);
    return file.bytes;
}

}  // namespace tl::test
