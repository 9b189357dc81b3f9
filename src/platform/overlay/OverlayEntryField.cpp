/*
 * Draws a text entry field from a state it is handed: box, frame, selection, text, input-method
 * composition and caret. `layOut` is the centre of it, as it loads the shown text into the shared
 * raster and works out where that raster goes; drawing and hit-testing then ask the raster for
 * positions and must run after it. Offsets in the state are bytes of the real text, while the
 * raster counts bytes of the shown text, so `shownOffset` translates between them.
 */
#include "platform/overlay/OverlayEntryField.h"

#include <algorithm>
#include <cmath>

#include "platform/image/BitmapCanvas.h"

namespace tl {

namespace {

constexpr double FIELD_BORDER = 2;
constexpr double FIELD_PADDING = 6;  // between the border and the text area
constexpr double FIELD_CARET_WIDTH = 2;
// The same mask as the game's own text fields show once the field has let go of the keys, so that a password
// looks the same while it is typed and after.
constexpr std::string_view PASSWORD_MASK = "*";

bool FieldIsContinuation(char byte) {
    // In UTF-8, bytes after the first of a character have 10 as their top two bits. "é" is C3 A9:
    // C3 & C0 is C0 and counts as a start, A9 & C0 is 80 and does not.
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

/// Characters (code points) in the first `bytes` bytes of the text.
size_t FieldCharactersBefore(const std::string& text, size_t bytes) {
    const size_t end = std::min(bytes, text.size());
    return static_cast<size_t>(std::count_if(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(end),
                                             [](char byte) { return !FieldIsContinuation(byte); }));
}

}  // namespace

OverlayEntryField::OverlayEntryField() : mRaster(New<TextRaster>()) {}

void OverlayEntryField::setFormat(const TextFormat& format) {
    mFormat = format;
    changed();
}

void OverlayEntryField::setState(const EntryFieldState& state) {
    if (state != mState) {
        mState = state;
        changed();
    }
}

void OverlayEntryField::setFrame(double thickness, uint32_t color, double cornerSize) {
    // A thickness of 0, which negative values become, selects the default border and its focus
    // colours.
    mFrameThickness = std::max(0.0, thickness);
    mFrameColor = color;
    mFrameCorner = std::max(0.0, cornerSize);
    changed();
}

std::string OverlayEntryField::shownText() const {
    std::string shown;
    if (!mState.password) {
        shown = mState.text;
    } else {
        // One mask per character, not per byte: "héy" is 4 bytes long but shows as three marks.
        for (size_t i = 0; i < FieldCharactersBefore(mState.text, mState.text.size()); ++i) {
            shown += PASSWORD_MASK;
        }
    }
    if (!mState.composition.empty()) {
        // `shownOffset` adds the composition's length only for offsets past the caret, so for the
        // caret itself it gives the place where the composition begins.
        shown.insert(shownOffset(mState.caret), mState.composition);
    }
    return shown;
}

size_t OverlayEntryField::shownOffset(size_t offset) const {
    const size_t clamped = std::min(offset, mState.text.size());
    // Take the password "héy" with the caret at 1 and the composition "ab", shown as "*ab**".
    // Offset 3, just after "é", covers 2 characters and so 2 mask bytes; being past the caret it
    // gains 2 more, which gives 4.
    size_t shown = mState.password ? FieldCharactersBefore(mState.text, clamped) * PASSWORD_MASK.size() : clamped;
    // The composition stands at the caret: what follows the caret shows after it.
    if (!mState.composition.empty() && clamped > mState.caret) {
        shown += mState.composition.size();
    }
    return shown;
}

Ref<OverlayItem> OverlayEntryField::duplicate() const {
    auto copy = New<OverlayEntryField>();
    copyItemInto(*copy);
    copy->setFormat(mFormat);
    copy->setState(mState);
    copy->setFrame(mFrameThickness, mFrameColor, mFrameCorner);
    return copy;
}

// Besides returning the placement, this leaves the raster set up with the same text, format and
// size, and later calls to `caretAt`, `indexAtPoint` and `render` depend on that. `left` and `top`
// are where the raster's own corner goes, gutter included.
OverlayEntryField::Layout OverlayEntryField::layOut() {
    Layout layout;
    const double border = mFrameThickness > 0 ? mFrameThickness : FIELD_BORDER;
    const double inset = border + FIELD_PADDING;
    layout.areaX = x() + inset;
    layout.areaY = y() + border;
    // Can come out negative for a very small field; the raster's width is kept to at least 1
    // below, and `draw` stops before painting text.
    layout.areaWidth = width() - 2 * inset;
    layout.areaHeight = height() - 2 * border;
    layout.placeholder = mState.text.empty() && mState.composition.empty();
    TextFormat format = mFormat;
    if (!mState.multiline) {
        format.align = TextAlign::Left;
    }
    if (layout.placeholder) {
        format.color = PLACEHOLDER_COLOR;
    }
    mRaster->setFormat(format);
    mRaster->setWordWrap(mState.multiline);
    mRaster->setMultiline(mState.multiline);
    mRaster->setText(layout.placeholder ? mState.placeholder : shownText());
    layout.lineHeight = std::max(mRaster->lineMetrics(0).height, format.size);
    if (mState.multiline) {
        // The width has to be set before the height is asked for, because wrapping decides how
        // many lines there are. The second call keeps that width and gives the raster its full
        // height.
        mRaster->setSize(std::max(layout.areaWidth, 1.0) + 2 * TextRaster::GUTTER, 1);
        const double textHeight = std::max(mRaster->textHeight(), layout.lineHeight);
        mRaster->setSize(std::max(layout.areaWidth, 1.0) + 2 * TextRaster::GUTTER, textHeight + 2 * TextRaster::GUTTER);
        const TextRaster::Caret caret = mRaster->caretAt(layout.placeholder ? 0 : shownOffset(mState.caret));
        // Scroll down just enough that the caret's line stays inside the text area.
        const double scroll = std::max(0.0, caret.y + caret.height - layout.areaHeight);
        layout.left = layout.areaX - TextRaster::GUTTER;
        layout.top = layout.areaY + FIELD_PADDING / 2 - TextRaster::GUTTER - scroll;
        return layout;
    }
    const double textHeight = std::max(mRaster->textHeight(), format.size);
    const double caretX = layout.placeholder ? TextRaster::GUTTER : mRaster->caretAt(shownOffset(mState.caret)).x;
    // The same idea sideways: with the caret at x 150 in an area 100 wide, the text moves left by
    // 150 + 2 - 100 = 52, which leaves room for the caret's own width.
    const double scroll = std::max(0.0, caretX + FIELD_CARET_WIDTH - layout.areaWidth);
    layout.left = layout.areaX - TextRaster::GUTTER - scroll;
    // Centres the text in the whole field rather than below the border: text 16 high in a field 30
    // high starts 7 below the top.
    layout.top = y() + (height() - textHeight) / 2 - TextRaster::GUTTER;
    layout.lineHeight = textHeight;
    const double rasterWidth = std::max(mRaster->textWidth() + 2 * TextRaster::GUTTER + 1, 1.0);
    mRaster->setSize(rasterWidth, textHeight + 2 * TextRaster::GUTTER);
    return layout;
}

size_t OverlayEntryField::indexAtPoint(double pointX, double pointY) {
    // With no text the raster could hold the placeholder, whose positions mean nothing in the real
    // text.
    if (mState.text.empty()) {
        return 0;
    }
    // `layOut` reads `mState`, so the composition is taken out for the measurement and put back
    // after it. Assigning the member directly, not through `setState`, avoids marking the overlay
    // dirty for a mere query.
    const EntryFieldState saved = mState;
    // The composition is no place for the caret: the text is measured without it.
    mState.composition.clear();
    const Layout layout = layOut();
    const size_t shown = mRaster->indexAtPoint(x() + pointX - layout.left, y() + pointY - layout.top);
    mState = saved;
    if (!mState.password) {
        return shown;
    }
    // Back from the mask to the characters they stand for.
    const size_t characters = shown / PASSWORD_MASK.size();
    size_t offset = 0;
    for (size_t counted = 0; counted < characters && offset < mState.text.size(); ++counted) {
        ++offset;
        while (offset < mState.text.size() && FieldIsContinuation(mState.text[offset])) {
            ++offset;
        }
    }
    return offset;
}

void OverlayEntryField::drawSelection(BitmapCanvas& canvas, const Layout& layout) {
    // The two ends may come in either order, as when a selection is made backwards.
    const size_t selectionStart = std::min(mState.selectionStart, mState.selectionEnd);
    const size_t selectionEnd = std::max(mState.selectionStart, mState.selectionEnd);
    if (layout.placeholder || selectionEnd <= selectionStart) {
        return;
    }
    const TextRaster::Caret from = mRaster->caretAt(shownOffset(selectionStart));
    const TextRaster::Caret to = mRaster->caretAt(shownOffset(selectionEnd));
    // Carets less than a pixel apart in height count as being on the same line.
    if (!mState.multiline || std::abs(from.y - to.y) < 1) {
        const double top = mState.multiline ? layout.top + from.y : layout.top + TextRaster::GUTTER;
        const double height = mState.multiline ? from.height : layout.lineHeight;
        canvas.fillRect(layout.left + from.x, top, to.x - from.x, height, SELECTION_COLOR);
        return;
    }
    // Over several lines: the rest of the first line, the lines between whole, the start of the last.
    const double right = layout.left + mRaster->width();
    canvas.fillRect(layout.left + from.x, layout.top + from.y, right - layout.left - from.x, from.height,
                    SELECTION_COLOR);
    const double middleTop = layout.top + from.y + from.height;
    const double middleBottom = layout.top + to.y;
    // If the first line spans 0 to 16 and the last starts at 48, the band from 16 to 48 is filled.
    // For two adjacent lines there is no such band.
    if (middleBottom > middleTop) {
        canvas.fillRect(layout.left, middleTop, right - layout.left, middleBottom - middleTop, SELECTION_COLOR);
    }
    canvas.fillRect(layout.left, layout.top + to.y, to.x, to.height, SELECTION_COLOR);
}

void OverlayEntryField::drawComposition(BitmapCanvas& canvas, const Layout& layout, size_t caret) {
    if (mState.composition.empty()) {
        return;
    }
    // `caret` is already an offset in the shown text, and the composition's bytes follow directly
    // from it, so adding its length gives its end.
    const TextRaster::Caret from = mRaster->caretAt(caret);
    const TextRaster::Caret to = mRaster->caretAt(caret + mState.composition.size());
    canvas.fillRect(layout.left + from.x, layout.top + from.y + from.height - 1, to.x - from.x, 1,
                    0xFF000000u | mFormat.color);
}

void OverlayEntryField::draw(BitmapCanvas& canvas) {
    const bool ownFrame = mFrameThickness > 0;
    // The default radius follows the height up to a limit: 6 for a field 24 high, 10 for one 60
    // high.
    const double radius = ownFrame ? mFrameCorner / 2 : std::min(height() / 4, 10.0);
    const double border = ownFrame ? mFrameThickness : FIELD_BORDER;
    const Argb frameColor =
        ownFrame ? 0xFF000000u | mFrameColor : (mState.focused ? FOCUSED_BORDER_COLOR : BORDER_COLOR);
    canvas.fillRoundedRect(x(), y(), width(), height(), radius, BOX_COLOR);
    canvas.strokeRoundedRect(x() + border / 2, y() + border / 2, width() - border, height() - border, radius, border,
                             frameColor);
    const Layout layout = layOut();
    // Leaves before `pushClip`, so that each clip pushed here is also popped.
    if (layout.areaWidth <= 0 || layout.areaHeight <= 0) {
        return;
    }
    canvas.pushClip(layout.areaX, layout.areaY, layout.areaWidth, layout.areaHeight);
    // Goes under the text, which is drawn next and would otherwise be covered by the fill.
    drawSelection(canvas, layout);
    canvas.drawBitmap(*mRaster->render(), BitmapTransform::Translation(std::round(layout.left), std::round(layout.top)),
                      false);
    const size_t caret = layout.placeholder ? 0 : shownOffset(mState.caret);
    drawComposition(canvas, layout, caret);
    if (mState.focused && mState.caretVisible) {
        size_t shownCaret = caret;
        if (!mState.composition.empty()) {
            const std::string_view composition = mState.composition;
            size_t inside = 0;
            // `compositionCursor` counts characters, while the raster wants bytes. For the
            // composition "éa" and a cursor of 1, the walk takes both bytes of "é" and gives 2; a
            // cursor past the end stops at the composition's length.
            for (size_t counted = 0; counted < mState.compositionCursor && inside < composition.size(); ++counted) {
                ++inside;
                while (inside < composition.size() && FieldIsContinuation(composition[inside])) {
                    ++inside;
                }
            }
            shownCaret += inside;
        }
        const TextRaster::Caret at = mRaster->caretAt(shownCaret);
        const double top = mState.multiline ? layout.top + at.y : layout.top + TextRaster::GUTTER;
        const double height = mState.multiline ? at.height : layout.lineHeight;
        canvas.fillRect(std::round(layout.left + at.x), top, FIELD_CARET_WIDTH, height, 0xFF000000u | mFormat.color);
    }
    canvas.popClip();
}

}  // namespace tl
