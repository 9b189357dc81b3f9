#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "base/Ref.h"

namespace tl {

class ByteArray;

/// The version tag and size of one content file, as the versioning data lists it.
struct ContentStorageServerDataEntry {
    std::string pETag;
    int32_t pSize = 0;
};

/// The parsed content versioning data: the content server's host and, per content path, its etag and size.
/// A newer file adds and replaces entries but never removes one.
class ContentStorageServerData final : public virtual Object {
public:
    static constexpr std::string_view MISSING_ETAG = "MISSING_ETAG";
    /// Inflation beyond this is refused: far above any real listing, far below what a hostile body could ask.
    static constexpr size_t MAX_INFLATED_BYTES = 64 * 1024 * 1024;

    /// Inflates the body in place (little-endian order is set here) and reads it. A body that does not inflate
    /// or ends early changes nothing and answers false with the reason in `error`.
    bool Parse(ByteArray& serverData, std::string* error = nullptr);

    bool Haskey(std::string_view key) const;
    /// The etag, or "MISSING_ETAG" when the path is not listed.
    std::string GetETag(std::string_view key) const;
    /// The size, or 0 when the path is not listed.
    int32_t GetSize(std::string_view key) const;

    const std::string& host() const { return mHost; }
    const std::unordered_map<std::string, ContentStorageServerDataEntry>& entries() const { return mEntries; }

private:
    std::string mHost;
    std::unordered_map<std::string, ContentStorageServerDataEntry> mEntries;
};

}  // namespace tl
