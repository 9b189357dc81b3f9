#include "client/online/connections/sfs/extension/lobby/LobbyHighlightsRequests.h"

#include "base/NotBuiltYet.h"
#include "client/online/connections/sfs/parser/UserContentParser.h"
#include "client/online/services/content/ContentGroup.h"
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

}  // namespace

void GetRecommendedGameContentExchange::FillParams(WireObject&, const Value&) {}

Value GetRecommendedGameContentExchange::ProcessResponse(const WireObject& reply) {
    return reply.containsKey("cid") ? Value(reply.getText("cid")) : Value();
}

void GetLeaderboardTopUserExchange::FillParams(WireObject&, const Value&) {
    NotBuiltYet("lobby requests: leaderboard highlights");
}

void GetHighlightedTopUsersExchange::FillParams(WireObject&, const Value&) {
    NotBuiltYet("lobby requests: leaderboard highlights");
}

void GetHighlightedUserContentExchange::FillParams(WireObject&, const Value&) {}

Value GetHighlightedUserContentExchange::ProcessResponse(const WireObject& reply) {
    if (!reply.containsKey("ruc")) {
        return Value();
    }
    return HighlightedCreation(reply.getInt("cg"), reply.getObject("ruc"));
}

void GetFeaturedArenaExchange::FillParams(WireObject& params, const Value& args) {
    mKey = args[0].asText();
    params.putText("key", mKey);
}

bool GetFeaturedArenaExchange::ValidateCommand(const std::string& command, const WireObject& params) {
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
