#pragma once

#include <cstdint>

#include "client/game/components/objects/Behavior.h"

namespace tl {

class CameraController;
class Pivot3D;
class ProcessQueue;
class RobotAvatar;

/// The behaviour of a play scene's arena that runs a tutorial script: one queue of steps, registered in script order
/// by the subclass's `OnAddProcessEvents`, started once by `BeginProcess` and driven by the arena's updates. It offers
/// the shortcuts that scripts share: turning the own robot and the camera towards a target, and the cinema mode.
/// The script's position is the queue's running step; after the last one the queue disposes itself and its steps.
class BaseTutorialArenaBehavior : public Behavior {
public:
    /// How long the black bars take to come and go when the cinema mode switches.
    static constexpr double CINEMA_BARS_MS = 200;

    explicit BaseTutorialArenaBehavior(int32_t type);

    /// Registers the script and starts it; steps that finish at once pass before this returns.
    void BeginProcess();

protected:
    /// Creates the queue and takes the own robot and the camera controller of the running play scene; a subclass
    /// calls it first.
    void OnInitialize() override;
    void OnDispose() override;
    void OnUpdate(double time, double deltaTime) override;
    void OnLateUpdate(double time, double deltaTime) override;

    /// The subclass registers its steps here, in script order.
    virtual void OnAddProcessEvents() {}

    /// Turns the own robot towards a point while the camera comes over its shoulder looking there.
    void PlayerLookAtPosition(const Vec3& point, double duration);
    /// The same towards a node, where it stands when the step starts.
    void PlayerLookAt(const Ref<Pivot3D>& node, double duration);
    /// Registers the steps that switch the cinema mode on (bars in, the own robot's listener, input, HUD and player
    /// camera off) or off (bars out, listener on, the camera blended back, then input and HUD on).
    virtual void ToggleCinema(bool enabled);

    Ref<RobotAvatar> mMainUserRobot;
    Ref<ProcessQueue> mProcessQueue;
    Ref<CameraController> mCamera;
};

}  // namespace tl
