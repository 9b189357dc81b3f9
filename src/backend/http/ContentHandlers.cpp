/*
 * Serves compiled content out of the content folder. VersioningData and Asset go through one
 * shared ContentIndex, refresh it before each use and answer with a server error when that fails.
 * CatalogueBundle reads its one fixed file directly and needs no index.
 */
#include "backend/http/ContentHandlers.h"

#include <fstream>
#include <iterator>
#include <memory>
#include <string_view>

#include "backend/http/ContentIndex.h"
#include "backend/http/HttpAddresses.h"
#include "base/Log.h"

namespace tl::backend::http {
namespace {

// Handlers run one at a time, so the index is shared without a lock; one per content folder.
ContentIndex& IndexOf(const BackendContext& context) {
    // Both statics live on between requests. A changed content folder replaces the index, which
    // ends any reference handed out earlier, so callers keep theirs for one request only.
    static std::unique_ptr<ContentIndex> index;
    static std::filesystem::path indexedFolder;
    if (!index || indexedFolder != context.settings.contentDir) {
        indexedFolder = context.settings.contentDir;
        index = std::make_unique<ContentIndex>(indexedFolder);
    }
    return *index;
}

// A file that cannot be opened gives an empty string, not an error.
std::string ReadWholeFile(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
}

HttpReply NoContentIndex() {
    LogError("the content folder has no usable {}; run tools/compile-content", ContentIndex::INDEX_FILE);
    return HttpReply::Error(HttpReply::STATUS_SERVER_ERROR, "no_content", "the content is not compiled");
}

}  // namespace

HttpReply ContentHandlers::VersioningData(BackendContext& context, const HttpRequest&) {
    ContentIndex& index = IndexOf(context);
    if (!index.Refresh()) {
        return NoContentIndex();
    }
    const Bytes& data = index.VersioningData(context.baseAddress + std::string(HttpAddresses::CDN_FOLDER));
    return HttpReply::Bytes(std::string(data.begin(), data.end()));
}

HttpReply ContentHandlers::Asset(BackendContext& context, const HttpRequest& request) {
    ContentIndex& index = IndexOf(context);
    if (!index.Refresh()) {
        return NoContentIndex();
    }
    std::string_view contentPath = request.path;
    contentPath.remove_prefix(HttpAddresses::ASSET_FOLDER.size());
    // Only a path that the index resolves is read; the request's text is not joined to the folder
    // here.
    std::optional<std::filesystem::path> file = index.FileOf(contentPath);
    if (!file) {
        LogWarn("asset {} is not served", contentPath);
        return HttpReply::Error(HttpReply::STATUS_NOT_FOUND, "not_found", "no such asset");
    }
    HttpReply reply = HttpReply::Bytes(ReadWholeFile(*file));
    // `Find` is used without a check because `FileOf` has just resolved the same path, with no
    // Refresh in between.
    reply.headers.emplace_back("ETag", "\"" + index.Find(contentPath)->etag + "\"");
    return reply;
}

HttpReply ContentHandlers::CatalogueBundle(BackendContext& context, const HttpRequest&) {
    std::filesystem::path file = context.settings.contentDir / CATALOGUE_BUNDLE_FILE;
    // Tested first, since a missing file would otherwise go out as an empty bundle with a success
    // status.
    if (!std::filesystem::is_regular_file(file)) {
        LogWarn("the content folder has no {}", CATALOGUE_BUNDLE_FILE);
        return HttpReply::Error(HttpReply::STATUS_NOT_FOUND, "not_found", "no catalogue bundle");
    }
    return HttpReply::Bytes(ReadWholeFile(file));
}

}  // namespace tl::backend::http
