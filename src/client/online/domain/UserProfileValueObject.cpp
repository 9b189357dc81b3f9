/*
 * Fills a player's profile from a platform friend, the user model or a lobby reply, and derives
 * from it the social profile, the id for the moderation service and the month of joining. Each
 * source writes its own set of fields and leaves the others as they were. The social lookup and
 * the moderation id both start from the profile id, so that has to be filled in first.
 */
#include "client/online/domain/UserProfileValueObject.h"

#include <ctime>

#include "base/Text.h"
#include "client/online/connections/sfs/parser/UserContentParser.h"
#include "client/online/domain/GameInstanceAggregate.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/player/HalvaneModel.h"
#include "client/online/models/player/UserProgressionModel.h"
#include "client/online/models/social/SocialModel.h"
#include "client/online/services/host/config/SFSConfig.h"
#include "client/social/IFriend.h"
#include "client/valueobjects/user/UserVehicleValueObject.h"
#include "protocol/WireValue.h"

namespace tl {
namespace {

constexpr size_t ENVIRONMENT_PREFIX_LENGTH = 2;
constexpr double MS_PER_SECOND = 1000;
constexpr int32_t TM_YEAR_BASE = 1900;
/// The room that the player is in, in the profile reply of a friend.
constexpr const char* GAME_INSTANCE_KEY = "gi";

}  // namespace

Ref<IFriend> UserProfileValueObject::profile() {
    // The first lookup made with an id is final, a miss included: the fill methods do not reset
    // the flag. Fill the profile before asking for it.
    if (!mProfileLookedUp && pProfileId && GameModels::pSocialModel) {
        mProfileLookedUp = true;
        mProfile = GameModels::pSocialModel->GetUserFromCache(*pProfileId);
        if (mProfile) {
            mProfile->setSite(pCountry);
            if (!mProfile->name()) {
                mProfile->setName(pUsername);
            }
        }
    }
    return mProfile;
}

std::string UserProfileValueObject::SiftId() const {
    if (!pProfileId || pProfileId->empty()) {
        return std::string();
    }
    const std::string& id = *pProfileId;
    const size_t bar = id.find('|');
    if (bar == std::string::npos) {
        std::optional<std::string> region = SFSConfig::GetRegionByCountry(pCountry.value_or(""));
        // An id without a bar gets its region from the country: region "eu" and id "123" give
        // "EU|123". A country without a region gives an empty result.
        return region ? Text::ToUpperAscii(*region) + "|" + id : std::string();
    }
    // The bar must sit at index 2 with at least one character after it: "PR|7" passes, "PR|" does
    // not.
    if (bar != ENVIRONMENT_PREFIX_LENGTH || id.size() <= ENVIRONMENT_PREFIX_LENGTH + 1) {
        return std::string();
    }
    std::string prefix = id.substr(0, ENVIRONMENT_PREFIX_LENGTH);
    // Case-sensitive and before the upper-casing, as the moderation service names its environments.
    prefix = Text::ReplaceFirst(prefix, "AL", "ALPHA");
    // The prefix has two characters, so at most one of the three replacements applies: "SG|42"
    // becomes "DLV.BETA.42". A lower-case "sg|42" matches none of them and becomes "DLV.SG.42".
    prefix = Text::ReplaceFirst(prefix, "SG", "BETA");
    prefix = Text::ReplaceFirst(prefix, "PR", "RC");
    return "DLV." + Text::ToUpperAscii(prefix) + "." + id.substr(bar + 1);
}

void UserProfileValueObject::FromFriend(const Ref<IFriend>& friendProfile) {
    if (!friendProfile) {
        return;
    }
    pUsername = friendProfile->nameOrFallbackString();
    pCountry = friendProfile->site();
    pProfileId = friendProfile->profileId();
    pIsKTZUser = false;
}

void UserProfileValueObject::FromUserModel(const UserModel& user) {
    pKTZActorId = user.ActorId;
    pUsername = user.UserName;
    // Without progression the level becomes NONE, and without a platform model the profile id
    // becomes none, replacing older values.
    pLevel = user.Progression ? user.Progression->Level : NONE;
    pCountry = user.Country;
    pModifiedOn = user.ModifiedOn;
    pProfileId = user.Halvane ? std::optional<std::string>(user.Halvane->ProfileId) : std::nullopt;
    SetMemberSince(user.JoinTime);
}

void UserProfileValueObject::FromReply(const WireObject& reply) {
    pIsKTZUser = true;
    pKTZActorId = reply.getInt("aid");
    pUsername = reply.getText("un");
    pLevel = reply.getInt("l");
    pCountry = reply.getText("c");
    pModifiedOn = reply.getDouble("mo");
    pProfileId = reply.getText("pid");
    SetMemberSince(reply.getDouble("jt"));
    // The vehicle is read only when a parser is installed; otherwise the earlier one stays.
    if (reply.containsKey("luv") && UserContentParser::VehicleParser) {
        pLatestUsedVehicle = UserContentParser::VehicleParser->ParseEntry(reply.getObject("luv"));
    }
    // The lobby names the room only to the player's friends.
    if (reply.containsKey(GAME_INSTANCE_KEY)) {
        pGameInstance = GameInstanceAggregate::FromSfsObject(reply.getObject(GAME_INSTANCE_KEY));
    }
}

void UserProfileValueObject::SetMemberSince(double joinTimeMs) {
    // The negated comparison also turns away NaN, which "<= 0" would let through. Month and year
    // then keep their values.
    if (!(joinTimeMs > 0)) {
        return;
    }
    const auto seconds = static_cast<std::time_t>(joinTimeMs / MS_PER_SECOND);
    std::tm local{};
    if (!localtime_r(&seconds, &local)) {
        return;
    }
    // Months count from 0 and years from 1900: June 2021 arrives as 5 and 121 and is stored as 6
    // and 2021. The device's time zone applies, so a join close to midnight at a month's end can
    // show a different month elsewhere.
    pMemberMonth = local.tm_mon + 1;
    pMemberYear = local.tm_year + TM_YEAR_BASE;
}

}  // namespace tl
