#pragma once

#include <memory>
#include <optional>

#include "engine3d/Pivot3D.h"
#include "platform/gpu/GpuTypes.h"

namespace tl {

/// A perspective camera: it looks along its own +Z with a vertical field of view, between a near and a far plane.
///
/// Its matrices follow the target it draws into: the viewport (or the whole target) sets the aspect ratio unless
/// one is given. Screen points are pixels of the viewport, y down from its top.
class Camera3D : public Pivot3D {
public:
    static constexpr double DEFAULT_FIELD_OF_VIEW = 75;
    static constexpr double DEFAULT_NEAR = 1;
    static constexpr double DEFAULT_FAR = 5000;

    explicit Camera3D(std::string_view name = "camera");

    /// The vertical field of view in degrees.
    double fieldOfView() const { return mFieldOfView; }
    void setFieldOfView(double degrees);
    double nearClip() const { return mNear; }
    virtual void setNearClip(double distance);
    double farClip() const { return mFar; }
    virtual void setFarClip(double distance);
    /// Width over height; 0 takes the viewport's.
    double aspectRatio() const { return mAspectRatio; }
    void setAspectRatio(double ratio);
    /// The part of the target drawn into; none for the whole target.
    const std::optional<GpuRect>& viewport() const { return *mViewport; }
    /// Sets the rectangle, for this camera and every camera that shares it.
    void setViewport(const std::optional<GpuRect>& viewport);
    /// From now on this camera uses the other's rectangle object itself: a change of either is a change of both.
    void shareViewport(const Camera3D& other) { mViewport = other.mViewport; }

    /// Fits the matrices to a target of that size; the scene does this before it draws.
    void updateProjection(int32_t targetWidth, int32_t targetHeight);
    /// View, projection and their product, for column vectors.
    const Mat44& view() const { return mView; }
    const Mat44& projection() const { return mProjection; }
    const Mat44& viewProjection() const { return mViewProjection; }
    /// The viewport's size in pixels as last fitted.
    double viewWidth() const { return mViewWidth; }
    double viewHeight() const { return mViewHeight; }

    /// True when a sphere in world space lies at least partly inside the view.
    bool isSphereInView(const Vec3& center, double radius) const;
    /// The unit direction in world space of the ray through a screen point; the ray starts at the camera.
    Vec3& getPointDir(double x, double y, Vec3& out) const;
    /// The screen point of a world point, with its view depth in z (negative behind the camera).
    Vec3& project(const Vec3& point, Vec3& out) const;

    Ref<Pivot3D> clone() override;

protected:
    void copyInto(Pivot3D& target) const override;

private:
    double mFieldOfView = DEFAULT_FIELD_OF_VIEW;
    double mNear = DEFAULT_NEAR;
    double mFar = DEFAULT_FAR;
    double mAspectRatio = 0;
    std::shared_ptr<std::optional<GpuRect>> mViewport = std::make_shared<std::optional<GpuRect>>();
    Mat44 mView;
    Mat44 mProjection;
    Mat44 mViewProjection;
    double mViewWidth = 1;
    double mViewHeight = 1;
    /// Six planes (a, b, c, d), inside where a·x + b·y + c·z + d >= 0, unit normals.
    double mPlanes[6][4] = {};
};

}  // namespace tl
