/*
 * Fetches what the lobby puts on show: a recommended item, top players, a highlighted or latest
 * creation and a featured world. FillParams writes the request and, where replies could be mixed
 * up, remembers the key or week in a field; ValidateCommand then compares that field with what the
 * reply echoes, and ProcessResponse parses the accepted reply. The field holds one value, so
 * another FillParams on the same object replaces what the earlier reply would be matched against.
 * An empty Value tells the callback that there is nothing to show.
 */
#include "client/online/connections/sfs/extension/lobby/LobbyHighlightsRequests.h"

#include <algorithm>

#include "client/online/connections/sfs/parser/UserContentParser.h"
#include "client/online/connections/sfs/requests/ExchangePageRequestResult.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/room/GameModeUserData.h"
#include "client/online/models/social/SocialModel.h"
#include "client/online/services/content/ContentGroup.h"
#include "client/valueobjects/game/LeaderboardUserData.h"
#include "client/valueobjects/user/UserArenaValueObject.h"
#include "client/valueobjects/user/UserPhotoValueObject.h"
#include "client/valueobjects/user/UserPrefabValueObject.h"
#include "client/valueobjects/user/UserVehicleValueObject.h"

namespace tl {
namespace {

// A highlighted creation by its group; pets, homes, paintings and others are not shown in the lobby.
Value HighlightedCreation(int32_t group, const WireObject& creation) {
    if (!UserContentParser::VehicleParser) {
        return Value();
    }
    switch (group) {
    // Groups 1 and 2 share the prefab parser, so the group number itself is not kept in the
    // result.
    case 1:
    case 2:
        return Value(UserContentParser::PrefabParser->ParserEntry(creation));
    case 3:
        return Value(UserContentParser::ArenaParser->ParseEntry(creation));
    case 4:
        return Value(UserContentParser::VehicleParser->ParseEntry(creation));
    case 5:
        return Value(UserContentParser::PhotoParser->ParserEntry(creation));
    default:
        return Value();
    }
}

// A highlighted player with the robot last used; none without the robot.
Ref<GameModeUserData> TopPlayer(const WireObject& entry) {
    // Checked before the player is built, so callers can rely on a returned player having gone
    // through the robot parser.
    if (!entry.containsKey("luv") || !UserContentParser::VehicleParser) {
        return nullptr;
    }
    auto player = New<GameModeUserData>();
    player->ActorId = entry.getInt("aid");
    player->Level = entry.getInt("al");
    player->setName(entry.getText("an"));
    player->SocialRegion = entry.getText("sr");
    player->ProfileId = entry.getText("pi");
    player->VehicleData = UserContentParser::VehicleParser->ParseEntry(entry.getObject("luv"));
    return player;
}

}  // namespace

void GetRecommendedGameContentExchange::FillParams(WireObject&, const Value&) {}

Value GetRecommendedGameContentExchange::ProcessResponse(const WireObject& reply) {
    // An absent id becomes an empty Value and not an empty text, so the callback can tell that
    // nothing is recommended.
    return reply.containsKey("cid") ? Value(reply.getText("cid")) : Value();
}

void GetLeaderboardTopUserExchange::FillParams(WireObject& params, const Value& args) {
    // Must be set before a reply arrives, because ValidateCommand matches against it.
    mKey = args[0].isText() ? args[0].asText() : std::string();
    params.putText("k", mKey);
    WireValue::Array profiles;
    // Without a social model the value is no list, and "p" goes out as an empty array; the request
    // is still sent.
    const Value friends = GameModels::pSocialModel ? GameModels::pSocialModel->GetFriendProfileIdsToArray() : Value();
    if (friends.isList()) {
        for (const Value& profile : friends.asList()) {
            if (profile.isText()) {
                profiles.push_back(WireValue::Text(profile.asText()));
            }
        }
    }
    params.putArray("p", std::move(profiles));
}

bool GetLeaderboardTopUserExchange::ValidateCommand(const std::string& command, const WireObject& params) {
    // The echo is required here: a reply that lacks "n" or names another leaderboard is accepted
    // only if its text equals mKey.
    return BaseRequestExchange::ValidateCommand(command, params) && params.getText("n") == mKey;
}

Value GetLeaderboardTopUserExchange::ProcessResponse(const WireObject& reply) {
    Ref<GameModeUserData> player = TopPlayer(reply);
    return player ? Value(player) : Value();
}

void GetHighlightedTopUsersExchange::FillParams(WireObject& params, const Value& args) {
    mLastWeek = args[0].asBool();
    params.putBool("w", mLastWeek);
}

bool GetHighlightedTopUsersExchange::ValidateCommand(const std::string& command, const WireObject& params) {
    return BaseRequestExchange::ValidateCommand(command, params) &&
           (!params.containsKey("w") || params.getBool("w") == mLastWeek);
}

Value GetHighlightedTopUsersExchange::ProcessResponse(const WireObject& reply) {
    // No "c" gives the callback nothing, whereas an empty "c" gives it a page without rows.
    if (!reply.containsKey("c")) {
        return Value();
    }
    std::vector<Ref<LeaderboardUserData>> leaders;
    for (const WireValue& element : reply.getArray("c")) {
        const WireObject& entry = element.asObject();
        Ref<GameModeUserData> player = TopPlayer(entry);
        // An entry without a robot is dropped and the rest still count: three entries of which one
        // lacks "luv" give two leaders.
        if (!player) {
            continue;
        }
        // The robot is tied to its player by profile id here; the single player of
        // GetLeaderboardTopUserExchange is returned without this step.
        player->VehicleData->OwnerProfileId = player->ProfileId;
        auto leader = New<LeaderboardUserData>();
        leader->pGameModeUserData = player;
        leader->pScore = entry.getText("lv");
        leader->pServerCategoryId = entry.getInt("lc");
        // The call takes no argument and works from the object itself, so pServerCategoryId has to
        // be stored first.
        leader->pCategory = leader->GetCategoryByServerId();
        leaders.push_back(leader);
    }
    // A stable sort keeps the server's order among leaders that ComesBefore ranks as equal.
    std::stable_sort(leaders.begin(), leaders.end(), &LeaderboardUserData::ComesBefore);
    auto page = New<ExchangePageRequestResult>();
    for (const Ref<LeaderboardUserData>& leader : leaders) {
        page->pList.emplace_back(leader);
    }
    // The reply holds the whole list, so the callback is never told to ask for a further page.
    page->pHasNextPage = false;
    return Value(page);
}

void GetHighlightedUserContentExchange::FillParams(WireObject&, const Value&) {}

Value GetHighlightedUserContentExchange::ProcessResponse(const WireObject& reply) {
    if (!reply.containsKey("ruc")) {
        return Value();
    }
    // GetUserLatestContentExchange inherits this method, so a change to "cg" or "ruc" here affects
    // both commands.
    return HighlightedCreation(reply.getInt("cg"), reply.getObject("ruc"));
}

void GetFeaturedArenaExchange::FillParams(WireObject& params, const Value& args) {
    mKey = args[0].asText();
    params.putText("key", mKey);
}

bool GetFeaturedArenaExchange::ValidateCommand(const std::string& command, const WireObject& params) {
    // As with the week, the slot is compared only when the reply names one.
    return BaseRequestExchange::ValidateCommand(command, params) &&
           (!params.containsKey("key") || params.getText("key") == mKey);
}

Value GetFeaturedArenaExchange::ProcessResponse(const WireObject& reply) {
    if (!reply.containsKey("ruc") || !UserContentParser::ArenaParser) {
        return Value();
    }
    return Value(UserContentParser::ArenaParser->ParseEntry(reply.getObject("ruc")));
}

}  // namespace tl
