/*
 * Answers path questions from a single listing object and keeps the server address that belongs to
 * it. A successful SetContentData changes both; the browser storage inherits this and reduces the
 * disk operations to bare callbacks.
 */
#pragma once

#include "client/utils/storage/ContentStorageServerData.h"
#include "client/utils/storage/IContentStorage.h"

namespace tl {

/// What both editions' storages share: the versioning data and the server content address made from its host.
class BaseContentStorage : public IContentStorage {
public:
    std::string GetActiveServerContentURL() const override { return mServerContentUrl; }
    std::string GetServerContentURL() const override { return mServerContentUrl; }
    bool SetContentData(ByteArray& serverData) override;
    std::string GetETag(const std::string& path) const override { return mContentData->GetETag(path); }
    bool HasETag(const std::string& path) const override { return mContentData->Haskey(path); }
    int32_t GetSize(const std::string& path) const override { return mContentData->GetSize(path); }
    const Ref<ContentStorageServerData>& contentData() const override { return mContentData; }

private:
    // Created with the storage, so questions asked before the first versioning data meet an empty
    // listing instead of null: the etag is the missing marker and the size is 0.
    Ref<ContentStorageServerData> mContentData = New<ContentStorageServerData>();
    // Empty until SetContentData first succeeds; a damaged body that arrives later leaves the
    // earlier address in force.
    std::string mServerContentUrl;
};

/// The browser edition's storage: no local copies; every file comes from the server.
class WebContentStorage final : public BaseContentStorage {
public:
    void Initialize() override {}
    // There is no local folder to point at, so an address built from the local one still leads to
    // the server's file.
    std::string GetLocalContentURL() const override { return GetServerContentURL(); }
    void DeleteOldContent(const Callback<void()>& callback) override;
    bool IsContentUpdated(const std::string&) override { return false; }
    bool HasFile(const std::string&) const override { return false; }
    void UpdateContent(const std::string& path, Bytes content, const Callback<void()>& callback) override;
    void UpdateContentWithEtagReference(const std::string& path, Bytes content, const std::string& eTag,
                                        const Callback<void()>& callback) override;
    void UpdateExpiration(const std::string&) override {}
    void Clear(const Callback<void()>& callback) override;
    void ClearCaches() override {}
};

}  // namespace tl
