#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "base/Bytes.h"

namespace tl::backend::http {

/// The compiled content's versioning data as the content compiler wrote it (versioning.bin in the content
/// folder): which files may be served, and the etag and size of each. Reloaded when the file changes.
///
/// Only listed files are served, and only from inside the content folder.
class ContentIndex final {
public:
    static constexpr std::string_view INDEX_FILE = "versioning.bin";
    // Bounds for reading the index: a larger or longer one is refused rather than trusted.
    static constexpr size_t MAX_INDEX_BYTES = 64 * 1024 * 1024;
    static constexpr int32_t MAX_ENTRIES = 1'000'000;

    struct Entry {
        std::string etag;
        int32_t size = 0;
    };

    explicit ContentIndex(std::filesystem::path contentDir);

    /// Reads the index again when its file changed since the last read; false when there is no usable index.
    bool Refresh();
    const std::map<std::string, Entry>& entries() const { return mEntries; }
    std::optional<Entry> Find(std::string_view contentPath) const;

    /// The file of a listed content path, confined to the content folder; nothing for any other path.
    std::optional<std::filesystem::path> FileOf(std::string_view contentPath) const;

    /// The versioning data that the client reads: zlib over the little-endian host, count and entries. Every start
    /// and every login asks for it, so it is compressed once for a host and kept until the index is read again.
    const Bytes& VersioningData(std::string_view host);

    /// A relative path with "/" separators, no empty, "." or ".." parts, no backslash and no NUL.
    static bool IsSafeContentPath(std::string_view contentPath);

private:
    bool Load(const std::filesystem::path& file);
    Bytes EncodeVersioningData(std::string_view host) const;

    std::filesystem::path mContentDir;
    std::map<std::string, Entry> mEntries;
    std::filesystem::file_time_type mLoadedTime{};
    uintmax_t mLoadedSize = 0;
    bool mLoaded = false;
    // The versioning data last served, and the host it names; empty until asked for after a read of the index.
    std::optional<std::string> mServedHost;
    Bytes mServedData;
};

}  // namespace tl::backend::http
