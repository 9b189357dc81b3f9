/*
 * Keeps at most one update notice, held in a static reference, and lays it out at once or, on
 * Android with a catalog service, when the game parameters arrive. Either Show or onGameParameters
 * puts it on the overlay, depending on which finds both the layout and the reference ready.
 */
#include "client/managers/application/GameUpdatedScreen.h"

#include "base/Log.h"
#include "client/config/OSConfig.h"
#include "client/online/catalogs/BaseCatalogService.h"
#include "client/online/services/ServiceManager.h"
#include "client/online/services/host/settings/GameSystemStatusMessage.h"

namespace tl {

Ref<GameUpdatedScreen>& GameUpdatedScreen::Instance() {
    static Ref<GameUpdatedScreen> instance;
    return instance;
}

void GameUpdatedScreen::OnConstructed() {
    if (OSConfig::IsAndroid() && ServiceManager::pCatalogService) {
        // Which update message fits depends on a game parameter: lay out once it is known.
        Ref<GameUpdatedScreen> self(this);
        // The callback's reference keeps the screen alive until the reply, even after Hide.
        ServiceManager::pCatalogService->RetrieveCatalogsByName(
            {"gameParameters"},
            BaseCatalogService::RecordsCallback([self](const CatalogRecordMap&) { self->onGameParameters(); }));
        return;
    }
    onGameParameters();
}

void GameUpdatedScreen::onGameParameters() {
    layout(true);
    showMessage(GameSystemStatusMessage::GetUpdateGameMessage());
    // Fails while Show is still constructing the screen, which Show then displays itself, and
    // after Hide, so a late reply cannot bring the notice back.
    if (Instance().get() == this) {
        show();
    }
}

bool GameUpdatedScreen::Show() {
    Ref<GameUpdatedScreen>& instance = Instance();
    if (instance) {
        return false;
    }
    LogInfo("update screen shown");
    instance = New<GameUpdatedScreen>();
    // No title means that the layout still waits for the parameters; onGameParameters will show
    // the screen.
    if (!instance->title()) {
        return true;
    }
    instance->show();
    return true;
}

void GameUpdatedScreen::Hide() {
    Ref<GameUpdatedScreen> instance = Instance();
    if (!instance) {
        return;
    }
    // The local copy keeps the screen alive for hide after the shared reference is cleared.
    Instance() = nullptr;
    instance->hide();
}

}  // namespace tl
