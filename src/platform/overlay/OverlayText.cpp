#include "platform/overlay/OverlayText.h"

#include "platform/image/BitmapCanvas.h"

namespace tl {

OverlayText::OverlayText() : mRaster(New<TextRaster>()) {}

void OverlayText::setFormat(const TextFormat& format) {
    mRaster->setFormat(format);
    invalidate();
}

void OverlayText::setText(std::string_view text) {
    mRaster->setText(text);
    invalidate();
}

void OverlayText::setHtmlText(std::string_view markup) {
    mRaster->setHtmlText(markup);
    invalidate();
}

void OverlayText::setFilters(std::vector<TextFilter> filters) {
    mRaster->setFilters(std::move(filters));
    invalidate();
}

void OverlayText::setWordWrap(bool wordWrap) {
    mRaster->setWordWrap(wordWrap);
    invalidate();
}

double OverlayText::textWidth() {
    mRaster->setSize(width(), height());
    return mRaster->textWidth();
}

double OverlayText::textHeight() {
    mRaster->setSize(width(), height());
    return mRaster->textHeight();
}

void OverlayText::invalidate() {
    mRendered = nullptr;
    changed();
}

void OverlayText::draw(BitmapCanvas& canvas) {
    if (width() <= 0 || height() <= 0) {
        return;
    }
    if (!mRendered || mRenderedWidth != width() || mRenderedHeight != height()) {
        mRaster->setSize(width(), height());
        mRendered = mRaster->render();
        mRenderedWidth = width();
        mRenderedHeight = height();
    }
    canvas.drawBitmap(*mRendered, BitmapTransform::Translation(x(), y()), false);
}

}  // namespace tl
