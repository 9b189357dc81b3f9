#include "client/commonui/ui/editor/RotationBlockForeground.h"

#include <cmath>
#include <numbers>

#include "client/app/state/ApplicationStateHandler.h"
#include "client/commonui/jsonsprite/plovette/images/DynamicImage.h"
#include "plovettecustom/textures/Texture.h"

namespace tl {
namespace {

/// The strips along the top and bottom are the vertical strip turned a quarter round.
constexpr double ACROSS = -std::numbers::pi / 2;
/// Each strip runs the pattern one way round the screen: leftwards along the top, downwards along the left,
/// rightwards along the bottom and upwards along the right.
constexpr std::array<double, 4> SCROLL_SIGN{-1, 1, -1, 1};

}  // namespace

RotationBlockForeground::RotationBlockForeground(double width, double height) : mWidth(width), mHeight(height) {}

void RotationBlockForeground::OnConstructed() {
    Sprite::OnConstructed();
    mBorder = std::trunc(BORDER * ApplicationStateHandler::ScreenMinScale());
    for (Ref<DynamicImage>& strip : mStrips) {
        strip = New<DynamicImage>();
        strip->touchable = false;
        addChild(strip);
    }
    setVisible(false);
    touchable = false;
    for (const Ref<DynamicImage>& strip : mStrips) {
        strip->loaded()->add(Bind(this, &RotationBlockForeground::onStripLoaded));
        strip->Load(TEXTURE_ID);
    }
}

void RotationBlockForeground::onStripLoaded(const Ref<DynamicImage>& strip) {
    if (mDisposed || !strip->texture()) {
        return;
    }
    // The pack marks the tape as a repeating texture, so each strip tiles it along its length.
    const double thickness = strip->texture()->width();
    if (thickness <= 0) {
        return;
    }
    mYTiles = (mHeight - 2 * mBorder) / thickness;
    mXTiles = mWidth / thickness;
    for (int32_t side = LEFT; side <= TOP; ++side) {
        if (mStrips[static_cast<size_t>(side)] == strip) {
            placeStrip(side, thickness);
            applyOffset(side);
        }
    }
}

void RotationBlockForeground::placeStrip(int32_t side, double thickness) {
    const Ref<DynamicImage>& strip = mStrips[static_cast<size_t>(side)];
    const bool across = side == BOTTOM || side == TOP;
    // Where each strip's top-left corner stands, indexed by side: the turned strips reach up from it.
    const std::array<std::array<double, 2>, 4> corners{
        {{0, mBorder}, {mWidth - mBorder, mBorder}, {0, mHeight}, {0, mBorder}}};
    strip->ResizeVertices(thickness, across ? mWidth : mHeight - 2 * mBorder);
    strip->setRotation(across ? ACROSS : 0);
    strip->setX(corners[static_cast<size_t>(side)][0]);
    strip->setY(corners[static_cast<size_t>(side)][1]);
}

void RotationBlockForeground::applyOffset(int32_t side) {
    const Ref<DynamicImage>& strip = mStrips[static_cast<size_t>(side)];
    if (!strip->hasLoaded()) {
        return;
    }
    const bool across = side == BOTTOM || side == TOP;
    const double tiles = across ? mXTiles : mYTiles;
    const double start = SCROLL_SIGN[static_cast<size_t>(side)] * mOffset;
    strip->setTexCoordsTo(0, 0, start);
    strip->setTexCoordsTo(1, 1, start);
    strip->setTexCoordsTo(2, 0, tiles + start);
    strip->setTexCoordsTo(3, 1, tiles + start);
}

void RotationBlockForeground::Update(double /*time*/, double deltaTime) {
    if (mDisposed || !visible()) {
        return;
    }
    // The texture repeats every whole length, so the offset keeps only its fraction and stays exact however long
    // the test runs.
    mOffset = std::fmod(mOffset + deltaTime * SCROLL_PER_MS, 1.0);
    for (int32_t side = LEFT; side <= TOP; ++side) {
        applyOffset(side);
    }
}

void RotationBlockForeground::Dispose() {
    if (mDisposed) {
        return;
    }
    mDisposed = true;
    Ref<RotationBlockForeground> self(this);
    for (Ref<DynamicImage>& strip : mStrips) {
        if (Ref<DynamicImage> image = std::move(strip)) {
            image->loaded()->remove(Bind(this, &RotationBlockForeground::onStripLoaded));
            image->Dispose();
        }
    }
    removeFromParent(true);
}

}  // namespace tl
