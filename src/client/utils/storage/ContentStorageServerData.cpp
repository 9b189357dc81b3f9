/*
 * Reads the versioning body and keeps the result as one packed text with an index sorted by path.
 * Parse collects the whole body in local variables before Merge rebuilds text and index together,
 * so a failure halfway leaves the held listing intact. Lookups are binary searches over the index.
 * The views handed out point into the packed text and hold only until the next successful Parse.
 */
#include "client/utils/storage/ContentStorageServerData.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "base/ByteArray.h"
#include "base/DecodeError.h"

namespace tl {
namespace {

// The smallest entry: three int32 fields with empty texts.
constexpr size_t MIN_ENTRY_BYTES = 12;

std::string ReadLengthPrefixedText(ByteArray& input, std::string_view what) {
    int32_t length = input.readInt();
    // Checked before the cast, since -1 as a size_t would become an enormous length.
    if (length < 0) {
        throw DecodeError(std::string(what) + " has a negative length");
    }
    input.require(static_cast<size_t>(length), what);
    return input.readUTFBytes(static_cast<size_t>(length));
}

}  // namespace

bool ContentStorageServerData::Parse(ByteArray& serverData, std::string* error) {
    std::string host;
    std::vector<std::pair<std::string, ContentStorageServerDataEntry>> read;
    try {
        // Reading starts at the beginning wherever the caller left the position.
        serverData.setPosition(0);
        serverData.uncompress(MAX_INFLATED_BYTES);
        serverData.setEndian(Endian::Little);
        host = ReadLengthPrefixedText(serverData, "host");
        int32_t count = serverData.readInt();
        if (count < 0) {
            throw DecodeError("negative entry count");
        }
        // The count is checked against the smallest possible entries before memory is reserved for
        // it: 1,000 entries need at least 12,000 bytes.
        serverData.require(static_cast<size_t>(count) * MIN_ENTRY_BYTES, "entries");
        read.reserve(static_cast<size_t>(count));
        for (int32_t index = 0; index < count; ++index) {
            std::string path = ReadLengthPrefixedText(serverData, "path");
            ContentStorageServerDataEntry entry;
            entry.pETag = ReadLengthPrefixedText(serverData, "etag");
            entry.pSize = serverData.readInt();
            read.emplace_back(std::move(path), std::move(entry));
        }
    } catch (const DecodeError& failure) {
        if (error != nullptr) {
            *error = failure.what();
        }
        return false;
    }
    mHost = std::move(host);
    Merge(read);
    return true;
}

void ContentStorageServerData::Merge(const std::vector<std::pair<std::string, ContentStorageServerDataEntry>>& read) {
    // These views point into mTexts and into the entries just read, so the new text is built in a
    // local and mTexts stays untouched until the loop is over.
    std::vector<Incoming> all;
    all.reserve(mListed.size() + read.size());
    for (const Listed& listed : mListed) {
        all.push_back({pathOf(listed), etagOf(listed), listed.size});
    }
    for (const auto& [path, entry] : read) {
        all.push_back({path, entry.pETag, entry.pSize});
    }
    // Stable, so that of the entries of one path the last read comes last, and wins.
    std::stable_sort(all.begin(), all.end(), [](const Incoming& a, const Incoming& b) { return a.path < b.path; });
    std::string texts;
    std::vector<Listed> listed;
    size_t textBytes = 0;
    for (size_t index = 0; index < all.size(); ++index) {
        textBytes += all[index].path.size() + all[index].etag.size();
    }
    texts.reserve(textBytes);
    for (size_t index = 0; index < all.size(); ++index) {
        // Only the last of a run of equal paths is kept. Held entries were added first, so held
        // a=1, b=1 and read b=2, c=1 give a=1, b=2, c=1.
        if (index + 1 < all.size() && all[index + 1].path == all[index].path) {
            continue;
        }
        Listed entry;
        // Places are stored as offsets because views would break when the text grows or moves.
        // Being 32 bits wide, they require the text to stay below 4 GiB.
        entry.pathAt = static_cast<uint32_t>(texts.size());
        entry.pathLength = static_cast<uint32_t>(all[index].path.size());
        texts += all[index].path;
        entry.etagAt = static_cast<uint32_t>(texts.size());
        entry.etagLength = static_cast<uint32_t>(all[index].etag.size());
        texts += all[index].etag;
        entry.size = all[index].size;
        listed.push_back(entry);
    }
    listed.shrink_to_fit();
    texts.shrink_to_fit();
    // Text and index are replaced together, as each index entry is meaningful only for the text it
    // was built with.
    mTexts = std::move(texts);
    mListed = std::move(listed);
}

std::string_view ContentStorageServerData::pathOf(const Listed& listed) const {
    return std::string_view(mTexts).substr(listed.pathAt, listed.pathLength);
}

std::string_view ContentStorageServerData::etagOf(const Listed& listed) const {
    return std::string_view(mTexts).substr(listed.etagAt, listed.etagLength);
}

// Relies on the order Merge sorts by. The search gives the first path not less than the sought
// one, so equality is tested afterwards. The pointer is good until the next Merge.
const ContentStorageServerData::Listed* ContentStorageServerData::find(std::string_view path) const {
    const auto found =
        std::lower_bound(mListed.begin(), mListed.end(), path,
                         [this](const Listed& listed, std::string_view sought) { return pathOf(listed) < sought; });
    return found != mListed.end() && pathOf(*found) == path ? &*found : nullptr;
}

std::vector<std::string_view> ContentStorageServerData::paths() const {
    std::vector<std::string_view> paths;
    paths.reserve(mListed.size());
    for (const Listed& listed : mListed) {
        paths.push_back(pathOf(listed));
    }
    return paths;
}

bool ContentStorageServerData::Haskey(std::string_view key) const {
    return find(key) != nullptr;
}

std::string ContentStorageServerData::GetETag(std::string_view key) const {
    const Listed* found = find(key);
    return std::string(found ? etagOf(*found) : MISSING_ETAG);
}

int32_t ContentStorageServerData::GetSize(std::string_view key) const {
    const Listed* found = find(key);
    return found ? found->size : 0;
}

}  // namespace tl
