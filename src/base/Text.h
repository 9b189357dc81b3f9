#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tl {

/// Operations on UTF-8 text. Limits that players meet (names, chat lines, titles) count UTF-16 units, as the
/// servers do, so lengths and cuts are in UTF-16 units; a cut never splits a character. Bytes that are not
/// UTF-8 count as one unit each and come out as U+FFFD where text is rebuilt.
class Text final {
public:
    /// The number of UTF-16 units of the text: one per character, two for those beyond U+FFFF.
    static int32_t Utf16Length(std::string_view text);

    /// The longest start of the text that holds at most `maxUnits` UTF-16 units; a character that would cross
    /// the limit is left out whole. A limit of 0 or less gives the empty text.
    static std::string_view TruncateUtf16(std::string_view text, int32_t maxUnits);

    /// The characters from UTF-16 unit `start` on, `count` units at most (to the end when `count` is negative).
    /// Indexes that fall inside a character move to the start of the next one.
    static std::string_view SubstringUtf16(std::string_view text, int32_t start, int32_t count = -1);

    static std::u16string ToUtf16(std::string_view text);
    static std::string FromUtf16(std::u16string_view text);

    /// Without leading and trailing characters of code 32 or less (blanks and control characters).
    static std::string_view Trim(std::string_view text);
    /// Without leading and trailing white space of any script (Unicode White_Space), control characters too.
    static std::string_view TrimWhitespace(std::string_view text);

    /// The parts between the separators, empty ones included; "" gives one empty part. An empty separator
    /// splits into single characters.
    static std::vector<std::string> Split(std::string_view text, std::string_view separator);
    static std::string Join(const std::vector<std::string>& parts, std::string_view separator);

    /// Every occurrence of `from` replaced by `to`; an empty `from` changes nothing.
    static std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
    /// The first occurrence of `from` replaced by `to`, as placeholders such as "{0}" are filled; an empty `from`
    /// changes nothing.
    static std::string ReplaceFirst(std::string_view text, std::string_view from, std::string_view to);

    /// The text with every byte but the unreserved characters of addresses (letters, digits, "-", ".", "_", "~")
    /// written as "%XX", so that it can stand inside an address as one piece.
    static std::string PercentEncode(std::string_view text);

    /// Lower and upper case of every character, by the Unicode simple case mappings.
    static std::string ToLower(std::string_view text);
    static std::string ToUpper(std::string_view text);
    /// Only the letters A to Z lowered, every other byte kept: for codes, names of files, fonts and headers, and
    /// words such as "true", which are compared as they are written whatever the language.
    static std::string ToLowerAscii(std::string_view text);
    /// Only the letters a to z raised, every other byte kept: for codes such as countries and regions.
    static std::string ToUpperAscii(std::string_view text);
    /// A form for comparing texts without regard to case or to how accents are composed.
    static std::string CaseFold(std::string_view text);
    static bool EqualsIgnoreCase(std::string_view a, std::string_view b);

    enum class Form { NFC, NFD, NFKC, NFKD };
    /// The text in a Unicode normal form; invalid UTF-8 is first repaired with U+FFFD.
    static std::string Normalize(std::string_view text, Form form = Form::NFC);

    static bool IsValidUtf8(std::string_view text);
    /// The text with every byte that is not UTF-8 replaced by U+FFFD.
    static std::string RepairUtf8(std::string_view text);
    /// The text as one line that shows what it holds: control characters (C0, DEL and C1) and bytes that are not
    /// UTF-8 written as "\xNN" ("\n", "\r" and "\t" for the common ones), so that no text can end a log line.
    static std::string EscapeControlCharacters(std::string_view text);
    /// The text with the five characters that markup reads as its own (& < > " ') written as their entities, so
    /// that it shows as it stands between tags or inside a quoted attribute.
    static std::string EscapeMarkup(std::string_view text);
};

}  // namespace tl
