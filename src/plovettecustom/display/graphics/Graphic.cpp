/*
 * Turns the triangles and bands that a subclass supplies into the quads of a batch, coloured and
 * textured from a material. Setters only mark the geometry invalid; validate() does the work, and
 * drawing, bounds and precise hit tests call it first. The point lists stay in memory after a
 * rebuild because nearShape() tests against them and not against the quads.
 */
#include "plovettecustom/display/graphics/Graphic.h"

#include <algorithm>
#include <cmath>

#include "plovettecustom/textures/Texture.h"
#include "plovettecustom/utils/VertexData.h"

namespace tl {

namespace {

constexpr int32_t GRAPHIC_QUAD_VERTICES = 4;

// Twice the signed area of the triangle origin, a, b: the sign tells on which side of the line
// from origin to a the point b lies, and 0 means on the line.
double GraphicCross(const Point& origin, const Point& a, const Point& b) {
    return (a.x - origin.x) * (b.y - origin.y) - (a.y - origin.y) * (b.x - origin.x);
}

// The point is outside only when the three signs disagree. Either winding therefore works, and a
// point on an edge of the triangle counts as inside.
bool GraphicInTriangle(const Point& p, const Point& a, const Point& b, const Point& c) {
    const double d1 = GraphicCross(a, b, p);
    const double d2 = GraphicCross(b, c, p);
    const double d3 = GraphicCross(c, a, p);
    const bool negative = d1 < 0 || d2 < 0 || d3 < 0;
    const bool positive = d1 > 0 || d2 > 0 || d3 > 0;
    return !(negative && positive);
}

double GraphicSegmentDistance(const Point& p, const Point& a, const Point& b) {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double lengthSquared = dx * dx + dy * dy;
    // Position of the nearest point along the segment, 0 at a and 1 at b. For a (0,0), b (10,0)
    // and p (13,4) it is 1.3, clamped to 1, giving a distance of 5. A segment without length falls
    // back to a.
    double t = lengthSquared > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / lengthSquared : 0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

}  // namespace

Graphic::Graphic() : mMaterial(New<StandardMaterial>()) {
    pTinted = true;
}

void Graphic::setMaterial(const Ref<IMaterial>& material) {
    // Null is replaced by a fresh default, so mMaterial is never null and validate() can use it
    // unchecked.
    mMaterial = material ? material : Ref<IMaterial>(New<StandardMaterial>());
    invalidate();
}

void Graphic::setUvMatrix(const std::optional<Matrix>& matrix) {
    mUvMatrix = matrix;
    invalidate();
}

void Graphic::addQuadOf(const Point (&corners)[4]) {
    // The old count is the new quad's index: quad 2 fills vertices 8 to 11. Room must already have
    // been reserved by validate().
    const int32_t quad = pNumQuads++;
    VertexData& data = *vertexData();
    for (int32_t vertex = 0; vertex < GRAPHIC_QUAD_VERTICES; ++vertex) {
        const Point& corner = corners[vertex];
        data.setPosition(quad * GRAPHIC_QUAD_VERTICES + vertex, corner.x, corner.y);
        Point uv = texCoordsOf(corner);
        if (mUvMatrix) {
            uv = mUvMatrix->transformPoint(uv.x, uv.y);
        }
        data.setTexCoords(quad * GRAPHIC_QUAD_VERTICES + vertex, uv.x, uv.y);
    }
}

void Graphic::validate() {
    // The material may change behind the primitive's back (the pen writes colour and alpha into it).
    const bool textured = mMaterial->fragmentShader() && !mMaterial->textures().empty() && mMaterial->textures()[0];
    // Any fragment shader together with a first texture counts as textured; otherwise this is null
    // and the texture is dropped.
    const Ref<Texture> texture = textured ? mMaterial->textures()[0] : nullptr;
    // A new colour or alpha needs no new geometry and is written into the existing quads; a
    // different texture forces a full rebuild.
    if (mGeometryValid && pTexture == texture) {
        setQuadsColor(mMaterial->color());
        setQuadsAlpha(mMaterial->alpha());
        return;
    }
    mTriangles.clear();
    mBands.clear();
    buildGeometry(mTriangles, mBands);
    // Six triangle points and four band points give 2 + 1 = 3 quads. Points left over from an
    // incomplete group are ignored here and in the loops below.
    const auto quads = static_cast<int32_t>(mTriangles.size() / 3 + mBands.size() / 4);
    pTexture = texture;
    // addQuadOf() counts up from here, so the old quads must be forgotten first.
    pNumQuads = 0;
    setCapacity(std::max(quads, 1));
    for (size_t index = 0; index + 2 < mTriangles.size(); index += 3) {
        // The last corner repeated: the batch's second triangle of the quad has no area.
        const Point corners[4] = {mTriangles[index], mTriangles[index + 1], mTriangles[index + 2],
                                  mTriangles[index + 2]};
        addQuadOf(corners);
    }
    for (size_t index = 0; index + 3 < mBands.size(); index += 4) {
        const Point corners[4] = {mBands[index], mBands[index + 1], mBands[index + 2], mBands[index + 3]};
        addQuadOf(corners);
    }
    setQuadsColor(mMaterial->color());
    setQuadsAlpha(mMaterial->alpha());
    onVertexDataChanged();
    mGeometryValid = true;
}

void Graphic::render(RenderSupport& support, double parentAlpha) {
    validate();
    QuadBatch::render(support, parentAlpha);
}

bool Graphic::batchAsLeaf(RenderSupport& support, double parentAlpha) {
    validate();
    return QuadBatch::batchAsLeaf(support, parentAlpha);
}

Rectangle Graphic::getBounds(DisplayObject* targetSpace) {
    validate();
    // An empty shape has no vertices to measure, so it reports a rectangle without size at its own
    // origin, expressed in the target space.
    if (pNumQuads == 0) {
        const Point origin = getTransformationMatrix(targetSpace).transformPoint(0, 0);
        return {origin.x, origin.y, 0, 0};
    }
    return QuadBatch::getBounds(targetSpace);
}

bool Graphic::nearShape(const Point& point) const {
    for (size_t index = 0; index + 2 < mTriangles.size(); index += 3) {
        const Point& a = mTriangles[index];
        const Point& b = mTriangles[index + 1];
        const Point& c = mTriangles[index + 2];
        if (GraphicInTriangle(point, a, b, c) || GraphicSegmentDistance(point, a, b) <= precisionHitTestDistance ||
            GraphicSegmentDistance(point, b, c) <= precisionHitTestDistance ||
            GraphicSegmentDistance(point, c, a) <= precisionHitTestDistance) {
            return true;
        }
    }
    for (size_t index = 0; index + 3 < mBands.size(); index += 4) {
        const Point& a = mBands[index];
        const Point& b = mBands[index + 1];
        const Point& c = mBands[index + 2];
        const Point& d = mBands[index + 3];
        // The band is split along b to c into two triangles. The extra distance applies only to
        // the sides a to b and c to d, not to the two ends that join a to c and b to d.
        if (GraphicInTriangle(point, a, b, c) || GraphicInTriangle(point, b, d, c) ||
            GraphicSegmentDistance(point, a, b) <= precisionHitTestDistance ||
            GraphicSegmentDistance(point, c, d) <= precisionHitTestDistance) {
            return true;
        }
    }
    return false;
}

Ref<DisplayObject> Graphic::hitTest(const Point& localPoint, bool forTouch) {
    if (!precisionHitTest) {
        return QuadBatch::hitTest(localPoint, forTouch);
    }
    // This path does not go through the batch's hit test, so it checks visibility and touchability
    // itself.
    if (forTouch && (!visible() || !touchable)) {
        return nullptr;
    }
    validate();
    return nearShape(localPoint) ? Ref<DisplayObject>(this) : nullptr;
}

}  // namespace tl
