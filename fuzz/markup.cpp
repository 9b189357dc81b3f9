// Feeds arbitrary bytes to the markup reader and checks what every caller relies on: runs that cover the text
// in order and start and end between characters, and text that is valid UTF-8 without NUL.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/text/TextMarkup.h"

namespace {

// Steps from lead byte to lead byte, each telling how many bytes its character takes.
bool FuzzIsValidUtf8(std::string_view text) {
    size_t at = 0;
    while (at < text.size()) {
        const auto lead = static_cast<unsigned char>(text[at]);
        // Zero means refused: NUL, a continuation byte in lead position, or 0xF8 and above. NUL
        // must be tested first, or it would pass as ASCII. 0xE2 masked with 0xF0 is 0xE0, so three
        // bytes.
        const size_t length = lead == 0               ? 0
                              : lead < 0x80           ? 1
                              : (lead & 0xE0) == 0xC0 ? 2
                              : (lead & 0xF0) == 0xE0 ? 3
                              : (lead & 0xF8) == 0xF0 ? 4
                                                      : 0;
        // Must come before the loop below, which would otherwise read past the end for a character
        // cut short.
        if (length == 0 || at + length > text.size()) {
            return false;
        }
        for (size_t i = 1; i < length; ++i) {
            if ((static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80) {
                return false;
            }
        }
        at += length;
    }
    return true;
}

// The end of the text counts as a boundary and is tested first, since there is no byte to read
// there.
bool FuzzIsCharacterStart(std::string_view text, size_t at) {
    return at == text.size() || (static_cast<unsigned char>(text[at]) & 0xC0) != 0x80;
}

void FuzzCheck(const tl::StyledText& styled) {
    // End of the previous run. Runs 0 to 3 and 3 to 5 cover five bytes; a gap, an overlap or an
    // empty run aborts.
    size_t covered = 0;
    for (const tl::TextRun& run : styled.runs) {
        if (run.start != covered || run.end <= run.start || run.end > styled.text.size()) {
            std::abort();
        }
        if (!FuzzIsCharacterStart(styled.text, run.start) || !FuzzIsCharacterStart(styled.text, run.end)) {
            std::abort();
        }
        if (run.style.size &&
            (*run.style.size < tl::TextMarkup::MIN_FONT_SIZE || *run.style.size > tl::TextMarkup::MAX_FONT_SIZE)) {
            std::abort();
        }
        covered = run.end;
    }
    // Empty text without runs passes, as both sides are zero.
    if (covered != styled.text.size() || !FuzzIsValidUtf8(styled.text)) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    // The first byte also stays in the input as text: one starting with "<" (0x3C) is parsed with
    // base size 60.
    const double baseSize = size > 0 ? data[0] : 12;
    FuzzCheck(tl::TextMarkup::Parse(input, baseSize));
    FuzzCheck(tl::TextMarkup::Plain(input));
    return 0;
}
