/*
 * Lays text out through a raster and keeps the resulting bitmap between draws. Each setter stores
 * its value, passes it to the raster and drops the bitmap; the next draw with a positive size
 * renders it again.
 */
#include "platform/overlay/OverlayText.h"

#include "platform/image/BitmapCanvas.h"

namespace tl {

OverlayText::OverlayText() : mRaster(New<TextRaster>()) {}

void OverlayText::setFormat(const TextFormat& format) {
    mFormat = format;
    mRaster->setFormat(format);
    invalidate();
}

void OverlayText::setText(std::string_view text) {
    mSource = text;
    mSourceIsMarkup = false;
    mRaster->setText(text);
    invalidate();
}

void OverlayText::setHtmlText(std::string_view markup) {
    mSource = markup;
    mSourceIsMarkup = true;
    mRaster->setHtmlText(markup);
    invalidate();
}

void OverlayText::setFilters(std::vector<TextFilter> filters) {
    // Copied before the move below, which may leave the parameter empty.
    mFilters = filters;
    mRaster->setFilters(std::move(filters));
    invalidate();
}

void OverlayText::setWordWrap(bool wordWrap) {
    mWordWrap = wordWrap;
    mRaster->setWordWrap(wordWrap);
    invalidate();
}

double OverlayText::textWidth() {
    // The raster learns the item's size only here, in textHeight and in draw, so it is set before
    // measuring.
    mRaster->setSize(width(), height());
    return mRaster->textWidth();
}

double OverlayText::textHeight() {
    mRaster->setSize(width(), height());
    return mRaster->textHeight();
}

Ref<OverlayItem> OverlayText::duplicate() const {
    auto copy = New<OverlayText>();
    copyItemInto(*copy);
    // Replaying the setters fills the copy's own raster as well as its fields; the copy renders
    // its own bitmap when first drawn.
    copy->setFormat(mFormat);
    copy->setFilters(mFilters);
    copy->setWordWrap(mWordWrap);
    if (mSourceIsMarkup) {
        copy->setHtmlText(mSource);
    } else {
        copy->setText(mSource);
    }
    return copy;
}

void OverlayText::invalidate() {
    mRendered = nullptr;
    changed();
}

void OverlayText::draw(BitmapCanvas& canvas) {
    if (width() <= 0 || height() <= 0) {
        return;
    }
    // A resize does not pass through invalidate, so the size of the last rendering is compared
    // too.
    if (!mRendered || mRenderedWidth != width() || mRenderedHeight != height()) {
        mRaster->setSize(width(), height());
        mRendered = mRaster->render();
        mRenderedWidth = width();
        mRenderedHeight = height();
    }
    canvas.drawBitmap(*mRendered, BitmapTransform::Translation(x(), y()), false);
}

}  // namespace tl
