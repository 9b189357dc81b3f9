#include "client/game/scenes/login/states/LoginStateBase.h"

#include "client/game/scenes/login/GameLoginScene.h"

namespace tl {

LoginStateBase::LoginStateBase(const Ref<GameLoginScene>& scene) : mScene(scene) {}

void LoginStateBase::Enter() {
    if (const Ref<GameLoginScene> owner = scene()) {
        owner->MoveCameraTo(mCameraPosition, mCameraLookAt, true);
    }
    mActive = true;
}

void LoginStateBase::Exit() {
    mActive = false;
}

void LoginStateBase::Dispose() {
    mScene = nullptr;
    OnDispose();
}

void LoginStateBase::setCameraView(const Vec3& position, const Vec3& lookAt) {
    mCameraPosition = position;
    mCameraLookAt = lookAt;
}

LoginStatePresentation::LoginStatePresentation(const Ref<GameLoginScene>& scene) : LoginStateBase(scene) {
    setCameraView(Vec3(268, 212, 790), Vec3(298, 206, 763));
}

LoginStateLogin::LoginStateLogin(const Ref<GameLoginScene>& scene) : LoginStateBase(scene) {
    setCameraView(Vec3(175, 299, 398), Vec3(224, 286, 350));
}

LoginStateLoginWithUsers::LoginStateLoginWithUsers(const Ref<GameLoginScene>& scene) : LoginStateBase(scene) {
    setCameraView(Vec3(215, 288, 438), Vec3(215, 275, 322));
}

}  // namespace tl
