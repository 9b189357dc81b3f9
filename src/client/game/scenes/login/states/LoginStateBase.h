#pragma once

#include "base/math/Vec3.h"
#include "client/managers/scene/SceneState.h"

namespace tl {

class GameLoginScene;
class LoginBaseDisplayer;

/// A state of the login scene: a panel of the 2D interface and a camera view that the scene flies to when the
/// state is entered. The scene updates every state each frame, current or not.
class LoginStateBase : public SceneState {
public:
    explicit LoginStateBase(const Ref<GameLoginScene>& scene);

    void Enter() override;
    void Exit() override;
    void Update(double time, double deltaTime) override;
    /// The state's part after the player chose another country; nothing in the base.
    virtual void UpdateLocalizedContent() {}
    void Dispose() final;

    bool active() const { return mActive; }
    const Vec3& cameraPosition() const { return mCameraPosition; }
    const Ref<LoginBaseDisplayer>& panel() const { return mPanel; }
    /// Gives the state its panel; a panel given before is disposed.
    void setPanel(const Ref<LoginBaseDisplayer>& panel);

protected:
    virtual void OnDispose() {}
    void setCameraView(const Vec3& position, const Vec3& lookAt);
    Ref<GameLoginScene> scene() const { return mScene.lock(); }

private:
    Weak<GameLoginScene> mScene;
    Ref<LoginBaseDisplayer> mPanel;
    Vec3 mCameraPosition;
    Vec3 mCameraLookAt;
    bool mActive = false;
};

}  // namespace tl
