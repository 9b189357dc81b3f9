#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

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
    /// The number of paths listed.
    size_t size() const { return mListed.size(); }
    /// Every path listed, in the paths' order.
    std::vector<std::string_view> paths() const;

private:
    /// One listed file, its path and etag as places in `mTexts`.
    struct Listed {
        uint32_t pathAt = 0;
        uint32_t pathLength = 0;
        uint32_t etagAt = 0;
        uint32_t etagLength = 0;
        int32_t size = 0;
    };
    /// A path with its entry, while a listing is merged into the one held.
    struct Incoming {
        std::string_view path;
        std::string_view etag;
        int32_t size = 0;
    };

    /// Makes the listing again from the one held and the files read, the files read winning for a path in both.
    void Merge(const std::vector<std::pair<std::string, ContentStorageServerDataEntry>>& read);
    const Listed* find(std::string_view path) const;
    std::string_view pathOf(const Listed& listed) const;
    std::string_view etagOf(const Listed& listed) const;

    std::string mHost;
    // The listing holds its thousands of paths and etags side by side in one text, sorted by path, rather than in
    // a hash table's nodes and allocations of their own.
    std::string mTexts;
    std::vector<Listed> mListed;  // in the paths' order
};

}  // namespace tl
