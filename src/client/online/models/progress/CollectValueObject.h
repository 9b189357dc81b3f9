#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/Ref.h"

namespace tl {

class ContentGroup;
class IFriend;
class WireObject;

/// Who caused a collect, for display: a platform profile, found by id.
class CollectSenderValueObject final : public virtual Object {
public:
    static Ref<CollectSenderValueObject> createFromProfileId(const std::string& profileId);
    /// A giver object of "v": its profile id under "r".
    static Ref<CollectSenderValueObject> CreateFromSFSObject(const WireObject& giver);

    void SetCollectType(int32_t collectType) { mCollectType = collectType; }
    int32_t collectType() const { return mCollectType; }
    const std::string& SenderProfileId() const { return mSenderProfileId; }
    /// The sender's platform profile; null without a profile id.
    Ref<IFriend> profile() const;
    /// Looks the profile up again once the platform has loaded it.
    void refresh();

private:
    std::string mSenderProfileId;
    int32_t mCollectType = 0;
    mutable Ref<IFriend> mProfile;
};

/// A reward waiting on the server for the player to pick it up (XP, coins, diamonds), grouped by collect type;
/// an entry can list the single collects inside it.
class CollectValueObject final : public virtual Object {
public:
    /// The collect type that only VIP players see.
    static constexpr int32_t VIP_COLLECT_TYPE = 21;

    int32_t CollectType = 0;
    int32_t NumberOfCollects = 0;
    int32_t Xp = 0;
    int32_t Soft = 0;
    int32_t Hard = 0;
    bool Claimed = false;
    /// Ms since 1970; -1 when the collect does not expire.
    double ExpiresAt = -1;
    std::vector<int32_t> EntityIds;
    std::optional<std::vector<Ref<CollectValueObject>>> ChildCollects;
    std::vector<Ref<CollectSenderValueObject>> Senders;

    // Of a single collect inside an entry.
    std::string Guid;
    Ref<ContentGroup> contentGroup;
    std::string ContentName;
    int32_t ContentVersion = 0;
    int32_t ContentModifiedOn = 0;
    int32_t ContentId = 0;
    std::string SenderProfileId;
};

}  // namespace tl
