/*
 * Handles UTF-8 text one character at a time, while measuring and cutting it in UTF-16 units. Most
 * functions walk the text through one decoder that turns each undecodable byte into U+FFFD and
 * steps on by one byte, so malformed input neither stops a loop nor raises an error. Case folding
 * and normalization go through utf8proc's whole-string mapping instead, which needs valid input
 * and so gets repaired text first. The ASCII, trimming and escaping helpers work on bytes where
 * that cannot split a character. Functions that return a `string_view` point into the caller's
 * text, which must outlive the result.
 */
#include "base/Text.h"

#include <utf8proc.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace tl {
namespace {

constexpr int32_t TEXT_REPLACEMENT_CHARACTER = 0xFFFD;
constexpr int32_t TEXT_LAST_BMP_CHARACTER = 0xFFFF;
// Space and every control code below it count as blank.
constexpr unsigned char TEXT_LAST_TRIMMED_CODE = 32;

// One decoded character: its code point (U+FFFD for a byte that is not UTF-8) and its length in bytes.
struct TextCharacter {
    int32_t codePoint;
    int32_t bytes;
};

// Needs `offset` below the text's size. The length returned is at least 1, which is what makes
// every loop built on it end.
TextCharacter DecodeTextCharacter(std::string_view text, size_t offset) {
    utf8proc_int32_t codePoint = 0;
    const auto available = static_cast<utf8proc_ssize_t>(text.size() - offset);
    const utf8proc_ssize_t length =
        utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data() + offset), available, &codePoint);
    if (length <= 0) {
        return {TEXT_REPLACEMENT_CHARACTER, 1};
    }
    return {codePoint, static_cast<int32_t>(length)};
}

// Characters beyond U+FFFF take a surrogate pair in UTF-16, hence two units.
int32_t Utf16UnitsOf(int32_t codePoint) {
    return codePoint > TEXT_LAST_BMP_CHARACTER ? 2 : 1;
}

void AppendTextCharacter(std::string& out, int32_t codePoint) {
    // Four bytes are the longest UTF-8 sequence, so the buffer suffices for every code point.
    utf8proc_uint8_t buffer[4];
    const utf8proc_ssize_t length = utf8proc_encode_char(codePoint, buffer);
    out.append(reinterpret_cast<const char*>(buffer), static_cast<size_t>(length));
}

// The byte offset of the first character that starts at or after UTF-16 unit `units`.
size_t OffsetOfUtf16Unit(std::string_view text, int32_t units) {
    // A unit inside a surrogate pair leads past the whole pair: in an emoji followed by "a", unit
    // 1 gives byte offset 4, where "a" starts. Zero or a negative unit gives 0, and one beyond the
    // end gives the text's size.
    size_t offset = 0;
    int32_t counted = 0;
    while (offset < text.size() && counted < units) {
        const TextCharacter character = DecodeTextCharacter(text, offset);
        counted += Utf16UnitsOf(character.codePoint);
        offset += static_cast<size_t>(character.bytes);
    }
    return offset;
}

// Replaces each code point by exactly one other, so a mapping cannot lengthen "ß" to "ss". The
// byte length may still change: an undecodable byte reaches the mapping as U+FFFD and comes out as
// three bytes.
template <class Mapping>
std::string MapTextCharacters(std::string_view text, Mapping mapping) {
    std::string out;
    out.reserve(text.size());
    for (size_t offset = 0; offset < text.size();) {
        const TextCharacter character = DecodeTextCharacter(text, offset);
        AppendTextCharacter(out, mapping(character.codePoint));
        offset += static_cast<size_t>(character.bytes);
    }
    return out;
}

bool IsUnicodeWhitespace(int32_t codePoint) {
    if (codePoint <= TEXT_LAST_TRIMMED_CODE) {
        return true;
    }
    switch (codePoint) {
    case 0x85:
    case 0xA0:
    case 0x1680:
    case 0x2028:
    case 0x2029:
    case 0x202F:
    case 0x205F:
    case 0x3000:
        return true;
    default:
        // The run of fixed-width spaces. The zero-width space U+200B lies just outside it and is
        // not treated as blank.
        return codePoint >= 0x2000 && codePoint <= 0x200A;
    }
}

std::string MapWithOptions(std::string_view text, int options) {
    // utf8proc_map rejects a string with any malformed sequence, so the repair has to come first.
    // The length is passed explicitly, which lets NUL characters inside the text through.
    const std::string valid = Text::RepairUtf8(text);
    utf8proc_uint8_t* result = nullptr;
    const utf8proc_ssize_t length =
        utf8proc_map(reinterpret_cast<const utf8proc_uint8_t*>(valid.data()),
                     static_cast<utf8proc_ssize_t>(valid.size()), &result, static_cast<utf8proc_option_t>(options));
    // A failed mapping falls back to the repaired but otherwise unmapped text; `result` owns
    // nothing then.
    if (length < 0) {
        return valid;
    }
    // utf8proc_map allocates the result with malloc, so the caller has to free it, even if
    // building the string throws.
    std::unique_ptr<utf8proc_uint8_t, decltype(&std::free)> owner(result, &std::free);
    return std::string(reinterpret_cast<const char*>(result), static_cast<size_t>(length));
}

}  // namespace

int32_t Text::Utf16Length(std::string_view text) {
    int32_t units = 0;
    for (size_t offset = 0; offset < text.size();) {
        const TextCharacter character = DecodeTextCharacter(text, offset);
        units += Utf16UnitsOf(character.codePoint);
        offset += static_cast<size_t>(character.bytes);
    }
    return units;
}

std::string_view Text::TruncateUtf16(std::string_view text, int32_t maxUnits) {
    size_t offset = 0;
    int32_t units = 0;
    while (offset < text.size()) {
        const TextCharacter character = DecodeTextCharacter(text, offset);
        units += Utf16UnitsOf(character.codePoint);
        // Checked before the offset moves, so a pair that only half fits is dropped whole: "a"
        // plus an emoji cut to 2 units gives "a", as the emoji would bring the count to 3. A limit
        // of zero or less gives an empty view.
        if (units > maxUnits) {
            break;
        }
        offset += static_cast<size_t>(character.bytes);
    }
    return text.substr(0, offset);
}

std::string_view Text::SubstringUtf16(std::string_view text, int32_t start, int32_t count) {
    // `count` is measured from the character actually found, not from `start`: for an emoji
    // followed by "ab", start 1 and count 1 skip the emoji and give "a". A negative count means up
    // to the end.
    const size_t begin = OffsetOfUtf16Unit(text, start);
    std::string_view rest = text.substr(begin);
    return count < 0 ? rest : TruncateUtf16(rest, count);
}

std::u16string Text::ToUtf16(std::string_view text) {
    std::u16string out;
    // Enough for any input, since no character takes more UTF-16 units than it has UTF-8 bytes.
    out.reserve(text.size());
    for (size_t offset = 0; offset < text.size();) {
        const TextCharacter character = DecodeTextCharacter(text, offset);
        if (character.codePoint > TEXT_LAST_BMP_CHARACTER) {
            // The 20 bits above 0x10000 are shared out, ten to each half. U+1F600 leaves 0xF600,
            // whose upper bits 0x3D give 0xD83D and lower bits 0x200 give 0xDE00.
            const int32_t above = character.codePoint - 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (above >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (above & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(character.codePoint));
        }
        offset += static_cast<size_t>(character.bytes);
    }
    return out;
}

std::string Text::FromUtf16(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t index = 0; index < text.size(); ++index) {
        const int32_t unit = text[index];
        const bool high = unit >= 0xD800 && unit <= 0xDBFF;
        const bool low = unit >= 0xDC00 && unit <= 0xDFFF;
        if (high && index + 1 < text.size() && text[index + 1] >= 0xDC00 && text[index + 1] <= 0xDFFF) {
            // Consumes the low half as well, so the loop does not meet it again as a lone
            // surrogate. 0xD83D and 0xDE00 join to 0x10000 + 0xF400 + 0x200 = 0x1F600.
            const int32_t next = text[++index];
            AppendTextCharacter(out, 0x10000 + ((unit - 0xD800) << 10) + (next - 0xDC00));
        } else if (high || low) {
            // A surrogate without its partner has no valid UTF-8 form, so it becomes U+FFFD.
            AppendTextCharacter(out, TEXT_REPLACEMENT_CHARACTER);
        } else {
            AppendTextCharacter(out, unit);
        }
    }
    return out;
}

std::string_view Text::Trim(std::string_view text) {
    const auto trimmed = [](char c) {
        // The cast matters where `char` is signed: bytes of multi-byte characters would be
        // negative and pass as blanks. As unsigned they are 0x80 or more, so trimming bytewise
        // never cuts into a character.
        return static_cast<unsigned char>(c) <= TEXT_LAST_TRIMMED_CODE;
    };
    while (!text.empty() && trimmed(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && trimmed(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

std::string_view Text::TrimWhitespace(std::string_view text) {
    size_t begin = 0;
    while (begin < text.size()) {
        const TextCharacter character = DecodeTextCharacter(text, begin);
        if (!IsUnicodeWhitespace(character.codePoint)) {
            break;
        }
        begin += static_cast<size_t>(character.bytes);
    }
    // Characters are decoded forwards only, so the end is found by moving it past each non-blank
    // one. For " a b " it goes to 2, stays there over the inner space, then goes to 4, giving "a
    // b". If everything is blank it stays at `begin` and the result is empty.
    size_t end = begin;
    for (size_t offset = begin; offset < text.size();) {
        const TextCharacter character = DecodeTextCharacter(text, offset);
        offset += static_cast<size_t>(character.bytes);
        if (!IsUnicodeWhitespace(character.codePoint)) {
            end = offset;
        }
    }
    return text.substr(begin, end - begin);
}

std::vector<std::string> Text::Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> parts;
    // An empty separator splits into single characters, with undecodable bytes kept as they are;
    // an empty text then gives no parts at all.
    if (separator.empty()) {
        for (size_t offset = 0; offset < text.size();) {
            const TextCharacter character = DecodeTextCharacter(text, offset);
            parts.emplace_back(text.substr(offset, static_cast<size_t>(character.bytes)));
            offset += static_cast<size_t>(character.bytes);
        }
        return parts;
    }
    size_t begin = 0;
    for (size_t found = text.find(separator); found != std::string_view::npos; found = text.find(separator, begin)) {
        parts.emplace_back(text.substr(begin, found - begin));
        begin = found + separator.size();
    }
    // The remainder is added even when empty: "a,,b" gives "a", "" and "b", "a," gives "a" and "",
    // and an empty text gives one empty part.
    parts.emplace_back(text.substr(begin));
    return parts;
}

// Undoes `Split` when given the same separator. No parts give an empty text.
std::string Text::Join(const std::vector<std::string>& parts, std::string_view separator) {
    std::string out;
    for (size_t index = 0; index < parts.size(); ++index) {
        if (index > 0) {
            out.append(separator);
        }
        out.append(parts[index]);
    }
    return out;
}

std::string Text::ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    // An empty `from` would be found at `begin` again and again without advancing.
    if (from.empty()) {
        return std::string(text);
    }
    std::string out;
    size_t begin = 0;
    for (size_t found = text.find(from); found != std::string_view::npos; found = text.find(from, begin)) {
        out.append(text.substr(begin, found - begin));
        out.append(to);
        // The search goes on behind the match in the source and never looks at inserted text, so
        // replacing "a" with "aa" ends. Matches do not overlap: "aaa" with "aa" replaced by "b"
        // gives "ba".
        begin = found + from.size();
    }
    out.append(text.substr(begin));
    return out;
}

std::string Text::ReplaceFirst(std::string_view text, std::string_view from, std::string_view to) {
    std::string out(text);
    // Without the test for an empty `from`, the match at offset 0 would put `to` in front of the
    // text.
    if (const size_t found = from.empty() ? std::string_view::npos : text.find(from); found != std::string_view::npos) {
        out.replace(found, from.size(), to);
    }
    return out;
}

std::string Text::ToLower(std::string_view text) {
    return MapTextCharacters(text, [](int32_t codePoint) { return utf8proc_tolower(codePoint); });
}

std::string Text::ToUpper(std::string_view text) {
    return MapTextCharacters(text, [](int32_t codePoint) { return utf8proc_toupper(codePoint); });
}

// Only the bytes of A to Z change, so the length stays the same and multi-byte characters pass
// through untouched.
std::string Text::ToLowerAscii(std::string_view text) {
    std::string lowered(text);
    for (char& c : lowered) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return lowered;
}

std::string Text::ToUpperAscii(std::string_view text) {
    std::string raised(text);
    for (char& c : raised) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return raised;
}

// Unlike `ToLower`, folding may turn one character into several, so "Straße" and "STRASSE" both
// become "strasse". Composing also makes an accented letter equal to its base letter plus
// combining accent. The result is meant for comparing.
std::string Text::CaseFold(std::string_view text) {
    return MapWithOptions(text, UTF8PROC_STABLE | UTF8PROC_COMPOSE | UTF8PROC_CASEFOLD);
}

bool Text::EqualsIgnoreCase(std::string_view a, std::string_view b) {
    // Both sides are repaired on the way, so two different undecodable bytes compare equal as
    // U+FFFD.
    return CaseFold(a) == CaseFold(b);
}

std::string Text::Normalize(std::string_view text, Form form) {
    switch (form) {
    case Form::NFC:
        // Composition joins "e" and U+0301 into "é", decomposition parts them again, and the
        // compatibility forms also replace lookalikes such as the ligature "ﬁ" by "fi".
        return MapWithOptions(text, UTF8PROC_STABLE | UTF8PROC_COMPOSE);
    case Form::NFD:
        return MapWithOptions(text, UTF8PROC_STABLE | UTF8PROC_DECOMPOSE);
    case Form::NFKC:
        return MapWithOptions(text, UTF8PROC_STABLE | UTF8PROC_COMPOSE | UTF8PROC_COMPAT);
    case Form::NFKD:
        return MapWithOptions(text, UTF8PROC_STABLE | UTF8PROC_DECOMPOSE | UTF8PROC_COMPAT);
    }
    return std::string(text);
}

bool Text::IsValidUtf8(std::string_view text) {
    for (size_t offset = 0; offset < text.size();) {
        utf8proc_int32_t codePoint = 0;
        // Asks utf8proc directly, because `DecodeTextCharacter` reports U+FFFD both for a bad byte
        // and for a genuine U+FFFD in the text.
        const utf8proc_ssize_t length =
            utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data() + offset),
                             static_cast<utf8proc_ssize_t>(text.size() - offset), &codePoint);
        if (length <= 0) {
            return false;
        }
        offset += static_cast<size_t>(length);
    }
    return true;
}

std::string Text::RepairUtf8(std::string_view text) {
    if (IsValidUtf8(text)) {
        return std::string(text);
    }
    // The identity mapping leaves good characters alone, while decoding has already turned each
    // bad byte into U+FFFD: "a", 0xFF, "b" grows from 3 bytes to 5.
    return MapTextCharacters(text, [](int32_t codePoint) { return codePoint; });
}

std::string Text::EscapeControlCharacters(std::string_view text) {
    constexpr int32_t DELETE_CHARACTER = 0x7F;
    constexpr int32_t LAST_C1_CONTROL = 0x9F;
    const auto isPlain = [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte >= 0x20 && byte < DELETE_CHARACTER;
    };
    // Plain printable ASCII needs no decoding. Any byte from 0x7F up takes the slow path, even if
    // it turns out to need no escape.
    if (std::all_of(text.begin(), text.end(), isPlain)) {
        return std::string(text);
    }
    std::string escaped;
    escaped.reserve(text.size() + 8);
    for (size_t offset = 0; offset < text.size();) {
        utf8proc_int32_t codePoint = 0;
        const utf8proc_ssize_t length =
            utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data() + offset),
                             static_cast<utf8proc_ssize_t>(text.size() - offset), &codePoint);
        const bool control = codePoint < 0x20 || (codePoint >= DELETE_CHARACTER && codePoint <= LAST_C1_CONTROL);
        if (length > 0 && !control) {
            escaped.append(text.substr(offset, static_cast<size_t>(length)));
            offset += static_cast<size_t>(length);
            continue;
        }
        // Control characters are escaped byte by byte, so U+0085 comes out as "\xC2\x85". An
        // undecodable byte is escaped alone, and decoding resumes at the next one.
        const size_t bytes = length > 0 ? static_cast<size_t>(length) : 1;
        for (size_t index = 0; index < bytes; ++index) {
            const auto byte = static_cast<unsigned char>(text[offset + index]);
            if (byte == '\n') {
                escaped += "\\n";
            } else if (byte == '\r') {
                escaped += "\\r";
            } else if (byte == '\t') {
                escaped += "\\t";
            } else {
                constexpr std::string_view HEX_DIGITS = "0123456789ABCDEF";
                escaped += "\\x";
                escaped += HEX_DIGITS[byte >> 4];
                escaped += HEX_DIGITS[byte & 0x0F];
            }
        }
        offset += bytes;
    }
    return escaped;
}

std::string Text::EscapeMarkup(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    // A single pass, so the ampersands it writes are not escaped again; calling it on its own
    // result would turn "&amp;" into "&amp;amp;". Going bytewise is enough, as no byte of a
    // multi-byte character equals an ASCII one.
    for (const char character : text) {
        switch (character) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        case '\'':
            escaped += "&#39;";
            break;
        default:
            escaped += character;
            break;
        }
    }
    return escaped;
}

std::string Text::PercentEncode(std::string_view text) {
    constexpr std::string_view HEX_DIGITS = "0123456789ABCDEF";
    std::string encoded;
    encoded.reserve(text.size());
    for (const char character : text) {
        // Unsigned, so that the shift below yields a digit index from 0 to 15 for bytes above 0x7F
        // too.
        const auto byte = static_cast<unsigned char>(character);
        const bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                                (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '_' ||
                                byte == '~';
        if (unreserved) {
            encoded += character;
        } else {
            // Each byte is encoded separately, so "é" gives "%C3%A9". A space gives "%20" and "/"
            // gives "%2F", so this suits a single component of a URL rather than a whole one.
            encoded += '%';
            encoded += HEX_DIGITS[byte >> 4];
            encoded += HEX_DIGITS[byte & 0x0F];
        }
    }
    return encoded;
}

}  // namespace tl
