#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "plovettecustom/geom/Geometry.h"

namespace tl {

/// The vertices of 2D geometry in the flat layout of the GPU buffers: x, y, red, green, blue, alpha, u, v per vertex.
/// Colours go in and out as plain 0xRRGGBB and alphas 0..1; the store converts when it keeps them premultiplied.
class VertexData final : public virtual Object {
public:
    static constexpr int32_t ELEMENTS_PER_VERTEX = 8;
    static constexpr int32_t POSITION_OFFSET = 0;
    static constexpr int32_t COLOR_OFFSET = 2;
    static constexpr int32_t TEXCOORD_OFFSET = 6;
    /// The smallest alpha that premultiplied colours keep, so that their colour can still be read back.
    static constexpr double MIN_ALPHA = 0.001;

    explicit VertexData(int32_t numVertices, bool premultipliedAlpha = false);

    /// The numbers, `numVertices` × 8 of them. Owners may read and write them in place, and then call `noteChanged`.
    std::vector<double> rawData;

    /// A number that changes with every write of the numbers, and that no two stores ever share: whoever copied them
    /// can tell from it that they are as they were.
    uint64_t revision() const { return mRevision; }
    void noteChanged();

    int32_t numVertices() const { return mNumVertices; }
    /// Growing adds opaque black vertices at the origin.
    void setNumVertices(int32_t value);
    bool premultipliedAlpha() const { return mPremultipliedAlpha; }
    void setPremultipliedAlpha(bool value, bool updateData = true);
    /// The last colour written was not white.
    bool tinted() const { return mTinted; }
    void dispose();

    // Copies. A negative or too large count runs to the last vertex.
    Ref<VertexData> clone(int32_t vertexID = 0, int32_t numVertices = -1) const;
    void copyTo(VertexData& target, int32_t targetVertexID = 0, int32_t vertexID = 0, int32_t numVertices = -1) const;
    void copyTransformedTo(VertexData& target, int32_t targetVertexID = 0, const Matrix* matrix = nullptr,
                           int32_t vertexID = 0, int32_t numVertices = -1) const;
    /// Adds every vertex of `data` as stored, with no conversion of its colour form.
    void append(const VertexData& data);

    // Position.
    void setPosition(int32_t vertexID, double x, double y);
    Point getPosition(int32_t vertexID) const;
    void translateVertex(int32_t vertexID, double deltaX, double deltaY);
    void transformVertex(int32_t vertexID, const Matrix& matrix, int32_t numVertices = 1);

    // Colour and alpha.
    void setColorAndAlpha(int32_t vertexID, uint32_t color, double alpha);
    void setColor(int32_t vertexID, uint32_t color);
    uint32_t getColor(int32_t vertexID) const;
    void setAlpha(int32_t vertexID, double alpha);
    double getAlpha(int32_t vertexID) const { return rawData.at(index(vertexID) + COLOR_OFFSET + 3); }
    void setUniformColor(uint32_t color);
    void setUniformAlpha(double alpha);
    void scaleAlpha(int32_t vertexID, double factor, int32_t numVertices = 1);

    // Texture coordinates.
    void setTexCoords(int32_t vertexID, double u, double v);
    Point getTexCoords(int32_t vertexID) const;

    // Bounds of a run of positions, through a matrix when given.
    Rectangle getBounds(const Matrix* matrix = nullptr, int32_t vertexID = 0, int32_t numVertices = -1) const;
    /// The same, each point projected onto z = 0 from the camera position.
    Rectangle getBoundsProjected(const Matrix3D* matrix, const Vector3D* cameraPosition, int32_t vertexID = 0,
                                 int32_t numVertices = -1) const;

    std::string toString() const;

private:
    size_t index(int32_t vertexID) const { return static_cast<size_t>(vertexID) * ELEMENTS_PER_VERTEX; }
    int32_t clampedCount(int32_t vertexID, int32_t numVertices) const;
    void storeColor(int32_t vertexID, uint32_t color, double factor);

    int32_t mNumVertices = 0;
    uint64_t mRevision = 0;
    bool mPremultipliedAlpha = false;
    bool mTinted = false;
};

}  // namespace tl
