/*
 * Lays out, measures and draws one text field with Pango and Cairo. The setters store their input
 * and, except for the filters, mark the layout stale; measuring, hit testing and drawing first
 * call layOut, which rebuilds the styled text and the Pango layout if needed. Positions in the
 * text are UTF-8 byte offsets throughout, from the runs to the caret. The gutter and alignOffset
 * are added for line positions, carets and drawing and taken off for points, so that a point on a
 * drawn character finds that character.
 */
#include "platform/text/TextRaster.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>

#include "platform/image/CairoBitmap.h"
#include "platform/text/FontTable.h"

namespace tl {

namespace {

double RasterFromPango(int units) {
    return static_cast<double>(units) / PANGO_SCALE;
}

// A Pango unit is 1/1024 pixel, so 1.5 pixels give 1536. The limit of a million pixels keeps the
// product near 1.02e9, inside the range of an int.
int RasterToPango(double pixels) {
    if (!std::isfinite(pixels)) {
        return 0;  // an unset spacing or offset
    }
    return static_cast<int>(std::lround(std::clamp(pixels, -1e6, 1e6) * PANGO_SCALE));
}

// The list takes over the attribute, so callers must not free it. The range is in bytes, as in
// TextRun.
void RasterInsert(PangoAttrList* list, PangoAttribute* attribute, size_t start, size_t end) {
    attribute->start_index = static_cast<guint>(start);
    attribute->end_index = static_cast<guint>(end);
    pango_attr_list_insert(list, attribute);
}

PangoAttribute* RasterColor(uint32_t color) {
    const auto channel = [color](int shift) {
        // Widens 8 bits to 16 over the full range: 0xFF * 257 is 0xFFFF, and 0x80 becomes 0x8080.
        return static_cast<guint16>(((color >> shift) & 0xFF) * 257);
    };
    return pango_attr_foreground_new(channel(16), channel(8), channel(0));
}

PangoAlignment RasterAlignment(TextAlign align) {
    switch (align) {
    case TextAlign::Left:
        return PANGO_ALIGN_LEFT;
    case TextAlign::Center:
        return PANGO_ALIGN_CENTER;
    case TextAlign::Right:
        return PANGO_ALIGN_RIGHT;
    }
    return PANGO_ALIGN_LEFT;
}

double RasterAlignFraction(TextAlign align) {
    switch (align) {
    case TextAlign::Left:
        return 0;
    case TextAlign::Center:
        return 0.5;
    case TextAlign::Right:
        return 1;
    }
    return 0;
}

}  // namespace

struct TextRaster::Layout {
    PangoContext* context = nullptr;
    PangoLayout* layout = nullptr;
    bool wraps = false;
};

TextRaster::TextRaster() : mLayout(std::make_unique<Layout>()) {
    // The default font map belongs to Pango and is not released. The context and the layout are
    // references that this object owns until the destructor drops them.
    mLayout->context = pango_font_map_create_context(pango_cairo_font_map_get_default());
    // Unhinted metrics keep measures the same at every position and scale; slight hinting keeps glyphs crisp.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_SLIGHT);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(mLayout->context, options);
    cairo_font_options_destroy(options);
    mLayout->layout = pango_layout_new(mLayout->context);
}

TextRaster::~TextRaster() {
    g_object_unref(mLayout->layout);
    g_object_unref(mLayout->context);
}

void TextRaster::setFormat(const TextFormat& format) {
    mFormat = format;
    invalidate();
}

void TextRaster::setText(std::string_view text) {
    mIsHtml = false;
    mSource.assign(text);
    invalidate();
}

void TextRaster::setHtmlText(std::string_view markup) {
    mIsHtml = true;
    mSource.assign(markup);
    invalidate();
}

const std::string& TextRaster::text() {
    layOut();
    return mStyled.text;
}

void TextRaster::setSize(double width, double height) {
    mWidth = std::isfinite(width) ? std::max(width, 0.0) : 0;
    mHeight = std::isfinite(height) ? std::max(height, 0.0) : 0;
    invalidate();
}

void TextRaster::setWordWrap(bool wordWrap) {
    mWordWrap = wordWrap;
    invalidate();
}

void TextRaster::setMultiline(bool multiline) {
    mMultiline = multiline;
    invalidate();
}

// Filters work on the drawn bitmap and not on the layout, so the layout stays valid.
void TextRaster::setFilters(std::vector<TextFilter> filters) {
    mFilters = std::move(filters);
}

void TextRaster::layOut() {
    if (mLaidOut) {
        return;
    }
    const double baseSize = std::clamp(std::isfinite(mFormat.size) ? mFormat.size : 12.0, TextMarkup::MIN_FONT_SIZE,
                                       TextMarkup::MAX_FONT_SIZE);
    mStyled = mIsHtml ? TextMarkup::Parse(mSource, baseSize) : TextMarkup::Plain(mSource);
    PangoLayout* layout = mLayout->layout;

    const bool alwaysBold = FontTable::IsAlwaysBold(mFormat.font);
    PangoFontDescription* description = pango_font_description_new();
    pango_font_description_set_family(description, FontTable::FamiliesFor(mFormat.font).c_str());
    pango_font_description_set_absolute_size(description, baseSize * PANGO_SCALE);
    pango_font_description_set_weight(description,
                                      alwaysBold || mFormat.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(description, mFormat.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    pango_layout_set_font_description(layout, description);
    pango_font_description_free(description);

    PangoAttrList* attributes = pango_attr_list_new();
    const size_t length = mStyled.text.size();
    // The field's own attributes go in first: where ranges overlap, Pango lets the later attribute
    // of a kind win, so the runs below override colour and size. Runs can add bold, italic and
    // underline but cannot switch off what the format sets.
    RasterInsert(attributes, RasterColor(mFormat.color), 0, length);
    if (mFormat.underline) {
        RasterInsert(attributes, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE), 0, length);
    }
    if (mFormat.letterSpacing != 0) {
        RasterInsert(attributes, pango_attr_letter_spacing_new(RasterToPango(mFormat.letterSpacing)), 0, length);
    }
    if (!mFormat.kerning) {
        // Kerning is on by default in text shaping, so just the off case needs an attribute.
        RasterInsert(attributes, pango_attr_font_features_new("kern 0"), 0, length);
    }
    for (const TextRun& run : mStyled.runs) {
        if (run.style.color) {
            RasterInsert(attributes, RasterColor(*run.style.color), run.start, run.end);
        }
        if (run.style.size) {
            RasterInsert(attributes, pango_attr_size_new_absolute(RasterToPango(*run.style.size)), run.start, run.end);
        }
        if (run.style.bold) {
            RasterInsert(attributes, pango_attr_weight_new(PANGO_WEIGHT_BOLD), run.start, run.end);
        }
        if (run.style.italic) {
            RasterInsert(attributes, pango_attr_style_new(PANGO_STYLE_ITALIC), run.start, run.end);
        }
        if (run.style.underline) {
            RasterInsert(attributes, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE), run.start, run.end);
        }
    }
    pango_layout_set_attributes(layout, attributes);
    pango_attr_list_unref(attributes);

    mLayout->wraps = mWordWrap && mMultiline;
    if (mLayout->wraps) {
        // Pango takes a negative width as no wrapping. An area 3 pixels wide leaves 3 - 4 = -1,
        // and the lower bound of one unit keeps such a field wrapping.
        pango_layout_set_width(layout, std::max(1, RasterToPango(mWidth - 2 * GUTTER)));
        pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    } else {
        pango_layout_set_width(layout, -1);
    }
    // Without a set width, Pango aligns shorter lines against the widest one; alignOffset then
    // places the whole block.
    pango_layout_set_alignment(layout, RasterAlignment(mFormat.align));
    pango_layout_set_spacing(layout, RasterToPango(mFormat.leading));
    pango_layout_set_text(layout, mStyled.text.data(), static_cast<int>(length));
    mLaidOut = true;
}

// Needs a finished layout, because `wraps` is set by layOut. Centred text 40 wide in an area of
// 100 gets (100 - 4 - 40) * 0.5 = 28. Text wider than the area gets a negative offset when centred
// or right-aligned.
double TextRaster::alignOffset() {
    // A wrapping layout aligns within its width itself; otherwise the block is placed in the area here.
    if (mLayout->wraps) {
        return 0;
    }
    return (mWidth - 2 * GUTTER - textWidth()) * RasterAlignFraction(mFormat.align);
}

double TextRaster::textWidth() {
    layOut();
    PangoRectangle logical;
    pango_layout_get_extents(mLayout->layout, nullptr, &logical);
    return mStyled.text.empty() ? 0 : RasterFromPango(logical.width);
}

// Pango gives an empty layout one line of the font's height. An empty text is reported as 0 high
// all the same, while numLines still counts that line.
double TextRaster::textHeight() {
    layOut();
    PangoRectangle logical;
    pango_layout_get_extents(mLayout->layout, nullptr, &logical);
    return mStyled.text.empty() ? 0 : RasterFromPango(logical.height);
}

int32_t TextRaster::numLines() {
    layOut();
    return pango_layout_get_line_count(mLayout->layout);
}

int32_t TextRaster::unknownGlyphCount() {
    layOut();
    return pango_layout_get_unknown_glyphs_count(mLayout->layout);
}

// `line` counts from 0, and a line past the last gives metrics that are all zero.
TextLineMetrics TextRaster::lineMetrics(int32_t line) {
    layOut();
    TextLineMetrics metrics;
    PangoLayoutIter* iter = pango_layout_get_iter(mLayout->layout);
    for (int32_t i = 0; i < line; ++i) {
        if (!pango_layout_iter_next_line(iter)) {
            pango_layout_iter_free(iter);
            return metrics;
        }
    }
    PangoRectangle logical;
    pango_layout_iter_get_line_extents(iter, nullptr, &logical);
    const double baseline = RasterFromPango(pango_layout_iter_get_baseline(iter));
    pango_layout_iter_free(iter);
    metrics.x = GUTTER + alignOffset() + RasterFromPango(logical.x);
    metrics.width = RasterFromPango(logical.width);
    metrics.height = RasterFromPango(logical.height);
    // Pango counts the baseline from the top of the layout, not of the line: a line at 20 with its
    // baseline at 32 and a height of 15 has an ascent of 12 and a descent of 3.
    metrics.ascent = baseline - RasterFromPango(logical.y);
    metrics.descent = metrics.height - metrics.ascent;
    metrics.leading = mFormat.leading;
    return metrics;
}

size_t TextRaster::indexAtPoint(double x, double y) {
    layOut();
    int index = 0;
    int trailing = 0;
    pango_layout_xy_to_index(mLayout->layout, RasterToPango(x - GUTTER - alignOffset()), RasterToPango(y - GUTTER),
                             &index, &trailing);
    const char* text = mStyled.text.c_str();
    // Pango names the character hit and how many characters to step on when the point lies in its
    // trailing half. The result is thus the nearer boundary, which may be the end of the
    // character.
    const char* at = g_utf8_offset_to_pointer(text + index, trailing);
    return std::min(static_cast<size_t>(at - text), mStyled.text.size());
}

TextRaster::Caret TextRaster::caretAt(size_t index) {
    layOut();
    size_t start = std::min(index, mStyled.text.size());
    // Steps back over UTF-8 continuation bytes. At the end of the text it reads the string's
    // terminating zero, which stops the loop.
    while (start > 0 && (static_cast<unsigned char>(mStyled.text[start]) & 0xC0) == 0x80) {
        --start;
    }
    PangoRectangle strong;
    pango_layout_get_cursor_pos(mLayout->layout, static_cast<int>(start), &strong, nullptr);
    return {GUTTER + alignOffset() + RasterFromPango(strong.x), GUTTER + RasterFromPango(strong.y),
            RasterFromPango(strong.height)};
}

void TextRaster::drawText(Bitmap& target, double x, double y) {
    layOut();
    if (mStyled.text.empty() || target.disposed()) {
        return;
    }
    const double offset = alignOffset();
    cairo_surface_t* surface = CreateCairoSurface(target);
    cairo_t* cr = cairo_create(surface);
    // The clip is given in the target's coordinates, so it must be set before the translation
    // moves the origin.
    cairo_rectangle(cr, x, y, mWidth, mHeight);
    cairo_clip(cr);
    cairo_translate(cr, x + GUTTER + offset, y + GUTTER);
    pango_cairo_show_layout(cr, mLayout->layout);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    cairo_surface_destroy(surface);
}

Ref<Bitmap> TextRaster::render() {
    Ref<Bitmap> bitmap = New<Bitmap>(static_cast<int32_t>(std::ceil(mWidth)), static_cast<int32_t>(std::ceil(mHeight)));
    drawText(*bitmap, 0, 0);
    for (const TextFilter& filter : mFilters) {
        std::visit([&](const auto& each) { each.applyTo(*bitmap); }, filter);
    }
    return bitmap;
}

void TextRaster::drawInto(Bitmap& target, double x, double y) {
    if (mFilters.empty()) {
        drawText(target, x, y);
        return;
    }
    // A filter works on a whole bitmap, so the text is drawn apart first; applied to the target,
    // it would also take in what is already there. The result is placed on whole pixels, 10.4
    // becoming 10, while unfiltered text keeps its fraction.
    Ref<Bitmap> drawn = render();
    target.draw(*drawn, BitmapTransform::Translation(std::round(x), std::round(y)), false);
}

}  // namespace tl
