/*
 * Fetches pairs of creations to vote between and sends the vote. A reply's two creations are
 * parsed by their group and written with their votes into one shared VotingContentResult, which
 * the callback receives. The vote goes the other way, turning two records into ids and groups
 * under separate keys.
 */
#include "client/online/connections/sfs/extension/lobby/CreateAndRateRequests.h"

#include "client/online/connections/sfs/parser/UserContentParser.h"
#include "client/online/domain/VotingContentResult.h"
#include "client/online/services/content/ContentGroup.h"
#include "client/valueobjects/user/UserContentValueObject.h"
#include "client/valueobjects/user/UserPhotoValueObject.h"
#include "client/valueobjects/user/UserPrefabValueObject.h"
#include "client/valueobjects/user/UserVehicleValueObject.h"

namespace tl {
namespace {

// A creation of a voting pair by its group; only robots, prefabs, robot parts and photos are voted on.
Ref<UserContentValueObject> VotingCreation(const WireObject& creation) {
    // The parser stays null for a group not listed, so a creation with "g" 3, for example, gives
    // null instead of being parsed as the wrong type.
    const UserContentParser* parser = nullptr;
    switch (creation.getInt("g")) {
    case 1:
    case 2:
        parser = UserContentParser::PrefabParser.get();
        break;
    case 4:
        parser = UserContentParser::VehicleParser.get();
        break;
    case 5:
        parser = UserContentParser::PhotoParser.get();
        break;
    default:
        break;
    }
    return parser ? parser->ParseGenericObject(creation) : nullptr;
}

// Both keys are written even without a record: the id is then -1, and the group is
// CONTENT_GROUP_ANY if none is found.
void PutCreation(WireObject& params, const char* idKey, const char* groupKey, const Value& content) {
    Ref<UserContentValueObject> record = content.asObjectOf<UserContentValueObject>();
    Ref<ContentGroup> group = ContentGroup::GetByContent(record);
    params.putInt(idKey, record ? record->ContentId : -1);
    params.putInt(groupKey, group ? group->value : ContentGroup::CONTENT_GROUP_ANY->value);
}

}  // namespace

void CreateRateGetContentExchange::FillParams(WireObject&, const Value&) {}

Value CreateRateGetContentExchange::ProcessResponse(const WireObject& reply) {
    // The shared object is overwritten in place, so whoever still holds it from an earlier reply
    // sees the new pair.
    const Ref<VotingContentResult>& result = VotingContentResult::Shared();
    // One test decides for both sides: a reply with "a" alone clears both creations and sets both
    // votes to 0. With both keys present, a creation can still be null if its group has no parser
    // here.
    const bool bothSent = reply.containsKey("a") && reply.containsKey("b");
    result->ContentA = bothSent ? VotingCreation(reply.getObject("a")) : nullptr;
    result->ContentB = bothSent ? VotingCreation(reply.getObject("b")) : nullptr;
    result->VotesA = bothSent ? reply.getObject("a").getInt("v") : 0;
    result->VotesB = bothSent ? reply.getObject("b").getInt("v") : 0;
    // Reset with each reply, so a guess made on the previous pair does not carry over to this one.
    result->DidJustGuess = false;
    return Value(result);
}

void CreateRateStopPlayingRequest::FillParams(WireObject&, const Value&) {}

void CreateRateVoteExchange::FillParams(WireObject& params, const Value& args) {
    // The order of the arguments decides the vote: the first is sent under "w", the second under
    // "l".
    PutCreation(params, "w", "wg", args[0]);
    PutCreation(params, "l", "lg", args[1]);
}

}  // namespace tl
