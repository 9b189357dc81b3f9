#pragma once

#include "base/math/Vec3.h"
#include "client/managers/scene/SceneState.h"

namespace tl {

class GameLoginScene;

/// A state of the login scene: a camera view that the scene flies to when the state is entered.
class LoginStateBase : public SceneState {
public:
    explicit LoginStateBase(const Ref<GameLoginScene>& scene);

    void Enter() override;
    void Exit() override;
    /// The state's part after the player chose another country; nothing in the base.
    virtual void UpdateLocalizedContent() {}
    void Dispose() final;

    bool active() const { return mActive; }
    const Vec3& cameraPosition() const { return mCameraPosition; }
    const Vec3& cameraLookAt() const { return mCameraLookAt; }

protected:
    virtual void OnDispose() {}
    void setCameraView(const Vec3& position, const Vec3& lookAt);
    Ref<GameLoginScene> scene() const { return mScene.lock(); }

private:
    Weak<GameLoginScene> mScene;
    Vec3 mCameraPosition;
    Vec3 mCameraLookAt;
    bool mActive = false;
};

/// The welcome view over the valley, from where the player goes on to log in or to make an account.
class LoginStatePresentation final : public LoginStateBase {
public:
    explicit LoginStatePresentation(const Ref<GameLoginScene>& scene);
};

/// The login form alone, in front of the terrace.
class LoginStateLogin final : public LoginStateBase {
public:
    explicit LoginStateLogin(const Ref<GameLoginScene>& scene);
};

/// The login form beside the row of robots of the accounts known on this device.
class LoginStateLoginWithUsers final : public LoginStateBase {
public:
    explicit LoginStateLoginWithUsers(const Ref<GameLoginScene>& scene);
};

}  // namespace tl
