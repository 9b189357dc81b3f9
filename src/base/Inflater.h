#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace tl {

/// Inflates one zlib stream (RFC 1950 around RFC 1951) that lies whole in memory into the buffers of its caller in
/// turn. A repeat of a few bytes, such as a run of one pixel, is copied many bytes at a time: pictures are mostly
/// such runs, which a byte at a time made the slowest part of reading them.
class Inflater final {
public:
    Inflater();

    /// Starts on a stream, forgetting the one before; the buffers are kept, so that a reader of many small streams
    /// allocates nothing after its first.
    void start(std::span<const uint8_t> input);
    /// Writes the stream's next bytes into `target` until it is full, the stream ends or it turns out to be corrupt
    /// or cut short; how many were written. A stream ends only once its checksum has been checked.
    size_t read(std::span<uint8_t> target);

    bool ended() const { return mEnded; }
    /// Why the stream cannot be read on, once it cannot.
    const std::optional<std::string>& error() const { return mError; }
    /// Every byte written since `start`.
    uint64_t totalOut() const { return mTotalOut; }

    /// One code's table: the codes of up to `FAST_BITS` bits are looked up at once, longer ones bit by bit.
    struct Code {
        static constexpr int FAST_BITS = 10;
        static constexpr int MAX_BITS = 15;
        static constexpr int MAX_SYMBOLS = 288;
        /// By the stream's next bits: the symbol shifted by 4 over its length, or 0 for a longer code.
        std::array<uint16_t, 1 << FAST_BITS> fast{};
        std::array<uint16_t, MAX_BITS + 1> counts{};
        /// The symbols by length, then by value, as the canonical code orders them.
        std::array<uint16_t, MAX_SYMBOLS> symbols{};
    };

private:
    enum class Block : uint8_t { None, Stored, Coded };

    void endIfNothingFollows(uint8_t* out);
    bool takeEndOfBlock();
    void fail(std::string reason);
    void refill();
    bool need(int bits);
    uint32_t take(int bits);
    bool readHeader();
    bool readBlockStart();
    bool readCodes();
    bool readTrailer();
    /// The next symbol of `code`, or -1 when the stream is corrupt or cut short.
    int decode(const Code& code);
    int decodeLong(const Code& code);
    /// The symbol of a code longer than the table's, and its length; -1 when the bits held are too few (the length
    /// is then beyond them) or give no code.
    int findLong(const Code& code, int& length) const;
    void inflateCoded(uint8_t*& out, uint8_t* end);
    void copyStored(uint8_t*& out, uint8_t* end);
    void copyRepeat(uint8_t*& out, uint8_t* end);
    uint8_t byteBehind(const uint8_t* out, size_t distance) const;
    void keepHistory(std::span<const uint8_t> written);

    std::span<const uint8_t> mInput;
    size_t mInputAt = 0;
    uint64_t mBits = 0;
    int mBitCount = 0;

    bool mHeaderRead = false;
    bool mLastBlock = false;
    bool mEnded = false;
    std::optional<std::string> mError;
    Block mBlock = Block::None;
    size_t mStoredLeft = 0;
    Code mLengths;
    Code mDistances;
    const Code* mLengthCode = nullptr;
    const Code* mDistanceCode = nullptr;
    /// A repeat that the last target had no room to finish.
    size_t mRepeatLeft = 0;
    size_t mRepeatDistance = 0;

    /// The target being written and what of it the checksum has taken in.
    uint8_t* mTargetBegin = nullptr;
    uint8_t* mChecksummedTo = nullptr;
    uint32_t mChecksum = 1;
    uint64_t mTotalOut = 0;
    /// The last bytes of the targets before this one, as far back as a repeat may reach.
    std::vector<uint8_t> mHistory;
};

}  // namespace tl
