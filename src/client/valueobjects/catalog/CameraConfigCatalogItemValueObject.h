/*
 * Holds a camera preset as plain public fields that stay at their defaults until a catalogue row
 * is loaded.
 */
#pragma once

#include <cstdint>
#include <limits>

#include "client/valueobjects/catalog/BaseCatalogItemValueObject.h"

namespace tl {

/// A named camera preset: where the camera stands and looks, its lens, and the editor camera's speeds and limits.
class CameraConfigCatalogItemValueObject final : public BaseCatalogItemValueObject {
public:
    void LoadFromObject(const Value& object) override;

    int32_t pStartX = 0;
    int32_t pStartY = 0;
    int32_t pStartZ = 0;
    int32_t pLookX = 0;
    int32_t pLookY = 0;
    int32_t pLookZ = 0;
    int32_t pFieldOfView = 0;
    int32_t pNear = 0;
    int32_t pFar = 0;
    // From here on the fields are reals that start as NaN, unlike the integers above, which start
    // at 0 and so cannot show that they are unset.
    double pUpperBounds = NOT_SET;
    double pLowerBounds = NOT_SET;
    double pPointDist = NOT_SET;
    double pRotationSpeed = NOT_SET;
    double pLookAroundSpeed = NOT_SET;
    double pPanSpeedXKeyboard = NOT_SET;
    double pPanSpeedYKeyboard = NOT_SET;
    double pPanSpeedZKeyboard = NOT_SET;
    double pPanSpeedXMobile = NOT_SET;
    double pPanSpeedYMobile = NOT_SET;
    double pPanSpeedZMobile = NOT_SET;
    double pZoomInMultiplier = NOT_SET;
    double pZoomOutMultiplier = NOT_SET;
    double pZoomMinDistance = NOT_SET;
    double pZoomMaxDistance = NOT_SET;

private:
    // NaN compares unequal even to itself, so code that asks whether a field is set needs
    // `std::isnan`, not `==`.
    static constexpr double NOT_SET = std::numeric_limits<double>::quiet_NaN();
};

}  // namespace tl
