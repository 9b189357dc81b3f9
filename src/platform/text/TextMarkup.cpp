/*
 * Turns marked-up or plain bytes into valid UTF-8 text with style runs. Parse looks for "<" and
 * asks MarkupTagAt whether a complete tag stands there; the text before a tag goes through
 * MarkupDecode into a MarkupBuilder, and only then does the tag change the styles the builder has
 * open. Tags are found before entities are decoded, so an entity that yields "<" cannot open one.
 * Helpers answer unreadable input with an empty optional or a length of 0, and their callers then
 * keep it as text, replace it or leave the style alone.
 */
#include "platform/text/TextMarkup.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace tl {

namespace {

constexpr char32_t REPLACEMENT_CHARACTER = 0xFFFD;
constexpr char32_t MAX_CODE_POINT = 0x10FFFF;
constexpr size_t MAX_ENTITY_LENGTH = 12;  // "&#x0010FFFF;"
// A longer stretch is no tag: it keeps the parse linear in texts full of "<" and quotes.
constexpr size_t MAX_TAG_LENGTH = 1024;

struct MarkupEntity {
    std::string_view name;
    char32_t codePoint;
};

constexpr std::array<MarkupEntity, 6> NAMED_ENTITIES{{
    {"lt", '<'},
    {"gt", '>'},
    {"amp", '&'},
    {"quot", '"'},
    {"apos", '\''},
    {"nbsp", 0xA0},
}};

bool MarkupIsSurrogate(char32_t c) {
    return c >= 0xD800 && c <= 0xDFFF;
}

// A code point that UTF-8 cannot hold is swapped for U+FFFD first, so the output stays valid. The
// lead byte carries the length and the top bits, each further byte six more: 0xE9 becomes C3 (0xC0
// | 3) and A9 (0x80 | 0x29).
void MarkupAppendUtf8(std::string& out, char32_t c) {
    if (c > MAX_CODE_POINT || MarkupIsSurrogate(c)) {
        c = REPLACEMENT_CHARACTER;
    }
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

/// The length of the valid UTF-8 sequence at `at`, or 0 when the bytes there are not one.
size_t MarkupUtf8Length(std::string_view text, size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    size_t length = 0;
    char32_t c = 0;
    // The smallest code point that needs this many bytes. A lower result is an overlong form, such
    // as C0 80 for 0, and is refused at the end.
    char32_t least = 0;
    if (lead == 0) {
        return 0;  // a NUL would end the text for the layout engine
    }
    if (lead < 0x80) {
        return 1;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2;
        c = lead & 0x1F;
        least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        c = lead & 0x0F;
        least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        c = lead & 0x07;
        least = 0x10000;
    } else {
        return 0;
    }
    if (at + length > text.size()) {
        return 0;
    }
    for (size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80) {
            return 0;
        }
        // Each continuation byte adds six bits: E2 82 AC gives 2, then 0x82, then 0x20AC.
        c = c << 6 | (next & 0x3F);
    }
    if (c < least || c > MAX_CODE_POINT || MarkupIsSurrogate(c)) {
        return 0;
    }
    return length;
}

/// Appends text that holds no markup: valid UTF-8 is kept, line ends become "\n", NUL and anything else
/// U+FFFD.
void MarkupAppendText(std::string& out, std::string_view text) {
    size_t at = 0;
    while (at < text.size()) {
        if (text[at] == '\r') {
            out += '\n';
            at += at + 1 < text.size() && text[at + 1] == '\n' ? 2 : 1;
            continue;
        }
        const size_t length = MarkupUtf8Length(text, at);
        if (length == 0) {
            MarkupAppendUtf8(out, REPLACEMENT_CHARACTER);
            // Skips a single byte, so that the next good character survives: E2 82 followed by "a"
            // gives two U+FFFD and then "a".
            ++at;
        } else {
            out.append(text.substr(at, length));
            at += length;
        }
    }
}

bool MarkupIsNameStart(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool MarkupIsNameChar(char c) {
    return MarkupIsNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '_' || c == ':';
}

bool MarkupIsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

std::string MarkupLower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return lower;
}

/// The entity at `at` (which holds "&"): its code point and length, or none when it is no known entity.
std::optional<std::pair<char32_t, size_t>> MarkupEntityAt(std::string_view text, size_t at) {
    // Only a short window is searched, so that a text of many "&" stays linear.
    const size_t end = text.substr(0, std::min(text.size(), at + MAX_ENTITY_LENGTH + 1)).find(';', at + 1);
    if (end == std::string_view::npos) {
        return std::nullopt;
    }
    // For "&#x41;" the body is "#x41" and the length 6, which counts the "&" and the ";" so that
    // the caller can step over the whole entity.
    const std::string_view body = text.substr(at + 1, end - at - 1);
    const size_t length = end - at + 1;
    if (body.size() >= 2 && body[0] == '#') {
        const bool hex = body[1] == 'x' || body[1] == 'X';
        const std::string_view digits = body.substr(hex ? 2 : 1);
        uint32_t value = 0;
        const auto [rest, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, hex ? 16 : 10);
        // A value too large for 32 bits comes back as an error, and a foreign character stops the
        // reading early. Either way the entity is refused and shows as it was typed.
        if (digits.empty() || error != std::errc() || rest != digits.data() + digits.size()) {
            return std::nullopt;
        }
        // A number that reads well but names no usable character, such as 0 or 0xD800, is consumed
        // and becomes U+FFFD.
        const bool valid = value != 0 && value <= MAX_CODE_POINT && !MarkupIsSurrogate(value);
        return std::pair{valid ? static_cast<char32_t>(value) : REPLACEMENT_CHARACTER, length};
    }
    for (const MarkupEntity& entity : NAMED_ENTITIES) {
        if (body == entity.name) {
            return std::pair{entity.codePoint, length};
        }
    }
    return std::nullopt;
}

/// Decodes the entities of text once; a "&" that starts none stays as it is.
std::string MarkupDecode(std::string_view text) {
    std::string out;
    size_t at = 0;
    while (at < text.size()) {
        const size_t amp = text.find('&', at);
        // Splitting at "&" cannot cut a character, because the bytes of a longer UTF-8 sequence
        // are all 0x80 or above.
        MarkupAppendText(out, text.substr(at, amp == std::string_view::npos ? std::string_view::npos : amp - at));
        if (amp == std::string_view::npos) {
            break;
        }
        if (const auto entity = MarkupEntityAt(text, amp)) {
            MarkupAppendUtf8(out, entity->first);
            // Goes on behind the entity, not over its result: "&amp;lt;" gives "&lt;" and not "<".
            at = amp + entity->second;
        } else {
            out += '&';
            at = amp + 1;
        }
    }
    return out;
}

struct MarkupAttribute {
    std::string name;
    std::string value;
};

struct MarkupTag {
    std::string name;  // lower case
    bool closing = false;
    std::vector<MarkupAttribute> attributes;
    // Bytes from "<" through ">", at least 3 for a recognised tag, so Parse moves forward with
    // each one.
    size_t length = 0;
};

/// The complete tag at `at` (which holds "<"), or none when the text there is no tag.
std::optional<MarkupTag> MarkupTagAt(std::string_view whole, size_t at) {
    // The window starts at 0, so indexes mean the same as in the whole text. A tag that runs past
    // its end looks unfinished and is refused.
    const std::string_view text = whole.substr(0, std::min(whole.size(), at + MAX_TAG_LENGTH));
    MarkupTag tag;
    size_t i = at + 1;
    if (i < text.size() && text[i] == '/') {
        tag.closing = true;
        ++i;
    }
    if (i >= text.size() || !MarkupIsNameStart(text[i])) {
        return std::nullopt;
    }
    const size_t nameStart = i;
    while (i < text.size() && MarkupIsNameChar(text[i])) {
        ++i;
    }
    tag.name = MarkupLower(text.substr(nameStart, i - nameStart));
    while (i < text.size()) {
        const char c = text[i];
        if (MarkupIsSpace(c)) {
            ++i;
        } else if (c == '>') {
            tag.length = i + 1 - at;
            return tag;
        } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '>') {
            // "/>" ends a tag as ">" does and leaves `closing` false, so a br tag with a slash
            // reads like one without.
            tag.length = i + 2 - at;
            return tag;
        } else if (MarkupIsNameStart(c)) {
            const size_t attributeStart = i;
            while (i < text.size() && MarkupIsNameChar(text[i])) {
                ++i;
            }
            MarkupAttribute attribute{MarkupLower(text.substr(attributeStart, i - attributeStart)), {}};
            while (i < text.size() && MarkupIsSpace(text[i])) {
                ++i;
            }
            if (i < text.size() && text[i] == '=') {
                ++i;
                while (i < text.size() && MarkupIsSpace(text[i])) {
                    ++i;
                }
                if (i < text.size() && (text[i] == '"' || text[i] == '\'')) {
                    // Looks for the same quote that opened the value, so the other kind of quote
                    // and ">" may stand inside it.
                    const size_t close = text.find(text[i], i + 1);
                    if (close == std::string_view::npos) {
                        return std::nullopt;
                    }
                    attribute.value = MarkupDecode(text.substr(i + 1, close - i - 1));
                    i = close + 1;
                } else {
                    const size_t valueStart = i;
                    while (i < text.size() && !MarkupIsSpace(text[i]) && text[i] != '>') {
                        ++i;
                    }
                    attribute.value = MarkupDecode(text.substr(valueStart, i - valueStart));
                }
            }
            tag.attributes.push_back(std::move(attribute));
        } else {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

// Takes "#" or "0x" followed by exactly three or six hex digits. Colour names, missing digits and
// other lengths give none.
std::optional<uint32_t> MarkupColor(std::string_view value) {
    if (!value.empty() && value[0] == '#') {
        value.remove_prefix(1);
    } else if (value.size() > 2 && value[0] == '0' && (value[1] == 'x' || value[1] == 'X')) {
        value.remove_prefix(2);
    } else {
        return std::nullopt;
    }
    uint32_t color = 0;
    const auto [rest, error] = std::from_chars(value.data(), value.data() + value.size(), color, 16);
    if (error != std::errc() || rest != value.data() + value.size()) {
        return std::nullopt;
    }
    if (value.size() == 3) {
        // The factor 17 (0x11) doubles each short digit: "#F80" holds 15, 8 and 0, which become
        // 255, 136 and 0, thus 0xFF8800.
        const uint32_t r = color >> 8 & 0xF;
        const uint32_t g = color >> 4 & 0xF;
        const uint32_t b = color & 0xF;
        return (r * 17) << 16 | (g * 17) << 8 | b * 17;
    }
    if (value.size() != 6) {
        return std::nullopt;
    }
    return color;
}

// A signed value counts from `current`, an unsigned one stands alone. With 12 current, "+4" gives
// 16, and "-20" gives -8, which is clamped to 1. Trailing characters, as in "12px", make it
// unreadable.
std::optional<double> MarkupSize(std::string_view value, double current) {
    int sign = 0;
    if (!value.empty() && (value[0] == '+' || value[0] == '-')) {
        sign = value[0] == '+' ? 1 : -1;
        value.remove_prefix(1);
    }
    double number = 0;
    const auto [rest, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    // from_chars also reads "inf" and "nan", hence the test for a finite number.
    if (value.empty() || error != std::errc() || rest != value.data() + value.size() || !std::isfinite(number)) {
        return std::nullopt;
    }
    const double size = sign == 0 ? number : current + sign * number;
    return std::clamp(size, TextMarkup::MIN_FONT_SIZE, TextMarkup::MAX_FONT_SIZE);
}

/// The running state of a parse: styles open now and the text and runs so far.
class MarkupBuilder final {
public:
    explicit MarkupBuilder(double baseSize) : mBaseSize(baseSize) {}

    // Appends text in the style open now. Runs follow each other without gaps, and text in the
    // style of the last run extends that run: closing bold and opening it again with no text
    // between leaves one run. Empty text adds none.
    void text(std::string_view decoded) {
        if (decoded.empty()) {
            return;
        }
        const size_t start = mResult.text.size();
        mResult.text += decoded;
        const TextStyle style = current();
        if (!mResult.runs.empty() && mResult.runs.back().style == style && mResult.runs.back().end == start) {
            mResult.runs.back().end = mResult.text.size();
        } else {
            mResult.runs.push_back({start, mResult.text.size(), style});
        }
    }

    void tag(const MarkupTag& tag) {
        if (tag.name == "br" && !tag.closing) {
            text("\n");
        } else if (tag.name == "b") {
            count(mBold, tag.closing);
        } else if (tag.name == "i") {
            count(mItalic, tag.closing);
        } else if (tag.name == "u") {
            count(mUnderline, tag.closing);
        } else if (tag.name == "font") {
            tag.closing ? closeFont() : openFont(tag);
        }
    }

    StyledText finish() { return std::move(mResult); }

private:
    // Each level holds the combined result of the font tags around it, so the top one alone tells
    // the current colour and size, and closing is a plain pop.
    struct FontLevel {
        std::optional<uint32_t> color;
        std::optional<double> size;
    };

    // The floor at 0 keeps a stray closing tag from cancelling a later opening one: the depth goes
    // 0, then 1.
    static void count(int32_t& depth, bool closing) { depth = std::max(0, depth + (closing ? -1 : 1)); }

    void openFont(const MarkupTag& tag) {
        // Tags over the limit are only counted. They are the innermost ones, so closeFont uses up
        // that count first: after 66 openings, the first two closings pop nothing.
        if (static_cast<int32_t>(mFonts.size()) >= TextMarkup::MAX_FONT_DEPTH) {
            ++mIgnoredFonts;
            return;
        }
        FontLevel level = mFonts.empty() ? FontLevel{} : mFonts.back();
        for (const MarkupAttribute& attribute : tag.attributes) {
            if (attribute.name == "color") {
                // A colour that cannot be read leaves the one around it.
                if (const auto color = MarkupColor(attribute.value)) {
                    level.color = color;
                }
            } else if (attribute.name == "size") {
                // Relative sizes build on the enclosing font tag: with a base of 12, "+2" inside
                // "+2" gives 16.
                const double current = level.size.value_or(mBaseSize);
                if (const auto size = MarkupSize(attribute.value, current)) {
                    level.size = size;
                }
            }
        }
        mFonts.push_back(level);
    }

    void closeFont() {
        if (mIgnoredFonts > 0) {
            --mIgnoredFonts;
        } else if (!mFonts.empty()) {
            mFonts.pop_back();
        }
    }

    TextStyle current() const {
        TextStyle style;
        if (!mFonts.empty()) {
            style.color = mFonts.back().color;
            style.size = mFonts.back().size;
        }
        style.bold = mBold > 0;
        style.italic = mItalic > 0;
        style.underline = mUnderline > 0;
        return style;
    }

    double mBaseSize;
    StyledText mResult;
    std::vector<FontLevel> mFonts;
    int32_t mIgnoredFonts = 0;
    int32_t mBold = 0;
    int32_t mItalic = 0;
    int32_t mUnderline = 0;
};

}  // namespace

StyledText TextMarkup::Parse(std::string_view markup, double baseSize) {
    // A base size that is not finite becomes the smallest one; clamping alone would let NaN
    // through.
    MarkupBuilder builder(std::clamp(std::isfinite(baseSize) ? baseSize : MIN_FONT_SIZE, MIN_FONT_SIZE, MAX_FONT_SIZE));
    size_t at = 0;
    // Where the text not yet given to the builder starts. It stays put when a "<" proves to be
    // text: for "a < b" followed by a br tag, the stretch handed over is the whole "a < b".
    size_t textStart = 0;
    while (at < markup.size()) {
        const size_t open = markup.find('<', at);
        if (open == std::string_view::npos) {
            break;
        }
        if (const auto tag = MarkupTagAt(markup, open)) {
            // Must come before the tag is applied, as this text takes the styles that were open
            // until then.
            builder.text(MarkupDecode(markup.substr(textStart, open - textStart)));
            builder.tag(*tag);
            at = open + tag->length;
            textStart = at;
        } else {
            at = open + 1;  // a "<" that starts no tag is text
        }
    }
    builder.text(MarkupDecode(markup.substr(textStart)));
    return builder.finish();
}

// Reads neither tags nor entities, but line ends and bad bytes are converted as in markup. An
// empty text gets no run.
StyledText TextMarkup::Plain(std::string_view text) {
    StyledText result;
    MarkupAppendText(result.text, text);
    if (!result.text.empty()) {
        result.runs.push_back({0, result.text.size(), {}});
    }
    return result;
}

}  // namespace tl
