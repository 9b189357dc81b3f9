/*
 * Stores 2D vertices as one flat run of doubles and converts between packed colours and separate
 * channels from 0 to 1. A vertex begins at its number times eight, and the accessors add a fixed
 * offset for colour or texture coordinates. Colour writes meet in `storeColor`, whose factor also
 * carries the premultiplication, so the stored channels have to agree with `mPremultipliedAlpha`.
 * Writers take a new revision from a counter shared by all stores, directly or through the methods
 * they call. Copies and bounds first pass their count through `clampedCount`.
 */
#include "plovettecustom/utils/VertexData.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "fmt/format.h"
#include "plovettecustom/errors/PlovetteErrors.h"
#include "plovettecustom/utils/MathUtil.h"

namespace tl {
namespace {

constexpr double COLOR_FACTOR = 1.0 / 255;
constexpr uint32_t WHITE_COLOR = 0xFFFFFF;
// Comes to 5, counted from the start of the vertex; code that has already added `COLOR_OFFSET`
// uses + 3 instead.
constexpr int32_t ALPHA_INDEX = VertexData::COLOR_OFFSET + 3;

/// The last revision given to any store.
uint64_t gVertexDataRevisions = 0;

/// Widens a running rectangle of extremes by one point.
struct VertexExtremes {
    // The extremes start inside out, so the first point replaces all four. The lower end is
    // `-max()` because `min()` of a double is the smallest positive normal number, not the most
    // negative one.
    double minX = std::numeric_limits<double>::max();
    double minY = std::numeric_limits<double>::max();
    double maxX = -std::numeric_limits<double>::max();
    double maxY = -std::numeric_limits<double>::max();

    void add(double x, double y) {
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
    }
    Rectangle rectangle() const { return {minX, minY, maxX - minX, maxY - minY}; }
};

}  // namespace

VertexData::VertexData(int32_t numVertices, bool premultipliedAlpha) : mPremultipliedAlpha(premultipliedAlpha) {
    setNumVertices(numVertices);
}

// The shared counter is raised before it is taken, so the first revision given out is 1 and a
// number is not handed out twice. The counter is a plain integer, so stores have to be changed
// from one thread at a time.
void VertexData::noteChanged() {
    mRevision = ++gVertexDataRevisions;
}

void VertexData::setNumVertices(int32_t value) {
    noteChanged();
    value = std::max(value, 0);
    const int32_t previous = mNumVertices;
    // Shrinking cuts the numbers off here, and the loop below then has nothing to do. Growing from
    // 2 to 4 vertices writes elements 16 to 31 and sets the alphas at 21 and 29.
    rawData.resize(index(value), 0.0);
    for (int32_t vertex = previous; vertex < value; ++vertex) {
        const size_t start = index(vertex);
        std::fill(rawData.begin() + static_cast<ptrdiff_t>(start),
                  rawData.begin() + static_cast<ptrdiff_t>(start + ELEMENTS_PER_VERTEX), 0.0);
        rawData[start + ALPHA_INDEX] = 1;
    }
    mNumVertices = value;
}

// With `updateData` false only the flag changes, and the numbers are from then on read in the new
// form.
void VertexData::setPremultipliedAlpha(bool value, bool updateData) {
    if (value == mPremultipliedAlpha) {
        return;
    }
    noteChanged();
    if (updateData) {
        for (int32_t vertex = 0; vertex < mNumVertices; ++vertex) {
            const size_t start = index(vertex) + COLOR_OFFSET;
            const double alpha = rawData[start + 3];
            const double oldFactor = mPremultipliedAlpha ? alpha : 1;
            const double newFactor = value ? alpha : 1;
            // A premultiplied colour with alpha 0 cannot be divided back, so its channels stay as
            // they are. In the other direction the old factor is 1 and alpha 0 turns the channels
            // to 0.
            if (oldFactor != 0) {
                // At alpha 0.5 the ratio is 0.5 when premultiplying, so a red of 1 becomes 0.5,
                // and 2 when going back, which restores 1.
                const double ratio = (1 / oldFactor) * newFactor;
                rawData[start] *= ratio;
                rawData[start + 1] *= ratio;
                rawData[start + 2] *= ratio;
            }
        }
    }
    mPremultipliedAlpha = value;
}

void VertexData::dispose() {
    noteChanged();
    rawData.clear();
    // `clear` alone would keep the capacity; this asks for the memory back. The store can be grown
    // again afterwards with `setNumVertices`.
    rawData.shrink_to_fit();
    mNumVertices = 0;
}

// With 4 vertices and a start at 1, counts of -1 and 10 both give 3, while 2 stays 2. A start at
// or past the end gives 0.
int32_t VertexData::clampedCount(int32_t vertexID, int32_t numVertices) const {
    const int32_t available = std::max(mNumVertices - vertexID, 0);
    if (numVertices < 0 || numVertices > available) {
        return available;
    }
    return numVertices;
}

Ref<VertexData> VertexData::clone(int32_t vertexID, int32_t numVertices) const {
    numVertices = clampedCount(vertexID, numVertices);
    // The constructor already gives the copy a revision of its own, and nobody else has seen it
    // yet, so the direct writes below need no further note.
    Ref<VertexData> copy = New<VertexData>(0, mPremultipliedAlpha);
    copy->rawData.assign(rawData.begin() + static_cast<ptrdiff_t>(index(vertexID)),
                         rawData.begin() + static_cast<ptrdiff_t>(index(vertexID + numVertices)));
    copy->mNumVertices = numVertices;
    return copy;
}

void VertexData::copyTo(VertexData& target, int32_t targetVertexID, int32_t vertexID, int32_t numVertices) const {
    copyTransformedTo(target, targetVertexID, nullptr, vertexID, numVertices);
}

void VertexData::copyTransformedTo(VertexData& target, int32_t targetVertexID, const Matrix* matrix, int32_t vertexID,
                                   int32_t numVertices) const {
    numVertices = clampedCount(vertexID, numVertices);
    const size_t needed = target.index(targetVertexID + numVertices);
    // Checked before anything is written: a target that is too small keeps both its numbers and
    // its revision. The target is not grown here.
    if (needed > target.rawData.size()) {
        throw RangeError("The target does not hold the vertices written");
    }
    target.noteChanged();
    const double* source = rawData.data() + index(vertexID);
    double* destination = target.rawData.data() + target.index(targetVertexID);
    const size_t count = static_cast<size_t>(numVertices) * ELEMENTS_PER_VERTEX;
    std::copy(source, source + count, destination);
    if (matrix == nullptr) {
        return;
    }
    // Only positions go through the matrix; colours and texture coordinates stay as copied, in the
    // source's alpha form. With a = d = 2, b = c = 0, tx = 10 and ty = 0, the point (3, 4) becomes
    // (16, 8).
    for (size_t start = 0; start < count; start += ELEMENTS_PER_VERTEX) {
        const double x = source[start];
        const double y = source[start + 1];
        destination[start] = matrix->a * x + matrix->c * y + matrix->tx;
        destination[start + 1] = matrix->d * y + matrix->b * x + matrix->ty;
    }
}

void VertexData::append(const VertexData& data) {
    noteChanged();
    // The new vertices land in the right place only if `rawData` holds exactly eight numbers for
    // each counted vertex.
    rawData.insert(rawData.end(), data.rawData.begin(), data.rawData.end());
    mNumVertices += data.mNumVertices;
}

void VertexData::setPosition(int32_t vertexID, double x, double y) {
    noteChanged();
    const size_t start = index(vertexID);
    // `at` throws `std::out_of_range` for a vertex that does not exist. The revision has moved by
    // then, which costs a reader of revisions no more than a needless refresh.
    rawData.at(start) = x;
    rawData.at(start + 1) = y;
}

Point VertexData::getPosition(int32_t vertexID) const {
    const size_t start = index(vertexID);
    return {rawData.at(start), rawData.at(start + 1)};
}

void VertexData::translateVertex(int32_t vertexID, double deltaX, double deltaY) {
    noteChanged();
    const size_t start = index(vertexID);
    rawData.at(start) += deltaX;
    rawData.at(start + 1) += deltaY;
}

void VertexData::transformVertex(int32_t vertexID, const Matrix& matrix, int32_t numVertices) {
    for (int32_t vertex = vertexID; vertex < vertexID + numVertices; ++vertex) {
        // Both old coordinates are read before either is written, since each new one depends on
        // both. The count is not clamped here, so the run must lie within the store.
        const Point position = getPosition(vertex);
        setPosition(vertex, matrix.a * position.x + matrix.c * position.y + matrix.tx,
                    matrix.d * position.y + matrix.b * position.x + matrix.ty);
    }
}

// `factor` brings a channel from 0..255 to 0..1 and, for premultiplied stores, multiplies by alpha
// in the same step. With 1/255, 0xFF8000 is stored as 1, about 0.502 and 0.
void VertexData::storeColor(int32_t vertexID, uint32_t color, double factor) {
    noteChanged();
    const size_t start = index(vertexID) + COLOR_OFFSET;
    rawData.at(start) = ((color >> 16) & 0xFF) * factor;
    rawData.at(start + 1) = ((color >> 8) & 0xFF) * factor;
    rawData.at(start + 2) = (color & 0xFF) * factor;
}

void VertexData::setColorAndAlpha(int32_t vertexID, uint32_t color, double alpha) {
    // Applies to both colour forms, so an alpha of 0 is stored as 0.001. Premultiplied red at
    // alpha 0.5 is then stored as 0.5, 0, 0, 0.5.
    alpha = std::clamp(alpha, MIN_ALPHA, 1.0);
    storeColor(vertexID, color, (mPremultipliedAlpha ? alpha : 1) * COLOR_FACTOR);
    rawData.at(index(vertexID) + ALPHA_INDEX) = alpha;
    mTinted = color != WHITE_COLOR;
}

void VertexData::setColor(int32_t vertexID, uint32_t color) {
    // The stored alpha stays as it is and only scales the new channels when the store is
    // premultiplied.
    const double alpha = rawData.at(index(vertexID) + ALPHA_INDEX);
    storeColor(vertexID, color, (mPremultipliedAlpha ? alpha : 1) * COLOR_FACTOR);
    mTinted = color != WHITE_COLOR;
}

uint32_t VertexData::getColor(int32_t vertexID) const {
    const size_t start = index(vertexID) + COLOR_OFFSET;
    const double divisor = mPremultipliedAlpha ? rawData.at(start + 3) : 1;
    // Channels multiplied by alpha 0 no longer hold a colour, so black is returned instead of
    // dividing by zero.
    if (divisor == 0) {
        return 0;
    }
    // Rounded, not truncated: a colour read back and written again must not lose a step each time.
    const double multiplier = (1 / divisor) * 255;
    auto channel = [&](size_t offset) {
        // For 0x80 at alpha 0.5 the stored 0.251 times 510 gives 128 again. The clamp keeps
        // numbers written straight into `rawData` from spilling into the neighbouring channel.
        return static_cast<uint32_t>(std::clamp(std::lround(rawData[start + offset] * multiplier), 0L, 255L));
    };
    return (channel(0) << 16) | (channel(1) << 8) | channel(2);
}

void VertexData::setAlpha(int32_t vertexID, double alpha) {
    if (mPremultipliedAlpha) {
        const bool tinted = mTinted;
        // The colour is read through the old alpha before the new one replaces it, then multiplied
        // afresh: red stored as 0.5 at alpha 0.5 becomes 0.25 at alpha 0.25. This path also clamps
        // alpha to at least `MIN_ALPHA`; the plain path below stores it as given.
        setColorAndAlpha(vertexID, getColor(vertexID), alpha);
        mTinted = tinted;  // an alpha write is no colour write
        return;
    }
    noteChanged();
    rawData.at(index(vertexID) + ALPHA_INDEX) = alpha;
}

void VertexData::setUniformColor(uint32_t color) {
    for (int32_t vertex = 0; vertex < mNumVertices; ++vertex) {
        setColor(vertex, color);
    }
    // The loop sets the flag as well, but not in an empty store, where this line alone records the
    // colour.
    mTinted = color != WHITE_COLOR;
}

void VertexData::setUniformAlpha(double alpha) {
    for (int32_t vertex = 0; vertex < mNumVertices; ++vertex) {
        setAlpha(vertex, alpha);
    }
}

void VertexData::scaleAlpha(int32_t vertexID, double factor, int32_t numVertices) {
    // Leaves before the revision moves, so that scaling by 1 does not look like a change.
    if (factor == 1) {
        return;
    }
    noteChanged();
    numVertices = clampedCount(vertexID, numVertices);
    for (int32_t vertex = vertexID; vertex < vertexID + numVertices; ++vertex) {
        if (mPremultipliedAlpha) {
            // Goes through `setAlpha` because the colour channels have to follow the alpha. A
            // factor of 0 therefore ends at 0.001 here, and at exactly 0 in the plain branch.
            setAlpha(vertex, getAlpha(vertex) * factor);
        } else {
            rawData[index(vertex) + ALPHA_INDEX] *= factor;
        }
    }
}

void VertexData::setTexCoords(int32_t vertexID, double u, double v) {
    noteChanged();
    const size_t start = index(vertexID) + TEXCOORD_OFFSET;
    rawData.at(start) = u;
    rawData.at(start + 1) = v;
}

Point VertexData::getTexCoords(int32_t vertexID) const {
    const size_t start = index(vertexID) + TEXCOORD_OFFSET;
    return {rawData.at(start), rawData.at(start + 1)};
}

Rectangle VertexData::getBounds(const Matrix* matrix, int32_t vertexID, int32_t numVertices) const {
    numVertices = clampedCount(vertexID, numVertices);
    // Without a point the extremes would stay inside out and give a width of minus infinity. An
    // empty run is a rectangle of no size at the origin, moved by the matrix if there is one.
    if (numVertices == 0) {
        if (matrix == nullptr) {
            return {};
        }
        const Point origin = matrix->transformPoint(0, 0);
        return {origin.x, origin.y, 0, 0};
    }
    VertexExtremes extremes;
    for (int32_t vertex = vertexID; vertex < vertexID + numVertices; ++vertex) {
        const Point position = getPosition(vertex);
        if (matrix == nullptr) {
            extremes.add(position.x, position.y);
        } else {
            // Each point is transformed, not the finished rectangle, which keeps the bounds tight.
            // Points (0, 0) and (10, 10) turned by 45 degrees onto the y axis give a width of 0,
            // where the turned rectangle would be about 14.1 wide.
            const Point transformed = matrix->transformPoint(position.x, position.y);
            extremes.add(transformed.x, transformed.y);
        }
    }
    return extremes.rectangle();
}

Rectangle VertexData::getBoundsProjected(const Matrix3D* matrix, const Vector3D* cameraPosition, int32_t vertexID,
                                         int32_t numVertices) const {
    if (cameraPosition == nullptr) {
        throw ArgumentError("camPos must not be null");
    }
    auto project = [&](double x, double y) {
        // A vertex enters the 3D space at z = 0, with w = 1 so that a translation in the matrix
        // can act on it.
        Vector3D point{x, y, 0, 1};
        if (matrix != nullptr) {
            point = matrix->transformVector(point);
        }
        return MathUtil::intersectLineWithXYPlane(*cameraPosition, point);
    };
    numVertices = clampedCount(vertexID, numVertices);
    if (numVertices == 0) {
        const Point origin = project(0, 0);
        return {origin.x, origin.y, 0, 0};
    }
    VertexExtremes extremes;
    for (int32_t vertex = vertexID; vertex < vertexID + numVertices; ++vertex) {
        const Point position = getPosition(vertex);
        const Point projected = project(position.x, position.y);
        extremes.add(projected.x, projected.y);
    }
    return extremes.rectangle();
}

std::string VertexData::toString() const {
    std::string text = "[VertexData \n";
    for (int32_t vertex = 0; vertex < mNumVertices; ++vertex) {
        const Point position = getPosition(vertex);
        const Point uv = getTexCoords(vertex);
        // The colour is shown as `getColor` returns it, without premultiplication and without
        // leading zeros, so 0x0000FF prints as ff. An alpha of `MIN_ALPHA` prints as 0.00.
        text += fmt::format("  [Vertex {}: x={:.1f}, y={:.1f}, rgb={:x}, a={:.2f}, u={:.4f}, v={:.4f}]", vertex,
                            position.x, position.y, getColor(vertex), getAlpha(vertex), uv.x, uv.y);
        text += vertex + 1 < mNumVertices ? ",\n" : "\n";
    }
    return text + "]";
}

}  // namespace tl
