/*
 * Runs catalogue requests one at a time and answers each from a downloaded bundle or from records
 * kept of an earlier one. A request waits in mPending, becomes mCurrent, and has to end in exactly
 * one ProcessAllCatalogs, which hands the records over, answers the caller and starts the next.
 * Failures take the same path with an empty record map, so the queue moves on after them too.
 */
#include "client/online/catalogs/CatalogService.h"

#include <algorithm>

#include "base/ByteArray.h"
#include "base/Log.h"
#include "base/Value.h"
#include "client/config/OSConfig.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/ICatalog.h"
#include "client/online/catalogs/liveops/EventOverridesCatalogItemCollection.h"
#include "client/online/services/distribution/ServletInvoke.h"
#include "client/utils/errors/ServerError.h"
#include "platform/DelayedCalls.h"

namespace tl {

void BaseCatalogService::GetAllCatalogs(DoneCallback successCallback) {
    enqueue({false, {}, std::move(successCallback), nullptr});
}

void BaseCatalogService::RetrieveCatalogsByName(std::vector<std::string> catalogs, RecordsCallback successCallback) {
    enqueue({true, std::move(catalogs), nullptr, std::move(successCallback)});
}

void BaseCatalogService::enqueue(Request request) {
    mPending.push_back(std::move(request));
    if (!mCurrent) {
        startNext();
    }
}

void BaseCatalogService::startNext() {
    // A callback may have asked again while its answer was being given: that request may already be running.
    if (mCurrent || mPending.empty()) {
        return;
    }
    mCurrent = std::move(mPending.front());
    mPending.pop_front();
    // Read when the request starts, not when it was queued; the download sends it.
    mCountry = CountryConfig::GetNearestCountry();
    if (mCurrent->byName) {
        // The names are passed by reference into mCurrent, which ProcessAllCatalogs moves from and
        // resets, so an override must not read them after it has answered.
        OnRetrieveCatalogsByName(mCurrent->catalogs);
    } else {
        OnGetAllCatalogs();
    }
}

// Needs a running request, since mCurrent is dereferenced without a test.
void BaseCatalogService::ProcessAllCatalogs(CatalogRecordMap catalogs, bool includeCatalogsAsResult) {
    // A callback may drop the last outside reference to the service, and startNext still needs it
    // afterwards.
    const Ref<BaseCatalogService> keepAlive(this);
    Request answered = std::move(*mCurrent);
    // Cleared before the callbacks run, so a request made from inside one starts at once; the
    // startNext below then finds it running and returns.
    mCurrent.reset();
    New<ProcessAllCatalogDelayed>(std::move(catalogs), answered.onDone,
                                  includeCatalogsAsResult ? answered.onRecords : nullptr)
        ->Run();
    startNext();
}

void CatalogService::OnGetAllCatalogs() {
    // Nothing is due, so the caller is answered within its own call and no download is made.
    if (CatalogsModel::GetAllCatalogs().empty()) {
        ProcessAllCatalogs({}, false);
        return;
    }
    download(false);
}

void CatalogService::OnRetrieveCatalogsByName(const std::vector<std::string>& catalogs) {
    if (catalogs.empty()) {
        ProcessAllCatalogs({}, true);
        return;
    }
    if (std::optional<CatalogRecordMap> kept = keptRecordsOf(catalogs)) {
        // Answered between frames, as a download's reply is, so that the caller's own call has ended first.
        const Ref<CatalogService> self(this);
        // Until the delayed call comes, mCurrent stays set and further requests queue behind this
        // one.
        DelayedCalls::After(
            0, Callback<void()>([self, records = std::move(*kept)] { self->ProcessAllCatalogs(records, true); }));
        return;
    }
    download(true);
}

std::optional<CatalogRecordMap> CatalogService::keptRecordsOf(const std::vector<std::string>& catalogs) const {
    // A due catalogue needs the download, which hands it over too.
    if (!CatalogsModel::GetAllCatalogs().empty()) {
        return std::nullopt;
    }
    for (const std::string& name : catalogs) {
        const auto kept = mKept.find(name);
        ILoadeableCatalog* catalog = CatalogsModel::GetCatalogByFileName(name);
        // One name that fails any of these tests sends the whole request to the download; answers
        // are not mixed from both sources.
        if (kept == mKept.end() || !catalog || !catalog->isLoaded() ||
            !catalog->IsUpdated(CatalogBundle::TimeText(kept->second->updateTime))) {
            return std::nullopt;
        }
    }
    return mKept;
}

void CatalogService::keepOnlyWhatTheEventsPatch() {
    const std::vector<std::string> patched = CatalogsModel::pEventsOverrides->PatchedCatalogNames();
    std::erase_if(mKept, [&](const auto& record) {
        return std::find(patched.begin(), patched.end(), record.first) == patched.end();
    });
}

void CatalogService::download(bool includeCatalogsAsResult) {
    // Held by both callbacks, so the service lives until the reply or the error arrives.
    const Ref<CatalogService> self(this);
    auto request = New<ServletInvokeBinary>(std::string(CatalogBundle::SERVLET), mCountry);
    request->Execute(
        [self, includeCatalogsAsResult](const Value& reply) { self->onBundle(reply, includeCatalogsAsResult); },
        [self, includeCatalogsAsResult](const Ref<ServerError>& error) {
            self->onDownloadFailed(error, includeCatalogsAsResult);
        });
}

void CatalogService::onBundle(const Value& reply, bool includeCatalogsAsResult) {
    ByteArray bytes(reply.asBytes());
    Result<CatalogRecordMap> records = CatalogBundle::ParseCatalogBytearray(bytes);
    if (!records) {
        LogError("the catalogue bundle cannot be read: {}", records.error());
        // mKept is left as it was, so records of an earlier bundle can still answer later
        // requests.
        ProcessAllCatalogs({}, includeCatalogsAsResult);
        return;
    }
    // The events' patches are known once the bundle has been handed over, and a request made meanwhile may be
    // answered from any of its records.
    mKept = records.value();
    // mKept has its own map by now, so this one can be moved; both maps refer to the same record
    // objects.
    ProcessAllCatalogs(std::move(records).value(), includeCatalogsAsResult);
    keepOnlyWhatTheEventsPatch();
}

void CatalogService::onDownloadFailed(const Ref<ServerError>& error, bool includeCatalogsAsResult) {
    LogError("the catalogue bundle could not be downloaded (error {})", error ? error->value : -1);
    ProcessAllCatalogs({}, includeCatalogsAsResult);
}

}  // namespace tl
