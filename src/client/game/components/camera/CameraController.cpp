/*
 * Presents the wrapped camera as a game object: the cached transform is read from the camera in
 * world space, and the online getters derive from it the values meant for the server. Without a
 * camera, the getters fall back to the object's own transform.
 */
#include "client/game/components/camera/CameraController.h"

#include <cmath>

#include "client/app/GlobalData.h"
#include "engine3d/CustomCamera3D.h"

namespace tl {
namespace {

constexpr double VERTICAL_VIEW_EPSILON = 1e-9;

}  // namespace

CameraController::CameraController(const Ref<CustomCamera3D>& camera)
    : GameObject("CameraController"), mCamera(camera ? camera : GlobalData::GetInstance()->camera()) {
    mHasBeenVisibleOnce = true;
}

Vec3& CameraController::GetCameraPosition(bool local, Vec3& out) const {
    if (mCamera) {
        return mCamera->getPosition(out, local);
    }
    return getPosition(out, local);
}

Vec3& CameraController::GetCameraDir(bool local, Vec3& out) const {
    if (mCamera) {
        return mCamera->getDir(out, local);
    }
    return getDir(out, local);
}

void CameraController::refreshCachedTransform() {
    GetCameraPosition(false, pPosition);
    GetCameraDir(false, pDir);
}

Vec3& CameraController::GetOnlinePosition(Vec3& out) {
    GetCameraPosition(true, out);
    out.y += DEFAULT_OFFSET_Y;
    return out;
}

Vec3& CameraController::GetOnlineDirection(Vec3& out) {
    GetCameraDir(false, out);
    out.y = 0;
    // Rotations by whole degrees leave rounding dust where a vertical view has none.
    if (std::abs(out.x) < VERTICAL_VIEW_EPSILON && std::abs(out.z) < VERTICAL_VIEW_EPSILON) {
        // mPrevDir starts at -999 on both axes, so a first view that is already vertical still
        // normalizes to about (-0.707, 0, -0.707) instead of a zero vector.
        out.x = mPrevDir.x;
        out.z = mPrevDir.z;
    }
    out.normalize(out);
    mPrevDir = out;
    return out;
}

void CameraController::OnDispose() {
    mCamera = nullptr;
}

}  // namespace tl
