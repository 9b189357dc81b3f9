#include "platform/audio/SoundData.h"

#include <sndfile.h>

#include <algorithm>
#include <cstring>

namespace tl {
namespace {

constexpr double SOUND_MS_PER_SECOND = 1000.0;

/// A file in memory, read by the decoder through its virtual input.
struct SoundMemoryFile {
    std::span<const uint8_t> bytes;
    sf_count_t position = 0;
};

sf_count_t SoundMemoryLength(void* file) {
    return static_cast<sf_count_t>(static_cast<SoundMemoryFile*>(file)->bytes.size());
}

sf_count_t SoundMemorySeek(sf_count_t offset, int whence, void* file) {
    auto* memory = static_cast<SoundMemoryFile*>(file);
    sf_count_t base = whence == SEEK_CUR ? memory->position : whence == SEEK_END ? SoundMemoryLength(file) : 0;
    memory->position = std::clamp<sf_count_t>(base + offset, 0, SoundMemoryLength(file));
    return memory->position;
}

sf_count_t SoundMemoryRead(void* target, sf_count_t count, void* file) {
    auto* memory = static_cast<SoundMemoryFile*>(file);
    sf_count_t available = std::min(count, SoundMemoryLength(file) - memory->position);
    if (available <= 0) {
        return 0;  // an empty file has no bytes to copy from
    }
    std::memcpy(target, memory->bytes.data() + memory->position, static_cast<size_t>(available));
    memory->position += available;
    return available;
}

sf_count_t SoundMemoryWrite(const void*, sf_count_t, void*) {
    return 0;
}

sf_count_t SoundMemoryTell(void* file) {
    return static_cast<SoundMemoryFile*>(file)->position;
}

}  // namespace

Result<Ref<SoundData>> SoundData::Decode(std::span<const uint8_t> file) {
    SoundMemoryFile memory{file};
    SF_VIRTUAL_IO io{&SoundMemoryLength, &SoundMemorySeek, &SoundMemoryRead, &SoundMemoryWrite, &SoundMemoryTell};
    SF_INFO info{};
    SNDFILE* decoder = sf_open_virtual(&io, SFM_READ, &info, &memory);
    if (!decoder) {
        return Result<Ref<SoundData>>::Fail(std::string("not a sound file that can be read (WAV or MP3): ") +
                                            sf_strerror(nullptr));
    }
    if (info.channels < 1 || info.channels > MAX_CHANNELS || info.samplerate <= 0) {
        sf_close(decoder);
        return Result<Ref<SoundData>>::Fail("only mono and stereo sounds are played");
    }
    // A file that tells its length is read into room of that size, never more samples than the file has bytes, so
    // that a header cannot ask for more than its file could hold; MP3 files may not know it ahead, and are read in
    // pieces, with the same bound.
    std::vector<int16_t> samples;
    if (info.frames > 0 && info.frames <= MAX_FRAMES) {
        samples.reserve(std::min(static_cast<size_t>(info.frames * info.channels), file.size()));
    }
    constexpr sf_count_t framesPerPiece = 16384;
    std::vector<int16_t> piece(static_cast<size_t>(framesPerPiece * info.channels));
    while (true) {
        sf_count_t read = sf_readf_short(decoder, piece.data(), framesPerPiece);
        if (read <= 0) {
            break;
        }
        samples.insert(samples.end(), piece.begin(), piece.begin() + read * info.channels);
        if (static_cast<int64_t>(samples.size()) / info.channels > MAX_FRAMES) {
            sf_close(decoder);
            return Result<Ref<SoundData>>::Fail("the sound is longer than an hour");
        }
    }
    sf_close(decoder);
    if (samples.empty()) {
        return Result<Ref<SoundData>>::Fail("the sound file holds no samples");
    }
    // A sound is held for as long as it may play: it keeps no room that its pieces grew into.
    samples.shrink_to_fit();
    return New<SoundData>(std::move(samples), info.channels, info.samplerate);
}

Ref<SoundData> SoundData::FromSamples(std::vector<int16_t> samples, int32_t channels, int32_t sampleRate) {
    return New<SoundData>(std::move(samples), channels, sampleRate);
}

SoundData::SoundData(std::vector<int16_t> samples, int32_t channels, int32_t sampleRate)
    : mSamples(std::move(samples)), mChannels(std::clamp(channels, 1, MAX_CHANNELS)), mSampleRate(sampleRate) {}

double SoundData::durationMs() const {
    return static_cast<double>(frames()) * SOUND_MS_PER_SECOND / mSampleRate;
}

}  // namespace tl
