#pragma once

#include "base/Object.h"
#include "base/math/Vec3.h"

namespace tl {

/// A flat scene object that gives the far-to-near pass its own sort key instead of its squared distance.
class IAlignedPlane : public virtual Object {
public:
    /// The sort key seen from the camera; -1 lets the pass compute the squared distance as usual.
    virtual double getDistance(const Vec3& cameraPosition, const Vec3& cameraDirection) = 0;
};

}  // namespace tl
