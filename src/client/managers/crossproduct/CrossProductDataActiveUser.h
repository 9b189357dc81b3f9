#pragma once

#include <optional>
#include <string>

#include "base/Ref.h"
#include "base/Value.h"

namespace tl {

/// A player recently active on this device in one of the maker's apps, as the apps share it. The refresh token is
/// a credential: it is read from a shared record but never written back into one (the list keeps it in the keyring).
class CrossProductDataActiveUser final : public virtual Object {
public:
    static constexpr const char* KEY_USER_NAME = "user_name";
    static constexpr const char* KEY_LAST_APP = "last_app";
    static constexpr const char* KEY_TIMESTAMP = "timestamp";
    static constexpr const char* KEY_COUNTRY = "country";
    static constexpr const char* KEY_VIP_TIER = "vip_halvane_tier";
    static constexpr const char* KEY_VIP_EXPIRATION = "vip_expiration";
    static constexpr const char* KEY_PROFILE_ID = "halvane_profile_id";
    static constexpr const char* KEY_SNAPSHOT_OBJECT = "snapshot_object";
    static constexpr const char* KEY_LAST_PLAYED_SNAPSHOT = "last_played_snapshot_property";
    static constexpr const char* KEY_REFRESH_TOKEN = "refresh_token";

    /// Null for anything but a map. A VIP tier whose end has passed on the device's clock reads as none.
    static Ref<CrossProductDataActiveUser> FromObject(const Value& object);
    /// The shared form of the record, without the refresh token.
    Value ToObject() const;
    /// The picture of the app last played, when the snapshot object names one.
    std::optional<std::string> GetSnapshot() const;

    std::optional<std::string> UserName;
    std::optional<std::string> LastApp;
    double Timestamp = -1;
    std::optional<std::string> Country;
    std::optional<std::string> VipTier;
    double VipExpiration = -1;
    std::optional<std::string> ProfileId;
    Value SnapshotObject;
    std::optional<std::string> RefreshToken;
};

}  // namespace tl
