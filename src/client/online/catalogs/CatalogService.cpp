#include "client/online/catalogs/CatalogService.h"

#include "base/ByteArray.h"
#include "base/Log.h"
#include "base/Value.h"
#include "client/config/OSConfig.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/services/distribution/ServletInvoke.h"
#include "client/utils/errors/ServerError.h"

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
    mCountry = CountryConfig::GetNearestCountry();
    if (mCurrent->byName) {
        OnRetrieveCatalogsByName(mCurrent->catalogs);
    } else {
        OnGetAllCatalogs();
    }
}

void BaseCatalogService::ProcessAllCatalogs(CatalogRecordMap catalogs, bool includeCatalogsAsResult) {
    const Ref<BaseCatalogService> keepAlive(this);
    Request answered = std::move(*mCurrent);
    mCurrent.reset();
    New<ProcessAllCatalogDelayed>(std::move(catalogs), answered.onDone,
                                  includeCatalogsAsResult ? answered.onRecords : nullptr)
        ->Run();
    startNext();
}

void CatalogService::OnGetAllCatalogs() {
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
    download(true);
}

void CatalogService::download(bool includeCatalogsAsResult) {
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
        ProcessAllCatalogs({}, includeCatalogsAsResult);
        return;
    }
    ProcessAllCatalogs(std::move(records).value(), includeCatalogsAsResult);
}

void CatalogService::onDownloadFailed(const Ref<ServerError>& error, bool includeCatalogsAsResult) {
    LogError("the catalogue bundle could not be downloaded (error {})", error ? error->value : -1);
    ProcessAllCatalogs({}, includeCatalogsAsResult);
}

}  // namespace tl
