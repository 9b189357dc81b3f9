#pragma once

#include "plovettecustom/display/Image.h"
#include "plovettecustom/geom/Geometry.h"

namespace tl {

/// An image whose four corners lie anywhere: a face of a flat drawing seen at a slant. Its vertices are set
/// directly, and a rectangle of texture coordinates is mapped onto them straight or turned a quarter.
class TransformableImage final : public Image {
public:
    explicit TransformableImage(const Ref<Texture>& texture);

    /// The positions of vertices 0 to 3 (top-left, top-right, bottom-left, bottom-right of the texture).
    void SetVertices(const Point (&corners)[4]);
    /// Maps the rectangle to vertices 0 to 3 as its top-left, top-right, bottom-left and bottom-right.
    void UpdateUvs(double minX, double minY, double maxX, double maxY);
    /// Maps the rectangle turned a quarter clockwise: vertex 0 takes its bottom-left, 1 its top-left, 2 its
    /// bottom-right and 3 its top-right.
    void UpdateUvsRotated(double minX, double minY, double maxX, double maxY);
};

}  // namespace tl
