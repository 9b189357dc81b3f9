/*
 * Sets up the browser of worlds to play in one game mode. The mode's catalogue entry gives the
 * owner id, the mode itself goes into the browser parameters, and page and search requests are
 * sent to the content service's play calls.
 */
#include "client/commonui/ui/browser/configuration/specific/BrowserGameModeConfiguration.h"

#include <utility>

#include "client/commonui/ui/browser/BrowserDataProviderParameters.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameModesCatalogItemCollection.h"
#include "client/online/services/ContentService.h"
#include "client/online/services/ServiceManager.h"
#include "client/online/services/content/ContentGroup.h"
#include "client/valueobjects/catalog/GameModeCatalogItemValueObject.h"

namespace tl {

// OwnerOf runs as an argument of the base constructor, before mGameMode is set, so it is given the
// parameter. The browser parameters are made in the body because they need mContentGroup, which is
// ready only once the base is constructed.
BrowserGameModeConfiguration::BrowserGameModeConfiguration(Ref<ChoiceOverlayConfiguration> parent, int32_t gameMode,
                                                           int32_t initialCategoryIndex)
    : BrowserUserContentConfiguration(std::move(parent), OwnerOf(gameMode), ContentGroup::CONTENT_GROUP_LEVEL,
                                      initialCategoryIndex),
      mGameMode(gameMode) {
    // Each world of a page is read as one to play in this mode.
    mBrowserParameters =
        New<BrowserDataProviderParameters>(mContentGroup, BrowserDataProviderParameters::NO_ACTOR, nullptr, gameMode);
}

// Joins OWNER_PREFIX and the mode's BrowserId. A missing catalogue, an unknown mode and an empty
// BrowserId all give an empty string, never the bare prefix.
std::string BrowserGameModeConfiguration::OwnerOf(int32_t gameMode) {
    const Ref<GameModesCatalogItemCollection>& modes = CatalogsModel::pGameModeCatalog;
    const Ref<GameModeCatalogItemValueObject> mode = modes ? modes->GetValueObject(gameMode) : nullptr;
    return mode && !mode->BrowserId.empty() ? OWNER_PREFIX + mode->BrowserId : std::string();
}

// The lambda captures nothing, so it may outlive this configuration; the service is looked up at
// each call.
BrowserConfiguration::ServiceCall BrowserGameModeConfiguration::getContentFunction() const {
    return ServiceCall([](int32_t skip, int32_t take, const ProcessRunBrowserServiceCall::PageCallback& reply,
                          const std::string& key, const Value& params,
                          const ProcessRunBrowserServiceCall::FailCallback& refused) {
        if (ServiceManager::pContentService) {
            ServiceManager::pContentService->GetBrowserPlayContent(skip, take, reply, key, params, refused);
        }
    });
}

// Works like the page request, with the search text passed between the parameters and the refusal
// callback.
BrowserConfiguration::SearchCall BrowserGameModeConfiguration::searchContentFunction() const {
    return SearchCall([](int32_t skip, int32_t take, const ProcessRunBrowserServiceCall::PageCallback& reply,
                         const std::string& key, const Value& params, const std::string& search,
                         const ProcessRunBrowserServiceCall::FailCallback& refused) {
        if (ServiceManager::pContentService) {
            ServiceManager::pContentService->SearchBrowserPlayContent(skip, take, reply, key, params, search, refused);
        }
    });
}

}  // namespace tl
