/*
 * Unpacks a zlib stream held in memory into targets of any size, so work can stop and resume
 * inside a block or a repeat. `start` resets the state; `read` then loops, letting that state
 * choose the next step: finish a repeat, copy stored bytes, decode symbols, open a block or check
 * the trailer. `refill`, `need` and `take` share one bit buffer filled from the low end, which the
 * decoding methods consume. Repeats look back into the current target and, past its start, into
 * the history kept from earlier reads. The first failure is kept and stops the loop.
 */
#include "base/Inflater.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tl {
namespace {

// No repeat reaches further back than this: the last distance symbol has base 24577 and 13 extra
// bits, so at most 24577 + 8191 = 32768 bytes.
constexpr size_t WINDOW_BYTES = 32 * 1024;
constexpr int END_OF_BLOCK = 256;
constexpr int FIRST_LENGTH_SYMBOL = 257;
constexpr int LENGTH_SYMBOLS = 29;
constexpr int DISTANCE_SYMBOLS = 30;
constexpr int MAX_LENGTH_CODES = 286;
constexpr int MAX_DISTANCE_CODES = 30;
constexpr int CODE_LENGTH_CODES = 19;
/// Repeats at least this far apart are copied this many bytes at a time; nearer ones first lay their pattern down.
constexpr size_t WIDE_COPY = 16;
constexpr int ZLIB_METHOD_DEFLATE = 8;
constexpr int ZLIB_MAX_WINDOW_BITS = 7;
constexpr int ZLIB_PRESET_DICTIONARY = 0x20;
constexpr int ZLIB_HEADER_CHECK = 31;

// Indexed by symbol minus 257, together with `LENGTH_EXTRA`: symbol 265 gives index 8, base 11 and
// one extra bit, so a length of 11 or 12.
constexpr std::array<uint16_t, LENGTH_SYMBOLS> LENGTH_BASE = {
    3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 15, 17, 19, 23, 27, 31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<uint8_t, LENGTH_SYMBOLS> LENGTH_EXTRA = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                                              2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
// Indexed by the distance symbol itself, together with `DISTANCE_EXTRA`: symbol 4 has base 5 and
// one extra bit, so a distance of 5 or 6.
constexpr std::array<uint16_t, DISTANCE_SYMBOLS> DISTANCE_BASE = {
    1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
    193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<uint8_t, DISTANCE_SYMBOLS> DISTANCE_EXTRA = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                                                  6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
/// The order in which a block gives the lengths of the code that its other codes' lengths are written in.
constexpr std::array<uint8_t, CODE_LENGTH_CODES> CODE_LENGTH_ORDER = {16, 17, 18, 0, 8,  7, 9,  6, 10, 5,
                                                                      11, 4,  12, 3, 13, 2, 14, 1, 15};

#if defined(__SSE2__)
constexpr uint32_t ADLER_MODULUS = 65521;
constexpr size_t ADLER_BLOCK = 32;
/// Blocks summed before the sums are reduced, as many as keep them within 32 bits.
constexpr size_t ADLER_BLOCKS_BEFORE_REDUCING = 5552 / ADLER_BLOCK;

uint32_t SumOfLanes(__m128i lanes) {
    alignas(16) std::array<uint32_t, 4> words{};
    _mm_store_si128(reinterpret_cast<__m128i*>(words.data()), lanes);
    return words[0] + words[1] + words[2] + words[3];
}

/// The stream's checksum (RFC 1950) over more bytes, 32 at a time: each block adds its bytes to the first sum, and
/// to the second each byte times its distance from the block's end, beside 32 times the first sum before it.
uint32_t Adler32(uint32_t adler, const uint8_t* data, size_t size) {
    uint32_t first = adler & 0xFFFF;
    uint32_t second = adler >> 16;
    const __m128i zero = _mm_setzero_si128();
    const __m128i weights1 = _mm_setr_epi16(32, 31, 30, 29, 28, 27, 26, 25);
    const __m128i weights2 = _mm_setr_epi16(24, 23, 22, 21, 20, 19, 18, 17);
    const __m128i weights3 = _mm_setr_epi16(16, 15, 14, 13, 12, 11, 10, 9);
    const __m128i weights4 = _mm_setr_epi16(8, 7, 6, 5, 4, 3, 2, 1);
    // The vector loop takes whole blocks only; the fewer than 32 bytes left over go through the
    // plain loop below.
    while (size >= ADLER_BLOCK) {
        const size_t blocks = std::min(size / ADLER_BLOCK, ADLER_BLOCKS_BEFORE_REDUCING);
        size -= blocks * ADLER_BLOCK;
        __m128i bytesSum = zero;
        __m128i earlierSums = zero;
        __m128i weighted = zero;
        for (size_t block = 0; block < blocks; ++block, data += ADLER_BLOCK) {
            const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data));
            const __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + 16));
            // Must come before this block's bytes join `bytesSum`: the second sum needs the first
            // sum as it stood when the block began.
            earlierSums = _mm_add_epi32(earlierSums, bytesSum);
            bytesSum = _mm_add_epi32(bytesSum, _mm_add_epi32(_mm_sad_epu8(low, zero), _mm_sad_epu8(high, zero)));
            // Bytes are widened to 16 bits because the multiply-and-add works on 16-bit lanes; it
            // adds neighbouring products into 32-bit ones.
            weighted = _mm_add_epi32(weighted, _mm_madd_epi16(_mm_unpacklo_epi8(low, zero), weights1));
            weighted = _mm_add_epi32(weighted, _mm_madd_epi16(_mm_unpackhi_epi8(low, zero), weights2));
            weighted = _mm_add_epi32(weighted, _mm_madd_epi16(_mm_unpacklo_epi8(high, zero), weights3));
            weighted = _mm_add_epi32(weighted, _mm_madd_epi16(_mm_unpackhi_epi8(high, zero), weights4));
        }
        // The value of `first` from before these blocks counts once for every byte. With `first`
        // 1, `second` 0 and one block of 32 bytes of value 1, this is 32 + 0 + 528 = 560, and
        // `first` then becomes 33. It must be worked out before `first` is updated on the next
        // line.
        const uint64_t secondAdded = uint64_t{first} * ADLER_BLOCK * blocks +
                                     uint64_t{ADLER_BLOCK} * SumOfLanes(earlierSums) + SumOfLanes(weighted);
        first = (first + SumOfLanes(bytesSum)) % ADLER_MODULUS;
        second = static_cast<uint32_t>((second + secondAdded) % ADLER_MODULUS);
    }
    // At most 31 bytes remain, too few to overflow 32 bits, so one reduction at the end is enough.
    // A single byte 97 after a checksum of 1 makes both sums 98, giving 0x00620062.
    for (; size > 0; --size, ++data) {
        first += *data;
        second += first;
    }
    return ((second % ADLER_MODULUS) << 16) | (first % ADLER_MODULUS);
}
#else
uint32_t Adler32(uint32_t adler, const uint8_t* data, size_t size) {
    return static_cast<uint32_t>(adler32_z(adler, data, size));
}
#endif

// What `BuildCode` found: every bit pattern leads to a symbol, some lead to none, or the lengths
// ask for more codes than exist. After Invalid the tables are not filled in and must not be
// decoded with.
enum class CodeSet : uint8_t { Complete, Incomplete, Invalid };

/// Whether a code has just one symbol, of one bit: the one incomplete code that the reference decoder accepts.
bool IsOneSymbolOfOneBit(const Inflater::Code& code) {
    // Relies on `BuildCode` having zeroed `counts[0]`; otherwise symbols without a code would be
    // counted too.
    int symbols = 0;
    for (uint16_t count : code.counts) {
        symbols += count;
    }
    return symbols == 1 && code.counts[1] == 1;
}

// Codes are numbered from their first bit down, but the stream delivers that first bit lowest in
// the buffer, so a table index needs the code turned round: 110 becomes 011.
uint32_t ReverseBits(uint32_t code, int length) {
    uint32_t reversed = 0;
    for (int bit = 0; bit < length; ++bit) {
        reversed = (reversed << 1) | ((code >> bit) & 1);
    }
    return reversed;
}

/// Builds the table of a canonical code from its symbols' lengths (0 for a symbol without a code).
CodeSet BuildCode(std::span<const uint8_t> lengths, Inflater::Code& code) {
    code.fast.fill(0);
    code.counts.fill(0);
    for (uint8_t length : lengths) {
        ++code.counts[length];
    }
    // Symbols without a code must take no room in the numbering below, which adds the count of the
    // length before.
    code.counts[0] = 0;
    // The codes still free at each length: every added bit doubles them. For lengths {2, 1, 3, 3}
    // it runs 1, 1, 1, 0, so that code is complete.
    int left = 1;
    for (int length = 1; length <= Inflater::Code::MAX_BITS; ++length) {
        left = (left << 1) - code.counts[length];
        if (left < 0) {
            return CodeSet::Invalid;  // more codes than the lengths leave room for
        }
    }
    std::array<uint16_t, Inflater::Code::MAX_BITS + 2> offsets{};
    std::array<uint32_t, Inflater::Code::MAX_BITS + 1> nextCode{};
    uint32_t next = 0;
    for (int length = 1; length <= Inflater::Code::MAX_BITS; ++length) {
        // `offsets` is where each length's symbols begin in `symbols`, and `nextCode` the first
        // code of that length. With one code of one bit and one of two, three-bit codes begin at
        // ((0 + 1) * 2 + 1) * 2 = 6, which is 110. The write at `length + 1` is why `offsets` has
        // one element more.
        offsets[length + 1] = static_cast<uint16_t>(offsets[length] + code.counts[length]);
        next = (next + code.counts[length - 1]) << 1;
        nextCode[length] = next;
    }
    for (size_t symbol = 0; symbol < lengths.size(); ++symbol) {
        const int length = lengths[symbol];
        if (length == 0) {
            continue;
        }
        code.symbols[offsets[length]++] = static_cast<uint16_t>(symbol);
        const uint32_t canonical = nextCode[length]++;
        if (length <= Inflater::Code::FAST_BITS) {
            // The length sits in the low four bits and is at least 1 here, so an entry of 0 can
            // mean that the table has no answer.
            const auto entry = static_cast<uint16_t>((symbol << 4) | static_cast<size_t>(length));
            // The bits above a short code belong to whatever follows it, so each index that ends
            // in the code gets the entry: code 10, reversed to 01, fills 1, 5, 9 and so on.
            for (uint32_t index = ReverseBits(canonical, length); index < code.fast.size(); index += 1U << length) {
                code.fast[index] = entry;
            }
        }
    }
    return left > 0 ? CodeSet::Incomplete : CodeSet::Complete;
}

/// The codes of a block that brings no codes of its own.
struct FixedCodes {
    Inflater::Code lengths;
    Inflater::Code distances;

    FixedCodes() {
        // The last two length symbols and the last two distance symbols have no meaning, but the
        // codes are complete only with them; `inflateCoded` rejects them if they turn up.
        constexpr int FIXED_LENGTH_SYMBOLS = 288;
        constexpr int FIXED_DISTANCE_SYMBOLS = 32;
        std::array<uint8_t, FIXED_LENGTH_SYMBOLS> lengthBits{};
        std::fill(lengthBits.begin(), lengthBits.begin() + 144, 8);
        std::fill(lengthBits.begin() + 144, lengthBits.begin() + 256, 9);
        std::fill(lengthBits.begin() + 256, lengthBits.begin() + 280, 7);
        std::fill(lengthBits.begin() + 280, lengthBits.end(), 8);
        BuildCode(lengthBits, lengths);
        std::array<uint8_t, FIXED_DISTANCE_SYMBOLS> distanceBits{};
        distanceBits.fill(5);
        BuildCode(distanceBits, distances);
    }
};

const FixedCodes& Fixed() {
    // Built on first use and deliberately not destroyed, so that the pointers `readBlockStart`
    // takes into it stay valid for the life of the program.
    static const FixedCodes* codes = new FixedCodes();
    return *codes;
}

}  // namespace

Inflater::Inflater() {
    // `keepHistory` holds the history within this size, so it does not have to grow while reading.
    mHistory.reserve(WINDOW_BYTES);
}

// Makes the object ready for a new stream, whatever state the last one left. The input is held as
// a view, so its bytes must stay in place until the last `read`.
void Inflater::start(std::span<const uint8_t> input) {
    mInput = input;
    mInputAt = 0;
    mBits = 0;
    mBitCount = 0;
    mHeaderRead = false;
    mLastBlock = false;
    mEnded = false;
    mError.reset();
    mBlock = Block::None;
    mStoredLeft = 0;
    mRepeatLeft = 0;
    mRepeatDistance = 0;
    mTargetBegin = nullptr;
    mChecksummedTo = nullptr;
    // An Adler-32 checksum starts at 1, not 0.
    mChecksum = 1;
    mTotalOut = 0;
    mHistory.clear();
}

// Fills the target as far as the stream allows and returns the bytes written, which are fewer than
// asked for only when the stream has ended or failed. Bytes written before a failure are still
// counted, checksummed and kept as history.
size_t Inflater::read(std::span<uint8_t> target) {
    uint8_t* out = target.data();
    uint8_t* const end = out + target.size();
    mTargetBegin = out;
    mChecksummedTo = out;
    if (!mHeaderRead && !mError) {
        mHeaderRead = readHeader();
    }
    while (out < end && !mEnded && !mError) {
        // A repeat that the last target cut off comes first: its block is still Coded, and
        // decoding another symbol before finishing it would lose the rest.
        if (mRepeatLeft > 0) {
            copyRepeat(out, end);
        } else if (mBlock == Block::Stored) {
            copyStored(out, end);
        } else if (mBlock == Block::Coded) {
            inflateCoded(out, end);
        } else if (mLastBlock) {
            // The trailer is compared with `mChecksum`, so this read's bytes must be in it first.
            // Moving `mChecksummedTo` up keeps the update after the loop from adding them twice.
            mChecksum = Adler32(mChecksum, mChecksummedTo, static_cast<size_t>(out - mChecksummedTo));
            mChecksummedTo = out;
            mEnded = readTrailer();
        } else {
            readBlockStart();
        }
    }
    if (out == end) {
        endIfNothingFollows(out);
    }
    const auto written = static_cast<size_t>(out - target.data());
    mChecksum = Adler32(mChecksum, mChecksummedTo, static_cast<size_t>(out - mChecksummedTo));
    mTotalOut += written;
    // Distances are measured against the total and the history together, so both take in this
    // target before the next `read` replaces it.
    keepHistory(target.first(written));
    mTargetBegin = nullptr;
    mChecksummedTo = nullptr;
    return written;
}

void Inflater::endIfNothingFollows(uint8_t* out) {
    // As the reference library does, a target that the stream's last bytes fill also reads the end of the stream,
    // so that its reader learns of the end without asking for more.
    if (mError || mEnded || mRepeatLeft > 0) {
        return;
    }
    if (mBlock == Block::Coded && !takeEndOfBlock()) {
        return;
    }
    // Bits left in a part-used byte do not count, as `readTrailer` drops them: 37 bits held and no
    // input left make 32, just enough for the checksum. With less, this returns without failing,
    // and a cut stream is reported only by a later read that wants more.
    const size_t bitsLeft = static_cast<size_t>(mBitCount - mBitCount % 8) + 8 * (mInput.size() - mInputAt);
    if (mBlock != Block::None || !mLastBlock || bitsLeft < 32) {
        return;
    }
    mChecksum = Adler32(mChecksum, mChecksummedTo, static_cast<size_t>(out - mChecksummedTo));
    mChecksummedTo = out;
    mEnded = readTrailer();
}

// Looks at the next symbol and consumes it only if it ends the block. Anything else, even a code
// that is cut short or invalid, stays in place for the next `read` to decode and report, so this
// sets no error.
bool Inflater::takeEndOfBlock() {
    if (mBitCount < Code::MAX_BITS) {
        refill();
    }
    const uint16_t entry = mLengthCode->fast[mBits & ((1U << Code::FAST_BITS) - 1)];
    int length = entry & 0x0F;
    const int symbol = entry != 0 ? entry >> 4 : findLong(*mLengthCode, length);
    if (symbol != END_OF_BLOCK || length > mBitCount) {
        return false;
    }
    mBits >>= length;
    mBitCount -= length;
    mBlock = Block::None;
    return true;
}

void Inflater::fail(std::string reason) {
    // The first reason stands; later failures that follow from it do not replace it.
    if (!mError) {
        mError = std::move(reason);
    }
}

// Brings the buffer to at least 56 bits where the input allows, more than any single `need` or
// `decode` asks for. Near the end it adds what there is, and callers check the count.
void Inflater::refill() {
    if (mInputAt + sizeof(uint64_t) <= mInput.size()) {
        // Whole bytes beyond the count are loaded too; they are the same bytes that the next refill adds.
        uint64_t word = 0;
        std::memcpy(&word, mInput.data() + mInputAt, sizeof(word));
        mBits |= word << mBitCount;
        // Only bytes that fit whole are counted. With 13 bits held, (63 - 13) >> 3 = 6 bytes are
        // taken, and 13 | 56 = 61 is the same as 13 + 48.
        mInputAt += static_cast<size_t>(63 - mBitCount) >> 3;
        mBitCount |= 56;
        return;
    }
    while (mBitCount <= 56 && mInputAt < mInput.size()) {
        mBits |= static_cast<uint64_t>(mInput[mInputAt++]) << mBitCount;
        mBitCount += 8;
    }
}

bool Inflater::need(int bits) {
    if (mBitCount < bits) {
        refill();
        if (mBitCount < bits) {
            fail("the stream is cut short");
            return false;
        }
    }
    return true;
}

// The caller must have made sure of the bits, usually through `need`; nothing is checked here.
// Taking 0 bits gives 0, which symbols without extra bits rely on.
uint32_t Inflater::take(int bits) {
    const auto value = static_cast<uint32_t>(mBits & ((uint64_t{1} << bits) - 1));
    mBits >>= bits;
    mBitCount -= bits;
    return value;
}

bool Inflater::readHeader() {
    if (!need(16)) {
        return false;
    }
    const uint32_t method = take(8);
    const uint32_t flags = take(8);
    // The two header bytes, read as one big-endian number, must divide by 31: 0x78 0x9C is 30876 =
    // 31 * 996.
    if (((method << 8) | flags) % ZLIB_HEADER_CHECK != 0) {
        fail("corrupt stream (incorrect header check)");
        return false;
    }
    if ((method & 0x0F) != ZLIB_METHOD_DEFLATE) {
        fail("corrupt stream (unknown compression method)");
        return false;
    }
    if ((method >> 4) > ZLIB_MAX_WINDOW_BITS) {
        fail("corrupt stream (invalid window size)");
        return false;
    }
    if ((flags & ZLIB_PRESET_DICTIONARY) != 0) {
        fail("the stream needs a preset dictionary");
        return false;
    }
    return true;
}

bool Inflater::readBlockStart() {
    if (!need(3)) {
        return false;
    }
    mLastBlock = take(1) == 1;
    switch (take(2)) {
    case 0: {
        // A stored block starts at a byte: the bits left of this one go, and the whole bytes held are read again.
        take(mBitCount % 8);
        mInputAt -= static_cast<size_t>(mBitCount / 8);
        mBits = 0;
        mBitCount = 0;
        if (mInputAt + 4 > mInput.size()) {
            fail("the stream is cut short");
            return false;
        }
        const uint8_t* lengths = mInput.data() + mInputAt;
        const uint32_t length = lengths[0] | (uint32_t{lengths[1]} << 8);
        const uint32_t complement = lengths[2] | (uint32_t{lengths[3]} << 8);
        mInputAt += 4;
        if ((length ^ 0xFFFF) != complement) {
            fail("corrupt stream (invalid stored block lengths)");
            return false;
        }
        mStoredLeft = length;
        // An empty stored block is over at once; `copyStored` takes a count of 0 to mean that the
        // input ran out.
        mBlock = length > 0 ? Block::Stored : Block::None;
        return true;
    }
    case 1:
        mLengthCode = &Fixed().lengths;
        mDistanceCode = &Fixed().distances;
        mBlock = Block::Coded;
        return true;
    case 2:
        if (!readCodes()) {
            return false;
        }
        mLengthCode = &mLengths;
        mDistanceCode = &mDistances;
        mBlock = Block::Coded;
        return true;
    default:
        fail("corrupt stream (invalid block type)");
        return false;
    }
}

// Reads the codes that a block brings along: first the small code for lengths, then with it the
// lengths of both other codes in one run, and builds `mLengths` and `mDistances` from them. Each
// failure sets `mError`.
bool Inflater::readCodes() {
    if (!need(14)) {
        return false;
    }
    const int lengthCount = static_cast<int>(take(5)) + FIRST_LENGTH_SYMBOL;
    const int distanceCount = static_cast<int>(take(5)) + 1;
    const int codeLengthCount = static_cast<int>(take(4)) + 4;
    if (lengthCount > MAX_LENGTH_CODES || distanceCount > MAX_DISTANCE_CODES) {
        fail("corrupt stream (too many length or distance symbols)");
        return false;
    }
    std::array<uint8_t, CODE_LENGTH_CODES> codeLengthBits{};
    for (int index = 0; index < codeLengthCount; ++index) {
        if (!need(3)) {
            return false;
        }
        codeLengthBits[CODE_LENGTH_ORDER[static_cast<size_t>(index)]] = static_cast<uint8_t>(take(3));
    }
    Code codeLengths;
    if (BuildCode(codeLengthBits, codeLengths) != CodeSet::Complete) {
        fail("corrupt stream (invalid code lengths set)");
        return false;
    }
    // Both sets of lengths share one array because a repeat may run from the end of the first into
    // the second.
    std::array<uint8_t, MAX_LENGTH_CODES + MAX_DISTANCE_CODES> bits{};
    const int total = lengthCount + distanceCount;
    for (int index = 0; index < total;) {
        const int symbol = decode(codeLengths);
        if (symbol < 0) {
            return false;
        }
        // Symbols below 16 are lengths themselves. 16 repeats the previous length 3 to 6 times, 17
        // writes 3 to 10 zeros, and any other symbol 11 to 138 zeros.
        if (symbol < 16) {
            bits[static_cast<size_t>(index++)] = static_cast<uint8_t>(symbol);
            continue;
        }
        uint8_t repeated = 0;
        int times = 0;
        if (symbol == 16) {
            if (index == 0) {
                fail("corrupt stream (invalid bit length repeat)");
                return false;
            }
            repeated = bits[static_cast<size_t>(index - 1)];
            times = need(2) ? 3 + static_cast<int>(take(2)) : 0;
        } else if (symbol == 17) {
            times = need(3) ? 3 + static_cast<int>(take(3)) : 0;
        } else {
            times = need(7) ? 11 + static_cast<int>(take(7)) : 0;
        }
        // A failed `need` above leaves `times` at 0, which would look like an empty repeat without
        // this check.
        if (mError) {
            return false;
        }
        if (index + times > total) {
            fail("corrupt stream (invalid bit length repeat)");
            return false;
        }
        std::fill_n(bits.begin() + index, times, repeated);
        index += times;
    }
    // Without this symbol a block could not end. The index is in the first set, which has at least
    // 257 lengths.
    if (bits[END_OF_BLOCK] == 0) {
        fail("corrupt stream (invalid code -- missing end-of-block)");
        return false;
    }
    const std::span<const uint8_t> lengthBits(bits.data(), static_cast<size_t>(lengthCount));
    const std::span<const uint8_t> distanceBits(bits.data() + lengthCount, static_cast<size_t>(distanceCount));
    // As the reference decoder does, an incomplete code is allowed only where it has a single code of one bit.
    const CodeSet lengths = BuildCode(lengthBits, mLengths);
    if (lengths == CodeSet::Invalid || (lengths == CodeSet::Incomplete && !IsOneSymbolOfOneBit(mLengths))) {
        fail("corrupt stream (invalid literal/lengths set)");
        return false;
    }
    const CodeSet distances = BuildCode(distanceBits, mDistances);
    // A block of literals alone may have no distance codes at all; if a repeat turns up in it
    // after all, `decode` finds no code and fails.
    const bool noDistances = std::all_of(distanceBits.begin(), distanceBits.end(), [](uint8_t b) { return b == 0; });
    if (distances == CodeSet::Invalid ||
        (distances == CodeSet::Incomplete && !noDistances && !IsOneSymbolOfOneBit(mDistances))) {
        fail("corrupt stream (invalid distances set)");
        return false;
    }
    return true;
}

bool Inflater::readTrailer() {
    // The checksum starts at a whole byte and, unlike the other numbers in the stream, has its
    // highest byte first.
    take(mBitCount % 8);
    if (!need(32)) {
        return false;
    }
    uint32_t stored = 0;
    for (int byte = 0; byte < 4; ++byte) {
        stored = (stored << 8) | take(8);
    }
    if (stored != mChecksum) {
        fail("corrupt stream (incorrect data check)");
        return false;
    }
    return true;
}

// Returns the next symbol and consumes its bits, or -1 with `mError` set. The table answers for
// short codes; an entry of 0 hands over to `decodeLong`.
int Inflater::decode(const Code& code) {
    if (mBitCount < Code::MAX_BITS) {
        refill();
    }
    const uint16_t entry = code.fast[mBits & ((1U << Code::FAST_BITS) - 1)];
    if (entry == 0) {
        return decodeLong(code);
    }
    const int length = entry & 0x0F;
    // Near the end of the input the lookup can match on bits that were never read, so the length
    // is checked against what is held.
    if (length > mBitCount) {
        fail("the stream is cut short");
        return -1;
    }
    mBits >>= length;
    mBitCount -= length;
    return entry >> 4;
}

int Inflater::decodeLong(const Code& code) {
    int length = 0;
    const int symbol = findLong(code, length);
    if (symbol >= 0) {
        mBits >>= length;
        mBitCount -= length;
        return symbol;
    }
    // `findLong` leaves `length` where it stopped: within the limit when the bits ran out, one
    // past it when no code matched.
    fail(length <= Code::MAX_BITS ? "the stream is cut short" : "corrupt stream (invalid code)");
    return -1;
}

int Inflater::findLong(const Code& code, int& length) const {
    // Bit by bit along the canonical code: its codes of each length follow those of the length before.
    int first = 0;
    int index = 0;
    int value = 0;
    // `first` is the first code of the current length and `index` the place of its symbol. For
    // lengths {2, 1, 3, 3} and bits 111, `value` and `first` go 1 and 0, 3 and 2, then 7 and 6;
    // the third step has two codes, so the answer is `symbols[2 + 7 - 6]`, symbol 3.
    for (length = 1; length <= Code::MAX_BITS; ++length) {
        if (length > mBitCount) {
            return -1;
        }
        value |= static_cast<int>((mBits >> (length - 1)) & 1);
        const int count = code.counts[static_cast<size_t>(length)];
        if (value - first < count) {
            return code.symbols[static_cast<size_t>(index + value - first)];
        }
        index += count;
        first = (first + count) << 1;
        value <<= 1;
    }
    return -1;
}

void Inflater::inflateCoded(uint8_t*& out, uint8_t* end) {
    while (out < end) {
        const int symbol = decode(*mLengthCode);
        if (symbol < 0) {
            return;
        }
        if (symbol < END_OF_BLOCK) {
            *out++ = static_cast<uint8_t>(symbol);
            continue;
        }
        if (symbol == END_OF_BLOCK) {
            mBlock = Block::None;
            return;
        }
        const int lengthIndex = symbol - FIRST_LENGTH_SYMBOL;
        if (lengthIndex >= LENGTH_SYMBOLS) {
            fail("corrupt stream (invalid literal/length code)");
            return;
        }
        const int lengthExtra = LENGTH_EXTRA[static_cast<size_t>(lengthIndex)];
        if (!need(lengthExtra)) {
            return;
        }
        const size_t length = LENGTH_BASE[static_cast<size_t>(lengthIndex)] + take(lengthExtra);
        const int distanceIndex = decode(*mDistanceCode);
        if (distanceIndex < 0) {
            return;
        }
        if (distanceIndex >= DISTANCE_SYMBOLS) {
            fail("corrupt stream (invalid distance code)");
            return;
        }
        const int distanceExtra = DISTANCE_EXTRA[static_cast<size_t>(distanceIndex)];
        if (!need(distanceExtra)) {
            return;
        }
        const size_t distance = DISTANCE_BASE[static_cast<size_t>(distanceIndex)] + take(distanceExtra);
        // Everything written so far is the limit, counting this target, which `mTotalOut` does not
        // yet include. `byteBehind` relies on this check to stay inside the history.
        if (distance > mTotalOut + static_cast<size_t>(out - mTargetBegin)) {
            fail("corrupt stream (invalid distance too far back)");
            return;
        }
        // Stored in members because the target may end before the repeat does; `read` then takes
        // up the rest in the next target.
        mRepeatLeft = length;
        mRepeatDistance = distance;
        copyRepeat(out, end);
    }
}

void Inflater::copyStored(uint8_t*& out, uint8_t* end) {
    const size_t count = std::min({mStoredLeft, static_cast<size_t>(end - out), mInput.size() - mInputAt});
    // `read` calls this only with room in the target and stored bytes outstanding, so a count of 0
    // can only mean that the input is used up.
    if (count == 0) {
        fail("the stream is cut short");
        return;
    }
    std::memcpy(out, mInput.data() + mInputAt, count);
    out += count;
    mInputAt += count;
    mStoredLeft -= count;
    if (mStoredLeft == 0) {
        mBlock = Block::None;
    }
}

void Inflater::copyRepeat(uint8_t*& out, uint8_t* end) {
    size_t count = std::min(mRepeatLeft, static_cast<size_t>(end - out));
    // Taken off before copying, since both paths below write exactly `count` bytes.
    mRepeatLeft -= count;
    const size_t distance = mRepeatDistance;
    if (distance > static_cast<size_t>(out - mTargetBegin)) {
        // It starts in an earlier target: a byte at a time, from the history where it must.
        for (; count > 0; --count, ++out) {
            *out = byteBehind(out, distance);
        }
        return;
    }
    // The bytes behind the copy repeat every `distance` bytes, and more of them do as it goes on: copying from a
    // whole number of repeats back gives the same bytes, from far enough back to copy them many at a time.
    const uint8_t* const start = out;
    size_t step = distance;
    while (count > 0 && step < WIDE_COPY) {
        *out = *(out - step);
        ++out;
        --count;
        // Doubles the step once enough bytes lie behind `out` to reach back that far. With
        // distance 3 it becomes 6 after 3 bytes, 12 after 9 and 24 after 21, where the wide copy
        // takes over.
        if (static_cast<size_t>(out - start) + distance >= 2 * step) {
            step *= 2;
        }
    }
    for (; count >= WIDE_COPY; count -= WIDE_COPY, out += WIDE_COPY) {
        // `step` is at least 16 here, so source and destination do not overlap, as `memcpy`
        // requires.
        std::memcpy(out, out - step, WIDE_COPY);
    }
    for (; count > 0; --count, ++out) {
        *out = *(out - step);
    }
}

uint8_t Inflater::byteBehind(const uint8_t* out, size_t distance) const {
    const auto inTarget = static_cast<size_t>(out - mTargetBegin);
    if (distance <= inTarget) {
        return *(out - distance);
    }
    // What the target does not cover is counted from the history's end: distance 25 with 10 bytes
    // in the target is the 15th byte from the end.
    return mHistory[mHistory.size() - (distance - inTarget)];
}

void Inflater::keepHistory(std::span<const uint8_t> written) {
    if (written.size() >= WINDOW_BYTES) {
        mHistory.assign(written.end() - WINDOW_BYTES, written.end());
        return;
    }
    // Old bytes stay only as far as the window has room: after 20 KiB written, the last 12 KiB of
    // a full history remain. They are dropped before the new ones are added, so the size never
    // passes the window.
    const size_t keep = std::min(mHistory.size(), WINDOW_BYTES - written.size());
    mHistory.erase(mHistory.begin(), mHistory.end() - static_cast<std::ptrdiff_t>(keep));
    mHistory.insert(mHistory.end(), written.begin(), written.end());
}

}  // namespace tl
