/*
 * Turns a step's placement text into an object that positions a pointer, measuring either the
 * pointer's target or the stage. Both measuring helpers report failure by returning false and
 * leave their out parameters alone, so a pointer that cannot be placed keeps its last position.
 * Resolve computes the position once per call, so a moving target needs repeated calls.
 */
#include "client/game/components/ui/tutorial/TutorialPointerPlacement.h"

#include <cmath>

#include "client/game/components/ui/tutorial/TutorialPointerBase.h"
#include "plovettecustom/Plovette.h"
#include "plovettecustom/display/PlovetteStage.h"

namespace tl {
namespace {

/// The middle of a target's bounds on the stage and half their diagonal; false for no target.
bool TargetCentre(const Ref<TutorialPointerBase>& pointer, double& x, double& y, double& halfDiagonal) {
    // The pointer holds its target weakly, so a target that is gone counts as none; the strong
    // reference keeps it alive while it is measured.
    const Ref<DisplayObject> target = pointer ? pointer->pTarget.lock() : nullptr;
    if (!target) {
        return false;
    }
    const Rectangle bounds = target->getBounds(target->stage());
    x = bounds.x + bounds.width / 2;
    y = bounds.y + bounds.height / 2;
    // A target 60 wide and 80 high gives 50, the distance from its middle to a corner.
    halfDiagonal = std::hypot(bounds.width, bounds.height) / 2;
    return true;
}

}  // namespace

Ref<TutorialPointerPlacement> TutorialPointerPlacement::GetPlacement(const std::optional<std::string>& text) {
    if (!text || text->empty()) {
        return nullptr;
    }
    if (*text == AROUND) {
        return New<TutorialPointerPlacementAround>();
    }
    if (*text == CENTER) {
        return New<TutorialPointerPlacementCenter>();
    }
    // FOLLOW_FRAME has no class of its own and ends here, as does a text that matches no constant.
    return New<TutorialPointerPlacementFollow>();
}

bool TutorialPointerPlacement::StageCentre(double& x, double& y) {
    const Ref<Plovette>& layer = Plovette::current();
    if (!layer || !layer->stage()) {
        return false;
    }
    x = layer->stage()->stageWidth / 2.0;
    y = layer->stage()->stageHeight / 2.0;
    return true;
}

void TutorialPointerPlacementFollow::Resolve(const Ref<TutorialPointerBase>& pointer) {
    double x = 0;
    double y = 0;
    double halfDiagonal = 0;
    // A null pointer makes TargetCentre return false, so the pointer is not used unchecked inside.
    if (TargetCentre(pointer, x, y, halfDiagonal)) {
        pointer->setX(x);
        pointer->setY(y);
    }
}

void TutorialPointerPlacementAround::Resolve(const Ref<TutorialPointerBase>& pointer) {
    if (!pointer) {
        return;
    }
    double x = 0;
    double y = 0;
    double halfDiagonal = 0;
    if (!TargetCentre(pointer, x, y, halfDiagonal)) {
        if (StageCentre(x, y)) {
            pointer->setX(x);
            pointer->setY(y);
        }
        return;
    }
    // A pointer at rotation 0 points up the screen; it stands below what it points at.
    const double angle = pointer->rotation();
    // With a half diagonal of 50, angle 0 gives (x, y + 50), below the target, and a quarter turn
    // gives (x - 50, y), to its left and pointing right. The distance is the same at every angle,
    // so the pointer stays on a circle through the corners of the bounds.
    pointer->setX(x - std::sin(angle) * halfDiagonal);
    pointer->setY(y + std::cos(angle) * halfDiagonal);
}

void TutorialPointerPlacementCenter::Resolve(const Ref<TutorialPointerBase>& pointer) {
    double x = 0;
    double y = 0;
    if (pointer && StageCentre(x, y)) {
        pointer->setX(x);
        pointer->setY(y);
    }
}

}  // namespace tl
