/*
 * Keeps the end points of all lines and draws them anew into one shared `Lines3D` whenever a line
 * is added or the phase moves on. After `Dispose` that object is null, and `Redraw` and `Clean`
 * skip it.
 */
#include "client/game/arena/renderers/PooledDashedLineRenderer.h"

#include <cmath>

#include "engine3d/primitives/Lines3D.h"

namespace tl {
namespace {

constexpr double DASH_CELLS = 0.5;
/// Dash lengths travelled per second.
constexpr double DASH_SPEED = 1.5;
constexpr double DASH_MS_PER_SECOND = 1000;
constexpr int32_t DASH_LAYER = 11;

}  // namespace

PooledDashedLineRenderer::PooledDashedLineRenderer(double gridSize, const Ref<Pivot3D>& parent)
    : mLines3D(New<Lines3D>("dashed_lines")), mDashLength(gridSize * DASH_CELLS) {
    mLines3D->setLayer(DASH_LAYER);
    if (parent) {
        parent->addChild(mLines3D);
    }
}

void PooledDashedLineRenderer::CreateLine(double x1, double y1, double z1, double x2, double y2, double z2) {
    mLines.push_back({Vec3(x1, y1, z1), Vec3(x2, y2, z2)});
    Redraw();
}

void PooledDashedLineRenderer::Update(double time, double delta) {
    if (mLines.empty()) {
        return;
    }
    // The phase counts dash lengths, and 2 is one dash plus one gap, so wrapping there shifts the
    // pattern by a whole period and causes no visible jump. A delta of 1000 ms adds 1.5.
    mPhase = std::fmod(mPhase + delta / DASH_MS_PER_SECOND * DASH_SPEED, 2.0);
    Redraw();
}

void PooledDashedLineRenderer::Clean() {
    mLines.clear();
    if (mLines3D) {
        mLines3D->clear();
    }
}

void PooledDashedLineRenderer::Dispose() {
    Clean();
    if (mLines3D) {
        mLines3D->removeFromParent();
        mLines3D->dispose();
        mLines3D = nullptr;
    }
}

void PooledDashedLineRenderer::Redraw() {
    if (!mLines3D) {
        return;
    }
    mLines3D->clear();
    mLines3D->lineStyle(LINE_THICKNESS, LINE_COLOR, 1);
    for (const DashedLine& line : mLines) {
        const Vec3 along(line.to.x - line.from.x, line.to.y - line.from.y, line.to.z - line.from.z);
        const double length = along.length();
        // Coinciding end points would lead to a division by zero below.
        if (length <= 0) {
            continue;
        }
        const double period = 2 * mDashLength;
        // Dashes start a phase of the period in, so that they march towards the second point.
        for (double start = (mPhase - 2) * mDashLength; start < length; start += period) {
            // Cuts the dash to the line, as fractions of its length. With dashes of 8, a phase of
            // 1.5 and a length of 20, the dashes start at -4 and 12 and are drawn from 0 to 4 and
            // from 12 to 20.
            const double a = std::max(start, 0.0) / length;
            const double b = std::min(start + mDashLength, length) / length;
            // The first dash can lie wholly before the line: at phase 0.5 it spans -12 to -4 and
            // is skipped.
            if (b <= a) {
                continue;
            }
            mLines3D->moveTo(line.from.x + along.x * a, line.from.y + along.y * a, line.from.z + along.z * a);
            mLines3D->lineTo(line.from.x + along.x * b, line.from.y + along.y * b, line.from.z + along.z * b);
        }
    }
}

}  // namespace tl
