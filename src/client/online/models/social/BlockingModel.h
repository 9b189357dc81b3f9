#pragma once

#include <set>
#include <string>

#include "base/Callback.h"
#include "base/CustomSignal.h"

namespace tl {

class IFriend;
class MingleronHandler;

/// The profiles that the player blocks and those that block the player; every place that shows other players
/// asks it whether a profile is blocked either way.
class BlockingModel final : public virtual Object {
public:
    using ProfileSignal = CustomSignal<const Ref<IFriend>&>;

    BlockingModel();

    /// The player blocked or unblocked a profile.
    Ref<ProfileSignal> pBlockOtherChanged;
    /// A profile blocked or unblocked the player.
    Ref<ProfileSignal> pBlockMeChanged;
    /// Either of the two.
    Ref<ProfileSignal> pBlockChanged;

    bool IsBlockingUser(const std::string& profileId) const;
    bool IsUserBlockingMe(const std::string& profileId) const;
    bool IsOrHasBlocked(const std::string& profileId) const;
    /// Takes the platform client's blocked lists and follows its block signals.
    void Initialize();
    /// Forgets both sets and stops following the platform client.
    void Clean();

private:
    void onProfileBlocked(const Ref<IFriend>& profile);
    void onProfileUnblocked(const Ref<IFriend>& profile);
    void onBlockedByProfile(const Ref<IFriend>& profile);
    void onUnblockedByProfile(const Ref<IFriend>& profile);
    void announce(ProfileSignal& direction, const Ref<IFriend>& profile);
    static Ref<MingleronHandler> PlatformClient();

    std::set<std::string, std::less<>> mBlockedUsers;
    std::set<std::string, std::less<>> mUsersBlocking;
    Ref<MingleronHandler> mListenedClient;
    Callback<void(const Ref<IFriend>&)> mOnProfileBlocked;
    Callback<void(const Ref<IFriend>&)> mOnProfileUnblocked;
    Callback<void(const Ref<IFriend>&)> mOnBlockedByProfile;
    Callback<void(const Ref<IFriend>&)> mOnUnblockedByProfile;
};

}  // namespace tl
