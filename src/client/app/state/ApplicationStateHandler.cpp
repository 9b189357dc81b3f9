/*
 * Builds the shared state objects in dependency order, drops them again, and answers a few
 * questions that must work even before they exist. The scene part stores nothing: each call looks
 * up the current scene and passes the request to it.
 */
#include "client/app/state/ApplicationStateHandler.h"

#include "client/app/state/AppState.h"
#include "client/app/state/Context3DHandler.h"
#include "client/app/state/JavascriptHandler.h"
#include "client/app/state/KeyboardState.h"
#include "client/app/state/NetworkConnection.h"
#include "client/app/state/PlovetteShellHost.h"
#include "client/app/state/ScreenState.h"
#include "client/app/state/StorageHandler.h"
#include "client/managers/scene/BaseScene.h"
#include "plovettecustom/Plovette.h"

namespace tl {

void ApplicationStateHandler::Init() {
    javascript = New<JavascriptHandler>();
    javascript->Init();
    app = New<AppState>();
    app->Init();
    keyboard = New<KeyboardState>();
    screen = New<ScreenState>();
    screen->Init();
    context = New<Context3DHandler>();
    Plovette::setHost(New<PlovetteShellHost>());
    storage = New<StorageHandler>();
    storage->space = New<StorageSpace>();
    storage->space->Init();
    storage->permissions = New<StoragePermissions>();
    // The watch comes after the application state because a changed probe result hands its
    // reaction to `app`.
    network = New<NetworkConnection>();
    network->Init();
    scene = New<SceneState>();
}

double ApplicationStateHandler::ScreenMinScale() {
    return screen ? screen->scale.min : 1;
}

bool ApplicationStateHandler::StoragePermissionGranted() {
    return storage && storage->permissions && storage->permissions->granted;
}

void ApplicationStateHandler::Reset() {
    // Disposing takes the prober off the frame dispatcher and ends its running transfer, so it
    // must happen while the reference is still held.
    if (network) {
        network->Dispose();
    }
    javascript = nullptr;
    app = nullptr;
    keyboard = nullptr;
    screen = nullptr;
    context = nullptr;
    Plovette::setHost(nullptr);
    storage = nullptr;
    network = nullptr;
    scene = nullptr;
}

bool ApplicationStateHandler::SceneState::IsReady() const {
    Ref<BaseScene> current = BaseScene::current();
    return current && current->IsReady();
}

void ApplicationStateHandler::SceneState::RegisterAndCall(const Callback<void()>& f) {
    if (!f) {
        return;
    }
    Ref<BaseScene> current = BaseScene::current();
    // Without a current scene the function is dropped, not kept for the next scene.
    if (!current) {
        return;
    }
    if (current->IsReady()) {
        f();
    } else {
        current->RegisterToReadySignal(f);
    }
}

// Asks the scene that is current now; a function registered with an earlier scene is not removed
// from that one.
void ApplicationStateHandler::SceneState::Unregister(const Callback<void()>& f) {
    if (Ref<BaseScene> current = BaseScene::current()) {
        current->UnRegisterSignal(f);
    }
}

}  // namespace tl
