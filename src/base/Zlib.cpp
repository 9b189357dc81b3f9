/*
 * Compresses and inflates zlib streams, in one call or step by step. ZlibDeflate and ZlibInflate
 * drive zlib in a loop: each round offers the next stretch of input and free output, then advances
 * by what zlib used. ZlibReader leaves the decoding to Inflater and turns its outcome into error
 * texts, with finish() built on read(). Inflation reports bad streams as text or a failed Result,
 * while ZlibDeflate throws std::bad_alloc when zlib fails.
 */
#include "base/Zlib.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <limits>
#include <string>

#include "base/Inflater.h"

namespace tl {
namespace {

// zlib counts in `uInt`; larger inputs are fed in pieces of this size.
constexpr size_t ZLIB_MAX_PIECE = std::numeric_limits<uInt>::max();
// The first output step; then the output doubles, capped by the limit.
constexpr size_t INFLATE_FIRST_STEP = 64 * 1024;

/// Ends a zlib stream however its user leaves.
class InflateStream final {
public:
    InflateStream() = default;
    // zlib's internal state points back to its z_stream, so a copy at another address would not
    // work, and two destructors would end one state.
    InflateStream(const InflateStream&) = delete;
    InflateStream& operator=(const InflateStream&) = delete;
    ~InflateStream() {
        if (mStarted) {
            inflateEnd(&stream);
        }
    }
    bool start() {
        // Relies on the zeroed `stream`: null allocator fields select zlib's default allocation.
        // After a failure mStarted stays false and the destructor ends nothing.
        mStarted = inflateInit(&stream) == Z_OK;
        return mStarted;
    }

    z_stream stream{};

private:
    bool mStarted = false;
};

}  // namespace

Bytes ZlibDeflate(std::span<const uint8_t> input) {
    z_stream stream{};
    if (deflateInit(&stream, Z_DEFAULT_COMPRESSION) != Z_OK) {
        throw std::bad_alloc();
    }
    Bytes output;
    // A first estimate for input too long for one piece; the loop enlarges the buffer when it runs
    // low.
    size_t bound = input.size() + input.size() / 1000 + 64;
    if (input.size() <= ZLIB_MAX_PIECE) {
        bound = deflateBound(&stream, static_cast<uLong>(input.size()));
    }
    output.resize(bound);
    size_t consumed = 0;
    int status = Z_OK;
    while (status != Z_STREAM_END) {
        const size_t piece = std::min(input.size() - consumed, ZLIB_MAX_PIECE);
        stream.next_in = const_cast<Bytef*>(input.data() + consumed);
        stream.avail_in = static_cast<uInt>(piece);
        // total_out counts the bytes written so far. The resize may move the buffer, so next_out
        // is set again after it.
        if (output.size() - stream.total_out < 64) {
            output.resize(output.size() * 2);
        }
        stream.next_out = output.data() + stream.total_out;
        stream.avail_out = static_cast<uInt>(std::min(output.size() - stream.total_out, ZLIB_MAX_PIECE));
        // Z_FINISH belongs to the last of the input and must be repeated until Z_STREAM_END. Once
        // the rest fits one piece it keeps fitting, so `last` does not turn false again. Empty
        // input is last at once.
        const bool last = consumed + piece == input.size();
        status = deflate(&stream, last ? Z_FINISH : Z_NO_FLUSH);
        // avail_in is now what zlib left unread; that part is offered again in the next round.
        consumed += piece - stream.avail_in;
        if (status == Z_STREAM_ERROR) {
            deflateEnd(&stream);
            throw std::bad_alloc();
        }
    }
    output.resize(stream.total_out);
    deflateEnd(&stream);
    return output;
}

Result<Bytes> ZlibInflate(std::span<const uint8_t> input, size_t limit) {
    InflateStream inflater;
    if (!inflater.start()) {
        return Result<Bytes>::Fail("inflate: zlib would not start");
    }
    z_stream& stream = inflater.stream;
    Bytes output;
    size_t produced = 0;
    size_t consumed = 0;
    while (true) {
        // Room is added only when the buffer is full. With a limit of 100000 the sizes are 65536,
        // then 100000 rather than 131072, and after that the probe decides. A limit of 0 probes at
        // once.
        if (produced == output.size()) {
            if (output.size() >= limit) {
                // Full at the limit: it fails only if the stream has more to give.
                uint8_t probe = 0;
                stream.next_out = &probe;
                stream.avail_out = 1;
                stream.next_in = const_cast<Bytef*>(input.data() + consumed);
                stream.avail_in = static_cast<uInt>(std::min(input.size() - consumed, ZLIB_MAX_PIECE));
                const int status = inflate(&stream, Z_NO_FLUSH);
                // An exact fit succeeds: zlib may still have had the end marker and checksum to
                // read, but the probe byte stayed unused.
                if (status == Z_STREAM_END && stream.avail_out == 1) {
                    break;
                }
                if (stream.avail_out == 0) {
                    return Result<Bytes>::Fail("inflate: output over the limit of " + std::to_string(limit) + " bytes");
                }
                return Result<Bytes>::Fail(status == Z_DATA_ERROR ? "inflate: corrupt stream"
                                                                  : "inflate: the stream is cut short");
            }
            const size_t grown = output.empty() ? INFLATE_FIRST_STEP : output.size() * 2;
            output.resize(std::min(grown, limit));
        }
        stream.next_in = const_cast<Bytef*>(input.data() + consumed);
        const size_t inPiece = std::min(input.size() - consumed, ZLIB_MAX_PIECE);
        stream.avail_in = static_cast<uInt>(inPiece);
        stream.next_out = output.data() + produced;
        const size_t outPiece = std::min(output.size() - produced, ZLIB_MAX_PIECE);
        stream.avail_out = static_cast<uInt>(outPiece);
        const int status = inflate(&stream, Z_NO_FLUSH);
        consumed += inPiece - stream.avail_in;
        produced += outPiece - stream.avail_out;
        if (status == Z_STREAM_END) {
            break;
        }
        if (status == Z_NEED_DICT) {
            return Result<Bytes>::Fail("inflate: the stream needs a preset dictionary");
        }
        if (status == Z_DATA_ERROR) {
            return Result<Bytes>::Fail(std::string("inflate: corrupt stream (") + (stream.msg ? stream.msg : "") + ")");
        }
        if (status == Z_MEM_ERROR) {
            return Result<Bytes>::Fail("inflate: out of memory");
        }
        if (status != Z_OK && status != Z_BUF_ERROR) {
            return Result<Bytes>::Fail("inflate: zlib failed with status " + std::to_string(status));
        }
        // Z_BUF_ERROR means that no progress was possible. A truncated stream typically returns
        // Z_OK while its last input is used up, then arrives here a round later with nothing left
        // to feed.
        if (status == Z_BUF_ERROR && consumed == input.size() && produced < output.size()) {
            return Result<Bytes>::Fail("inflate: the stream is cut short");
        }
    }
    output.resize(produced);
    output.shrink_to_fit();
    return output;
}

struct ZlibReader::Stream {
    Inflater inflater;
};

ZlibReader::ZlibReader(std::span<const uint8_t> input) : mStream(std::make_unique<Stream>()) {
    mStream->inflater.start(input);
}

// Defined here, where Stream is complete, because unique_ptr needs the full type to delete it.
ZlibReader::~ZlibReader() = default;

void ZlibReader::restart(std::span<const uint8_t> input) {
    mStream->inflater.start(input);
}

std::optional<std::string> ZlibReader::read(std::span<uint8_t> target) {
    Inflater& inflater = mStream->inflater;
    const size_t written = inflater.read(target);
    // The decoder's own error goes first; a short count alone would be reported as a stream cut
    // short.
    if (const std::optional<std::string>& error = inflater.error()) {
        return "inflate: " + *error;
    }
    if (written < target.size()) {
        return "inflate: the stream is cut short";
    }
    return std::nullopt;
}

// Each round overwrites the same scratch buffer. With a limit of 5000 and a longer stream, the
// rounds take 4096 and 904 bytes, then the one-byte probe finds more and the call fails.
std::optional<std::string> ZlibReader::finish(size_t limit) {
    constexpr size_t SCRATCH_BYTES = 4096;
    std::array<uint8_t, SCRATCH_BYTES> scratch{};
    Inflater& inflater = mStream->inflater;
    size_t left = limit;
    while (!inflater.ended()) {
        const uint64_t before = inflater.totalOut();
        const size_t piece = std::min(left, SCRATCH_BYTES);
        if (piece == 0) {
            // Full at the limit: it fails only if the stream has more to give.
            uint8_t probe = 0;
            std::optional<std::string> error = read(std::span<uint8_t>(&probe, 1));
            if (!error) {
                return "inflate: output over the limit of " + std::to_string(limit) + " bytes";
            }
            return inflater.ended() ? std::nullopt : error;
        }
        std::optional<std::string> error = read(std::span<uint8_t>(scratch.data(), piece));
        // Measured through totalOut, because read() returns no length when it fills only part of
        // the piece.
        left -= static_cast<size_t>(inflater.totalOut() - before);
        // read() also reports a short fill when the stream simply ends inside the piece; ended()
        // tells that from a real failure.
        if (error && !inflater.ended()) {
            return error;
        }
    }
    return std::nullopt;
}

}  // namespace tl
