/*
 * Reads, writes and strips the colour code that travels inside a chat text. The extract methods
 * search the raw text for the code character and the brackets around each part, and report a
 * failure when they are missing. The text field methods build on them: showing a text moves the
 * colour from the code into the field's format, and reading it back appends a code made from that
 * format.
 */
#include "client/social/MessageStyleUtility.h"

#include <algorithm>
#include <charconv>

#include "platform/text/TextRaster.h"

namespace tl {
namespace {

constexpr std::string_view STYLE_CODE_START = "STYLE(fontcolor={";
constexpr std::string_view STYLE_CODE_END = "})";

Result<std::string> NoCode(std::string_view text) {
    return Result<std::string>::Fail("String " + std::string(text) + " does not contain any system codes.");
}

// The part between the last `open` and the last `close`, both excluded; none when either is missing.
std::optional<std::string_view> Between(std::string_view text, char open, char close) {
    // Searching from the end finds the code's own brackets even when the message before it
    // contains some. In "(hi) (fontcolor=" the last "(" is at 5 and "=" at 15, which leaves the 9
    // characters of "fontcolor".
    const size_t first = text.rfind(open);
    const size_t last = text.rfind(close);
    if (first == std::string_view::npos || last == std::string_view::npos || last <= first) {
        return std::nullopt;
    }
    return text.substr(first + 1, last - first - 1);
}

}  // namespace

bool CodeCharUtilities::containsCodeChar(const std::optional<std::string>& text, char codeChar) {
    return text && text->find(codeChar) != std::string::npos;
}

bool MessageStyleUtility::containsFontCode(const std::optional<std::string>& text) {
    return CodeCharUtilities::containsCodeChar(text, CODE_CHAR);
}

Result<std::string> MessageStyleUtility::extractEntireCode(std::string_view text) {
    const size_t first = text.find(CODE_CHAR);
    if (first == std::string_view::npos) {
        return NoCode(text);
    }
    // With a single code character both searches meet at the same place and the result is that one
    // character.
    return std::string(text.substr(first, text.rfind(CODE_CHAR) - first + 1));
}

Result<std::string> MessageStyleUtility::extractCodeType(std::string_view text) {
    const std::optional<std::string_view> type =
        text.find(CODE_CHAR) == std::string_view::npos ? std::nullopt : Between(text, '(', '=');
    return type ? Result<std::string>(std::string(*type)) : NoCode(text);
}

Result<uint32_t> MessageStyleUtility::extractFontCodeParameters(std::string_view text) {
    const std::optional<std::string_view> number =
        text.find(CODE_CHAR) == std::string_view::npos ? std::nullopt : Between(text, '{', '}');
    if (!number) {
        return Result<uint32_t>::Fail("String " + std::string(text) + " does not contain any system codes.");
    }
    uint32_t color = 0;
    const auto [end, error] = std::from_chars(number->data(), number->data() + number->size(), color);
    // The whole part must be a number that fits 32 bits: "255" gives 255, while "12a", an empty
    // part or a larger number gives 0, which is also black.
    return error == std::errc() && end == number->data() + number->size() ? color : 0;
}

std::string MessageStyleUtility::removeFontCode(std::string_view text) {
    Result<std::string> code = extractEntireCode(text);
    if (!code) {
        return std::string(text);
    }
    std::string result(text);
    // The code holds at least one character, so each pass shortens the text and the loop ends.
    // Repeated copies of the same code all go.
    for (size_t found = result.find(code.value()); found != std::string::npos; found = result.find(code.value())) {
        result.erase(found, code.value().size());
    }
    return result;
}

Result<std::string> MessageStyleUtility::removeAndAddFontCode(std::string_view text, uint32_t color) {
    // The colour is checked first, so an unknown one fails before the text is worked on.
    Result<std::string> code = addFontCode(color);
    if (!code) {
        return code;
    }
    return removeFontCode(text) + code.value();
}

Result<std::string> MessageStyleUtility::addFontCode(uint32_t color) {
    // The system and censored colours are outside ALL_COLORS and need their own tests. Red,
    // 0xCC0000, is written as 13369344.
    const bool known = std::ranges::find(ALL_COLORS, color) != ALL_COLORS.end() || color == FONT_COLOR_SYSTEM ||
                       color == FONT_COLOR_CENSORED;
    if (!known) {
        return Result<std::string>::Fail("String " + std::to_string(color) + " is not a valid color code.");
    }
    return std::string(1, CODE_CHAR) + std::string(STYLE_CODE_START) + std::to_string(color) +
           std::string(STYLE_CODE_END) + CODE_CHAR;
}

void MessageStyleUtility::addFormatedText(TextRaster& field, std::string_view text) {
    if (!containsFontCode(std::string(text))) {
        field.setText(text);
        return;
    }
    TextFormat format = field.format();
    // The field keeps its own colour only when the braces are missing; a part that is no number
    // has already become 0.
    format.color = extractFontCodeParameters(text).valueOr(format.color);
    if (format.color == FONT_COLOR_SYSTEM) {
        format.italic = true;
    }
    field.setFormat(format);
    field.setText(removeFontCode(text));
}

Result<std::string> MessageStyleUtility::getRawTextFromFormattedText(TextRaster& field) {
    Result<std::string> code = addFontCode(field.format().color);
    if (!code) {
        return code;
    }
    return field.text() + code.value();
}

Result<std::string> MessageStyleUtility::getRawTextFromFormattedTextNoCheck(const TextRaster& field) {
    Result<std::string> code = addFontCode(field.format().color);
    if (!code) {
        return code;
    }
    return field.source() + code.value();
}

void MessageStyleUtility::formatTextField(TextRaster& field) {
    const std::string text = field.text();
    // Unlike addFormatedText, this leaves a text alone when its code is of another type or has no
    // readable type.
    if (!containsFontCode(text) || extractCodeType(text).valueOr("") != CODE_TYPE_FONTCOLOR) {
        return;
    }
    TextFormat format = field.format();
    format.color = extractFontCodeParameters(text).valueOr(format.color);
    field.setFormat(format);
    field.setText(removeFontCode(text));
}

}  // namespace tl
