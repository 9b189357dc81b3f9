/*
 * Draws shapes, gradients and other bitmaps into a target bitmap through one Cairo context that
 * stays open as long as the canvas. The shape methods follow the same path: trace an outline, set
 * a colour or pattern as the source, then fill or stroke, which also empties the path for the next
 * call. Transforms and clips share Cairo's single save stack, so pushes and pops of both kinds
 * must close in the reverse of their opening order. Destroying the canvas flushes the surface into
 * the bitmap's words.
 */
#include "platform/image/BitmapCanvas.h"

#include <cairo.h>

#include <algorithm>
#include <numbers>

#include "platform/image/CairoBitmap.h"

namespace tl {

namespace {

// Cairo takes colours that are not premultiplied, so the channels go in as they are: 0x80FF0000
// becomes red 1, green 0, blue 0 and alpha 128 / 255, about 0.5.
void SetCanvasColor(cairo_t* cr, Argb color) {
    cairo_set_source_rgba(cr, ((color >> 16) & 0xFF) / 255.0, ((color >> 8) & 0xFF) / 255.0, (color & 0xFF) / 255.0,
                          (color >> 24) / 255.0);
}

void AddCanvasStops(cairo_pattern_t* pattern, const std::vector<GradientStop>& stops) {
    for (const GradientStop& stop : stops) {
        cairo_pattern_add_color_stop_rgba(pattern, std::clamp(stop.offset, 0.0, 1.0),
                                          ((stop.color >> 16) & 0xFF) / 255.0, ((stop.color >> 8) & 0xFF) / 255.0,
                                          (stop.color & 0xFF) / 255.0, (stop.color >> 24) / 255.0);
    }
}

void TraceRoundedRect(cairo_t* cr, double x, double y, double width, double height, double radius) {
    // Holding the radius to half the shorter side keeps neighbouring corners from overlapping: a
    // 100 x 20 panel asked for radius 30 gets 10, which makes its ends round.
    const double r = std::clamp(radius, 0.0, std::min(width, height) / 2);
    if (r <= 0) {
        cairo_rectangle(cr, x, y, width, height);
        return;
    }
    constexpr double quarter = std::numbers::pi / 2;
    // The new sub-path keeps the first arc from being joined to an earlier point. The later arcs
    // rely on that joining: Cairo draws the straight sides between them, clockwise from the top
    // right corner, and closing the path adds the top edge.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + width - r, y + r, r, -quarter, 0);
    cairo_arc(cr, x + width - r, y + height - r, r, 0, quarter);
    cairo_arc(cr, x + r, y + height - r, r, quarter, 2 * quarter);
    cairo_arc(cr, x + r, y + r, r, 2 * quarter, 3 * quarter);
    cairo_close_path(cr);
}

}  // namespace

struct BitmapCanvas::State {
    cairo_surface_t* surface = nullptr;
    cairo_t* cr = nullptr;
};

BitmapCanvas::BitmapCanvas(Bitmap& target) : mTarget(target), mState(std::make_unique<State>()) {
    mState->surface = CreateCairoSurface(target);
    mState->cr = cairo_create(mState->surface);
}

BitmapCanvas::~BitmapCanvas() {
    // The context holds its own reference to the surface, so it goes first; the flush then
    // completes pending drawing before the last reference is dropped.
    cairo_destroy(mState->cr);
    cairo_surface_flush(mState->surface);
    cairo_surface_destroy(mState->surface);
}

void BitmapCanvas::clear() {
    if (mTarget.transparent()) {
        cairo_save(mState->cr);
        // This operator writes zeros whatever the source is. The save and restore around it bring
        // back normal blending for later calls.
        cairo_set_operator(mState->cr, CAIRO_OPERATOR_CLEAR);
        cairo_paint(mState->cr);
        cairo_restore(mState->cr);
    } else {
        fillRect(0, 0, mTarget.width(), mTarget.height(), 0xFF000000u);
    }
}

void BitmapCanvas::fillRect(double x, double y, double width, double height, Argb color) {
    cairo_rectangle(mState->cr, x, y, width, height);
    SetCanvasColor(mState->cr, color);
    cairo_fill(mState->cr);
}

void BitmapCanvas::fillRoundedRect(double x, double y, double width, double height, double radius, Argb color) {
    TraceRoundedRect(mState->cr, x, y, width, height, radius);
    SetCanvasColor(mState->cr, color);
    cairo_fill(mState->cr);
}

void BitmapCanvas::strokeRoundedRect(double x, double y, double width, double height, double radius, double lineWidth,
                                     Argb color) {
    TraceRoundedRect(mState->cr, x, y, width, height, radius);
    SetCanvasColor(mState->cr, color);
    // The line is centred on the outline, so a width of 2 reaches 1 unit beyond the given
    // rectangle.
    cairo_set_line_width(mState->cr, lineWidth);
    cairo_stroke(mState->cr);
}

void BitmapCanvas::fillCircle(double centerX, double centerY, double radius, Argb color) {
    cairo_new_sub_path(mState->cr);
    cairo_arc(mState->cr, centerX, centerY, radius, 0, 2 * std::numbers::pi);
    SetCanvasColor(mState->cr, color);
    cairo_fill(mState->cr);
}

void BitmapCanvas::strokeCircle(double centerX, double centerY, double radius, double lineWidth, Argb color) {
    cairo_new_sub_path(mState->cr);
    cairo_arc(mState->cr, centerX, centerY, radius, 0, 2 * std::numbers::pi);
    SetCanvasColor(mState->cr, color);
    cairo_set_line_width(mState->cr, lineWidth);
    cairo_stroke(mState->cr);
}

void BitmapCanvas::fillEllipticGradient(double x, double y, double width, double height,
                                        const std::vector<GradientStop>& stops) {
    // An empty side would mean a division by zero in the scale below.
    if (width <= 0 || height <= 0) {
        return;
    }
    // A unit circle's gradient, stretched onto the ellipse by the pattern's matrix.
    cairo_pattern_t* pattern = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    AddCanvasStops(pattern, stops);
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
    cairo_matrix_t toPattern;
    // The matrix leads from drawing space to the pattern, and the translation takes effect before
    // the scale. For a 100 x 40 rectangle at (10, 20) the centre is (60, 40), so the right edge
    // point (110, 40) becomes (50, 0) and then (1, 0), on the unit circle.
    cairo_matrix_init_scale(&toPattern, 2 / width, 2 / height);
    cairo_matrix_translate(&toPattern, -(x + width / 2), -(y + height / 2));
    cairo_pattern_set_matrix(pattern, &toPattern);
    cairo_rectangle(mState->cr, x, y, width, height);
    cairo_set_source(mState->cr, pattern);
    cairo_fill(mState->cr);
    cairo_pattern_destroy(pattern);
}

void BitmapCanvas::fillVerticalGradient(double x, double y, double width, double height,
                                        const std::vector<GradientStop>& stops, double radius) {
    cairo_pattern_t* pattern = cairo_pattern_create_linear(0, y, 0, y + height);
    AddCanvasStops(pattern, stops);
    TraceRoundedRect(mState->cr, x, y, width, height, radius);
    cairo_set_source(mState->cr, pattern);
    cairo_fill(mState->cr);
    // The context keeps its own reference to the pattern, so only ours is dropped here.
    cairo_pattern_destroy(pattern);
}

void BitmapCanvas::drawBitmap(const Bitmap& source, const BitmapTransform& transform, bool smoothing, double alpha) {
    if (source.disposed()) {
        return;
    }
    cairo_surface_t* sourceSurface = CreateCairoSurface(const_cast<Bitmap&>(source));
    cairo_t* cr = mState->cr;
    cairo_save(cr);
    cairo_matrix_t matrix;
    cairo_matrix_init(&matrix, transform.a, transform.b, transform.c, transform.d, transform.tx, transform.ty);
    cairo_transform(cr, &matrix);
    // Padding the edges and clipping to the source keeps smoothed edges from fading into the transparent outside.
    cairo_rectangle(cr, 0, 0, source.width(), source.height());
    cairo_clip(cr);
    // Cairo fixes a source in the coordinates in force when it is set, so this has to come after
    // the transform.
    cairo_set_source_surface(cr, sourceSurface, 0, 0);
    cairo_pattern_t* pattern = cairo_get_source(cr);
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
    cairo_pattern_set_filter(pattern, smoothing ? CAIRO_FILTER_BILINEAR : CAIRO_FILTER_NEAREST);
    cairo_paint_with_alpha(cr, std::clamp(alpha, 0.0, 1.0));
    // Besides the transform and clip, this puts back the earlier source, so the context no longer
    // refers to the source bitmap's pixels.
    cairo_restore(cr);
    cairo_surface_destroy(sourceSurface);
}

void BitmapCanvas::pushTransform(double dx, double dy, double scale) {
    cairo_save(mState->cr);
    // Translating before scaling leaves dx and dy unscaled: with dx 10 and scale 2, x = 3 lands at
    // 16.
    cairo_translate(mState->cr, dx, dy);
    cairo_scale(mState->cr, scale, scale);
}

void BitmapCanvas::popTransform() {
    cairo_restore(mState->cr);
}

void BitmapCanvas::pushClip(double x, double y, double width, double height) {
    cairo_save(mState->cr);
    cairo_rectangle(mState->cr, x, y, width, height);
    // Cairo intersects this with the clip already in force, so a nested clip can only shrink the
    // area; restoring is what widens it again.
    cairo_clip(mState->cr);
}

void BitmapCanvas::popClip() {
    cairo_restore(mState->cr);
}

}  // namespace tl
