// Our inflater against the reference library: every kind of block the library writes, read whole or in pieces of
// any size, gives the library's bytes, and a damaged stream is refused where the library refuses it.
#include <gtest/gtest.h>
#include <zlib.h>

#include <optional>
#include <string>
#include <vector>

#include "base/Bytes.h"
#include "base/Inflater.h"

namespace tl {
namespace {

/// What the reference library writes with the given level and strategy.
Bytes Deflated(const Bytes& plain, int level, int strategy) {
    z_stream stream{};
    EXPECT_EQ(deflateInit2(&stream, level, Z_DEFLATED, MAX_WBITS, 8, strategy), Z_OK);
    Bytes packed(deflateBound(&stream, static_cast<uLong>(plain.size())));
    stream.next_in = const_cast<Bytef*>(plain.data());
    stream.avail_in = static_cast<uInt>(plain.size());
    stream.next_out = packed.data();
    stream.avail_out = static_cast<uInt>(packed.size());
    EXPECT_EQ(deflate(&stream, Z_FINISH), Z_STREAM_END);
    packed.resize(stream.total_out);
    deflateEnd(&stream);
    return packed;
}

uint32_t NextDraw(uint32_t& state) {
    state = state * 1103515245u + 12345u;
    return state >> 16;
}

/// Pictures' kinds of bytes: runs of one pixel, a few colours in patches, noise, and text.
Bytes PixelRuns(size_t words) {
    Bytes bytes;
    uint32_t state = 7;
    while (bytes.size() < words * 4) {
        const uint32_t pixel = NextDraw(state) % 3 == 0 ? 0x00000000u : 0xFF336699u + NextDraw(state) % 4;
        const size_t run = 1 + NextDraw(state) % 700;
        for (size_t i = 0; i < run; ++i) {
            for (int shift = 24; shift >= 0; shift -= 8) {
                bytes.push_back(static_cast<uint8_t>(pixel >> shift));
            }
        }
    }
    bytes.resize(words * 4);
    return bytes;
}

Bytes Noise(size_t size) {
    Bytes bytes(size);
    uint32_t state = 99;
    for (uint8_t& byte : bytes) {
        byte = static_cast<uint8_t>(NextDraw(state));
    }
    return bytes;
}

Bytes Words(size_t size) {
    const std::string words[] = {"robot ", "voxel ", "world ", "a ", "bright ", "toy ", "chunk ", "\n"};
    Bytes bytes;
    uint32_t state = 3;
    while (bytes.size() < size) {
        const std::string& word = words[NextDraw(state) % std::size(words)];
        bytes.insert(bytes.end(), word.begin(), word.end());
    }
    bytes.resize(size);
    return bytes;
}

/// Reads a whole stream in targets of `piece` bytes (all at once for 0), then asks for one more byte.
Bytes ReadInPieces(const Bytes& packed, size_t size, size_t piece, Inflater& inflater) {
    inflater.start(packed);
    Bytes out(size);
    for (size_t at = 0; at < size;) {
        const size_t want = piece == 0 ? size : std::min(piece, size - at);
        const size_t written = inflater.read(std::span<uint8_t>(out.data() + at, want));
        EXPECT_EQ(written, want) << (inflater.error() ? *inflater.error() : std::string("ended early"));
        if (written != want) {
            return {};
        }
        at += written;
    }
    // A target that the last bytes fill ends the stream too, so that a reader of many streams need not ask again.
    EXPECT_TRUE(size == 0 || inflater.ended()) << "not ended by the target that its last bytes filled";
    uint8_t beyond = 0;
    EXPECT_EQ(inflater.read(std::span<uint8_t>(&beyond, 1)), 0U);
    EXPECT_TRUE(inflater.ended()) << (inflater.error() ? *inflater.error() : std::string());
    return out;
}

TEST(InflaterTest, ReadsEveryKindOfBlockWholeOrInPiecesOfAnySize) {
    struct Source {
        const char* name;
        Bytes plain;
    };
    const Source sources[] = {
        {"nothing", {}},
        {"one byte", {42}},
        {"runs of pixels", PixelRuns(70000)},
        {"one colour", Bytes(300000, 0xCC)},
        {"noise", Noise(100000)},
        {"words", Words(200000)},
    };
    struct Packing {
        const char* name;
        int level;
        int strategy;
    };
    const Packing packings[] = {
        {"stored", 0, Z_DEFAULT_STRATEGY}, {"fastest", 1, Z_DEFAULT_STRATEGY}, {"default", 6, Z_DEFAULT_STRATEGY},
        {"best", 9, Z_DEFAULT_STRATEGY},   {"fixed codes", 6, Z_FIXED},        {"runs only", 6, Z_RLE},
        {"no repeats", 6, Z_HUFFMAN_ONLY},
    };
    Inflater inflater;  // one for all, started over each time, as a reader of many streams keeps it
    for (const Source& source : sources) {
        for (const Packing& packing : packings) {
            const Bytes packed = Deflated(source.plain, packing.level, packing.strategy);
            for (size_t piece : {size_t{0}, size_t{1}, size_t{7}, size_t{4099}, size_t{40000}}) {
                SCOPED_TRACE(std::string(source.name) + ", " + packing.name + ", pieces of " + std::to_string(piece));
                EXPECT_EQ(ReadInPieces(packed, source.plain.size(), piece, inflater), source.plain);
                EXPECT_EQ(inflater.totalOut(), source.plain.size());
            }
        }
    }
}

/// The reference library's verdict on a stream: its bytes, or nothing when it refuses the stream.
std::optional<Bytes> ReferenceInflate(const Bytes& packed) {
    z_stream stream{};
    inflateInit(&stream);
    Bytes out(1 << 20);
    stream.next_in = const_cast<Bytef*>(packed.data());
    stream.avail_in = static_cast<uInt>(packed.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    const int status = inflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    inflateEnd(&stream);
    return status == Z_STREAM_END ? std::optional<Bytes>(out) : std::nullopt;
}

std::optional<Bytes> OurInflate(const Bytes& packed) {
    Bytes out(1 << 20);
    Inflater inflater;
    inflater.start(packed);
    out.resize(inflater.read(out));
    return inflater.ended() ? std::optional<Bytes>(out) : std::nullopt;
}

TEST(InflaterTest, RefusesWhatTheReferenceRefusesAndReadsTheRestAlike) {
    // Every byte of small streams of each kind changed in turn, and every shorter cut of them.
    const Bytes plains[] = {PixelRuns(300), Words(900), Noise(200)};
    int refused = 0;
    for (const Bytes& plain : plains) {
        for (const int strategy : {Z_DEFAULT_STRATEGY, Z_FIXED, Z_RLE}) {
            const Bytes packed = Deflated(plain, 6, strategy);
            for (size_t at = 0; at < packed.size(); ++at) {
                for (const uint8_t flip : {uint8_t{0x01}, uint8_t{0x10}, uint8_t{0xFF}}) {
                    Bytes damaged = packed;
                    damaged[at] ^= flip;
                    const std::optional<Bytes> reference = ReferenceInflate(damaged);
                    EXPECT_EQ(OurInflate(damaged), reference) << "byte " << at << " flipped by " << int{flip};
                    refused += reference ? 0 : 1;
                }
                const Bytes cut(packed.begin(), packed.begin() + static_cast<std::ptrdiff_t>(at));
                EXPECT_FALSE(OurInflate(cut).has_value()) << "cut to " << at << " bytes";
            }
        }
    }
    EXPECT_GT(refused, 1000) << "the damage should mostly be refused";
}

TEST(InflaterTest, NamesWhyItRefusesAStream) {
    const Bytes packed = Deflated(Words(5000), 6, Z_DEFAULT_STRATEGY);
    Bytes badChecksum = packed;
    badChecksum.back() ^= 1;
    struct Case {
        const char* name;
        Bytes stream;
        const char* reason;
    };
    const Case cases[] = {
        {"empty", {}, "cut short"},
        {"a bad header", {0x78, 0x9D, 0x03, 0x00}, "incorrect header check"},
        {"another method", {0x77, 0x09, 0x03, 0x00}, "unknown compression method"},
        {"a preset dictionary", {0x78, 0xBB, 0, 0, 0, 0}, "preset dictionary"},
        {"cut short", Bytes(packed.begin(), packed.end() - 1), "cut short"},
        {"a bad checksum", badChecksum, "incorrect data check"},
        {"a reserved block type", {0x78, 0x9C, 0x07, 0x00}, "invalid block type"},
    };
    for (const Case& each : cases) {
        Inflater inflater;
        inflater.start(each.stream);
        Bytes out(10000);
        inflater.read(out);
        ASSERT_TRUE(inflater.error().has_value()) << each.name;
        EXPECT_NE(inflater.error()->find(each.reason), std::string::npos) << each.name << ": " << *inflater.error();
        EXPECT_FALSE(inflater.ended()) << each.name;
    }
}

}  // namespace
}  // namespace tl
