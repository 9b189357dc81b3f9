/*
 * Passes a state's calls on to its panel, if it has one, and sends the scene's camera to the
 * stored view on entry. The scene is held weakly, so without it the camera move is skipped.
 */
#include "client/game/scenes/login/states/LoginStateBase.h"

#include "client/game/scenes/login/GameLoginScene.h"
#include "client/game/scenes/login/ui/LoginBaseDisplayer.h"

namespace tl {

LoginStateBase::LoginStateBase(const Ref<GameLoginScene>& scene) : mScene(scene) {}

void LoginStateBase::Enter() {
    if (mPanel) {
        mPanel->Enter();
    }
    if (const Ref<GameLoginScene> owner = scene()) {
        owner->MoveCameraTo(mCameraPosition, mCameraLookAt, true);
    }
    mActive = true;
}

void LoginStateBase::Exit() {
    if (mPanel) {
        mPanel->Exit();
    }
    mActive = false;
}

void LoginStateBase::Update(double time, double deltaTime) {
    if (mPanel) {
        mPanel->Update(time, deltaTime);
    }
}

void LoginStateBase::Dispose() {
    if (mPanel) {
        mPanel->Dispose();
        mPanel = nullptr;
    }
    mScene = nullptr;
    // Runs last, so a subclass finds panel() and scene() already null here.
    OnDispose();
}

void LoginStateBase::setPanel(const Ref<LoginBaseDisplayer>& panel) {
    // Giving the current panel again must not dispose it.
    if (mPanel && mPanel != panel) {
        mPanel->Dispose();
    }
    mPanel = panel;
}

void LoginStateBase::setCameraView(const Vec3& position, const Vec3& lookAt) {
    mCameraPosition = position;
    mCameraLookAt = lookAt;
}

}  // namespace tl
