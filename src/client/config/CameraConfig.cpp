/*
 * Carries a camera's position and lens values from one moment to another. Values enter from a
 * camera or through the setters, each of which marks the record as filled, and
 * SetPropertiesOnCamera writes them back.
 */
#include "client/config/CameraConfig.h"

#include <cmath>

#include "engine3d/CustomCamera3D.h"

namespace tl {

// The camera must not be null here, as its values are read without a test.
void CameraConfig::CopyCameraProperties(const Ref<CustomCamera3D>& cam) {
    mX = cam->x();
    mY = cam->y();
    mZ = cam->z();
    mFOV = cam->fieldOfView();
    mFarClip = cam->farClip();
    mNearClip = cam->nearClip();
    mFilled = true;
}

void CameraConfig::SetPropertiesOnCamera(const Ref<CustomCamera3D>& cam) const {
    if (!mFilled || !cam) {
        return;
    }
    // An unset coordinate keeps the camera's own: with only mX set to 5, a camera at (2, 3, 4)
    // moves to (5, 3, 4).
    const double x = std::isnan(mX) ? cam->x() : mX;
    const double y = std::isnan(mY) ? cam->y() : mY;
    const double z = std::isnan(mZ) ? cam->z() : mZ;
    // With no coordinate set, setPosition is not called at all.
    if (!std::isnan(mX) || !std::isnan(mY) || !std::isnan(mZ)) {
        cam->setPosition(x, y, z);
    }
    cam->setFieldOfView(mFOV);
    cam->setFarClip(mFarClip);
    cam->setNearClip(mNearClip);
}

void CameraConfig::Clone(CameraConfig& outConfig) const {
    // Going through the setters also marks the target as filled.
    outConfig.setPFOV(mFOV);
    outConfig.setPFarClip(mFarClip);
    outConfig.setPNearClip(mNearClip);
    outConfig.setPX(mX);
    outConfig.setPY(mY);
    outConfig.setPZ(mZ);
}

void CameraConfig::setPFOV(double value) {
    mFOV = value;
    mFilled = true;
}

void CameraConfig::setPFarClip(double value) {
    mFarClip = value;
    mFilled = true;
}

void CameraConfig::setPNearClip(double value) {
    mNearClip = value;
    mFilled = true;
}

void CameraConfig::setPX(double value) {
    mX = value;
    mFilled = true;
}

void CameraConfig::setPY(double value) {
    mY = value;
    mFilled = true;
}

void CameraConfig::setPZ(double value) {
    mZ = value;
    mFilled = true;
}

}  // namespace tl
