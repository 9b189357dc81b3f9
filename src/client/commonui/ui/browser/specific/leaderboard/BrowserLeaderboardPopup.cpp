/*
 * Opens the leaderboards as a browser popup driven by its configuration. Open wraps a new
 * configuration in the popup's parameters and queues the popup; the configuration names the
 * layout, the category owner and the popup class, and supplies the call that fetches a page of
 * rows from the leaderboard service.
 */
#include "client/commonui/ui/browser/specific/leaderboard/BrowserLeaderboardPopup.h"

#include <utility>

#include "client/commonui/ui/browser/cells/BrowserLeaderboardItemRenderer.h"
#include "client/managers/popups/PopupManager.h"
#include "client/managers/popups/transitions/special/BrowserPopupTransition.h"
#include "client/online/services/LeaderboardService.h"
#include "client/online/services/ServiceManager.h"

namespace tl {

BrowserLeaderboardConfiguration::BrowserLeaderboardConfiguration(Ref<ChoiceOverlayConfiguration> parent)
    : BrowserConfiguration(std::move(parent)) {
    pResourceId = LAYOUT;
    pCategoryOwnerId = OWNER;
    AddDependency(ITEM_LAYOUT);
}

// The returned call captures nothing, so it does not rely on this configuration staying alive. The
// extra parameters are ignored, as the key alone picks the leaderboard.
BrowserConfiguration::ServiceCall BrowserLeaderboardConfiguration::getContentFunction() const {
    // A row's id is the key of its leaderboard.
    return ServiceCall([](int32_t skip, int32_t take, const ProcessRunBrowserServiceCall::PageCallback& reply,
                          const std::string& key, const Value& /*params*/,
                          const ProcessRunBrowserServiceCall::FailCallback& refused) {
        if (ServiceManager::pLeaderboardService) {
            ServiceManager::pLeaderboardService->GetLeaderboard(skip, take, reply, key, refused);
        }
    });
}

ClassOf<BasePopup> BrowserLeaderboardConfiguration::basePopupClass() const {
    return ClassOf<BasePopup>::Of<BrowserLeaderboardPopup>();
}

BrowserLeaderboardPopup::BrowserLeaderboardPopup() {
    // Registering in the constructor puts the renderer's alias in place before any later step of
    // this popup can look it up.
    RegisterAliasClass(BrowserLeaderboardItemRenderer::ALIAS, ClassOf<Object>::Of<BrowserLeaderboardItemRenderer>());
}

void BrowserLeaderboardPopup::Open(const Ref<ChoiceOverlayConfiguration>& parent, int32_t initialTab) {
    const Ref<PopupManager> popups = PopupManager::GetInstance();
    const Ref<BrowserLeaderboardConfiguration> configuration = New<BrowserLeaderboardConfiguration>(parent);
    Value params = Value::MakeMap({{PARAM_BROWSER_CONFIGURATION, Value(configuration)}});
    // A tab of 2 is passed on as index 2, while NO_INITIAL_CATEGORY leaves the entry out of the
    // map, so the marker value itself is not sent.
    if (initialTab != NO_INITIAL_CATEGORY) {
        params.set(PARAM_INITIAL_CATEGORY_INDEX, initialTab);
    }
    popups->EnqueuePopup(configuration->basePopupClass(), ClassOf<BasePopupTransition>::Of<BrowserPopupTransition>(),
                         params, PopupManager::BOTTOM_LAYER, PopupManager::DOCK_CENTER);
}

}  // namespace tl
