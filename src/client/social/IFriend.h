#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/Ref.h"

namespace tl {

class FriendMembershipInfo;
class FriendRelationshipInfo;
class FriendSnapshotInfo;
class INotification;

/// A platform profile as the game sees it: identity, online state, and the facets loaded apart (pictures,
/// relationship to the player, VIP membership). There is one object per profile id, so a change made by one
/// holder is seen by all.
class IFriend : public virtual Object {
public:
    /// The platform's id of the profile.
    virtual std::string profileId() const = 0;
    virtual void setProfileId(const std::string& profileId) = 0;
    /// The display name; none until known.
    virtual const std::optional<std::string>& name() const = 0;
    /// Whether the profile's data has arrived: its name is known, even when empty.
    virtual bool isFullyLoaded() const = 0;
    virtual void setName(const std::optional<std::string>& name) = 0;
    /// The name when known and not empty, else "?".
    virtual std::string nameOrFallbackString() const = 0;
    /// The profile's country, lower case; none until known.
    virtual const std::optional<std::string>& site() const = 0;
    virtual void setSite(const std::optional<std::string>& site) = 0;
    virtual bool online() const = 0;
    virtual bool wasOnline() const = 0;
    /// Applies a presence status: none or an offline text makes the profile offline, any other online in the
    /// product that the text names.
    virtual void setConnectionStatus(const std::optional<std::string>& status) = 0;
    /// The product code of the game the profile is online in; empty when offline or when the platform names an
    /// application that is not known.
    virtual const std::string& applicationType() const = 0;
    /// Takes the platform's id of the application the profile is online in, and the product code that it names.
    virtual void setApplicationType(const std::string& rawApplicationType) = 0;
    /// The last status text that put the profile online.
    virtual const std::string& rawApplicationType() const = 0;
    /// The last notification about the profile; none at first.
    virtual const Ref<INotification>& lastActivity() const = 0;
    virtual void setLastActivity(const Ref<INotification>& notification) = 0;
    virtual FriendSnapshotInfo& snapshot() = 0;
    virtual FriendMembershipInfo& membership() = 0;
    virtual FriendRelationshipInfo& relationship() = 0;
};

}  // namespace tl
