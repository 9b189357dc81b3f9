#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/Result.h"

namespace tl {

class TextRaster;

/// Tests on the in-band code characters of chat texts.
class CodeCharUtilities final {
public:
    /// Whether the text holds the code character at least once.
    static bool containsCodeChar(const std::optional<std::string>& text, char codeChar);
};

/// The font colour code of chat texts: character 30, "STYLE(fontcolor={colour})", character 30, at the end of
/// the text, the colour written as an unsigned decimal number.
class MessageStyleUtility final {
public:
    static constexpr char CODE_CHAR = '\x1E';
    static constexpr std::string_view CODE_TYPE_FONTCOLOR = "fontcolor";
    static constexpr uint32_t FONT_COLOR_BLACK = 0x000000;
    static constexpr uint32_t FONT_COLOR_RED = 0xCC0000;
    static constexpr uint32_t FONT_COLOR_PURPLE = 0x660066;
    static constexpr uint32_t FONT_COLOR_PURPLE_STRONG = 0xCC0066;
    static constexpr uint32_t FONT_COLOR_GREEN = 0x336600;
    static constexpr uint32_t FONT_COLOR_ORANGE = 0xFF6600;
    static constexpr uint32_t FONT_COLOR_PURPLE_LIGHT = 0x6666CC;
    static constexpr uint32_t FONT_COLOR_BLUE = 0x0099CC;
    static constexpr uint32_t FONT_COLOR_SYSTEM = 0x666666;
    static constexpr uint32_t FONT_COLOR_CENSORED = 0xFF0000;
    /// The eight ordinary colours; the system and censored colours are not among them.
    static constexpr std::array<uint32_t, 8> ALL_COLORS = {
        FONT_COLOR_BLUE,          FONT_COLOR_PURPLE_LIGHT, FONT_COLOR_ORANGE, FONT_COLOR_GREEN,
        FONT_COLOR_PURPLE_STRONG, FONT_COLOR_PURPLE,       FONT_COLOR_RED,    FONT_COLOR_BLACK};

    static bool containsFontCode(const std::optional<std::string>& text);
    /// The part from the first to the last code character, both included.
    static Result<std::string> extractEntireCode(std::string_view text);
    /// The part between the last "(" and the last "=": "fontcolor" for a colour code.
    static Result<std::string> extractCodeType(std::string_view text);
    /// The number between the last "{" and the last "}"; 0 for a part that is no number.
    static Result<uint32_t> extractFontCodeParameters(std::string_view text);
    /// The text without its code; a text without one comes back unchanged.
    static std::string removeFontCode(std::string_view text);
    static Result<std::string> removeAndAddFontCode(std::string_view text, uint32_t color);
    /// The code of one of the ten colours.
    static Result<std::string> addFontCode(uint32_t color);

    // Text fields that show coloured chat texts.
    /// Shows a text in a field: a text with a code gives the field's format the code's colour (in italics for the
    /// system colour) and is shown without the code; any other text is shown as it is.
    static void addFormatedText(TextRaster& field, std::string_view text);
    /// The field's text followed by the code of its format's colour; fails for a colour outside the ten.
    static Result<std::string> getRawTextFromFormattedText(TextRaster& field);
    /// The same, with the field's text read as it was given rather than as laid out.
    static Result<std::string> getRawTextFromFormattedTextNoCheck(const TextRaster& field);
    /// A field whose text ends in a colour code takes the code's colour and loses the code.
    static void formatTextField(TextRaster& field);
};

}  // namespace tl
