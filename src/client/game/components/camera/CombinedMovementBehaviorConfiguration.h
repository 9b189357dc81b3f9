/*
 * Holds the tuning values of the orbiting editor camera as plain public fields.
 * CombinedMovementCameraBehavior keeps a reference to them and reads them whenever it turns an
 * input into motion, so a changed field acts from the next input on. Nothing is checked here;
 * limits are applied where the values are used.
 */
#pragma once

#include <utility>

#include "base/Ref.h"

namespace tl {

class RotationMeshDisplayer;

/// The editor camera's settings, built once per editor scene from the camera preset of the content's layout.
class CombinedMovementBehaviorConfiguration final : public virtual Object {
public:
    /// The panning speeds come as x, z, y, not x, y, z.
    CombinedMovementBehaviorConfiguration(double panSpeedXKeyboard, double panSpeedZKeyboard, double panSpeedYKeyboard,
                                          double panSpeedXMobile, double panSpeedZMobile, double panSpeedYMobile,
                                          double zoomInMultiplier, double zoomOutMultiplier, double farLimitSquared,
                                          double nearLimitSquared, double rotationSpeed, double lookAroundSpeed,
                                          bool useRotationDistance, bool rotateAroundOrigin, double rotatePointDist,
                                          double editorLowerBound, double editorUpperBound,
                                          Ref<RotationMeshDisplayer> scrollWheel, Ref<RotationMeshDisplayer> orb)
        : pPanSpeedXKeyboard(panSpeedXKeyboard), pPanSpeedYKeyboard(panSpeedYKeyboard),
          pPanSpeedZKeyboard(panSpeedZKeyboard), pPanSpeedXMobile(panSpeedXMobile), pPanSpeedYMobile(panSpeedYMobile),
          pPanSpeedZMobile(panSpeedZMobile), pZoomInMultiplier(zoomInMultiplier), pZoomOutMultiplier(zoomOutMultiplier),
          pFarLimitSquared(farLimitSquared), pNearLimitSquared(nearLimitSquared), pRotationSpeed(rotationSpeed),
          pLookAroundSpeed(lookAroundSpeed), pUseRotationDistance(useRotationDistance),
          pRotateAroundOrigin(rotateAroundOrigin), pRotatePointDist(rotatePointDist),
          pEditorLowerBound(editorLowerBound), pEditorUpperBound(editorUpperBound),
          pScrollWheel(std::move(scrollWheel)), pOrb(std::move(orb)) {}

    void Dispose() {}

    // Pan speeds count per frame at 60 frames a second: 2 moves the target 120 units in a second,
    // before any scaling by distance.
    double pPanSpeedXKeyboard;
    double pPanSpeedYKeyboard;
    double pPanSpeedZKeyboard;
    double pPanSpeedXMobile;
    double pPanSpeedYMobile;
    double pPanSpeedZMobile;
    // The distance is multiplied by a zoom factor once per notch: with 0.9, two notches in take
    // 100 to 81.
    double pZoomInMultiplier;
    double pZoomOutMultiplier;
    double pFarLimitSquared;
    double pNearLimitSquared;
    // Both turning speeds are degrees per unit of pointer travel.
    double pRotationSpeed;
    double pLookAroundSpeed;
    // When set, pan speeds scale with distance / pRotatePointDist: 200 against 100 doubles them.
    bool pUseRotationDistance;
    bool pRotateAroundOrigin;
    double pRotatePointDist;
    // Bounds of the lock point's height; an upper bound below the lower one counts as equal to it.
    double pEditorLowerBound;
    double pEditorUpperBound;
    Ref<RotationMeshDisplayer> pScrollWheel;
    Ref<RotationMeshDisplayer> pOrb;
};

}  // namespace tl
