#pragma once

#include <cstdint>
#include <optional>

#include "base/Ref.h"
#include "base/math/Mat44.h"
#include "platform/gpu/GpuTypes.h"

namespace tl {

class Bitmap;
class CustomCamera3D;
class GameObject;
class Pivot3D;
class Scene3D;

/// Borrows the main camera and the 3D scene to take pictures of one game object: alone at the origin with the world
/// out of the scene graph, or where it stands. `Restore` gives back the camera, the viewport, the object's place and
/// parent and the world, so that nothing of the pictures is seen in the next frame.
class SnapshotIsolation final {
public:
    /// The view's angle from behind the object, in degrees.
    static constexpr double VIEW_ANGLE = 10;

    /// True when pictures can be taken now: a ready GPU context, a scene and a main camera.
    static bool CanShoot();

    SnapshotIsolation(const Ref<GameObject>& target, const Ref<Pivot3D>& view, bool hideBackground);
    ~SnapshotIsolation();
    SnapshotIsolation(const SnapshotIsolation&) = delete;
    SnapshotIsolation& operator=(const SnapshotIsolation&) = delete;

    /// Puts the camera at a point looking at another, then moves it along its view by `distance` less `distance`
    /// over the screen's width scale, so that the object fills the same share of any screen.
    void Aim(double x, double y, double z, double lookX, double lookY, double lookZ, double distance);
    /// Clears to transparent black, draws the scene (and the far-to-near pass when asked), draws an object that the
    /// normal pass leaves to the far-to-near one, and reads a picture of that size with alpha and a black outline.
    Ref<Bitmap> Shoot(int32_t width, int32_t height, bool renderAlphaItems = false);
    void Restore();

    static double WidthScale();

private:
    Ref<GameObject> mTarget;
    Ref<Pivot3D> mView;
    Ref<Scene3D> mScene;
    Ref<CustomCamera3D> mCamera;
    Ref<Pivot3D> mTargetParent;
    Ref<Pivot3D> mViewParent;
    Mat44 mTargetTransform;
    Mat44 mCameraTransform;
    double mFieldOfView = 0;
    double mAspectRatio = 0;
    std::optional<GpuRect> mViewport;
    bool mHidesBackground;
    bool mRestored = false;
};

}  // namespace tl
