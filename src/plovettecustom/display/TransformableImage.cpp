/*
 * Writes corner positions straight into the vertex data and texture coordinates through
 * setTexCoordsTo(), so either can change without the other.
 */
#include "plovettecustom/display/TransformableImage.h"

#include "plovettecustom/utils/VertexData.h"

namespace tl {

TransformableImage::TransformableImage(const Ref<Texture>& texture) : Image(texture) {}

void TransformableImage::SetVertices(const Point (&corners)[4]) {
    VertexData* data = getOrCreateVertexData();
    // Without vertex data the image stays as it was.
    if (!data) {
        return;
    }
    for (int32_t vertex = 0; vertex < 4; ++vertex) {
        data->setPosition(vertex, corners[vertex].x, corners[vertex].y);
    }
    // The loop writes to the buffer directly, so the image has to be told about it afterwards.
    onVertexDataChanged();
}

void TransformableImage::UpdateUvs(double minX, double minY, double maxX, double maxY) {
    setTexCoordsTo(0, minX, minY);
    setTexCoordsTo(1, maxX, minY);
    setTexCoordsTo(2, minX, maxY);
    setTexCoordsTo(3, maxX, maxY);
}

void TransformableImage::UpdateUvsRotated(double minX, double minY, double maxX, double maxY) {
    setTexCoordsTo(0, minX, maxY);
    setTexCoordsTo(1, minX, minY);
    setTexCoordsTo(2, maxX, maxY);
    setTexCoordsTo(3, maxX, minY);
}

}  // namespace tl
