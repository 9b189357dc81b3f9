/*
 * Offers a player two creations of other players, counts the vote for one of them and keeps the
 * player's daily progress. GetPair draws the pair and records it through CreateRateDays; Vote
 * accepts only a recorded pair, adds a vote to the chosen creation and advances the day. Submitted
 * and PutState work on the same day state, the first when a new creation is saved and the second
 * when it is reported to the client. Handlers that change the day load it with Today and must
 * write it back with Put.
 */
#include <algorithm>

#include "backend/lobby/LobbyHandlers.h"
#include "backend/store/CreateRateDays.h"
#include "base/Random.h"

namespace tl::backend {
namespace {

// The latest submissions of each kind that a pair is drawn from.
constexpr int32_t CANDIDATES_PER_KIND = 100;

bool IsVotedKind(int32_t group) {
    for (int32_t kind : LobbyCreateRateHandlers::KINDS) {
        if (kind == group) {
            return true;
        }
    }
    return false;
}

// Used when the pair is drawn and again when the vote arrives, because a creation may have been
// deleted or made private in between. The caller's own creations are left out, so nobody votes for
// themselves.
bool IsCandidate(const LobbyRequest& request, const CreationRow& creation) {
    return !creation.deleted && creation.isPublic && creation.owner != request.account.actorId &&
           IsVotedKind(creation.group) && creation.fields.getBool("s");
}

// Up to 100 rows are read for each of the four kinds, so at most 400 come back. The filter runs
// after each read, so a kind whose latest rows are unsuitable adds fewer, and older ones are not
// fetched in their place.
std::vector<CreationRow> Candidates(LobbyRequest& request) {
    std::vector<CreationRow> candidates;
    for (int32_t kind : LobbyCreateRateHandlers::KINDS) {
        CreationQuery query;
        query.group = kind;
        query.take = CANDIDATES_PER_KIND;
        for (CreationRow& creation : request.store.FindCreations(query)) {
            if (IsCandidate(request, creation)) {
                // The rows belong to the query's temporary result, so they can be moved out and
                // their voxel data is not copied.
                candidates.push_back(std::move(creation));
            }
        }
    }
    return candidates;
}

// A creation as the voting pairs carry it: its group, the keys that all kinds share, and those of its kind.
WireObject VotingEntry(const LobbyRequest& request, const CreationRow& creation) {
    const WireObject& fields = creation.fields;
    WireObject entry;
    entry.putInt("g", creation.group);
    entry.putInt("id", creation.id);
    entry.putText("n", creation.name);
    entry.putObject("st", LobbyBrowseHandlers::Statistics(request, creation));
    entry.putInt("v", creation.fields.getInt(LobbyCreateRateHandlers::VOTES_FIELD));
    // The site that the creation's picture is kept under, for every kind.
    entry.putText("k", creation.region);
    switch (creation.group) {
    case LobbyContentGroup::ROBOT: {
        // Robots carry their chunk data version where the others carry their version.
        WireObject robot = LobbyContentHandlers::RobotEntry(request, creation);
        // Only keys that the robot entry really has are copied, so an absent one stays absent here
        // too.
        for (const char* key : {"wdv", "m", "bc", "wc", "r", "h", "rsi"}) {
            if (robot.containsKey(key)) {
                entry.put(key, robot.get(key));
            }
        }
        entry.putInt("j", creation.chunkVersion);
        entry.putText("l", fields.getText("laid"));
        break;
    }
    // A photo carries neither "l" nor "d", only its version.
    case LobbyContentGroup::PHOTO:
        entry.putInt("j", creation.version);
        break;
    // Of the kinds voted on, robot parts and world prefabs come here, and their voxels travel
    // inside the entry.
    default:
        entry.putInt("j", creation.version);
        entry.putText("l", fields.getText("pl"));
        entry.putBytes("d", creation.chunk);
        break;
    }
    return entry;
}

}  // namespace

void LobbyCreateRateHandlers::GetPair(LobbyRequest& request) {
    CreateRateDays days(request.store.database());
    const CreateRateDay today = days.Today(request.account.actorId, request.nowMs);
    // Once the day's votes are used up the creations are not read at all, and the reply goes out
    // empty.
    std::vector<CreationRow> candidates = today.CanVote() ? Candidates(request) : std::vector<CreationRow>();
    WireObject reply;
    // With fewer than two candidates there is no pair, so nothing is recorded and the client gets
    // the same empty reply.
    if (candidates.size() >= 2) {
        // Shuffling the whole list and taking its first two gives two different entries, with
        // every pair equally likely.
        std::shuffle(candidates.begin(), candidates.end(), RandomCustom::Source());
        // Only the pair shown may be voted on, and once.
        days.ServePair(request.account.actorId, candidates[0].id, candidates[1].id);
        reply.putObject("a", VotingEntry(request, candidates[0]));
        reply.putObject("b", VotingEntry(request, candidates[1]));
    }
    request.Reply(std::move(reply));
}

void LobbyCreateRateHandlers::Vote(LobbyRequest& request) {
    const WireObject& params = request.params;
    CreateRateDays days(request.store.database());
    CreateRateDay today = days.Today(request.account.actorId, request.nowMs);
    std::optional<CreationRow> chosen = request.store.FindCreation(params.getInt("w"));
    std::optional<CreationRow> other = request.store.FindCreation(params.getInt("l"));
    // The order matters: both rows must exist before they are dereferenced, and TakePair comes
    // last because it uses the pair up. A vote refused by an earlier condition leaves the pair in
    // place.
    if (!today.CanVote() || !chosen || !other || chosen->id == other->id || !IsCandidate(request, *chosen) ||
        !IsCandidate(request, *other) || !days.TakePair(request.account.actorId, chosen->id, other->id)) {
        return;
    }
    // Only the chosen creation changes. The row is updated directly and not through StoreSave, so
    // a vote does not raise its version or its modification time.
    chosen->fields.putInt(VOTES_FIELD, chosen->fields.getInt(VOTES_FIELD) + 1);
    request.store.UpdateCreation(*chosen);
    today.CompleteComparison();
    // CompleteComparison changes only the local copy of the day; without this write the vote would
    // not count towards the round.
    days.Put(request.account.actorId, today);
}

void LobbyCreateRateHandlers::StopPlaying(LobbyRequest&) {
    // The voting state is kept with every vote, so closing the voting screen leaves nothing to store.
}

// Reached through StoreSubmittedSave for new creations only, so saving an old one again does not
// submit it twice.
void LobbyCreateRateHandlers::Submitted(LobbyRequest& request, const CreationRow& creation) {
    if (!creation.fields.getBool("s") || !IsVotedKind(creation.group)) {
        return;
    }
    CreateRateDays days(request.store.database());
    CreateRateDay today = days.Today(request.account.actorId, request.nowMs);
    today.Submit(creation.group, KINDS);
    days.Put(request.account.actorId, today);
}

void LobbyCreateRateHandlers::PutState(LobbyRequest& request, WireObject& reply) {
    const CreateRateDay today = CreateRateDays(request.store.database()).Today(request.account.actorId, request.nowMs);
    reply.putInt("crsl", today.sets);
    reply.putInt("crrl", today.rounds);
    reply.putInt("crcl", today.comparisons);
    reply.putBool("crhb", today.bonus);
    WireValue::Array submitted;
    for (int32_t kind : KINDS) {
        if (today.IsSubmitted(kind)) {
            submitted.push_back(WireValue::Int(kind));
        }
    }
    // The list follows the order of KINDS: with a photo and a robot part submitted it holds 1 and
    // then 5, whichever came first.
    reply.putArray("crcs", std::move(submitted));
}

}  // namespace tl::backend
