#pragma once

#include "client/game/components/objects/GameObject.h"

namespace tl {

class CustomCamera3D;

/// The game object that wraps a play scene's main camera: its cached position and direction are the camera's,
/// and everything that moves or colours the view is one of its behaviours.
class CameraController final : public GameObject {
public:
    /// Vertical offset of the position the server is told of.
    static constexpr double DEFAULT_OFFSET_Y = -10;

    /// Wraps the given camera, or the main camera without one.
    explicit CameraController(const Ref<CustomCamera3D>& camera = nullptr);

    const Ref<CustomCamera3D>& camera() const { return mCamera; }
    /// The camera's position, in its parent's space or in world space; the node's own without a camera.
    Vec3& GetCameraPosition(bool local, Vec3& out) const;
    /// The camera's forward direction, in its parent's space or in world space.
    Vec3& GetCameraDir(bool local, Vec3& out) const;

    using GameObject::GetOnlineDirection;
    using GameObject::GetOnlinePosition;
    /// The camera's position, 10 units lower.
    Vec3& GetOnlinePosition(Vec3& out) override;
    /// The camera's heading on the ground plane; looking straight up or down keeps the previous one.
    Vec3& GetOnlineDirection(Vec3& out) override;

protected:
    void refreshCachedTransform() override;
    void OnDispose() override;

private:
    Ref<CustomCamera3D> mCamera;
    Vec3 mPrevDir = Vec3(-999, -999, -999);
};

}  // namespace tl
