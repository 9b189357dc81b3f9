#pragma once

#include <string>
#include <string_view>

#include "base/Value.h"
#include "client/utils/storage/BaseContentStorage.h"

namespace tl {

/// The installed editions' storage: a local copy of each downloaded content file in the private folder, with
/// the etag it was downloaded under and an expiry, so that a file is fetched again only when its etag changes,
/// its copy is missing, or the copy has not been used for five days.
///
/// Local copies lie below "Local Store/" in the private folder, so that clearing them leaves the application's
/// other private files alone. A content path that is not a plain relative path is never joined to the folder.
class LocalContentStorage final : public BaseContentStorage {
public:
    static constexpr std::string_view ETAGS_KEY = "LocalContentStorage.ETags";
    static constexpr std::string_view EXPIRATION_KEY = "LocalContentStorage.Expiration";
    static constexpr int64_t EXPIRY_PERIOD_MS = 432'000'000;
    static constexpr std::string_view LOCAL_FOLDER = "Local Store/";
    /// The etag of a path without a local copy: never equal to a server etag.
    static constexpr std::string_view NO_LOCAL_ETAG = "a";

    void Initialize() override;
    std::string GetLocalContentURL() const override { return std::string(LOCAL_FOLDER); }
    void DeleteOldContent(const Callback<void()>& callback) override;
    bool IsContentUpdated(const std::string& path) override;
    bool HasFile(const std::string& path) const override;
    void UpdateContent(const std::string& path, Bytes content, const Callback<void()>& callback) override;
    void UpdateContentWithEtagReference(const std::string& path, Bytes content, const std::string& eTag,
                                        const Callback<void()>& callback) override;
    void UpdateExpiration(const std::string& path) override;
    void Clear(const Callback<void()>& callback) override;
    void ClearCaches() override;

    /// A relative path with "/" separators and no empty, "." or ".." part: safe to join to the local folder.
    static bool IsSafeContentPath(std::string_view path);
    /// The local copy's path in the private folder.
    static std::string LocalPathOf(const std::string& path) { return std::string(LOCAL_FOLDER) + path; }

    const Value& etagTable() const { return mETags; }
    const Value& expirationTable() const { return mExpiration; }

private:
    void Forget(const std::string& path);
    void SaveTables();
    void OnQueueDone();
    void FinishDeleting();

    Value mETags;
    Value mExpiration;
    Callback<void()> mDeleteCallback;
    Callback<void()> mClearCallback;
};

}  // namespace tl
