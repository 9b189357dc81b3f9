#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/overlay/Overlay.h"
#include "platform/text/TextRaster.h"

namespace tl {

/// Plain or marked-up text on the overlay, laid out in the item's rectangle and drawn again only when changed.
class OverlayText final : public OverlayItem {
public:
    OverlayText();

    void setFormat(const TextFormat& format);
    void setText(std::string_view text);
    void setHtmlText(std::string_view markup);
    void setFilters(std::vector<TextFilter> filters);
    void setWordWrap(bool wordWrap);
    /// The text as it was last set, plain or marked up.
    const std::string& text() const { return mSource; }

    /// The laid-out text's size, for placing the item.
    double textWidth();
    double textHeight();

    void draw(BitmapCanvas& canvas) override;
    Ref<OverlayItem> duplicate() const override;

private:
    void invalidate();

    // What was set, so that a duplicate can be laid out the same way.
    TextFormat mFormat;
    std::string mSource;
    bool mSourceIsMarkup = false;
    std::vector<TextFilter> mFilters;
    bool mWordWrap = true;

    Ref<TextRaster> mRaster;
    Ref<Bitmap> mRendered;  // null when it must be drawn again
    double mRenderedWidth = 0;
    double mRenderedHeight = 0;
};

}  // namespace tl
