#pragma once

#include <limits>

#include "base/Ref.h"

namespace tl {

class CustomCamera3D;

/// A camera's lens and position, kept to be applied again later (the world editor's test mode). Values are NaN
/// until set, and a record applies only once it was copied from a camera or given a value.
class CameraConfig final : public virtual Object {
public:
    /// Copies the camera's position, field of view and clip distances; the record becomes filled.
    void CopyCameraProperties(const Ref<CustomCamera3D>& cam);
    /// For a filled record: the position where its values are numbers, then the lens always.
    void SetPropertiesOnCamera(const Ref<CustomCamera3D>& cam) const;
    /// Copies the six values into another record.
    void Clone(CameraConfig& outConfig) const;

    double pFOV() const { return mFOV; }
    double pFarClip() const { return mFarClip; }
    double pNearClip() const { return mNearClip; }
    double pX() const { return mX; }
    double pY() const { return mY; }
    double pZ() const { return mZ; }
    void setPFOV(double value);
    void setPFarClip(double value);
    void setPNearClip(double value);
    void setPX(double value);
    void setPY(double value);
    void setPZ(double value);

    bool isFilled() const { return mFilled; }

private:
    static constexpr double UNSET = std::numeric_limits<double>::quiet_NaN();

    double mFOV = UNSET;
    double mFarClip = UNSET;
    double mNearClip = UNSET;
    double mX = UNSET;
    double mY = UNSET;
    double mZ = UNSET;
    bool mFilled = false;
};

}  // namespace tl
