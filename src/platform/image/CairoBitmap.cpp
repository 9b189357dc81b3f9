/*
 * Lays a Cairo surface over a bitmap's words without copying; 32-bit rows need no padding, so
 * Cairo's stride equals four bytes times the width.
 */
#include "platform/image/CairoBitmap.h"

namespace tl {

cairo_surface_t* CreateCairoSurface(Bitmap& bitmap) {
    if (bitmap.disposed()) {
        return cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    }
    auto* data = reinterpret_cast<unsigned char*>(bitmap.words().data());
    const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, bitmap.width());
    return cairo_image_surface_create_for_data(data, CAIRO_FORMAT_ARGB32, bitmap.width(), bitmap.height(), stride);
}

}  // namespace tl
