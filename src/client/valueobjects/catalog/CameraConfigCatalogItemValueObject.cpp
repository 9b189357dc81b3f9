/*
 * Loads a camera preset by walking two tables that pair a catalogue key with the member it fills,
 * one for integers and one for reals. A new setting needs a row in the table of its type and a
 * matching array size: too small a size does not compile, while too large a one adds a row with a
 * null member pointer.
 */
#include "client/valueobjects/catalog/CameraConfigCatalogItemValueObject.h"

#include <array>

#include "client/online/catalogs/CatalogObjectReader.h"

namespace tl {

namespace {

struct CameraIntegerKey {
    std::string_view key;
    // A pointer to member names a field without an object, so one constant table serves every
    // preset; `LoadFromObject` applies it to `this`.
    int32_t CameraConfigCatalogItemValueObject::*field;
};

struct CameraRealKey {
    std::string_view key;
    double CameraConfigCatalogItemValueObject::*field;
};

using Preset = CameraConfigCatalogItemValueObject;

constexpr std::array<CameraIntegerKey, 9> CAMERA_INTEGER_KEYS = {{
    {"StartX", &Preset::pStartX},
    {"StartY", &Preset::pStartY},
    {"StartZ", &Preset::pStartZ},
    {"LookX", &Preset::pLookX},
    {"LookY", &Preset::pLookY},
    {"LookZ", &Preset::pLookZ},
    {"FieldOfView", &Preset::pFieldOfView},
    {"Near", &Preset::pNear},
    {"Far", &Preset::pFar},
}};

constexpr std::array<CameraRealKey, 15> CAMERA_REAL_KEYS = {{
    {"UpperBounds", &Preset::pUpperBounds},
    {"LowerBounds", &Preset::pLowerBounds},
    {"PointDist", &Preset::pPointDist},
    {"RotationSpeed", &Preset::pRotationSpeed},
    {"LookAroundSpeed", &Preset::pLookAroundSpeed},
    {"PanSpeedXKeyboard", &Preset::pPanSpeedXKeyboard},
    {"PanSpeedYKeyboard", &Preset::pPanSpeedYKeyboard},
    {"PanSpeedZKeyboard", &Preset::pPanSpeedZKeyboard},
    {"PanSpeedXMobile", &Preset::pPanSpeedXMobile},
    {"PanSpeedYMobile", &Preset::pPanSpeedYMobile},
    {"PanSpeedZMobile", &Preset::pPanSpeedZMobile},
    {"ZoomInMultiplier", &Preset::pZoomInMultiplier},
    {"ZoomOutMultiplier", &Preset::pZoomOutMultiplier},
    {"ZoomMinDistance", &Preset::pZoomMinDistance},
    {"ZoomMaxDistance", &Preset::pZoomMaxDistance},
}};

}  // namespace

void CameraConfigCatalogItemValueObject::LoadFromObject(const Value& object) {
    BaseCatalogItemValueObject::LoadFromObject(object);
    for (const auto& [key, field] : CAMERA_INTEGER_KEYS) {
        this->*field = catalog::ReadInt(object, key);
    }
    for (const auto& [key, field] : CAMERA_REAL_KEYS) {
        // The fallback is NaN rather than 0, so a setting the row leaves out can be told from a
        // real 0, and a reload does not keep the earlier value.
        this->*field = catalog::ReadNumber(object, key, NOT_SET);
    }
}

}  // namespace tl
