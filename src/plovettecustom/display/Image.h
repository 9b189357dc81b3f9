#pragma once

#include <string>
#include <string_view>

#include "plovettecustom/display/ITextureable.h"
#include "plovettecustom/display/Quad.h"
#include "plovettecustom/display/RenderStateName.h"

namespace tl {

/// A quad that shows a texture, with a texture coordinate per vertex. It keeps a copy of its vertices with the
/// coordinates mapped into the root texture, refreshed only after a change.
class Image : public Quad, public ITextureable {
public:
    explicit Image(const Ref<Texture>& texture);

    void readjustSize();
    void setTexCoords(int32_t vertexID, const Point& coords);
    void setTexCoordsTo(int32_t vertexID, double u, double v);
    void setTextCoordsToAll(double left, double top, double right, double bottom);
    Point getTexCoords(int32_t vertexID, bool fromCache = false) const;
    void tile(double horizontally, double vertically);
    /// Refreshes the texture-adjusted copy when it is stale.
    void adjustTextureValuesOnly();
    void copyVertexDataTo(VertexData& target, int32_t targetVertexID = 0) override;
    void copyVertexDataTransformedTo(VertexData& target, int32_t targetVertexID = 0,
                                     const Matrix* matrix = nullptr) override;
    /// The copy with the coordinates mapped into the root texture.
    const VertexData* drawnVertexData() override;

    const Ref<Texture>& texture() const override { return mTexture; }
    /// Refuses null; shows a new texture at its own size by scaling.
    void setTexture(const Ref<Texture>& texture) override;
    const std::string& smoothing() const { return *mSmoothing; }
    void setSmoothing(std::string_view smoothing);

    void render(RenderSupport& support, double parentAlpha) override;
    bool batchAsLeaf(RenderSupport& support, double parentAlpha) override;
    void dispose() override;

protected:
    void onVertexDataChanged() override { mVertexDataCacheInvalid = true; }

private:
    Ref<Texture> mTexture;
    const std::string* mSmoothing = &RenderStateName::Held("bilinear");  // a held name, compared by its address
    Ref<VertexData> mVertexDataCache;
    bool mVertexDataCacheInvalid = true;
};

}  // namespace tl
