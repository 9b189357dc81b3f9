/*
 * Drives one unit of a segmented bar through a small state machine: a request picks an animation,
 * `start` draws its first frame at once, and later `Update` calls add their delta to `mElapsed`
 * until the animation ends and sets itself to `None`. Every size change goes through
 * `placeAtScale`, which works from the position and size taken at construction. `mAvailable` holds
 * the logical state and changes as soon as a request comes, ahead of what is drawn.
 */
#include "client/commonui/ui/progressbar/UnitBasedProgressBarItemDisplayer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "client/utils/easing/Easing.h"
#include "plovettecustom/display/DisplayObject.h"
#include "plovettecustom/display/Quad.h"

namespace tl {

namespace {
constexpr uint32_t FLASH_COLOR = 0xFFFFFF;
}  // namespace

// Home position and size are read here once, so the unit must already be laid out; a later move
// from outside is overwritten by the next `placeAtScale`.
UnitBasedProgressBarItemDisplayer::UnitBasedProgressBarItemDisplayer(const Ref<DisplayObject>& unit) : mUnit(unit) {
    if (mUnit) {
        mHomeX = mUnit->x();
        mHomeY = mUnit->y();
        mWidth = mUnit->width();
        mHeight = mUnit->height();
    }
}

void UnitBasedProgressBarItemDisplayer::Reset(uint32_t color) {
    mColor = color;
    mAvailable = true;
    mAnimation = Animation::None;
    if (!mUnit) {
        return;
    }
    mUnit->setVisible(true);
    mUnit->setAlpha(1);
    placeAtScale(1);
    applyLook();
}

void UnitBasedProgressBarItemDisplayer::setVisible(bool value) {
    mAnimation = Animation::None;
    mAvailable = value;
    if (mUnit) {
        mUnit->setVisible(value);
        mUnit->setAlpha(1);
        placeAtScale(1);
    }
}

void UnitBasedProgressBarItemDisplayer::Appear() {
    // Chosen before `mAvailable` is set below, since the old value tells a lit unit, which
    // flashes, from one that is out.
    start(mAvailable && mAnimation != Animation::Disappear ? Animation::Flash : Animation::Appear);
    mAvailable = true;
    if (mUnit) {
        mUnit->setVisible(true);
    }
}

void UnitBasedProgressBarItemDisplayer::Disappear() {
    mAvailable = false;
    start(Animation::Disappear);
}

void UnitBasedProgressBarItemDisplayer::ChangeColor(uint32_t color) {
    mColor = color;
    // During a flash the new colour is only stored; painting it now would cut the white short, and
    // the flash paints `mColor` itself in its second half.
    if (mAnimation != Animation::Flash) {
        applyLook();
    }
}

void UnitBasedProgressBarItemDisplayer::start(Animation animation) {
    mAnimation = animation;
    mElapsed = 0;
    // A zero delta draws the first frame now, so an appearing unit has alpha 0 before `Appear`
    // makes it visible.
    Update(0, 0);
}

void UnitBasedProgressBarItemDisplayer::Update(double /*time*/, double deltaTime) {
    if (mAnimation == Animation::None || !mUnit) {
        return;
    }
    mElapsed += deltaTime;
    switch (mAnimation) {
    case Animation::Appear: {
        const double progress = std::min(1.0, mElapsed / APPEAR_MS);
        // Grows from small to a little past full, then settles.
        const double overshoot = std::sin(progress * std::numbers::pi) * APPEAR_OVERSHOOT;
        placeAtScale(OUT_SCALE + (1 - OUT_SCALE) * progress + overshoot * (1 - progress));
        mUnit->setAlpha(progress);
        if (progress >= 1) {
            mAnimation = Animation::None;
            placeAtScale(1);
        }
        break;
    }
    case Animation::Disappear: {
        const double progress = std::min(1.0, mElapsed / DISAPPEAR_MS);
        // Halfway, at 130 ms, the scale is 1 - 0.6 * 0.5 = 0.7 and alpha is 0.5.
        placeAtScale(1 - (1 - OUT_SCALE) * progress);
        mUnit->setAlpha(1 - progress);
        if (progress >= 1) {
            mAnimation = Animation::None;
            mUnit->setVisible(false);
            // Once hidden, the unit goes back to full alpha and size, so nothing of the sinking is
            // left on it.
            mUnit->setAlpha(1);
            placeAtScale(1);
        }
        break;
    }
    case Animation::Flash: {
        const double progress = std::min(1.0, mElapsed / FLASH_MS);
        if (auto* quad = dynamic_cast<Quad*>(mUnit.get())) {
            // White for the first 90 ms, then the unit's own colour; a unit that is not a `Quad`
            // just pulses.
            quad->setColor(progress < 0.5 ? FLASH_COLOR : mColor);
        }
        // The pulse peaks halfway at 1 + 0.3 * 0.5 = 1.15.
        placeAtScale(1 + APPEAR_OVERSHOOT * 0.5 * std::sin(progress * std::numbers::pi));
        if (progress >= 1) {
            mAnimation = Animation::None;
            placeAtScale(1);
            applyLook();
        }
        break;
    }
    case Animation::None:
        break;
    }
}

void UnitBasedProgressBarItemDisplayer::applyLook() {
    // The cast gives null for a missing unit too, so callers need no check of their own here,
    // unlike with `placeAtScale`.
    if (auto* quad = dynamic_cast<Quad*>(mUnit.get())) {
        quad->setColor(mColor);
    }
}

void UnitBasedProgressBarItemDisplayer::placeAtScale(double scale) {
    // Scaled about the unit's centre, which stays where the layout put it.
    mUnit->setScale(scale);
    // Half of the lost width goes to each side: a unit 20 wide at scale 0.5 moves 5 to the right.
    mUnit->setX(mHomeX + mWidth * (1 - scale) / 2);
    mUnit->setY(mHomeY + mHeight * (1 - scale) / 2);
}

void UnitBasedProgressBarItemDisplayer::Dispose() {
    mUnit = nullptr;
}

}  // namespace tl
