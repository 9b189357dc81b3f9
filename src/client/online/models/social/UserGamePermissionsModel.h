#pragma once

#include <map>
#include <optional>
#include <string>

#include "base/CustomSignal.h"

namespace tl {

class UserGamePermissionState;
class Value;
class WireObject;

/// The server's verdict, feature by feature, on whether the signed-in player may use it and why not; each fill
/// replaces every state.
class UserGamePermissionsModel final : public virtual Object {
public:
    UserGamePermissionsModel();

    /// Announced after every fill.
    Ref<CustomSignal<>> OnChanged;

    void Clean() { mPermissions.clear(); }
    const Ref<UserGamePermissionState>& Get(const std::string& key) const;
    bool IsAllowed(const std::string& key) const;
    void ShowFeedbackIfNotAllowed(const std::optional<std::string>& key) const;
    void FromString(const std::optional<std::string>& text);
    /// Reads the JSON text of "pm".
    void FromSFSObject(const WireObject& params);
    void FromObject(const Value& object);

private:
    std::map<std::string, Ref<UserGamePermissionState>, std::less<>> mPermissions;
};

}  // namespace tl
