/*
 * Installs a parsed listing together with the content address built from its host, and gives the
 * browser storage operations that do nothing but report completion. They still run their callback,
 * at once, because ContentStorage goes on to its waiting callers only from the one passed to
 * DeleteOldContent.
 */
#include "client/utils/storage/BaseContentStorage.h"

#include "base/Log.h"
#include "client/config/Version.h"

namespace tl {

bool BaseContentStorage::SetContentData(ByteArray& serverData) {
    std::string error;
    if (!mContentData->Parse(serverData, &error)) {
        LogWarn("the versioning data is damaged: {}", error);
        return false;
    }
    // Host "h" and "h/" both give "h/5/" for asset version 5, so a content path can be appended
    // directly.
    std::string host = mContentData->host();
    if (!host.ends_with('/')) {
        host += '/';
    }
    mServerContentUrl = host + std::string(Version::AssetVersion) + "/";
    return true;
}

void WebContentStorage::DeleteOldContent(const Callback<void()>& callback) {
    if (callback) {
        callback();
    }
}

void WebContentStorage::UpdateContent(const std::string&, Bytes, const Callback<void()>& callback) {
    if (callback) {
        callback();
    }
}

void WebContentStorage::UpdateContentWithEtagReference(const std::string&, Bytes, const std::string&,
                                                       const Callback<void()>& callback) {
    if (callback) {
        callback();
    }
}

void WebContentStorage::Clear(const Callback<void()>& callback) {
    if (callback) {
        callback();
    }
}

}  // namespace tl
