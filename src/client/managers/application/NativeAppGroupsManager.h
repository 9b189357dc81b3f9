#pragma once

#include <map>
#include <optional>
#include <string>

#include "base/Ref.h"

namespace tl {

/// The small key/value store shared with the maker's other apps (the app group). This base keeps nothing: every
/// value is absent and every change is ignored.
class NativeAppGroupsManager : public virtual Object {
public:
    virtual std::optional<std::string> GetValue(const std::string& key) const;
    virtual std::optional<std::string> GetBackupValue(const std::string& key) const;
    virtual void SetValue(const std::string& key, const std::string& value);
    virtual void RemoveValue(const std::string& key);
    virtual void ClearBackup(const std::string& key);
};

/// The browser edition's app group: the page's "active_users" cookie, read once, and what this run set.
class NativeAppGroupsManagerWeb final : public NativeAppGroupsManager {
public:
    static constexpr const char* ACTIVE_USERS_KEY = "active_users";
    static constexpr const char* GET_COOKIE = "universe.cookies.getCookie";
    static constexpr const char* SET_COOKIE = "universe.cookies.setCookie";
    static constexpr int32_t COOKIE_DAYS = 30;

    NativeAppGroupsManagerWeb();

    std::optional<std::string> GetValue(const std::string& key) const override;
    /// Keeps the value and hands it to the page as a cookie that lasts `COOKIE_DAYS`.
    void SetValue(const std::string& key, const std::string& value) override;

private:
    std::map<std::string, std::optional<std::string>> mValues;
};

/// The installed editions' app group: one file in the folder that the maker's apps share beside their own, each
/// key with its value and the value it replaced (its backup), written through at every change.
class NativeAppGroupsManagerLocal final : public NativeAppGroupsManager {
public:
    static constexpr const char* GROUP_FILE = "app_group.json";

    /// The store of the shared folder of this installation (beside the application's own folder).
    NativeAppGroupsManagerLocal();
    /// The store in a given file, for tests.
    explicit NativeAppGroupsManagerLocal(std::string file);

    std::optional<std::string> GetValue(const std::string& key) const override;
    std::optional<std::string> GetBackupValue(const std::string& key) const override;
    /// Sets the value; the value it replaces becomes the key's backup.
    void SetValue(const std::string& key, const std::string& value) override;
    /// Drops the value; it stays as the key's backup.
    void RemoveValue(const std::string& key) override;
    void ClearBackup(const std::string& key) override;

    /// The store's file: the shared folder's default location.
    static std::string DefaultFile();

private:
    struct Entry {
        std::optional<std::string> value;
        std::optional<std::string> backup;
    };

    void load();
    void save() const;

    std::string mFile;
    std::map<std::string, Entry> mEntries;
};

}  // namespace tl
