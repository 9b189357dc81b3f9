#pragma once

// Private to the platform layer: the bridge between our bitmaps and Cairo, for the .cpp files that draw.

#include <cairo.h>

#include "platform/image/Bitmap.h"

namespace tl {

/// A Cairo image surface over the bitmap's own pixels (the layouts are the same). The caller destroys it, and
/// the bitmap must outlive it. A disposed bitmap gives a 1 x 1 scratch surface.
cairo_surface_t* CreateCairoSurface(Bitmap& bitmap);

}  // namespace tl
