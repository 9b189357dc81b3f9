/*
 * Cuts a texture into nine regions along a grid and lays them out as nine quads of one batch, so
 * that the image can take any size. Setting a texture fetches or cuts the shared regions, writes
 * their texture coordinates and then places the quads; a change of width or height only places
 * them again. Placement works out columns and rows separately, writes the quad positions and
 * finishes by spreading any stored corner colours. Quads are numbered row by row from the top
 * left, and each one's vertices run top left, top right, bottom left, bottom right.
 */
#include "plovettecustom/display/Scale9Image.h"

#include <algorithm>
#include <cmath>

#include "base/Numbers.h"
#include "plovettecustom/textures/Texture.h"
#include "plovettecustom/utils/Color.h"
#include "plovettecustom/utils/VertexData.h"

namespace tl {

namespace {

constexpr double NINE_SLICE_SMALLEST_SCALE = 0.00001;
// Three cells in a row have four edges, so the nine quads meet at 4 x 4 points.
constexpr int32_t NINE_SLICE_GRID_POINTS = 4;
constexpr uint32_t NINE_SLICE_WHITE = 0xFFFFFF;

/// The cache key: the texture's name and the grid, so that one name cut along two grids gives two entries.
std::string NineSliceCacheKey(const Texture& texture, const Rectangle& grid) {
    return texture.name.value_or("") + "|" + NumberToText(grid.x) + "," + NumberToText(grid.y) + "," +
           NumberToText(grid.width) + "," + NumberToText(grid.height);
}

Ref<Texture> NineSliceRegion(const Ref<Texture>& texture, double x, double y, double width, double height) {
    std::optional<Rectangle> region = Rectangle{x, y, width, height};
    return Texture::fromTexture(texture, &region);
}

// The four corner regions take what the grid leaves over. For a 30 x 30 texture and a grid at 10,
// 10 of size 10 x 10, `right` and `bottom` are 20, so `br` starts at 20, 20 and is 10 x 10, while
// `tc` starts at 10, 0 with the same size.
std::shared_ptr<Scale9TextureCache> CutNineSlices(const Ref<Texture>& texture, const Rectangle& grid) {
    const double tW = texture->width();
    const double tH = texture->height();
    const double right = grid.x + grid.width;
    const double bottom = grid.y + grid.height;
    auto cache = std::make_shared<Scale9TextureCache>();
    cache->texture = texture;
    cache->tl = NineSliceRegion(texture, 0, 0, grid.x, grid.y);
    cache->tc = NineSliceRegion(texture, grid.x, 0, grid.width, grid.y);
    cache->tr = NineSliceRegion(texture, right, 0, tW - right, grid.y);
    cache->cl = NineSliceRegion(texture, 0, grid.y, grid.x, grid.height);
    cache->cc = NineSliceRegion(texture, grid.x, grid.y, grid.width, grid.height);
    cache->cr = NineSliceRegion(texture, right, grid.y, tW - right, grid.height);
    cache->bl = NineSliceRegion(texture, 0, bottom, grid.x, tH - bottom);
    cache->bc = NineSliceRegion(texture, grid.x, bottom, grid.width, tH - bottom);
    cache->br = NineSliceRegion(texture, right, bottom, tW - right, tH - bottom);
    return cache;
}

double LerpNineSliceAlpha(double from, double to, double factor) {
    return from + (to - from) * factor;
}

uint32_t LerpNineSliceColor(uint32_t from, uint32_t to, double factor) {
    // A zero factor gives back the start colour untouched, without taking it apart into channels.
    if (factor == 0) {
        return from;
    }
    // Each channel is blended on its own, since blending the packed number would carry from one
    // channel into the next. From 0 to 200 at a factor of 0.25 gives 50; the mask keeps the result
    // within its byte.
    const auto channel = [factor](int32_t a, int32_t b) {
        return static_cast<uint32_t>(ToInt32(a + (b - a) * factor)) & 0xFF;
    };
    return Color::rgb(channel(Color::getRed(from), Color::getRed(to)),
                      channel(Color::getGreen(from), Color::getGreen(to)),
                      channel(Color::getBlue(from), Color::getBlue(to)));
}

/// The 4 x 4 values of the grid points from the four corner values (see the tint rule: the inner rows follow the
/// left-hand corners only).
template <class T, class Lerp>
void SpreadNineSliceCorners(const T (&corners)[4], const double (&px)[2], const double (&py)[2], Lerp lerp,
                            T (&points)[NINE_SLICE_GRID_POINTS][NINE_SLICE_GRID_POINTS]) {
    // Corners come in the order top left, top right, bottom left, bottom right; points are indexed
    // by row, then column. Only the outer rows blend from left to right: corner values 0 and 1
    // with fractions 0.1 and 0.9 give 0, 0.1, 0.9, 1.
    points[0][0] = corners[0];
    points[0][3] = corners[1];
    points[3][0] = corners[2];
    points[3][3] = corners[3];
    points[0][1] = lerp(corners[0], corners[1], px[0]);
    points[0][2] = lerp(corners[0], corners[1], px[1]);
    points[3][1] = lerp(corners[2], corners[3], px[0]);
    points[3][2] = lerp(corners[2], corners[3], px[1]);
    for (int32_t column = 0; column < NINE_SLICE_GRID_POINTS; ++column) {
        points[1][column] = lerp(corners[0], corners[2], py[0]);
        points[2][column] = lerp(corners[0], corners[2], py[1]);
    }
}

}  // namespace

std::map<std::string, std::shared_ptr<Scale9TextureCache>, std::less<>>& Scale9Image::textureCache() {
    // Built at the first call and shared by all images. An image holds its entry by shared
    // pointer, so replacing an entry in the map leaves images that still use the old regions
    // intact.
    static std::map<std::string, std::shared_ptr<Scale9TextureCache>, std::less<>> cache;
    return cache;
}

// Neither member is left null: a missing grid becomes an empty rectangle of the image's own, which
// lets the placement code read `*mGrid` without a check.
Scale9Image::Scale9Image(const Ref<Texture>& texture, std::shared_ptr<Rectangle> grid)
    : mGrid(grid ? std::move(grid) : std::make_shared<Rectangle>()),
      mInitialTexture(texture ? texture : Texture::GLOBAL_EMPTY_TEXTURE) {}

void Scale9Image::OnConstructed() {
    QuadBatch::OnConstructed();
    // The field is assigned directly rather than through `setTexture`, so no regions are cut here
    // and both sizes stay at -1.
    pTexture = mInitialTexture;
    mInitialTexture = nullptr;
    // Room for the nine quads has to exist before the colour and alpha setters below write to
    // their vertices.
    setCapacity(NUM_REGIONS);
    pNumQuads = NUM_REGIONS;
    setBlendMode("auto");
    setPremultipliedAlpha(true);
    pBatchable = true;
    setColor(NINE_SLICE_WHITE);
    setAlpha(1);
}

void Scale9Image::setTexture(const Ref<Texture>& texture) {
    // Null is ignored, and the image goes on showing the texture it has.
    if (!texture) {
        return;
    }
    pTexture = texture;
    noteDrawingChanged();
    setPremultipliedAlpha(texture->preMultipliedAlpha);
    mTextureWidth = texture->width();
    mTextureHeight = texture->height();
    // A size that is still unknown is taken from the first texture set. After that it counts as
    // given, so a later texture of other dimensions is stretched to the same size.
    if (mWidth == -1) {
        mWidth = mTextureWidth;
    }
    if (mHeight == -1) {
        mHeight = mTextureHeight;
    }
    auto& cache = textureCache();
    const std::string key = NineSliceCacheKey(*texture, *mGrid);
    auto found = cache.find(key);
    // An entry cut from a texture that is gone, disposed or replaced by another of the same name is cut again.
    const bool stale = found == cache.end() || found->second->texture.get() != texture.get() || texture->isDisposed();
    if (stale) {
        std::shared_ptr<Scale9TextureCache> entry = CutNineSlices(texture, *mGrid);
        found = cache.insert_or_assign(key, std::move(entry)).first;
    }
    mCachedTexture = found->second;
    applyTexCoords();
    // A texture that arrives after the size places the quads with its own borders.
    placeImages();
}

// The order of this table must match the INDEX constants and the row * 3 + column numbering of the
// placement. `mCachedTexture` must be set, which `setTexture` does before it asks for regions.
const Ref<Texture>& Scale9Image::regionFor(int32_t index) const {
    const Scale9TextureCache& cache = *mCachedTexture;
    const Ref<Texture>* regions[NUM_REGIONS] = {&cache.tl, &cache.tc, &cache.tr, &cache.cl, &cache.cc,
                                                &cache.cr, &cache.bl, &cache.bc, &cache.br};
    return *regions[index];
}

void Scale9Image::applyTexCoords() {
    // The unit square of each quad, mapped by its region into the root texture's coordinates.
    for (int32_t index = 0; index < NUM_REGIONS; ++index) {
        double coords[] = {0, 0, 1, 0, 0, 1, 1, 1};
        regionFor(index)->adjustTexCoords(coords, 2, 4);
        for (int32_t vertex = 0; vertex < 4; ++vertex) {
            vertexData()->setTexCoords(index * 4 + vertex, coords[vertex * 2], coords[vertex * 2 + 1]);
        }
    }
    // The coordinates were written straight into the vertex data, so the batch is told once, after
    // all 36 vertices are done.
    onVertexDataChanged();
}

void Scale9Image::setWidth(double value) {
    if (value == mWidth) {
        return;
    }
    mWidth = value;
    placeImages();
}

void Scale9Image::setHeight(double value) {
    if (value == mHeight) {
        return;
    }
    mHeight = value;
    placeImages();
}

// Splits one axis into first border, middle and last border. With a texture of 30 and a grid from
// 10 to 20, a length of 100 gives sizes 10, 80, 10 and a last border starting at 90. What a branch
// does not set stays zero, including the first start.
Scale9Image::Axis Scale9Image::LayoutAxis(double local, double gridStart, double gridSize, double textureSize,
                                          bool scaleIfSmaller) {
    // A texture smaller than its grid, such as the placeholder shown until the picture arrives, has borders only as
    // wide as it is: its quads stay within the size, which layouts measure to dock the image.
    const double firstBorder = std::clamp(gridStart, 0.0, textureSize);
    const double lastBorder = std::max(textureSize - gridStart - gridSize, 0.0);
    const double fixedSize = firstBorder + lastBorder;
    Axis axis{};
    axis.collapsed = local < fixedSize;
    if (!axis.collapsed) {
        axis.start[2] = local - lastBorder;
        axis.size[0] = firstBorder;
        axis.size[2] = lastBorder;
        axis.start[1] = firstBorder;
        axis.size[1] = axis.start[2] - firstBorder;
    } else if (scaleIfSmaller) {
        // The borders shrink together to fill the length exactly: 15 for borders of 10 and 10
        // gives a factor of 0.75 and two pieces of 7.5. A length of zero or more that is below
        // `fixedSize` also means the divisor is above zero.
        const double factor = local / fixedSize;
        axis.size[0] = firstBorder * factor;
        axis.size[2] = lastBorder * factor;
        axis.start[2] = local - lastBorder * factor;
    } else {
        // Without scaling, the borders keep their full size and sit side by side, so the quads
        // reach past the requested length: borders of 10 and 10 still cover 20 when only 15 is
        // asked for.
        axis.size[0] = firstBorder;
        axis.size[2] = lastBorder;
        axis.start[2] = firstBorder;
    }
    return axis;
}

// The requested size includes the node's own scale, so it is divided out before the quads are laid
// out: a width of 200 at scale 2 is 100 in local units. The absolute value keeps lengths positive
// for a mirrored image, and the lower limit avoids dividing by zero.
Scale9Image::Layout Scale9Image::computeLayout() const {
    const Rectangle& grid = *mGrid;
    const double scaleX = std::max(std::abs(pScaleX), NINE_SLICE_SMALLEST_SCALE);
    const double scaleY = std::max(std::abs(pScaleY), NINE_SLICE_SMALLEST_SCALE);
    return {LayoutAxis(mWidth / scaleX, grid.x, grid.width, mTextureWidth, mScaleIfSmaller),
            LayoutAxis(mHeight / scaleY, grid.y, grid.height, mTextureHeight, mScaleIfSmaller)};
}

void Scale9Image::placeImages() {
    // Nothing is placed until both sizes are known; corner colours given earlier wait in
    // `mCornerColors` until then.
    if (mWidth == -1 || mHeight == -1) {
        return;
    }
    const Rectangle& grid = *mGrid;
    const Layout layout = computeLayout();
    for (int32_t row = 0; row < 3; ++row) {
        for (int32_t column = 0; column < 3; ++column) {
            const int32_t index = row * 3 + column;
            const bool collapsed = (column == 1 && layout.columns.collapsed) || (row == 1 && layout.rows.collapsed);
            if (collapsed) {
                // A collapsed quad becomes a point on the grid line it belongs to.
                const double pointX = column == 1 ? grid.x : 0;
                const double pointY = row == 1 ? grid.y : 0;
                const bool centre = column == 1 && row == 1;
                setQuadPosition(index, {centre ? grid.x : pointX, centre ? grid.y : pointY, 0, 0});
                continue;
            }
            setQuadPosition(index, {layout.columns.start[column], layout.rows.start[row], layout.columns.size[column],
                                    layout.rows.size[row]});
        }
    }
    spreadCornerColors();
}

void Scale9Image::setRightQuadsVisible(bool value) {
    // Works through vertex alpha alone, so showing the quads again sets them to 1 rather than to
    // an earlier value, and a later `setAlpha` overrides the hiding.
    const double alpha = value ? 1 : 0;
    for (const int32_t index : {INDEX_TR, INDEX_CR, INDEX_BR}) {
        setQuadAlpha(index, alpha);
    }
}

uint32_t Scale9Image::color() const {
    return getVertexColor(INDEX_TL, 0);
}

void Scale9Image::setColor(uint32_t value) {
    pTinted = true;
    // Stored corner colours must go, or the next placement would spread them over this single
    // colour.
    mCornerColors.reset();
    setQuadsColor(value);
}

void Scale9Image::setAlpha(double value) {
    pTinted = true;
    setQuadsAlpha(value);
}

void Scale9Image::gridLineFractions(double (&px)[2], double (&py)[2]) const {
    const Layout layout = computeLayout();
    px[0] = std::min(mGrid->x / mWidth, 1.0);
    px[1] = std::min(layout.columns.start[2] / mWidth, 1.0);
    py[0] = std::min(mGrid->y / mHeight, 1.0);
    py[1] = std::min(layout.rows.start[2] / mHeight, 1.0);
}

void Scale9Image::setVertexAlphaValues(const double (&alphas)[4]) {
    pTinted = true;
    // Placement comes first because it can rewrite vertex colours; the alphas are then spread over
    // the current grid lines. They are not stored, so the spread belongs to the size at the time
    // of the call.
    placeImages();
    double px[2];
    double py[2];
    gridLineFractions(px, py);
    double points[NINE_SLICE_GRID_POINTS][NINE_SLICE_GRID_POINTS];
    SpreadNineSliceCorners(alphas, px, py, LerpNineSliceAlpha, points);
    for (int32_t row = 0; row < 3; ++row) {
        for (int32_t column = 0; column < 3; ++column) {
            const int32_t quad = row * 3 + column;
            // Neighbouring quads read the same grid point for a shared corner, so the values run
            // on without a step between them.
            setVertexAlpha(quad, 0, points[row][column]);
            setVertexAlpha(quad, 1, points[row][column + 1]);
            setVertexAlpha(quad, 2, points[row + 1][column]);
            setVertexAlpha(quad, 3, points[row + 1][column + 1]);
        }
    }
}

void Scale9Image::setVertexColorValues(const uint32_t (&colors)[4]) {
    pTinted = true;
    mCornerColors = std::to_array(colors);
    // Placing the quads also applies the colours, through `spreadCornerColors` at its end.
    placeImages();
}

void Scale9Image::spreadCornerColors() {
    if (!mCornerColors) {
        return;
    }
    double px[2];
    double py[2];
    gridLineFractions(px, py);
    const uint32_t corners[4] = {(*mCornerColors)[0], (*mCornerColors)[1], (*mCornerColors)[2], (*mCornerColors)[3]};
    uint32_t points[NINE_SLICE_GRID_POINTS][NINE_SLICE_GRID_POINTS];
    SpreadNineSliceCorners(corners, px, py, LerpNineSliceColor, points);
    for (int32_t row = 0; row < 3; ++row) {
        for (int32_t column = 0; column < 3; ++column) {
            const int32_t quad = row * 3 + column;
            setVertexColor(quad, 0, points[row][column]);
            setVertexColor(quad, 1, points[row][column + 1]);
            setVertexColor(quad, 2, points[row + 1][column]);
            setVertexColor(quad, 3, points[row + 1][column + 1]);
        }
    }
}

void Scale9Image::dispose() {
    if (hasBeenDisposed) {
        return;
    }
    // Gives up only this image's share of the regions; the map keeps its entry for others.
    mCachedTexture.reset();
    removeFromParent();
    QuadBatch::dispose();
}

}  // namespace tl
