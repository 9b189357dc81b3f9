/*
 * Lays a grid of coloured vertices round a world and, when the resource is found, stands a model
 * on it. `Load` drops the old model, starts the new one if there is one, then calls `Rebuild`,
 * which keeps the ground flat while `mModel` is set and rolls it into noise hills otherwise.
 * Ground pieces and model meshes hang below `BehindRimPivot` nodes that share `mRim`, so the rim
 * has to be set before loading. A changed footprint sends the resource that shows down the same
 * path again.
 */
#include "client/game/arena/renderers/ArenaBackgroundRenderer.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "client/game/arena/renderers/ArenaBorderRenderer.h"
#include "client/game/arena/renderers/BehindRimPivot.h"
#include "client/game/arena/renderers/LandscapePalette.h"
#include "client/game/arena/renderers/ShadedMeshBuilder.h"
#include "client/game/components/meshes/DynamicMesh.h"
#include "client/managers/resources/ResourceManager.h"
#include "engine3d/Mesh3D.h"

namespace tl {
namespace {

// A grid of 96 steps has 97 * 97 = 9409 vertices, which fits the 16-bit indices that `Rebuild`
// keeps; 256 steps would overflow them.
constexpr int32_t LANDSCAPE_GRID_STEPS = 96;
// Cells along the side of one piece of ground: the view seldom takes in more than a third of the pieces.
constexpr int32_t LANDSCAPE_PIECE_CELLS = 16;
constexpr int32_t LANDSCAPE_PIECES_PER_ROW = (LANDSCAPE_GRID_STEPS + LANDSCAPE_PIECE_CELLS - 1) / LANDSCAPE_PIECE_CELLS;
constexpr double LANDSCAPE_HILL_START = 220;
constexpr double LANDSCAPE_HILL_FULL = 1500;
constexpr double LANDSCAPE_HILL_HEIGHT = 360;
constexpr double LANDSCAPE_NOISE_SCALE = 1.0 / 340;
constexpr uint32_t LANDSCAPE_LIGHT = 0xFFFFF0;
constexpr uint32_t LANDSCAPE_SHADE = 0x2E5A1E;
constexpr double LANDSCAPE_PATCH_SCALE = 1.0 / 90;

// Gives a lattice point a fixed value from 0 to 1, so a rebuild yields the same hills. The
// unsigned casts let negative coordinates wrap instead of overflowing.
double LandscapeHash(int32_t x, int32_t z) {
    uint32_t h = static_cast<uint32_t>(x) * 374761393U + static_cast<uint32_t>(z) * 668265263U;
    h = (h ^ (h >> 13)) * 1274126177U;
    return ((h ^ (h >> 16)) & 0xFFFFFF) / static_cast<double>(0xFFFFFF);
}

double LandscapeNoise(double x, double z) {
    // Rounding down, not towards zero, keeps the fraction right on the negative side too: x =
    // -0.25 gives cell -1 and u = 0.75.
    const double fx = std::floor(x);
    const double fz = std::floor(z);
    const auto ix = static_cast<int32_t>(fx);
    const auto iz = static_cast<int32_t>(fz);
    const double u = x - fx;
    const double v = z - fz;
    const double su = u * u * (3 - 2 * u);
    const double sv = v * v * (3 - 2 * v);
    const double top = LandscapeHash(ix, iz) + (LandscapeHash(ix + 1, iz) - LandscapeHash(ix, iz)) * su;
    const double bottom = LandscapeHash(ix, iz + 1) + (LandscapeHash(ix + 1, iz + 1) - LandscapeHash(ix, iz + 1)) * su;
    return top + (bottom - top) * sv;
}

double LandscapeHills(double x, double z) {
    double sum = 0;
    double weight = 0.6;
    for (int32_t octave = 0; octave < 3; ++octave) {
        sum += LandscapeNoise(x, z) * weight;
        x = x * 2.1 + 5.3;
        z = z * 2.1 + 1.7;
        weight *= 0.38;
    }
    return sum;
}

// Eases from 0 at `from` to 1 at `to`; 860 between 220 and 1500 gives 0.5. The two limits must
// differ, as their difference is the divisor.
double SmoothStep(double from, double to, double value) {
    const double t = std::clamp((value - from) / (to - from), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

}  // namespace

ArenaBackgroundRenderer::ArenaBackgroundRenderer(std::string_view name, int32_t layer)
    : CustomPivot3D(false, name), mLayer(layer) {
    setLayer(layer);
}

void ArenaBackgroundRenderer::setFootprint(double width, double depth, double gridSize) {
    if (width == mWidth && depth == mDepth && gridSize == mGridSize) {
        return;
    }
    mWidth = width;
    mDepth = depth;
    mGridSize = gridSize;
    // A landscape that shows already is laid out again round the new footprint.
    if (!mResourceId.empty()) {
        // The name is copied because `mResourceId` is emptied next, and emptied because `Load`
        // returns early for the resource that already shows.
        const std::string shown = mResourceId;
        mResourceId.clear();
        Load(shown);
    }
}

void ArenaBackgroundRenderer::Load(const std::string& resourceId) {
    if (resourceId == mResourceId && !mGround.empty()) {
        return;
    }
    mResourceId = resourceId;
    // The old model goes first and the new one is made before `Rebuild`, which reads `mModel` to
    // choose between flat ground and hills.
    DropModel();
    if (ResourceManager::GetInstance()->GetResource(resourceId)) {
        ShowModel();
    }
    Rebuild();
}

// Divides the distance from the centre to a corner of the bank by the free radius. A world of 2048
// by 2048 with cells of 16 has half sides of 1024 + 64 = 1088, a corner distance of about 1539 and
// so a scale of 1.92.
double ArenaBackgroundRenderer::ModelScale() const {
    const double halfWidth = mWidth / 2 + ArenaBorderRenderer::BANK_CELLS * mGridSize;
    const double halfDepth = mDepth / 2 + ArenaBorderRenderer::BANK_CELLS * mGridSize;
    return std::max(1.0, std::sqrt(halfWidth * halfWidth + halfDepth * halfDepth) / MODEL_CLEARANCE);
}

void ArenaBackgroundRenderer::ShowModel() {
    mModel = New<DynamicMesh>("landscape_model", mLayer);
    const double scale = ModelScale();
    mModel->setScale(scale, scale, scale);
    mModel->setPosition(0, -GROUND_DROP_CELLS * mGridSize, 0);
    // The model joins the scene once its pieces hang behind the rim, so that they take their places in the
    // layer's order as the model did.
    mModel->loaded()->add(Bind(this, &ArenaBackgroundRenderer::OnModelLoaded));
    mModel->Load(mResourceId);
}

void ArenaBackgroundRenderer::OnModelLoaded() {
    // Meshes with children are passed over, since moving them would take the children along, and
    // meshes already below a holder are not wrapped a second time.
    for (const Ref<Mesh3D>& mesh : mModel->pSubMeshes) {
        const Ref<Pivot3D> parent = mesh->parent();
        if (parent && !As<BehindRimPivot>(parent) && !mesh->surfaces.empty() && mesh->children().empty()) {
            parent->addChild(BehindRim(mesh, "landscape_model_piece"));
        }
    }
    if (!mModel->parent()) {
        addChild(mModel);
    }
}

Ref<Pivot3D> ArenaBackgroundRenderer::BehindRim(const Ref<Mesh3D>& mesh, std::string_view name) const {
    // The holder takes the rim and the mesh's layer as they are now, so both have to be set before
    // this call.
    auto holder = New<BehindRimPivot>(name, mRim);
    holder->setLayer(mesh->layer(), false);
    holder->addChild(mesh);
    return holder;
}

void ArenaBackgroundRenderer::DropModel() {
    // `mModel` is null before the old model is disposed of, and the listener is removed so that a
    // load still under way cannot call back into this object.
    if (Ref<DynamicMesh> model = std::exchange(mModel, nullptr)) {
        model->loaded()->remove(Bind(this, &ArenaBackgroundRenderer::OnModelLoaded));
        model->Dispose();
    }
}

void ArenaBackgroundRenderer::DropGround() {
    for (const Ref<Pivot3D>& piece : mGround) {
        piece->dispose();
    }
    mGround.clear();
}

void ArenaBackgroundRenderer::Dispose() {
    DropModel();
    DropGround();
    dispose();
}

// Skips two dots and takes the text up to the next one or the end:
// "world.landscape.desert.level_desert" gives "desert". An id with fewer than two dots gives an
// empty string.
std::string ArenaBackgroundRenderer::ThemeOfResource(std::string_view resourceId) {
    size_t start = 0;
    for (int32_t word = 0; word < 2; ++word) {
        const size_t dot = resourceId.find('.', start);
        if (dot == std::string_view::npos) {
            return {};
        }
        start = dot + 1;
    }
    const size_t end = resourceId.find('.', start);
    return std::string(resourceId.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
}

void ArenaBackgroundRenderer::Rebuild() {
    DropGround();
    const LandscapePalette palette = LandscapePalette::ForTheme(ThemeOfResource(mResourceId));
    const double ground = -GROUND_DROP_CELLS * mGridSize;
    const double halfWidth = mWidth / 2 + ArenaBorderRenderer::BANK_CELLS * mGridSize;
    const double halfDepth = mDepth / 2 + ArenaBorderRenderer::BANK_CELLS * mGridSize;
    const double step = 2 * REACH / LANDSCAPE_GRID_STEPS;

    ShadedMeshBuilder builder;
    std::vector<uint16_t> row(LANDSCAPE_GRID_STEPS + 1);
    std::vector<uint16_t> previous(LANDSCAPE_GRID_STEPS + 1);
    for (int32_t iz = 0; iz <= LANDSCAPE_GRID_STEPS; ++iz) {
        for (int32_t ix = 0; ix <= LANDSCAPE_GRID_STEPS; ++ix) {
            const double x = -REACH + ix * step;
            const double z = -REACH + iz * step;
            // Distance from the world's footprint (with its bank), so the hills keep clear of every side.
            const double outX = std::max(std::abs(x) - halfWidth, 0.0);
            const double outZ = std::max(std::abs(z) - halfDepth, 0.0);
            const double away = std::sqrt(outX * outX + outZ * outZ);
            const double rise = SmoothStep(LANDSCAPE_HILL_START, LANDSCAPE_HILL_FULL, away);
            const double hills = LandscapeHills(x * LANDSCAPE_NOISE_SCALE, z * LANDSCAPE_NOISE_SCALE);
            // A theme's model brings its own hills onto flat ground.
            const double hillHeight = mModel ? 0 : LANDSCAPE_HILL_HEIGHT;
            // Squaring the noise flattens low ground more than peaks. At full rise the ground
            // climbs at most 360 * 0.915 * 0.915 * 1.6, about 482 units.
            const double height = ground + rise * hillHeight * hills * hills * 1.6;
            // Patches of lighter and darker ground keep the meadow from looking like one flat sheet.
            const double patches = LandscapeNoise(x * LANDSCAPE_PATCH_SCALE + 31, z * LANDSCAPE_PATCH_SCALE + 7);
            uint32_t color = LandscapePalette::Mix(palette.ground, LANDSCAPE_SHADE, 0.14 * patches);
            color = LandscapePalette::Mix(color, LANDSCAPE_LIGHT, 0.22 * rise * hills);
            color = LandscapePalette::Mix(color, palette.haze, 0.25 * SmoothStep(900, REACH, away));
            row[ix] = builder.AddVertex(Vec3(x, height, z), color);
        }
        if (iz > 0) {
            for (int32_t ix = 0; ix < LANDSCAPE_GRID_STEPS; ++ix) {
                // The test goes by the cell's centre. With its margin of one step, a cell left out
                // ends at least half a step, about 27 units, inside the bank's outer edge, so no
                // gap opens there.
                const double cx = -REACH + (ix + 0.5) * step;
                const double cz = -REACH + (iz - 0.5) * step;
                // Cells under the world are left out: the world's own floor stands there.
                if (std::abs(cx) < halfWidth - step && std::abs(cz) < halfDepth - step) {
                    continue;
                }
                // Vertex row `iz` closes cell row `iz - 1`: iz = 17 and ix = 20 fall into piece 1
                // * 6 + 1 = 7.
                builder.setPiece((iz - 1) / LANDSCAPE_PIECE_CELLS * LANDSCAPE_PIECES_PER_ROW +
                                 ix / LANDSCAPE_PIECE_CELLS);
                builder.AddQuad(previous[ix], row[ix], row[ix + 1], previous[ix + 1]);
            }
        }
        std::swap(row, previous);
    }
    for (const Ref<Mesh3D>& piece : builder.BuildPieces("landscape")) {
        piece->setLayer(mLayer);
        mGround.push_back(BehindRim(piece, "landscape_piece"));
        addChild(mGround.back());
    }
}

}  // namespace tl
