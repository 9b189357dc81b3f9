#pragma once

#include <cstdint>
#include <optional>

#include "base/math/Vec3.h"
#include "client/commonui/jsonsprite/plovette/DynamicSprite.h"
#include "plovettecustom/geom/Geometry.h"

namespace tl {

class CustomCamera3D;
class GameObject;
class Pivot3D;

/// A layout that follows a node of the 3D scene on screen: each frame it projects the node, stands at that point,
/// hides when the point is off screen, behind the camera or too deep, and shrinks with the distance to the camera.
class BaseTooltip : public DynamicSprite {
public:
    explicit BaseTooltip(const Ref<Pivot3D>& pivot);

    /// The followed node.
    Ref<Pivot3D> pPivot;
    /// The touchability that showing applies while `pAutoTouchable` is set.
    bool canBeTouchable = true;
    bool pAutoTouchable = true;
    /// The projected depth of the node in the last update that showed the tooltip; -1 after one that hid it.
    int32_t pDistanceToCamera = -1;
    /// The greatest projected depth at which the tooltip still shows; -1 for no limit.
    double pMinVisibilityDistance = -1;
    bool pShowingInView = true;

    /// Where on the stage this tooltip shows what a nearer tooltip must not cover, such as speech; none (the
    /// default) for a tooltip that may lie under others.
    virtual std::optional<Rectangle> readingBox() { return std::nullopt; }

    /// Hides the tooltip at once and keeps it hidden, where it was, until `Enable`.
    virtual void Disable();
    void Enable();
    bool enabled() const { return mShow; }

protected:
    static constexpr double DISTANCE_SCALE_RANGE = 500000;

    void OnUpdate(double time, double deltaTime) final;
    virtual void OnEnabled() {}
    virtual void OnInnerUpdate(double /*time*/, double /*delta*/) {}
    void OnDispose() override;

    bool mSetAsInvisible = true;
    bool mScaleBasedOnDistance = true;
    double mMinScale = 0.5;
    double mMaxScale = 1;
    bool mShow = true;
    bool mIsInLineOfSight = false;
    /// Asked for by subclasses; this base treats every node it places as in sight.
    bool mCheckLineOfSight = false;

    /// Out of view now: invisible (or transparent) and, with automatic touchability, not touchable.
    void hide();

private:
    void show(double depth);
    /// The node's world position: a game object's cached one, else the node's own.
    void pivotPosition(Vec3& out) const;
    void scaleByDistance();

    Weak<CustomCamera3D> mCamera;
    /// The node that `mPivotObject` was found for, and that node as a game object (null when it is none): the
    /// node's type is asked again only when another node is followed.
    mutable Ref<Pivot3D> mCastPivot;
    mutable const GameObject* mPivotObject = nullptr;
    double mStageWidth = 0;
    double mStageHeight = 0;
};

}  // namespace tl
