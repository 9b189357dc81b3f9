#pragma once

#include "client/online/catalogs/BaseCatalogService.h"

namespace tl {

class ServerError;
class Value;

/// The one catalogue service of the run: downloads the bundle from the game backend's servlet.
class CatalogService final : public BaseCatalogService {
protected:
    void OnGetAllCatalogs() override;
    void OnRetrieveCatalogsByName(const std::vector<std::string>& catalogs) override;

private:
    void download(bool includeCatalogsAsResult);
    void onBundle(const Value& reply, bool includeCatalogsAsResult);
    void onDownloadFailed(const Ref<ServerError>& error, bool includeCatalogsAsResult);
};

}  // namespace tl
