#include "client/commonui/jsonsprite/plovette/ResizableQuad.h"

#include "base/Numbers.h"
#include "plovettecustom/utils/VertexData.h"

namespace tl {

ResizableQuad::ResizableQuad() : Quad(INITIAL_SIZE, INITIAL_SIZE, DEFAULT_COLOR, true) {}

void ResizableQuad::setWidth(double value) {
    mWidth = ToInt32(value);
    updateVertices();
}

void ResizableQuad::setHeight(double value) {
    mHeight = ToInt32(value);
    updateVertices();
}

// The factors act through the corners; they are recorded where the node keeps its scale so that the scale
// getters report them, and the node's own transformation leaves them out, so that they never count twice.
void ResizableQuad::setScaleX(double value) {
    pScaleX = value;
    updateVertices();
}

void ResizableQuad::setScaleY(double value) {
    pScaleY = value;
    updateVertices();
}

const Matrix& ResizableQuad::transformationMatrix() {
    const double scaleX = pScaleX;
    const double scaleY = pScaleY;
    pScaleX = 1;
    pScaleY = 1;
    const Matrix& matrix = Quad::transformationMatrix();
    pScaleX = scaleX;
    pScaleY = scaleY;
    return matrix;
}

Rectangle ResizableQuad::getBounds(DisplayObject* targetSpace) {
    const double scaleX = pScaleX;
    const double scaleY = pScaleY;
    pScaleX = 1;
    pScaleY = 1;
    const Rectangle bounds = Quad::getBounds(targetSpace);
    pScaleX = scaleX;
    pScaleY = scaleY;
    return bounds;
}

void ResizableQuad::updateVertices() {
    VertexData* data = getOrCreateVertexData();
    if (data == nullptr) {
        return;
    }
    const double right = mWidth * pScaleX;
    const double bottom = mHeight * pScaleY;
    data->setPosition(0, 0, 0);
    data->setPosition(1, right, 0);
    data->setPosition(2, 0, bottom);
    data->setPosition(3, right, bottom);
    onVertexDataChanged();
}

}  // namespace tl
