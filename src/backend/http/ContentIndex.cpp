/*
 * Keeps the list of servable content files in memory and re-encodes it for clients. Refresh
 * compares the index file's time and size with the last read and calls Load when either differs;
 * Load replaces the entries that Find, FileOf and VersioningData work from. VersioningData caches
 * one compressed blob for one host, and any new read drops it. Call Refresh before the lookups,
 * since they never touch the index file themselves.
 */
#include "backend/http/ContentIndex.h"

#include <fstream>
#include <iterator>
#include <system_error>

#include "base/ByteArray.h"
#include "base/DecodeError.h"
#include "base/Log.h"

namespace tl::backend::http {
namespace {

// Reads a length and then that many bytes. The sign is tested before the cast, because -1 as
// size_t would become a huge length.
std::string ReadLittleEndianText(ByteArray& input, std::string_view what) {
    int32_t length = input.readInt();
    if (length < 0) {
        throw DecodeError(std::string(what) + " has a negative length");
    }
    input.require(static_cast<size_t>(length), what);
    return input.readUTFBytes(static_cast<size_t>(length));
}

void WriteLittleEndianText(ByteArray& output, std::string_view text) {
    output.writeInt(static_cast<int32_t>(text.size()));
    output.writeUTFBytes(text);
}

}  // namespace

ContentIndex::ContentIndex(std::filesystem::path contentDir) : mContentDir(std::move(contentDir)) {}

bool ContentIndex::Refresh() {
    std::filesystem::path file = mContentDir / INDEX_FILE;
    std::error_code failure;
    auto time = std::filesystem::last_write_time(file, failure);
    // file_size is skipped after a failed last_write_time, as a second call would overwrite the
    // first error.
    uintmax_t size = failure ? 0 : std::filesystem::file_size(file, failure);
    if (failure) {
        mEntries.clear();
        mServedHost.reset();
        mLoaded = false;
        return false;
    }
    if (mLoaded && time == mLoadedTime && size == mLoadedSize) {
        return true;
    }
    // Time and size were taken before the read, so a write during the read shows up as a
    // difference next time. After a failed Load they are stored too, but mLoaded is false and the
    // next call reads again.
    mLoaded = Load(file);
    mLoadedTime = time;
    mLoadedSize = size;
    return mLoaded;
}

bool ContentIndex::Load(const std::filesystem::path& file) {
    mServedHost.reset();
    std::ifstream stream(file, std::ios::binary);
    Bytes compressed((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    ByteArray input(std::move(compressed));
    // Filled apart from mEntries, so a file that breaks off halfway never leaves a partial list.
    std::map<std::string, Entry> entries;
    try {
        input.uncompress(MAX_INDEX_BYTES);
        input.setEndian(Endian::Little);
        // The stored host is read only to move past it; EncodeVersioningData writes the caller's
        // host instead.
        ReadLittleEndianText(input, "host");
        int32_t count = input.readInt();
        if (count < 0 || count > MAX_ENTRIES) {
            throw DecodeError("entry count out of range");
        }
        for (int32_t index = 0; index < count; ++index) {
            std::string path = ReadLittleEndianText(input, "path");
            Entry entry;
            entry.etag = ReadLittleEndianText(input, "etag");
            entry.size = input.readInt();
            entries[std::move(path)] = std::move(entry);
        }
    } catch (const DecodeError& failure) {
        LogError("the content index {} is damaged: {}", file.string(), failure.what());
        mEntries.clear();
        return false;
    }
    mEntries = std::move(entries);
    LogInfo("content index: {} files", mEntries.size());
    return true;
}

std::optional<ContentIndex::Entry> ContentIndex::Find(std::string_view contentPath) const {
    auto found = mEntries.find(std::string(contentPath));
    if (found == mEntries.end()) {
        return std::nullopt;
    }
    return found->second;
}

bool ContentIndex::IsSafeContentPath(std::string_view contentPath) {
    if (contentPath.empty() || contentPath.find('\\') != std::string_view::npos ||
        contentPath.find('\0') != std::string_view::npos) {
        return false;
    }
    size_t start = 0;
    // The "<=" lets a trailing slash be seen: for "a/" start becomes 2, equal to the size, and the
    // last part is empty, so the path is refused.
    while (start <= contentPath.size()) {
        size_t end = contentPath.find('/', start);
        std::string_view part = contentPath.substr(start, end == std::string_view::npos ? end : end - start);
        if (part.empty() || part == "." || part == "..") {
            return false;
        }
        if (end == std::string_view::npos) {
            break;
        }
        start = end + 1;
    }
    return true;
}

std::optional<std::filesystem::path> ContentIndex::FileOf(std::string_view contentPath) const {
    if (!IsSafeContentPath(contentPath) || !mEntries.contains(std::string(contentPath))) {
        return std::nullopt;
    }
    // A listed path could still lead out through a symbolic link inside the content folder.
    std::error_code failure;
    std::filesystem::path root = std::filesystem::canonical(mContentDir, failure);
    std::filesystem::path file =
        failure ? std::filesystem::path() : std::filesystem::canonical(mContentDir / contentPath, failure);
    if (failure) {
        return std::nullopt;
    }
    // Compares whole path components, not characters: "/srv/content2/x" is not inside
    // "/srv/content". The file is inside when the root's components run out first.
    auto [rootEnd, fileIt] = std::mismatch(root.begin(), root.end(), file.begin(), file.end());
    if (rootEnd != root.end() || !std::filesystem::is_regular_file(file)) {
        return std::nullopt;
    }
    return file;
}

const Bytes& ContentIndex::VersioningData(std::string_view host) {
    // An empty mServedHost equals no host, so the first call after a read encodes again. The
    // returned reference shows new bytes once another host is asked for.
    if (mServedHost != host) {
        mServedData = EncodeVersioningData(host);
        mServedHost = std::string(host);
    }
    return mServedData;
}

Bytes ContentIndex::EncodeVersioningData(std::string_view host) const {
    ByteArray output;
    output.setEndian(Endian::Little);
    WriteLittleEndianText(output, host);
    output.writeInt(static_cast<int32_t>(mEntries.size()));
    for (const auto& [path, entry] : mEntries) {
        WriteLittleEndianText(output, path);
        WriteLittleEndianText(output, entry.etag);
        output.writeInt(entry.size);
    }
    output.compress();
    return output.takeBytes();
}

}  // namespace tl::backend::http
