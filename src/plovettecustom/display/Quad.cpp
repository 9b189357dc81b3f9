/*
 * Holds the four vertices of a rectangle and keeps the `tinted` flag in step with them and with
 * the object's alpha. Setters fetch the vertex data, write to it, call `onVertexDataChanged` so
 * that a subclass can drop what it derived, and then settle the flag. Drawing goes through the
 * render support, which takes the vertices back through the copy methods. After disposal the
 * vertex data stays null, so setters do nothing and bounds without a custom size are empty.
 */
#include "plovettecustom/display/Quad.h"

#include "plovettecustom/RenderSupport.h"
#include "plovettecustom/display/DisplayObjectContainer.h"
#include "plovettecustom/display/PlovetteStage.h"
#include "plovettecustom/utils/VertexData.h"

namespace tl {
namespace {

constexpr uint32_t QUAD_NEUTRAL_COLOR = 0xFFFFFF;
constexpr int32_t QUAD_VERTICES = 4;

}  // namespace

Quad::Quad(double width, double height, uint32_t color, bool premultipliedAlpha)
    : tinted(color != QUAD_NEUTRAL_COLOR), mPremultipliedAlpha(premultipliedAlpha) {
    VertexData* data = getOrCreateVertexData();
    data->setPosition(0, 0, 0);
    data->setPosition(1, width, 0);
    data->setPosition(2, 0, height);
    data->setPosition(3, width, height);
    data->setUniformColor(color);
    onVertexDataChanged();
}

// Disposal must not be undone by a late write, so nothing is made once `hasBeenDisposed` is set;
// callers check for null.
VertexData* Quad::getOrCreateVertexData() {
    if (!mVertexData && !hasBeenDisposed) {
        mVertexData = New<VertexData>(QUAD_VERTICES, mPremultipliedAlpha);
    }
    return mVertexData.get();
}

void Quad::updateTintFromVertices() {
    // An alpha other than 1 settles the answer without a look at the vertices, and the loop stops
    // at the first vertex that is not neutral.
    tinted = pAlpha != 1;
    if (!mVertexData) {
        return;
    }
    for (int32_t vertex = 0; vertex < QUAD_VERTICES && !tinted; ++vertex) {
        tinted = mVertexData->getColor(vertex) != QUAD_NEUTRAL_COLOR || mVertexData->getAlpha(vertex) != 1;
    }
}

uint32_t Quad::getVertexColor(int32_t vertexID) const {
    return mVertexData ? mVertexData->getColor(vertexID) : 1;
}

void Quad::setVertexColor(int32_t vertexID, uint32_t color) {
    VertexData* data = getOrCreateVertexData();
    if (data == nullptr) {
        return;
    }
    data->setColor(vertexID, color);
    onVertexDataChanged();
    // A colour settles the flag at once, but a neutral write needs the scan: with vertex 2 red,
    // making vertex 0 white leaves the quad tinted.
    if (color != QUAD_NEUTRAL_COLOR) {
        tinted = true;
    } else {
        updateTintFromVertices();
    }
}

double Quad::getVertexAlpha(int32_t vertexID) const {
    return mVertexData ? mVertexData->getAlpha(vertexID) : 1;
}

void Quad::setVertexAlpha(int32_t vertexID, double alpha) {
    VertexData* data = getOrCreateVertexData();
    if (data == nullptr) {
        return;
    }
    data->setAlpha(vertexID, alpha);
    onVertexDataChanged();
    if (alpha != 1) {
        tinted = true;
    } else {
        updateTintFromVertices();
    }
}

uint32_t Quad::color() const {
    return mVertexData ? mVertexData->getColor(0) : 1;
}

void Quad::setColor(uint32_t value) {
    VertexData* data = getOrCreateVertexData();
    if (data == nullptr) {
        return;
    }
    data->setUniformColor(value);
    onVertexDataChanged();
    if (value != QUAD_NEUTRAL_COLOR || pAlpha != 1) {
        tinted = true;
    } else {
        // The colours are neutral now, but the vertex alphas were not written and may still call
        // for tinting.
        updateTintFromVertices();
    }
}

void Quad::setAlpha(double value) {
    DisplayObject::setAlpha(value);
    // Reads the stored `pAlpha`, not the argument, so the flag follows what the base class kept.
    if (pAlpha < 1) {
        tinted = true;
    } else {
        updateTintFromVertices();
    }
}

void Quad::setVertexAlphaValues(const double (&alphas)[4]) {
    for (int32_t vertex = 0; vertex < QUAD_VERTICES; ++vertex) {
        // Goes through the virtual setter, so a subclass that overrides it sees the four writes.
        setVertexAlpha(vertex, alphas[vertex]);
    }
}

void Quad::setVertexColorValues(const uint32_t (&colors)[4]) {
    for (int32_t vertex = 0; vertex < QUAD_VERTICES; ++vertex) {
        setVertexColor(vertex, colors[vertex]);
    }
}

void Quad::copyVertexDataTo(VertexData& target, int32_t targetVertexID) {
    if (mVertexData) {
        mVertexData->copyTo(target, targetVertexID);
    }
}

void Quad::copyVertexDataTransformedTo(VertexData& target, int32_t targetVertexID, const Matrix* matrix) {
    if (mVertexData) {
        mVertexData->copyTransformedTo(target, targetVertexID, matrix);
    }
}

bool Quad::premultipliedAlpha() const {
    return mVertexData ? mVertexData->premultipliedAlpha() : mPremultipliedAlpha;
}

Rectangle Quad::getBounds(DisplayObject* targetSpace) {
    // A custom size replaces the vertices as the source of the bounds, whatever the target space.
    // It needs both dimensions: -1 marks one that is not set, and then the result is empty.
    if (customSize()) {
        if (forceWidth() != -1 && forceHeight() != -1) {
            return {0, 0, forceWidth(), forceHeight()};
        }
        return {};
    }
    if (!mVertexData) {
        return {};
    }
    // The bottom-right vertex serves as the size, since the rectangle starts at (0, 0).
    const Point corner = mVertexData->getPosition(3);
    if (targetSpace == this) {
        return {0, 0, corner.x, corner.y};
    }
    if (targetSpace == parent() && rotation() == 0) {
        // The unrotated case in the parent's space needs no matrix. A negative scale gives a
        // negative size, which is turned round: x 100, pivot 10, scale -2 and width 50 give x 120
        // and width -100, then x 20 and width 100.
        Rectangle result{x() - pivotX() * pScaleX, y() - pivotY() * pScaleY, corner.x * pScaleX, corner.y * pScaleY};
        if (pScaleX < 0) {
            result.width = -result.width;
            result.x -= result.width;
        }
        if (pScaleY < 0) {
            result.height = -result.height;
            result.y -= result.height;
        }
        return result;
    }
    if (is3D()) {
        // Projection needs the stage's camera; a 3D quad that is not on a stage falls through to
        // the flat matrix below.
        if (PlovetteStage* top = stage()) {
            const Vector3D camera = top->getCameraPosition(targetSpace);
            const Matrix3D matrix = getTransformationMatrix3D(targetSpace);
            return mVertexData->getBoundsProjected(&matrix, &camera, 0, QUAD_VERTICES);
        }
    }
    const Matrix matrix = getTransformationMatrix(targetSpace);
    return mVertexData->getBounds(&matrix, 0, QUAD_VERTICES);
}

void Quad::render(RenderSupport& support, double parentAlpha) {
    support.batchQuad(*this, parentAlpha);
}

bool Quad::batchAsLeaf(RenderSupport& support, double parentAlpha) {
    support.batchQuad(*this, parentAlpha, nullptr, {}, &support.modelViewOf(*this));
    return true;
}

void Quad::dispose() {
    if (hasBeenDisposed) {
        return;
    }
    // The vertices go first; the base's `dispose` comes last, so the guard above still lets this
    // step run.
    if (mVertexData) {
        mVertexData->dispose();
        mVertexData = nullptr;
    }
    DisplayObject::dispose();
}

}  // namespace tl
