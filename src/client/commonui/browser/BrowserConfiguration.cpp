/*
 * Fills a browser's table of data providers, one per row category, and hands out the calls that
 * fetch its pages. OnConstructed lets a subclass register its own providers first; the standard
 * pass then walks two levels of the category catalog, owner to tabs and tab to rows, and fills the
 * slots still free. Rows marked for search get a provider built on the search call, the others one
 * built on the plain page call. The table holds the providers until Dispose disposes and drops
 * them.
 */
#include "client/commonui/browser/BrowserConfiguration.h"

#include <utility>

#include "client/commonui/browser/BrowserBasePopup.h"
#include "client/commonui/ui/browser/BrowserDataProviderParameters.h"
#include "client/commonui/ui/browser/configuration/provider/BrowserResultCachePolicy.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/CategoryCatalogItemCollection.h"
#include "client/online/services/ContentService.h"
#include "client/online/services/ServiceManager.h"
#include "client/valueobjects/catalog/CategoryCatalogItemValueObject.h"

namespace tl {

BrowserConfiguration::BrowserConfiguration(Ref<ChoiceOverlayConfiguration> parent) : pParent(std::move(parent)) {}

void BrowserConfiguration::OnConstructed() {
    // The order matters: the standard pass skips a row whose slot is taken, so a custom provider
    // registered after it would meet a slot already filled.
    Object::OnConstructed();
    RegisterCustomProviders();
    RegisterStandardProviders();
}

ClassOf<BasePopup> BrowserConfiguration::basePopupClass() const {
    return ClassOf<BasePopup>::Of<BrowserBasePopup>();
}

void BrowserConfiguration::AddDependency(std::string resourceId) {
    // The list is made on the first addition, so a configuration without extras keeps nullopt
    // rather than an empty list.
    if (!mDependencies) {
        mDependencies.emplace();
    }
    mDependencies->push_back(std::move(resourceId));
}

BrowserConfiguration::ServiceCall BrowserConfiguration::getContentFunction() const {
    // The lambda captures nothing and looks the service up at each call, so it may outlive this
    // configuration. Without a service neither callback runs.
    return ServiceCall([](int32_t skip, int32_t take, const ProcessRunBrowserServiceCall::PageCallback& reply,
                          const std::string& key, const Value& params,
                          const ProcessRunBrowserServiceCall::FailCallback& refused) {
        if (ServiceManager::pContentService) {
            ServiceManager::pContentService->GetBrowserUserContent(skip, take, reply, key, params, refused);
        }
    });
}

BrowserConfiguration::SearchCall BrowserConfiguration::searchContentFunction() const {
    return SearchCall([](int32_t skip, int32_t take, const ProcessRunBrowserServiceCall::PageCallback& reply,
                         const std::string& key, const Value& params, const std::string& search,
                         const ProcessRunBrowserServiceCall::FailCallback& refused) {
        if (ServiceManager::pContentService) {
            ServiceManager::pContentService->SearchBrowserUserContent(skip, take, reply, key, params, search, refused);
        }
    });
}

void BrowserConfiguration::RegisterStandardProviders() {
    const CategoryCatalogItemCollection::CategoryList* tabs =
        CatalogsModel::pItemCategoryCatalog->GetCategoriesByOwner(pCategoryOwnerId);
    if (!tabs) {
        return;
    }
    const ServiceCall content = getContentFunction();
    const SearchCall search = searchContentFunction();
    for (const Ref<CategoryCatalogItemValueObject>& tab : *tabs) {
        if (!tab->ModeratorCheck()) {
            continue;
        }
        const CategoryCatalogItemCollection::CategoryList* rows =
            CatalogsModel::pItemCategoryCatalog->GetCategoriesByOwner(tab->Id);
        if (!rows) {
            continue;
        }
        for (const Ref<CategoryCatalogItemValueObject>& row : *rows) {
            // Indexing creates a null entry for a new id, and the reference lets the code below
            // fill it in place. A row listed under two tabs is built once: the second visit finds
            // the slot taken.
            Ref<BrowserBaseProvider>& slot = pCategoryProviders[row->Id];
            if (slot) {
                continue;
            }
            if (row->Search) {
                slot = New<BrowserServerSearchContentDataProvider>(search, row->Id, contentGroup(), mBrowserParameters);
            } else {
                slot = New<BrowserServerContentDataProvider>(content, row->Id, mBrowserParameters,
                                                             New<BrowserResultCachePolicyPage>());
            }
        }
    }
}

void BrowserConfiguration::Dispose() {
    for (auto& [id, provider] : pCategoryProviders) {
        // A slot may hold null, which the table treats as free, so it is tested before the call.
        if (provider) {
            provider->Dispose();
        }
    }
    pCategoryProviders.clear();
}

}  // namespace tl
