/*
 * Draws a mining laser as two line segments on the same end points, redrawn whenever the beam
 * moves. PlaceLaser attaches the lines to the current scene's view and turns drawing on; Update
 * has no effect before that or after RemoveLine.
 */
#include "client/game/scenes/mining/bot/LaserDisplayer.h"

#include <cmath>

#include "client/managers/scene/BaseScene.h"
#include "engine3d/primitives/Lines3D.h"

namespace tl {

LaserDisplayer::LaserDisplayer() : mLines(New<Lines3D>("mining_laser")) {
    mLines->setLayer(LAYER);
}

void LaserDisplayer::PlaceLaser(double x1, double y1, double z1, double x2, double y2, double z2) {
    if (!mLines) {
        return;
    }
    mStart.init(x1, y1, z1);
    mEnd.init(x2, y2, z2);
    if (!mLines->parent()) {
        if (const Ref<BaseScene> scene = BaseScene::current(); scene && scene->pKorvaneView) {
            scene->pKorvaneView->addChild(mLines);
        }
    }
    mShown = true;
    draw(GLOW_THICKNESS);
}

void LaserDisplayer::Update(double time, double /*deltaTime*/, const Vec3& start, const Vec3& end) {
    if (!mShown || !mLines) {
        return;
    }
    mStart = start;
    mEnd = end;
    // The glow swings between 5.5 and 8.5, so it stays wider than the 2.5 core; one swing takes
    // about 209 ms.
    draw(GLOW_THICKNESS + FLICKER * std::sin(time * FLICKER_RATE));
}

void LaserDisplayer::draw(double glowThickness) {
    // Each draw starts empty, or the beam's earlier positions would stay visible beside the new
    // one.
    mLines->clear();
    mLines->lineStyle(glowThickness, mColor, GLOW_ALPHA);
    mLines->moveTo(mStart.x, mStart.y, mStart.z);
    mLines->lineTo(mEnd.x, mEnd.y, mEnd.z);
    mLines->lineStyle(CORE_THICKNESS, CORE_COLOR, 1);
    mLines->moveTo(mStart.x, mStart.y, mStart.z);
    mLines->lineTo(mEnd.x, mEnd.y, mEnd.z);
}

void LaserDisplayer::RemoveLine() {
    mShown = false;
    if (mLines) {
        mLines->clear();
        // Detaching lets the next PlaceLaser attach the lines to whichever scene is current then.
        mLines->removeFromParent();
    }
}

void LaserDisplayer::Dispose() {
    // This has to come before the move below, as it needs mLines to clear and detach the lines.
    RemoveLine();
    if (Ref<Lines3D> lines = std::move(mLines)) {
        lines->dispose();
    }
}

}  // namespace tl
