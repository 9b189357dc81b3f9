#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "base/Callback.h"
#include "base/Ref.h"
#include "client/online/catalogs/CatalogBundle.h"

namespace tl {

/// Fetches the catalogue bundle and hands its records to the catalogues and the resource manager: a full fetch of
/// whatever is due, or a fetch for named catalogues whose caller also gets the raw records.
///
/// Requests are served one after another, each with its own country and callback, and every request is answered:
/// a failed download or an unreadable bundle is logged and answered with the catalogues left as they were, so that
/// they stay due for the next fetch.
class BaseCatalogService : public virtual Object {
public:
    using DoneCallback = Callback<void()>;
    using RecordsCallback = Callback<void(const CatalogRecordMap&)>;

    /// Fetches the bundle when any catalogue or resource record is due and hands it over; then calls back.
    void GetAllCatalogs(DoneCallback successCallback = nullptr);
    /// Fetches the bundle when the list is not empty and hands it over; then calls back with the record map, which
    /// holds at least the named records that the bundle has. A service may answer from the records of an earlier
    /// download where they are still what their catalogues hold.
    void RetrieveCatalogsByName(std::vector<std::string> catalogs, RecordsCallback successCallback);

    /// Whether a request is being served.
    bool busy() const { return mCurrent.has_value(); }

protected:
    virtual void OnRetrieveCatalogsByName(const std::vector<std::string>& catalogs) {}
    virtual void OnGetAllCatalogs() {}
    /// Hands a record map over and answers the request in progress.
    virtual void ProcessAllCatalogs(CatalogRecordMap catalogs, bool includeCatalogsAsResult);

    /// The country of the request in progress.
    std::string mCountry;

private:
    struct Request {
        bool byName = false;
        std::vector<std::string> catalogs;
        DoneCallback onDone;
        RecordsCallback onRecords;
    };

    void enqueue(Request request);
    void startNext();

    std::deque<Request> mPending;
    std::optional<Request> mCurrent;
};

}  // namespace tl
