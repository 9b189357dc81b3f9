#pragma once

#include <string>

#include "client/game/scenes/login/ArenaCell.h"
#include "client/game/scenes/login/states/LoginStateBase.h"

namespace tl {

class DynamicMesh;
class ProcessQueue;

/// Follows every successful login: in the player's first session a portal opens in the valley and the robot
/// drives into it before the game goes on to the introduction; anyone else goes on to the lobby at once.
class LoginStateNewUserIntro final : public LoginStateBase {
public:
    static inline const Vec3 CAMERA_POSITION{266, 200, 794};
    static inline const Vec3 CAMERA_LOOK_AT{298, 199, 763};
    static constexpr const char* PORTAL_ITEM = "world_item_intro_portal";
    static constexpr const char* PORTAL_NODE = "intro_portal";
    static constexpr const char* PORTAL_MESH = "portal_mesh";
    static constexpr int32_t PORTAL_LAYER = 12;
    /// The portal opens five cells in front of the robot's stage.
    static constexpr ArenaCell PORTAL_CELL{14, 10, 30};
    static constexpr double PORTAL_START_SCALE = 0.01;
    static constexpr double FIRST_WAIT_MS = 1000;
    static constexpr double TURN_MS = 500;
    static constexpr int32_t DRIVE_MS = 1500;
    /// The robot stops this far in front of the portal's centre.
    static constexpr double DRIVE_STOP = 16;
    static constexpr double STRETCH = 1.2;
    static constexpr double STRETCH_MS = 500;
    static constexpr double SETTLE_MS = 250;

    explicit LoginStateNewUserIntro(const Ref<GameLoginScene>& scene);

    void Enter() override;
    void Update(double time, double deltaTime) override;
    void LateUpdate(double time, double deltaTime) override;

    const Ref<DynamicMesh>& portal() const { return mPortal; }

protected:
    void OnDispose() override;

private:
    void startCutScene(GameLoginScene& owner);
    void buildPortal(GameLoginScene& owner, const Vec3& at);
    void applyPortalTexture();
    void OnCutSceneDone();
    void settlePortal(double deltaTime);
    /// Leaves the scene: the introduction for a first session, else the lobby.
    void GoOn();

    Ref<ProcessQueue> mQueue;
    Ref<DynamicMesh> mPortal;
    bool mSettling = false;
    double mSettleElapsed = 0;
};

}  // namespace tl
