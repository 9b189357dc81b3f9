#pragma once

#include <optional>
#include <string>

#include "base/Ref.h"

namespace tl {

class NativeAppGroupsManager;
class NativeApplicationManager;

/// The game's way to the platform application around it: other apps' address schemes, a device id and the app
/// group shared with the maker's other apps. Before `Init` every query answers false or nothing and every change
/// is ignored.
class NativeApplicationController final {
public:
    /// Makes the native application manager once, and a new app-group store on every call.
    static void Init();

    static bool CheckUrlSchemeSupport(const std::string& scheme);
    static std::optional<std::string> GetDeviceUniqueId(const std::string& vendor, bool persistent);
    static std::optional<std::string> GetFromAppGroup(const std::string& key);
    static std::optional<std::string> GetBackupFromAppGroup(const std::string& key);
    static void SetToAppGroup(const std::string& key, const std::string& value);
    static void RemoveFromAppGroup(const std::string& key);
    static void ClearBackupFromAppGroup(const std::string& key);

    static const Ref<NativeApplicationManager>& nativeApplicationManager();
    static const Ref<NativeAppGroupsManager>& appGroupsManager();
    /// Forgets both, as before `Init`; for tests.
    static void Reset();
};

}  // namespace tl
