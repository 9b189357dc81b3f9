#pragma once

#include <map>
#include <optional>
#include <string>

#include "base/Ref.h"

namespace tl {

class IFriend;

/// The profile cache: one record per profile id, shared by everybody who shows that profile.
class IFriendFactory : public virtual Object {
public:
    /// The one record of the id, made empty on first use.
    virtual Ref<IFriend> getOrCreateFriend(const std::string& profileId) = 0;
    virtual bool contains(const std::string& profileId) const = 0;
    /// The country of the signed-in player.
    virtual void setLoggedSite(const std::optional<std::string>& site) = 0;
    /// Forgets every record; done before each platform login.
    virtual void resetCache() = 0;
};

/// The platform client's profile cache.
class FriendFactory final : public IFriendFactory {
public:
    Ref<IFriend> getOrCreateFriend(const std::string& profileId) override;
    bool contains(const std::string& profileId) const override;
    void setLoggedSite(const std::optional<std::string>& site) override { mLoggedSite = site; }
    void resetCache() override { mProfiles.clear(); }

private:
    std::map<std::string, Ref<IFriend>, std::less<>> mProfiles;
    std::optional<std::string> mLoggedSite;
};

}  // namespace tl
