/*
 * Records pen strokes as line segments and turns them into triangle surfaces. lineTo copies the
 * pen into the segment list and marks the geometry dirty; prepareGeometry then rebuilds all
 * surfaces at once, so a run of pen calls costs one rebuild. Each segment becomes a quad whose
 * four vertices carry both end points, a side, the thickness and the colour, which leaves the
 * widening to the shader. All the surfaces share one material.
 */
#include "engine3d/primitives/Lines3D.h"

#include <algorithm>
#include <limits>
#include <memory>

#include "engine3d/Surface3D.h"
#include "engine3d/materials/ShaderMaterial3D.h"

namespace tl {

namespace {

constexpr std::string_view LINES_SHADER = "engine3d/shaders/lines";
// Position 3, other end 3, side and filler 2, thickness and filler 2, colour 4. The sum must match
// the formats that rebuild declares.
constexpr int32_t LINES_VERTEX_FLOATS = 14;
constexpr int32_t LINES_VERTICES_PER_SEGMENT = 4;
/// Segments that one surface of 16-bit indices holds.
constexpr size_t LINES_PER_SURFACE = std::numeric_limits<uint16_t>::max() / LINES_VERTICES_PER_SEGMENT;
constexpr double LINES_BYTE_SCALE = 1.0 / 255.0;

/// The one material of every line set: unlit vertex colours, both sides, blended by their opacity.
const Ref<Material3D>& LinesMaterial() {
    // Made on the first call and never deleted, so it outlives static destruction at exit. A
    // change to it reaches all line sets.
    static auto* material = [] {
        auto made = New<ShaderMaterial3D>(LINES_SHADER, "lines");
        made->setCullFace(TriangleFace::None);
        made->setBlendMode(MaterialBlendMode::AlphaBlended);
        return new Ref<Material3D>(made);
    }();
    return *material;
}

void AppendLineVertex(std::vector<float>& out, const Vec3& here, const Vec3& there, float side,
                      const LineSegment& line) {
    // Splits 0xRRGGBB into shares of 1: 0xFF8000 gives 1, about 0.502 and 0.
    const float color[4] = {static_cast<float>(((line.color >> 16) & 0xFF) * LINES_BYTE_SCALE),
                            static_cast<float>(((line.color >> 8) & 0xFF) * LINES_BYTE_SCALE),
                            static_cast<float>((line.color & 0xFF) * LINES_BYTE_SCALE), static_cast<float>(line.alpha)};
    // The normal's slot carries the line's other end, not a normal; the zeros fill the unused half
    // of each texture coordinate pair.
    out.insert(out.end(), {static_cast<float>(here.x), static_cast<float>(here.y), static_cast<float>(here.z),
                           static_cast<float>(there.x), static_cast<float>(there.y), static_cast<float>(there.z), side,
                           0, static_cast<float>(line.thickness), 0, color[0], color[1], color[2], color[3]});
}

}  // namespace

Lines3D::Lines3D(std::string_view name) : Mesh3D(name) {}

void Lines3D::lineStyle(double thickness, uint32_t color, double alpha) {
    mPen.thickness = thickness;
    mPen.color = color;
    mPen.alpha = alpha;
}

void Lines3D::moveTo(double x, double y, double z) {
    mPen.from.init(x, y, z);
}

void Lines3D::lineTo(double x, double y, double z) {
    // The copy freezes the pen's start point and style, so a later lineStyle does not alter lines
    // already drawn.
    LineSegment line = mPen;
    line.to.init(x, y, z);
    mSegments.push_back(line);
    mPen.from.init(x, y, z);
    mDirty = true;
}

void Lines3D::clear() {
    mSegments.clear();
    mDirty = true;
}

void Lines3D::prepareGeometry() {
    if (mDirty) {
        rebuild();
    }
}

void Lines3D::rebuild() {
    mDirty = false;
    for (const Ref<Surface3D>& surface : surfaces) {
        surface->dispose();
    }
    surfaces.clear();
    // 65535 / 4 allows 16383 segments a surface, with 65531 as the highest index. 40000 segments
    // thus give surfaces of 16383, 16383 and 7234, and an empty list gives none.
    for (size_t first = 0; first < mSegments.size(); first += LINES_PER_SURFACE) {
        const size_t last = std::min(mSegments.size(), first + LINES_PER_SURFACE);
        auto vertices = std::make_shared<std::vector<float>>();
        auto indices = std::make_shared<std::vector<uint16_t>>();
        vertices->reserve((last - first) * LINES_VERTICES_PER_SEGMENT * LINES_VERTEX_FLOATS);
        indices->reserve((last - first) * 6);
        for (size_t index = first; index < last; ++index) {
            const LineSegment& line = mSegments[index];
            // Indices restart in each surface: segment 16384 is the second one of the second
            // surface, so its base is 4.
            const auto base = static_cast<uint16_t>((index - first) * LINES_VERTICES_PER_SEGMENT);
            AppendLineVertex(*vertices, line.from, line.to, 1, line);
            AppendLineVertex(*vertices, line.from, line.to, -1, line);
            // The far end sees its partner the other way round, so its sides are swapped.
            AppendLineVertex(*vertices, line.to, line.from, -1, line);
            AppendLineVertex(*vertices, line.to, line.from, 1, line);
            // Corners in turn: start left, end left, end right, start right.
            indices->insert(indices->end(), {base, uint16_t(base + 2), uint16_t(base + 3), base, uint16_t(base + 3),
                                             uint16_t(base + 1)});
        }
        auto surface = New<Surface3D>(name);
        surface->addVertexFormat(VertexAttribute::Position, 3);
        surface->addVertexFormat(VertexAttribute::Normal, 3);
        surface->addVertexFormat(VertexAttribute::Uv0, 2);
        surface->addVertexFormat(VertexAttribute::Uv1, 2);
        surface->addVertexFormat(VertexAttribute::Color0, 4);
        surface->setVertexData(vertices);
        surface->setIndexData(indices);
        surface->material = LinesMaterial();
        addSurface(surface);
    }
    updateBounds();
}

Ref<Pivot3D> Lines3D::clone() {
    auto copy = New<Lines3D>(name);
    copyInto(*copy);
    copy->mSegments = mSegments;
    copy->mPen = mPen;
    copy->mDirty = true;
    // rebuild disposes whatever is in the list, so the copy starts with an empty one and cannot
    // dispose surfaces it may share with this set. The dirty flag makes it build its own.
    copy->surfaces.clear();
    cloneSubtreeInto(*copy);
    return copy;
}

}  // namespace tl
