/*
 * Maps a quad drawn with a region onto the parent's texture: vertex positions shift by the frame,
 * and texture coordinates are scaled into the region and then handed to the parent. Because the
 * parent adjusts them in turn, a region of a region resolves step by step up the chain. The GPU
 * texture stays the parent's, so disposing a region leaves it alone unless the region owns its
 * parent.
 */
#include "plovettecustom/textures/SubTexture.h"

#include "plovettecustom/errors/PlovetteErrors.h"
#include "plovettecustom/utils/RectangleUtil.h"
#include "plovettecustom/utils/VertexData.h"

namespace tl {

SubTexture::SubTexture(const Ref<Texture>& parentTexture, std::optional<Rectangle> region, bool ownsParent,
                       std::optional<Rectangle> frame)
    : Texture(true), mParent(parentTexture), mOwnsParent(ownsParent), mFrame(frame) {
    // Without a region the whole parent is covered, measured in points as the parent's size is at
    // this moment.
    mRegion = region ? *region : Rectangle{0, 0, parentTexture->width(), parentTexture->height()};
    preMultipliedAlpha = parentTexture->preMultipliedAlpha;
    hasMipMapping = parentTexture->hasMipMapping;
    // A region samples clamped whatever its parent does: wrapping would reach past the region into its neighbours.
    textureFormat = parentTexture->textureFormat;
}

void SubTexture::adjustVertexData(VertexData& vertexData, int32_t vertexID, int32_t count) {
    double* first = vertexData.rawData.data() + static_cast<size_t>(vertexID) * VertexData::ELEMENTS_PER_VERTEX;
    adjustTexCoords(first + VertexData::TEXCOORD_OFFSET, VertexData::ELEMENTS_PER_VERTEX, count);
    vertexData.noteChanged();
    if (mFrame) {
        // The frame shifts below are written for four corners in the order top left, top right,
        // bottom left, bottom right.
        if (count != 4) {
            throw ArgumentError("Textures with a frame can only be used on quads");
        }
        // The region sits inside a larger picture: the quad's corners move by the frame's margins.
        const double deltaRight = mFrame->width + mFrame->x - mRegion.width;
        // For a 20 by 10 region with frame (-5, -3, 30, 16), deltaRight is 30 - 5 - 20 = 5 and
        // deltaBottom is 16 - 3 - 10 = 3. The left corners move right by 5 and the right ones left
        // by 5, so a quad 30 wide shrinks to the region's 20.
        const double deltaBottom = mFrame->height + mFrame->y - mRegion.height;
        vertexData.translateVertex(vertexID, -mFrame->x, -mFrame->y);
        vertexData.translateVertex(vertexID + 1, -deltaRight, -mFrame->y);
        vertexData.translateVertex(vertexID + 2, -mFrame->x, -deltaBottom);
        vertexData.translateVertex(vertexID + 3, -deltaRight, -deltaBottom);
    }
}

void SubTexture::adjustTexCoords(double* texCoords, int32_t stride, int32_t count) {
    const double parentWidth = mParent->width();
    const double parentHeight = mParent->height();
    // An empty parent would mean a division by zero, so the coordinates stay as they came.
    if (parentWidth <= 0 || parentHeight <= 0) {
        return;
    }
    for (int32_t index = 0; index < count; ++index) {
        double* uv = texCoords + static_cast<size_t>(index) * stride;
        // With a region at x 64, 32 wide, in a parent 256 wide, u 0.5 becomes (64 + 16) / 256 =
        // 0.3125.
        uv[0] = (mRegion.x + uv[0] * mRegion.width) / parentWidth;
        uv[1] = (mRegion.y + uv[1] * mRegion.height) / parentHeight;
    }
    // The coordinates are now fractions of the parent, which is the form the parent's own
    // adjustment expects.
    mParent->adjustTexCoords(texCoords, stride, count);
}

// The fractions refer to the direct parent, not to the root, when regions are nested.
Rectangle SubTexture::clipping() const {
    const double parentWidth = mParent->width();
    const double parentHeight = mParent->height();
    Rectangle clip{mRegion.x / parentWidth, mRegion.y / parentHeight, mRegion.width / parentWidth,
                   mRegion.height / parentHeight};
    RectangleUtil::normalize(clip);
    return clip;
}

void SubTexture::dispose() {
    if (mDisposed) {
        return;
    }
    if (mOwnsParent) {
        mParent->dispose();
    }
    Texture::dispose();
}

}  // namespace tl
