/*
 * Turns lens settings and the node's world transform into matrices and clipping planes, and
 * answers view questions from them. The setters only store values; `updateProjection` does the
 * work, so culling, picking and projecting use the state of its last call. It must run again after
 * the camera moves or a setting changes.
 */
#include "engine3d/Camera3D.h"

#include <algorithm>

#include "engine3d/detail/GlmMath.h"

namespace tl {

using engine3d::FromGlm;
using engine3d::ToGlm;

namespace {

constexpr double CAMERA_MIN_NEAR = 1e-4;

}  // namespace

Camera3D::Camera3D(std::string_view name) : Pivot3D(name) {}

void Camera3D::setFieldOfView(double degrees) {
    // Keeps the angle strictly between 0 and 180, where the projection's tangent of the half angle
    // is finite and not zero.
    mFieldOfView = std::clamp(degrees, 0.01, 179.0);
}

void Camera3D::setNearClip(double distance) {
    mNear = std::max(distance, CAMERA_MIN_NEAR);
}

void Camera3D::setFarClip(double distance) {
    mFar = distance;
}

void Camera3D::setAspectRatio(double ratio) {
    mAspectRatio = ratio;
}

void Camera3D::setViewport(const std::optional<GpuRect>& viewport) {
    *mViewport = viewport;
}

void Camera3D::updateProjection(int32_t targetWidth, int32_t targetHeight) {
    const std::optional<GpuRect>& viewport = *mViewport;
    mViewWidth = std::max(1, viewport ? viewport->width : targetWidth);
    mViewHeight = std::max(1, viewport ? viewport->height : targetHeight);
    const double aspect = mAspectRatio > 0 ? mAspectRatio : mViewWidth / mViewHeight;
    // Guarantees some depth range whatever order the distances are set in: near 1 with far 0.5
    // draws up to 2.
    const double farPlane = std::max(mFar, mNear * 2);
    const glm::dmat4 projection = glm::perspectiveLH_ZO(glm::radians(mFieldOfView), aspect, mNear, farPlane);
    const glm::dmat4 view = glm::inverse(ToGlm(world()));
    const glm::dmat4 viewProjection = projection * view;
    mProjection = FromGlm(projection);
    mView = FromGlm(view);
    mViewProjection = FromGlm(viewProjection);
    // glm stores columns, so transposing makes each row of the matrix readable as one vector. Clip
    // depth runs from 0 to 1 here, which is why the near plane is the third row alone.
    const glm::dmat4 rows = glm::transpose(viewProjection);
    const glm::dvec4 planes[6] = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
                                  rows[3] - rows[1], rows[2],           rows[3] - rows[2]};
    for (int index = 0; index < 6; ++index) {
        const double length = glm::length(glm::dvec3(planes[index]));
        for (int component = 0; component < 4; ++component) {
            // With unit normals the plane value is a distance in world units, which
            // `isSphereInView` can compare with a radius.
            mPlanes[index][component] = length > 0 ? planes[index][component] / length : 0;
        }
    }
}

bool Camera3D::isSphereInView(const Vec3& center, double radius) const {
    for (const auto& plane : mPlanes) {
        if (plane[0] * center.x + plane[1] * center.y + plane[2] * center.z + plane[3] < -radius) {
            return false;
        }
    }
    return true;
}

Vec3& Camera3D::getPointDir(double x, double y, Vec3& out) const {
    // Maps pixels to the range -1 to 1 with y flipped: in an 800 by 600 view, (400, 300) becomes
    // (0, 0) and (0, 0) becomes (-1, 1).
    const double clipX = x / mViewWidth * 2 - 1;
    const double clipY = 1 - y / mViewHeight * 2;
    const glm::dmat4 inverse = glm::inverse(ToGlm(mViewProjection));
    glm::dvec4 nearPoint = inverse * glm::dvec4(clipX, clipY, 0, 1);
    glm::dvec4 farPoint = inverse * glm::dvec4(clipX, clipY, 1, 1);
    nearPoint /= nearPoint.w;
    farPoint /= farPoint.w;
    return engine3d::FromGlm(glm::normalize(glm::dvec3(farPoint - nearPoint)), out);
}

Vec3& Camera3D::project(const Vec3& point, Vec3& out) const {
    const glm::dvec4 clip = ToGlm(mViewProjection) * glm::dvec4(ToGlm(point), 1);
    const double w = clip.w != 0 ? clip.w : 1e-12;
    return out.init((clip.x / w + 1) * 0.5 * mViewWidth, (1 - clip.y / w) * 0.5 * mViewHeight, clip.w);
}

void Camera3D::copyInto(Pivot3D& target) const {
    Pivot3D::copyInto(target);
    if (auto* camera = dynamic_cast<Camera3D*>(&target)) {
        // Matrices, planes and view size are not copied, so a copy needs its own
        // `updateProjection` first.
        camera->mFieldOfView = mFieldOfView;
        camera->mNear = mNear;
        camera->mFar = mFar;
        camera->mAspectRatio = mAspectRatio;
        // A copy has a rectangle of its own.
        camera->mViewport = std::make_shared<std::optional<GpuRect>>(*mViewport);
    }
}

Ref<Pivot3D> Camera3D::clone() {
    auto copy = New<Camera3D>(name);
    copyInto(*copy);
    cloneSubtreeInto(*copy);
    return copy;
}

}  // namespace tl
