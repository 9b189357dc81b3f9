#pragma once

#include <cstdint>

#include "plovettecustom/display/DisplayObject.h"

namespace tl {

class VertexData;

/// The leaf that draws a rectangle of four coloured vertices: 0 top-left, 1 top-right, 2 bottom-left,
/// 3 bottom-right. It hands itself to the render support, which batches it.
class Quad : public DisplayObject {
public:
    Quad(double width, double height, uint32_t color = 0xFFFFFF, bool premultipliedAlpha = true);

    /// Whether vertex colours and alphas take part in drawing.
    bool tinted = false;

    const Ref<VertexData>& vertexData() const { return mVertexData; }
    uint32_t getVertexColor(int32_t vertexID) const;
    virtual void setVertexColor(int32_t vertexID, uint32_t color);
    double getVertexAlpha(int32_t vertexID) const;
    virtual void setVertexAlpha(int32_t vertexID, double alpha);
    uint32_t color() const override;
    void setColor(uint32_t value) override;
    void setAlpha(double value) override;
    void setVertexAlphaValues(const double (&alphas)[4]) override;
    void setVertexColorValues(const uint32_t (&colors)[4]) override;
    virtual void copyVertexDataTo(VertexData& target, int32_t targetVertexID = 0);
    virtual void copyVertexDataTransformedTo(VertexData& target, int32_t targetVertexID = 0,
                                             const Matrix* matrix = nullptr);
    /// The vertices that `copyVertexDataTransformedTo` copies, made ready for it; null when there are none.
    virtual const VertexData* drawnVertexData() { return mVertexData.get(); }
    bool premultipliedAlpha() const;

    Rectangle getBounds(DisplayObject* targetSpace) override;
    void render(RenderSupport& support, double parentAlpha) override;
    bool batchAsLeaf(RenderSupport& support, double parentAlpha) override;
    void dispose() override;

protected:
    virtual void onVertexDataChanged() {}
    /// The vertex data, made when missing unless the quad is disposed; null after disposal.
    VertexData* getOrCreateVertexData();
    /// After a neutral write the quad is tinted exactly when some vertex still has a colour or an alpha.
    void updateTintFromVertices();

    Ref<VertexData> mVertexData;
    bool mPremultipliedAlpha;
};

}  // namespace tl
