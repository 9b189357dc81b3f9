#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "base/Value.h"

namespace tl {

class PrivateFiles;

/// A named store of values that outlives the program: the per-site local object store. Its data object is a map
/// from key to value, kept in the application's private files in the binary object format (AMF3), and written
/// whole, by rename, after every change. A change that leaves the encoded data as the file holds it (a value
/// stored again as it stands) writes nothing: each write makes a new file and waits for the disk.
class LocalStore final : public virtual Object {
public:
    /// The folder of the stores inside the private files.
    static constexpr std::string_view FOLDER = "localstore";

    /// The store of that name, read from disk on first use and then shared. Null when the name is not a plain
    /// file name or when the application has no private folder: such a store cannot be opened.
    static Ref<LocalStore> Open(std::string_view name);
    /// Forgets the opened stores, so that the next `Open` reads them again; for tests of persistence.
    static void ForgetOpened();

    /// `fileBytes` are the file's bytes as read, when it was read.
    LocalStore(Ref<PrivateFiles> files, std::string name, Value::Map data, std::optional<Bytes> fileBytes);

    const std::string& name() const { return mName; }
    /// The value under a key; null when absent.
    const Value& get(std::string_view key) const;
    bool has(std::string_view key) const;
    /// Stores a value and writes the store; false when it could not be written (the value is kept in memory).
    bool set(std::string key, Value value);
    /// Stores several values and writes the store once.
    bool setAll(const std::map<std::string, Value, std::less<>>& values);
    bool remove(std::string_view key);
    /// Empties the store and deletes its file.
    bool clear();
    const Value::Map& data() const { return mData; }

private:
    bool write();
    std::string fileName() const;

    Ref<PrivateFiles> mFiles;
    std::string mName;
    Value::Map mData;
    std::optional<Bytes> mFileBytes;  // what the file holds, as last read or written; none when unknown or absent
};

}  // namespace tl
