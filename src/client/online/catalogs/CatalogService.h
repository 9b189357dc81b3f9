#pragma once

#include <optional>
#include <string>
#include <vector>

#include "client/online/catalogs/BaseCatalogService.h"

namespace tl {

class ServerError;
class Value;

/// The one catalogue service of the run: downloads the bundle from the game backend's servlet.
///
/// Of each bundle downloaded it keeps the records of the catalogues that the events' patches name (all of them
/// while the bundle is handed over), and answers a request by name from them while nothing is due and each record
/// named is what its catalogue was loaded from: a timed event that starts wants its catalogues' records as the
/// server sent them, which are those, and so needs no download of its own.
class CatalogService final : public BaseCatalogService {
protected:
    void OnGetAllCatalogs() override;
    void OnRetrieveCatalogsByName(const std::vector<std::string>& catalogs) override;

private:
    void download(bool includeCatalogsAsResult);
    void onBundle(const Value& reply, bool includeCatalogsAsResult);
    void onDownloadFailed(const Ref<ServerError>& error, bool includeCatalogsAsResult);
    /// The kept records, when each of these catalogues is among them and still the data of its catalogue, and
    /// nothing is due; none otherwise.
    std::optional<CatalogRecordMap> keptRecordsOf(const std::vector<std::string>& catalogs) const;
    /// Lets go of the kept records that no event's patch names.
    void keepOnlyWhatTheEventsPatch();

    /// Records of the last bundle downloaded: all of them while it is handed over, then those that the events
    /// patch.
    CatalogRecordMap mKept;
};

}  // namespace tl
