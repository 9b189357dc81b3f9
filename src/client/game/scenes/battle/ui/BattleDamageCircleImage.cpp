/*
 * Animates one mark by counting elapsed ms and deriving the opacity from that count. A mark counts
 * as ended from construction until Show restarts it at zero, and releasing it to the pool hides
 * and detaches it.
 */
#include "client/game/scenes/battle/ui/BattleDamageCircleImage.h"

#include <algorithm>

namespace tl {

BattleDamageCircleImage::BattleDamageCircleImage() = default;

void BattleDamageCircleImage::OnConstructed() {
    DynamicImage::OnConstructed();
    touchable = false;
    setForceWidth(SIZE);
    setForceHeight(SIZE);
    // Turned about the container's centre, where the image's centre lies.
    setPivotX(SIZE / 2);
    setPivotY(SIZE / 2);
    Load(ARC_PICTURE);
}

double BattleDamageCircleImage::AlphaAt(double elapsed) {
    if (elapsed < 0 || elapsed >= DURATION) {
        return 0;
    }
    if (elapsed < FADE_IN) {
        return elapsed / FADE_IN;
    }
    // The fade begins at 800 - 380 = 420 ms, so 610 ms gives (800 - 610) / 380 = 0.5; between 120
    // and 420 ms the mark is fully opaque.
    const double fadeStart = DURATION - FADE_OUT;
    return elapsed < fadeStart ? 1 : (DURATION - elapsed) / FADE_OUT;
}

void BattleDamageCircleImage::Show(double angle) {
    mElapsed = 0;
    setRotation(angle);
    setAlpha(0);
    setVisible(true);
}

bool BattleDamageCircleImage::Update(double /*time*/, double deltaTime) {
    mElapsed = std::min(DURATION, mElapsed + deltaTime);
    setAlpha(AlphaAt(mElapsed));
    return !ended();
}

void BattleDamageCircleImage::initialize() {
    mElapsed = DURATION;
}

void BattleDamageCircleImage::release() {
    setVisible(false);
    removeFromParent();
}

}  // namespace tl
