#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tl {

/// How a stretch of text differs from its field's format: unset colour and size take the format's.
struct TextStyle {
    std::optional<uint32_t> color;  // 0xRRGGBB
    std::optional<double> size;     // pixels
    bool bold = false;
    bool italic = false;
    bool underline = false;

    bool operator==(const TextStyle&) const = default;
};

/// One stretch of styled text: bytes [start, end) of the text.
struct TextRun {
    size_t start = 0;
    size_t end = 0;
    TextStyle style;

    bool operator==(const TextRun&) const = default;
};

/// Text to show, valid UTF-8 with "\n" for line breaks, and the styled stretches that cover it in order.
struct StyledText {
    std::string text;
    std::vector<TextRun> runs;
};

/// Reads the markup of the game's texts: <font color="#RRGGBB" size="N|+N|-N">, <b>, <i>, <u>, <br> and the
/// entities (&lt; &gt; &amp; &quot; &apos; &nbsp; &#N; &#xN;), each decoded once. It never fails: other tags
/// are dropped with their content kept, a closing tag ends its style wherever it stands (so misnested tags
/// still end), a closing tag with nothing open is ignored, and a "<" or "&" that starts no complete tag or
/// known entity is shown as it stands. Invalid UTF-8 becomes U+FFFD.
class TextMarkup final {
public:
    static constexpr double MIN_FONT_SIZE = 1;
    static constexpr double MAX_FONT_SIZE = 256;
    /// Font tags nested deeper than this are ignored, with their closing tags.
    static constexpr int32_t MAX_FONT_DEPTH = 64;

    /// Parses markup; relative sizes ("+2") count from `baseSize`, the field's own font size.
    static StyledText Parse(std::string_view markup, double baseSize);
    /// Plain text as one unstyled run, markup characters and all.
    static StyledText Plain(std::string_view text);
};

}  // namespace tl
