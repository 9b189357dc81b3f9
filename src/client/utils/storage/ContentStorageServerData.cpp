#include "client/utils/storage/ContentStorageServerData.h"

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
        serverData.setPosition(0);
        serverData.uncompress(MAX_INFLATED_BYTES);
        serverData.setEndian(Endian::Little);
        host = ReadLengthPrefixedText(serverData, "host");
        int32_t count = serverData.readInt();
        if (count < 0) {
            throw DecodeError("negative entry count");
        }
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
    for (auto& [path, entry] : read) {
        mEntries.insert_or_assign(std::move(path), std::move(entry));
    }
    return true;
}

bool ContentStorageServerData::Haskey(std::string_view key) const {
    return mEntries.contains(std::string(key));
}

std::string ContentStorageServerData::GetETag(std::string_view key) const {
    auto found = mEntries.find(std::string(key));
    return found == mEntries.end() ? std::string(MISSING_ETAG) : found->second.pETag;
}

int32_t ContentStorageServerData::GetSize(std::string_view key) const {
    auto found = mEntries.find(std::string(key));
    return found == mEntries.end() ? 0 : found->second.pSize;
}

}  // namespace tl
