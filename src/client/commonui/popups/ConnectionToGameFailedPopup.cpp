/*
 * Queues a warning on the critical layer and keeps the game mode in the popup's own parameters, so
 * that the OK tap can compare it with the scene running by then. A match changes the scene;
 * anything else falls through to the base class's OK handling.
 */
#include "client/commonui/popups/ConnectionToGameFailedPopup.h"

#include "client/managers/popups/PopupManager.h"
#include "client/managers/scene/BaseScene.h"
#include "client/managers/scene/SceneManager.h"
#include "client/utils/errors/ServerError.h"

namespace tl {

namespace {

constexpr int32_t AUTOMATIC_LOGIN_SCENE = 5;

}  // namespace

void ConnectionToGameFailedPopup::OpenWith(int32_t gameMode, const std::string& message, const std::string& title,
                                           const Closed& callback) {
    // Empty text counts as not given, so a null error passed through OpenError still shows the two
    // default keys.
    Value params = ParamsFor(message.empty() ? "KT_CONNECTION_LOST_TEXT" : message,
                             title.empty() ? "KT_CONNECTION_LOST" : title, callback, POPUP_WARNING, "");
    params.set(PARAM_AGGREGATE, gameMode);
    PopupManager::GetInstance()->EnqueuePopup(ClassOf<BasePopup>::Of<ConnectionToGameFailedPopup>(),
                                              ClassOf<BasePopupTransition>(), params, PopupManager::CRITICAL_LAYER,
                                              PopupManager::DOCK_CENTER);
}

void ConnectionToGameFailedPopup::OpenError(int32_t gameMode, const Ref<ServerError>& error, const Closed& callback) {
    OpenWith(gameMode, error ? error->locale : std::string(), error ? error->title : std::string(), callback);
}

void ConnectionToGameFailedPopup::OnOkButton(const Ref<BaseButton>& button) {
    const Ref<SceneManager>& scenes = SceneManager::GetInstance();
    const Ref<BaseScene>& scene = scenes->pCurrentScene;
    // The comparison happens at the tap, not at opening: opened for mode 3 and tapped in a scene
    // of mode 4, the popup takes the ordinary OK path.
    if (scene && scene->gameMode() == pParams.get(PARAM_AGGREGATE).asInt()) {
        // The scene change removes every popup, so this one stays up until then and its callback never runs.
        scenes->ChangeScene(AUTOMATIC_LOGIN_SCENE);
        return;
    }
    SimpleTextPopup::OnOkButton(button);
}

}  // namespace tl
