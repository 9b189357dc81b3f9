#pragma once

#include <memory>
#include <string_view>

#include "plovettecustom/geom/Geometry.h"

namespace tl {

/// The default nine-slice grids of the interface art by texture id or button style, scaled to the screen on first
/// request and kept for the whole run.
class Scale9Grids final {
public:
    Scale9Grids() = delete;

    /// The grid of the name; the fallback (0, 0, 10, 10), scaled, for a name outside the table or none.
    static std::shared_ptr<Rectangle> GetDefaultGrid(std::string_view name);

private:
    static void CreateDefaultGrid(std::string_view name);
    static std::shared_ptr<Rectangle> Transform(double x, double y, double width, double height);
};

}  // namespace tl
