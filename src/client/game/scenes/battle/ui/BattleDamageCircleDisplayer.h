#pragma once

#include <optional>
#include <vector>

#include "base/GenericPool.h"
#include "base/Ref.h"

namespace tl {

class BattleDamageCircleImage;
class CustomCamera3D;
class DisplayObjectContainer;
class Pivot3D;

/// Shows from which side the own robot is hit when the attacker is out of view: a mark round the middle of the
/// screen, turned towards the attacker as the own robot faces.
class BattleDamageCircleDisplayer final : public virtual Object {
public:
    /// An attacker whose surroundings of this radius the camera sees needs no mark.
    static constexpr double VISIBLE_RADIUS = 10;

    BattleDamageCircleDisplayer(const Ref<DisplayObjectContainer>& container, const Ref<CustomCamera3D>& camera);

    /// The own robot, whose facing the angles are measured from.
    Ref<Pivot3D> pReferencePivot;

    /// The angle (radians) of a point in the reference's local space: 0 ahead along its forward axis, growing
    /// towards its +x side; none for the point at the reference itself.
    static std::optional<double> AngleOf(double localX, double localZ);

    void ShowRelatedTo(const Ref<Pivot3D>& attacker);
    void Update(double time, double deltaTime);
    void Dispose();

    const std::vector<Ref<BattleDamageCircleImage>>& showing() const { return mShowing; }

private:
    Ref<DisplayObjectContainer> mContainer;
    Ref<CustomCamera3D> mCamera;
    GenericPool<BattleDamageCircleImage> mPool;
    std::vector<Ref<BattleDamageCircleImage>> mShowing;
};

}  // namespace tl
