#include "platform/overlay/OverlayEntryField.h"

#include <algorithm>
#include <cmath>

#include "platform/image/BitmapCanvas.h"

namespace tl {

namespace {

constexpr double FIELD_BORDER = 2;
constexpr double FIELD_PADDING = 6;  // between the border and the text area
constexpr double FIELD_CARET_WIDTH = 2;
constexpr std::string_view PASSWORD_DOT = "\u2022";

bool FieldIsContinuation(char byte) {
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

std::string OverlayEntryField::shownText() const {
    if (!mState.password) {
        return mState.text;
    }
    std::string dots;
    for (size_t i = 0; i < FieldCharactersBefore(mState.text, mState.text.size()); ++i) {
        dots += PASSWORD_DOT;
    }
    return dots;
}

size_t OverlayEntryField::shownOffset(size_t offset) const {
    const size_t clamped = std::min(offset, mState.text.size());
    return mState.password ? FieldCharactersBefore(mState.text, clamped) * PASSWORD_DOT.size() : clamped;
}

Ref<OverlayItem> OverlayEntryField::duplicate() const {
    auto copy = New<OverlayEntryField>();
    copyItemInto(*copy);
    copy->setFormat(mFormat);
    copy->setState(mState);
    return copy;
}

void OverlayEntryField::draw(BitmapCanvas& canvas) {
    const double radius = std::min(height() / 4, 10.0);
    canvas.fillRoundedRect(x(), y(), width(), height(), radius, BOX_COLOR);
    canvas.strokeRoundedRect(x() + FIELD_BORDER / 2, y() + FIELD_BORDER / 2, width() - FIELD_BORDER,
                             height() - FIELD_BORDER, radius, FIELD_BORDER,
                             mState.focused ? FOCUSED_BORDER_COLOR : BORDER_COLOR);

    const double inset = FIELD_BORDER + FIELD_PADDING;
    const double areaWidth = width() - 2 * inset;
    const double areaHeight = height() - 2 * FIELD_BORDER;
    if (areaWidth <= 0 || areaHeight <= 0) {
        return;
    }
    const bool showPlaceholder = mState.text.empty();
    TextFormat format = mFormat;
    format.align = TextAlign::Left;
    if (showPlaceholder) {
        format.color = PLACEHOLDER_COLOR;
    }
    mRaster->setFormat(format);
    mRaster->setWordWrap(false);
    mRaster->setMultiline(false);
    mRaster->setText(showPlaceholder ? mState.placeholder : shownText());

    const double textHeight = std::max(mRaster->textHeight(), format.size);
    const double top = y() + (height() - textHeight) / 2 - TextRaster::GUTTER;
    const double caretX = showPlaceholder ? TextRaster::GUTTER : mRaster->caretAt(shownOffset(mState.caret)).x;
    // Scroll just enough that the caret stays inside the text area.
    const double scroll = std::max(0.0, caretX + FIELD_CARET_WIDTH - areaWidth);
    const double left = x() + inset - TextRaster::GUTTER - scroll;

    canvas.pushClip(x() + inset, y() + FIELD_BORDER, areaWidth, areaHeight);
    const size_t selectionStart = std::min(mState.selectionStart, mState.selectionEnd);
    const size_t selectionEnd = std::max(mState.selectionStart, mState.selectionEnd);
    if (!showPlaceholder && selectionEnd > selectionStart) {
        const double from = mRaster->caretAt(shownOffset(selectionStart)).x;
        const double to = mRaster->caretAt(shownOffset(selectionEnd)).x;
        canvas.fillRect(left + from, top + TextRaster::GUTTER, to - from, textHeight, SELECTION_COLOR);
    }
    const double rasterWidth = std::max(mRaster->textWidth() + 2 * TextRaster::GUTTER + 1, 1.0);
    mRaster->setSize(rasterWidth, textHeight + 2 * TextRaster::GUTTER);
    canvas.drawBitmap(*mRaster->render(), BitmapTransform::Translation(std::round(left), std::round(top)), false);
    if (mState.focused && mState.caretVisible) {
        canvas.fillRect(std::round(left + caretX), top + TextRaster::GUTTER, FIELD_CARET_WIDTH, textHeight,
                        0xFF000000u | mFormat.color);
    }
    canvas.popClip();
}

}  // namespace tl
