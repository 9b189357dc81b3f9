/*
 * Sets the camera view and the panel when the state is constructed, and asks the HUD for the
 * welcome title on each entry, skipping that when the scene or its HUD is absent.
 */
#include "client/game/scenes/login/states/LoginStatePresentation.h"

#include "client/game/scenes/login/GameLoginScene.h"
#include "client/game/scenes/login/ui/GameLoginSceneHUD.h"
#include "client/game/scenes/login/ui/LoginPresentationDisplayer.h"

namespace tl {

LoginStatePresentation::LoginStatePresentation(const Ref<GameLoginScene>& scene) : LoginStateBase(scene) {
    setCameraView(CAMERA_POSITION, CAMERA_LOOK_AT);
    setPanel(New<LoginPresentationDisplayer>(scene, Ref<LoginStateBase>(this)));
}

void LoginStatePresentation::Enter() {
    LoginStateBase::Enter();
    if (const Ref<GameLoginScene> owner = scene(); owner && owner->pHud) {
        owner->pHud->ShowWelcomeTitle();
    }
}

}  // namespace tl
