#pragma once

#include "backend/core/BackendSettings.h"
#include "backend/core/HttpExchange.h"

namespace tl::backend::http {

/// The content delivery side: the versioning data, the compiled assets by content path and etag, and the
/// catalogue bundle. It serves the files that the content index lists, from the content folder, and nothing else.
struct ContentHandlers {
    static constexpr const char* CATALOGUE_BUNDLE_FILE = "app/precompiled_catalogs.bin";

    static HttpReply VersioningData(BackendContext& context, const HttpRequest& request);
    /// "/cdn/6.0/<content path>?v=<etag>"; the etag only defeats caches, the current file is served.
    static HttpReply Asset(BackendContext& context, const HttpRequest& request);
    static HttpReply CatalogueBundle(BackendContext& context, const HttpRequest& request);
};

}  // namespace tl::backend::http
