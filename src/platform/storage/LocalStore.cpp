/*
 * Keeps named key-value stores in memory, each backed by one AMF3 file among the application's
 * private files. The first opening of a name decodes its file and enters the store in a
 * process-wide table, so later openings share that object. Reads are answered from memory; setting
 * or removing a value changes the map first, then encodes all of it and writes the file if the
 * bytes differ.
 */
#include "platform/storage/LocalStore.h"

#include <map>

#include "base/Amf3.h"
#include "base/Log.h"
#include "platform/storage/PrivateFiles.h"

namespace tl {
namespace {

constexpr size_t MAX_STORE_NAME_LENGTH = 128;
constexpr std::string_view STORE_FILE_SUFFIX = ".amf3";

std::map<std::string, Ref<LocalStore>, std::less<>>& OpenedStores() {
    // Allocated once and not destroyed at exit, so no store is torn down during static
    // destruction.
    static auto* opened = new std::map<std::string, Ref<LocalStore>, std::less<>>();
    return *opened;
}

bool IsPlainStoreName(std::string_view name) {
    // The name becomes part of a path: "save-1" passes, while "../x" fails on its leading dot and
    // "a/b" on the slash.
    if (name.empty() || name.size() > MAX_STORE_NAME_LENGTH || name.front() == '.') {
        return false;
    }
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
               c == '-';
    });
}

std::string StoreFileName(std::string_view name) {
    return std::string(LocalStore::FOLDER) + "/" + std::string(name) + std::string(STORE_FILE_SUFFIX);
}

// The stored data object, or an empty one when there is none or it cannot be read.
Value::Map DecodeStoreData(const std::optional<Bytes>& bytes, std::string_view name) {
    if (!bytes) {
        return {};
    }
    Result<Value> decoded = DecodeAmf3(*bytes);
    if (!decoded || !decoded.value().isMap()) {
        LogWarn("the local store {} cannot be read and starts empty: {}", name,
                decoded ? "not an object" : decoded.error());
        return {};
    }
    return decoded.value().asMap();
}

}  // namespace

Ref<LocalStore> LocalStore::Open(std::string_view name) {
    Ref<PrivateFiles> files = PrivateFiles::Application();
    if (!files || !IsPlainStoreName(name)) {
        return nullptr;
    }
    auto& opened = OpenedStores();
    if (auto found = opened.find(name); found != opened.end()) {
        return found->second;
    }
    std::optional<Bytes> bytes = files->Read(StoreFileName(name));
    Value::Map data = DecodeStoreData(bytes, name);
    // `bytes` is moved only after decoding has used it. Unreadable bytes are kept too, so the next
    // differing write replaces them.
    auto store = New<LocalStore>(files, std::string(name), std::move(data), std::move(bytes));
    opened.emplace(std::string(name), store);
    return store;
}

void LocalStore::ForgetOpened() {
    OpenedStores().clear();
}

LocalStore::LocalStore(Ref<PrivateFiles> files, std::string name, Value::Map data, std::optional<Bytes> fileBytes)
    : mFiles(std::move(files)), mName(std::move(name)), mData(std::move(data)), mFileBytes(std::move(fileBytes)) {}

const Value& LocalStore::get(std::string_view key) const {
    return mData.get(key);
}

bool LocalStore::has(std::string_view key) const {
    return mData.contains(key);
}

// False means only that the file was not updated; the new value stays in memory.
bool LocalStore::set(std::string key, Value value) {
    mData.set(std::move(key), std::move(value));
    return write();
}

// Merges into the existing data, with a single write for all the values.
bool LocalStore::setAll(const std::map<std::string, Value, std::less<>>& values) {
    for (const auto& [key, value] : values) {
        mData.set(key, value);
    }
    return write();
}

bool LocalStore::remove(std::string_view key) {
    // A missing key counts as success and leaves the file alone.
    if (!mData.erase(key)) {
        return true;
    }
    return write();
}

bool LocalStore::clear() {
    mData.clear();
    mFileBytes.reset();
    return mFiles->Erase(fileName());
}

bool LocalStore::write() {
    // The encoding is compared rather than the values: it is what reaches the file, whatever a value holds.
    Bytes encoded = EncodeAmf3(Value(mData));
    if (mFileBytes == encoded) {
        return true;
    }
    if (!mFiles->Write(fileName(), encoded)) {
        // The file's content is now uncertain; an empty optional equals no encoding, so the next
        // write is not skipped.
        mFileBytes.reset();
        LogWarn("the local store {} could not be written", mName);
        return false;
    }
    mFileBytes = std::move(encoded);
    return true;
}

std::string LocalStore::fileName() const {
    return StoreFileName(mName);
}

}  // namespace tl
