// Feeds arbitrary bytes to the multiplayer frame reader, in two pieces cut where the first byte says. Every frame
// that it accepts must write out and read back the same, hold only UTF-8 text, and the cut must not change what is
// read.
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "base/Text.h"
#include "protocol/WireFrame.h"

namespace {

// Two readers under the same limits take the same stream, one in a single append and one in two,
// and DrainFuzzFrames gathers what each gives into one of these outcomes. The entry point compares
// the outcomes and then encodes each message again for a third reader. A broken rule ends in
// abort, which the fuzzer reports as a crash.
struct FuzzFrameOutcome {
    std::vector<tl::WireMessage> messages;
    tl::WireFrameReader::Status last = tl::WireFrameReader::Status::NeedMore;
};

// Appends to the outcome, so a second call after more bytes continues the same list. The status
// left in `last` is the one that ended the loop, never Message.
void DrainFuzzFrames(tl::WireFrameReader& reader, FuzzFrameOutcome& outcome) {
    tl::WireMessage message;
    while ((outcome.last = reader.next(message)) == tl::WireFrameReader::Status::Message) {
        outcome.messages.push_back(message);
    }
}

// Declared ahead because values and objects nest in each other and the two overloads call one
// another.
bool HoldsOnlyUtf8(const tl::WireObject& object);

bool HoldsOnlyUtf8(const tl::WireValue& value) {
    switch (value.type()) {
    case tl::WireType::Text:
        return tl::Text::IsValidUtf8(value.asText());
    case tl::WireType::Array:
        for (const tl::WireValue& element : value.asArray()) {
            if (!HoldsOnlyUtf8(element)) {
                return false;
            }
        }
        return true;
    case tl::WireType::Object:
        return HoldsOnlyUtf8(value.asObject());
    default:
        return true;
    }
}

bool HoldsOnlyUtf8(const tl::WireObject& object) {
    for (const tl::WireObject::Entry& entry : object) {
        if (!tl::Text::IsValidUtf8(entry.first) || !HoldsOnlyUtf8(entry.second)) {
            return false;
        }
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) {
        return 0;
    }
    tl::WireLimits limits;
    limits.maxFrameBytes = 64 * 1024;
    const std::span<const uint8_t> stream(data + 1, size - 1);
    // The cut may fall at either end, leaving one piece empty: with 9 stream bytes, a first byte
    // of 25 gives 25 % 10 = 5, and one of 19 gives 9, the whole stream.
    const size_t cut = stream.empty() ? 0 : data[0] % (stream.size() + 1);

    tl::WireFrameReader whole(limits);
    FuzzFrameOutcome wholeOutcome;
    whole.append(stream);
    DrainFuzzFrames(whole, wholeOutcome);

    tl::WireFrameReader split(limits);
    FuzzFrameOutcome splitOutcome;
    split.append(stream.first(cut));
    DrainFuzzFrames(split, splitOutcome);
    // A malformed first piece ends the split read; the whole read must then have stopped as
    // malformed after as many messages.
    if (splitOutcome.last != tl::WireFrameReader::Status::Malformed) {
        split.append(stream.subspan(cut));
        DrainFuzzFrames(split, splitOutcome);
    }
    // Equal counts are settled first, since the loop below indexes both lists with one index.
    if (splitOutcome.messages.size() != wholeOutcome.messages.size() || splitOutcome.last != wholeOutcome.last) {
        std::abort();
    }
    for (size_t i = 0; i < wholeOutcome.messages.size(); ++i) {
        const tl::WireMessage& message = wholeOutcome.messages[i];
        if (!HoldsOnlyUtf8(message.body)) {
            std::abort();
        }
        if (!(splitOutcome.messages[i].body == message.body)) {
            std::abort();
        }
        tl::WireFrameReader again(limits);
        again.append(tl::EncodeWireFrame(message.kind, message.body));
        tl::WireMessage reread;
        if (again.next(reread) != tl::WireFrameReader::Status::Message || !(reread.body == message.body) ||
            reread.kind != message.kind) {
            std::abort();
        }
    }
    return 0;
}
