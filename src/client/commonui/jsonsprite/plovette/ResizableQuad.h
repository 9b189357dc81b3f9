#pragma once

#include "plovettecustom/display/Quad.h"

namespace tl {

/// A plain coloured rectangle whose width and height move its corners instead of scaling it: the "quad" of
/// layouts and the full-screen overlays.
class ResizableQuad : public Quad {
public:
    static constexpr uint32_t DEFAULT_COLOR = 0xFF0000;
    static constexpr double INITIAL_SIZE = 2;

    ResizableQuad();

    void setWidth(double value) override;
    void setHeight(double value) override;
    void setScaleX(double value) override;
    void setScaleY(double value) override;
    /// The node's placement without its scale factors, which the corners carry already.
    const Matrix& transformationMatrix() override;
    Rectangle getBounds(DisplayObject* targetSpace) override;

private:
    void updateVertices();

    int32_t mWidth = 2;
    int32_t mHeight = 2;
};

}  // namespace tl
