#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/Ref.h"
#include "platform/image/Bitmap.h"
#include "platform/image/BitmapFilters.h"
#include "platform/text/TextMarkup.h"

namespace tl {

enum class TextAlign { Left, Center, Right };

/// The format of a whole text field; markup changes colour, size and emphasis of parts of it.
struct TextFormat {
    std::string font = "Verdana";  // a face name (FontTable)
    double size = 12;              // pixels
    uint32_t color = 0x000000;     // 0xRRGGBB
    bool bold = false;
    bool italic = false;
    bool underline = false;
    TextAlign align = TextAlign::Left;
    double letterSpacing = 0;  // extra pixels between characters
    double leading = 0;        // extra pixels between lines
    bool kerning = false;
};

/// A filter drawn with the text: an outline glow or a drop shadow.
using TextFilter = std::variant<BitmapGlow, BitmapDropShadow>;

/// The measures of one laid-out line, in pixels.
struct TextLineMetrics {
    double x = 0;  // from the left edge of the field
    double width = 0;
    double height = 0;
    double ascent = 0;
    double descent = 0;
    double leading = 0;
};

/// A text field drawn on the CPU: it lays out plain or marked-up text in an area, measures it and draws it into
/// bitmaps, with its filters. As in the runtime text fields that the game was written against, the text sits
/// inside a gutter of 2 pixels on every side of the area. One instance can serve many fields in turn.
class TextRaster final : public virtual Object {
public:
    static constexpr double GUTTER = 2;

    TextRaster();
    ~TextRaster() override;

    void setFormat(const TextFormat& format);
    const TextFormat& format() const { return mFormat; }

    /// Shows text as it stands.
    void setText(std::string_view text);
    /// Shows marked-up text (TextMarkup).
    void setHtmlText(std::string_view markup);
    /// The text shown, markup removed.
    const std::string& text();
    /// The text or markup as it was given, read without laying anything out.
    const std::string& source() const { return mSource; }

    /// The area in pixels, gutter included.
    void setSize(double width, double height);
    double width() const { return mWidth; }
    double height() const { return mHeight; }
    /// Long lines break at word boundaries when both are on; line breaks in the text always break.
    void setWordWrap(bool wordWrap);
    void setMultiline(bool multiline);
    void setFilters(std::vector<TextFilter> filters);

    /// The laid-out text's width and height, without the gutter.
    double textWidth();
    double textHeight();
    int32_t numLines();
    /// How many characters no installed font could draw.
    int32_t unknownGlyphCount();
    TextLineMetrics lineMetrics(int32_t line);
    /// The byte offset in `text()` of the character at a point of the area, or the nearest one.
    size_t indexAtPoint(double x, double y);
    /// Where the caret before byte `index` stands: its x, top and height, in pixels of the area. An index inside
    /// a character counts as the start of that character.
    struct Caret {
        double x = 0;
        double y = 0;
        double height = 0;
    };
    Caret caretAt(size_t index);

    /// Draws the area with its top-left corner at (x, y) of the target, filters included; nothing is drawn
    /// outside the area.
    void drawInto(Bitmap& target, double x, double y);
    /// A new transparent bitmap of the area's size (at least 1 x 1) holding the drawn text.
    Ref<Bitmap> render();

private:
    struct Layout;

    void invalidate() { mLaidOut = false; }
    void layOut();
    double alignOffset();
    void drawText(Bitmap& target, double x, double y);

    TextFormat mFormat;
    StyledText mStyled;
    bool mIsHtml = false;
    std::string mSource;
    double mWidth = 100;
    double mHeight = 100;
    bool mWordWrap = true;
    bool mMultiline = true;
    std::vector<TextFilter> mFilters;
    bool mLaidOut = false;
    std::unique_ptr<Layout> mLayout;
};

}  // namespace tl
