/*
 * Serves the moderators' commands on creations, pictures, names, categories and inventories, along
 * with the text checks and reports open to every player. Each moderator command passes IsModerator
 * first, which either fails the request or only logs, depending on whether the command answers.
 * Commands without an answer return silently when their target is missing or does not fit. Text
 * checks share one moderation object, which also decides LobbyTexts::IsAcceptable. Deleting a
 * creation marks its row, while pictures are deleted from the store by kind and id.
 */
#include "backend/lobby/LobbyHandlers.h"

#include "backend/moderation/TextModeration.h"
#include "backend/store/CatalogPrices.h"
#include "base/Log.h"

namespace tl::backend {
namespace {

// Counted in bytes, not characters: 200 characters of three bytes each make 600 bytes and are
// refused.
constexpr size_t MAX_TEXT_BYTES = 512;
/// A player's report of a creation, one a creation, kept on the reporter's counters.
constexpr const char* REPORT_PREFIX = "report:";
// The two picture kinds of an avatar, stored under the actor id; pictures of creations are stored
// under the creation id with a kind taken from their group.
constexpr const char* FACE_PICTURE = "face";
constexpr const char* FULL_PICTURE = "full";
/// What a removed player loses: every kind of creation but the home.
constexpr int32_t REMOVABLE_GROUPS[] = {LobbyContentGroup::ROBOT_PART, LobbyContentGroup::WORLD_PREFAB,
                                        LobbyContentGroup::WORLD,      LobbyContentGroup::ROBOT,
                                        LobbyContentGroup::PHOTO,      LobbyContentGroup::PET};

// The moderators' commands that answer say so to anyone else by the error return; those that do not answer
// leave a log line.
bool IsModerator(LobbyRequest& request, bool answers) {
    // The right comes from the request's claims, not from the account row. On false the caller
    // must return at once, as the request may already have been failed here.
    if (request.claims.moderator) {
        return true;
    }
    LogInfo("lobby: actor {} is no moderator", request.account.actorId);
    if (answers) {
        request.Fail(LobbyService::ERROR_INVALID_PARAMETERS);
    }
    return false;
}

// A live creation of the content group that the request names.
std::optional<CreationRow> NamedCreation(LobbyRequest& request) {
    std::optional<CreationRow> creation = request.store.FindCreation(request.params.getInt("ci"));
    // The group must match as well as the id, so an id sent with the wrong group finds nothing
    // instead of changing another kind of creation.
    if (!creation || creation->deleted || creation->group != request.params.getInt("cg")) {
        return std::nullopt;
    }
    return creation;
}

const TextModeration& Moderation() {
    // Built on the first call and then shared by all later ones; the language makes that first
    // construction happen once even if several threads arrive together.
    static const TextModeration moderation;
    return moderation;
}

// The player's own pictures; the addresses that others are given lose their save time with them.
void DeleteAvatarOf(LobbyRequest& request, int32_t actorId) {
    request.store.DeletePicture(FACE_PICTURE, actorId);
    request.store.DeletePicture(FULL_PICTURE, actorId);
    // A save time of 0 stands for no avatar; without this call the service would keep the time of
    // the pictures just deleted.
    request.service.NoteAvatarSaved(actorId, 0);
}

void DeletePicturesOf(LobbyRequest& request, const CreationRow& creation) {
    request.store.DeletePicture(std::string(LobbyPictureKindOfGroup(creation.group)), creation.id);
}

}  // namespace

bool LobbyTexts::IsAcceptable(std::string_view text) {
    return Moderation().ModerateText(text).safe;
}

void LobbyModerationHandlers::ValidateModerator(LobbyRequest& request) {
    WireObject reply;
    // A player who is no moderator gets a plain false here, not an error, so the check does not go
    // through IsModerator.
    reply.putBool("r", request.claims.moderator);
    request.Reply(std::move(reply));
}

void LobbyModerationHandlers::DeleteContent(LobbyRequest& request) {
    if (!IsModerator(request, false)) {
        return;
    }
    // Looks up by id alone, without the group check of NamedCreation, so a creation of any group
    // can be deleted this way, a home included.
    std::optional<CreationRow> creation = request.store.FindCreation(request.params.getInt("ci"));
    if (!creation || creation->deleted) {
        return;
    }
    request.store.MarkCreationDeleted(creation->id, request.service.NextModificationTime(creation->modifiedOn));
    WireObject removed;
    removed.putInt("ACTOR_ID", creation->owner);
    removed.putInt("OBJECT_ID", creation->id);
    removed.putInt("TYPE", creation->group);
    // The push is addressed to the creation's owner, not to the moderator who sent the command,
    // and is added only once the row has been marked.
    request.outcome.pushes.push_back({creation->owner, "mdc", std::move(removed)});
}

void LobbyModerationHandlers::GetUserInventory(LobbyRequest& request) {
    if (!IsModerator(request, true)) {
        return;
    }
    const int32_t actorId = request.params.getInt("ai");
    // Checked before the inventory is read, so that an unknown player gives an error while a known
    // one with nothing gives an empty list.
    if (!request.store.FindAccount(actorId)) {
        request.Fail(LobbyService::ERROR_USER_NOT_FOUND);
        return;
    }
    WireValue::Array entries;
    for (const InventoryRow& row : request.store.Inventory(actorId)) {
        WireObject entry;
        entry.putText("euid", row.catalogId);
        entry.putLong("go", row.gottenOn);
        entry.putLong("uo", row.usedOn);
        entry.putInt("c", row.amount);
        entries.push_back(WireValue::FromObject(std::move(entry)));
    }
    WireObject reply;
    reply.putArray("i", std::move(entries));
    request.Reply(std::move(reply));
}

void LobbyModerationHandlers::ResetContentName(LobbyRequest& request) {
    const std::string& name = request.params.getText("dn");
    // The moderator check comes first, so for anyone else no creation is looked up and the command
    // ends with the log line.
    std::optional<CreationRow> creation = IsModerator(request, false) ? NamedCreation(request) : std::nullopt;
    if (!creation || !LobbyCreations::IsAcceptableName(name)) {
        return;
    }
    creation->name = name;
    creation->modifiedOn = request.service.NextModificationTime(creation->modifiedOn);
    request.store.UpdateCreation(*creation);
}

void LobbyModerationHandlers::DeleteContentSnapshot(LobbyRequest& request) {
    // Only the pictures go; the creation's row is neither marked nor updated.
    if (std::optional<CreationRow> creation = IsModerator(request, false) ? NamedCreation(request) : std::nullopt) {
        DeletePicturesOf(request, *creation);
    }
}

void LobbyModerationHandlers::DeleteUserSnapshot(LobbyRequest& request) {
    if (!IsModerator(request, false)) {
        return;
    }
    DeleteAvatarOf(request, request.params.getInt("a"));
}

void LobbyModerationHandlers::DeleteUser(LobbyRequest& request) {
    const int32_t actorId = request.params.getInt("a");
    if (!IsModerator(request, false) || !request.store.FindAccount(actorId)) {
        return;
    }
    // Everything the player shows others goes; the account stays, so that its sanctions and holdings are kept,
    // and so does its home, emptied of its picture.
    constexpr int32_t PAGE = 100;
    CreationQuery query;
    query.owner = actorId;
    // Private creations have to be included too, or they would outlive the removal.
    query.publicOnly = false;
    query.take = PAGE;
    for (const int32_t group : REMOVABLE_GROUPS) {
        // The loop depends on MarkCreationDeleted taking rows out of the query. With 250 creations
        // it reads pages of 100, 100 and 50, then an empty one that ends it; a creation left
        // unmarked would come back on every pass and the loop would not finish.
        query.group = group;
        // Each page's creations leave the query, so the next page is the first again.
        for (std::vector<CreationRow> page = request.store.FindCreations(query); !page.empty();
             page = request.store.FindCreations(query)) {
            for (const CreationRow& creation : page) {
                DeletePicturesOf(request, creation);
                request.store.MarkCreationDeleted(creation.id,
                                                  request.service.NextModificationTime(creation.modifiedOn));
            }
        }
    }
    // Queried once, not in a loop: homes are not marked deleted, so they stay in the query and
    // repeating it until empty would never end.
    query.group = LobbyContentGroup::HOME;
    for (const CreationRow& home : request.store.FindCreations(query)) {
        DeletePicturesOf(request, home);
    }
    DeleteAvatarOf(request, actorId);
}

void LobbyModerationHandlers::GetOffenderSubObject(LobbyRequest& request) {
    if (!IsModerator(request, true)) {
        return;
    }
    // Nothing here finds the offending part of a world, so the answer names no bounds.
    request.Reply(WireObject());
}

void LobbyModerationHandlers::GetSiftURL(LobbyRequest& request) {
    if (!IsModerator(request, true)) {
        return;
    }
    // No external review serves this backend: the answer carries no address.
    request.Reply(WireObject());
}

void LobbyModerationHandlers::GiveContentToUser(LobbyRequest& request) {
    const int32_t actorId = request.params.getInt("ai");
    const std::string& itemId = request.params.getText("ls");
    // Both the player and the catalog item must exist, the item under the catalog named by "cs";
    // otherwise nothing is added. A successful call adds exactly one piece, dated with the
    // request's time.
    if (!IsModerator(request, false) || !request.store.FindAccount(actorId) ||
        !request.prices.Find(request.params.getInt("cs"), itemId)) {
        return;
    }
    request.store.AddInventory(actorId, itemId, 1, request.nowMs);
}

void LobbyModerationHandlers::ValidateText(LobbyRequest& request) {
    const std::string& text = request.params.getText("t");
    // Only the length is refused here. An empty text goes on to moderation, whereas
    // ValidateChatText rejects it.
    if (text.size() > MAX_TEXT_BYTES) {
        request.Fail(LobbyService::ERROR_INVALID_PARAMETERS);
        return;
    }
    const ModerationVerdict verdict = Moderation().ModerateText(text);
    WireObject reply;
    reply.putBool("r", verdict.safe);
    reply.putText("t", verdict.filtered);
    request.Reply(std::move(reply));
}

void LobbyModerationHandlers::ValidateChatText(LobbyRequest& request) {
    const std::string& text = request.params.getText("t");
    if (text.empty() || text.size() > MAX_TEXT_BYTES) {
        request.Fail(LobbyService::ERROR_INVALID_PARAMETERS);
        return;
    }
    WireObject reply;
    // Returns the text as it was sent, not the filtered form that ValidateText gives; the outcome
    // of moderation travels in "jr".
    reply.putText("t", text);
    reply.putText("jr", TextModeration::VerdictJson(text, Moderation().ModerateText(text), request.nowMs));
    request.Reply(std::move(reply));
}

void LobbyModerationHandlers::SetContentCategory(LobbyRequest& request) {
    std::optional<CreationRow> creation = IsModerator(request, false) ? NamedCreation(request) : std::nullopt;
    if (!creation) {
        return;
    }
    // Kept among the creation's own fields, where GetExtraInformation reads it back; a second call
    // overwrites the first value.
    creation->fields.putInt(CATEGORY_FIELD, request.params.getInt("cc"));
    request.store.UpdateCreation(*creation);
}

void LobbyModerationHandlers::GetExtraInformation(LobbyRequest& request) {
    if (!IsModerator(request, true)) {
        return;
    }
    WireObject reply;
    std::optional<CreationRow> creation = NamedCreation(request);
    // Testing for the key keeps a creation that was never categorised apart from one whose
    // category is 0: the first gives no "r", the second gives "category 0".
    if (creation && creation->fields.containsKey(CATEGORY_FIELD)) {
        reply.putArray("r", {WireValue::Text("category " + std::to_string(creation->fields.getInt(CATEGORY_FIELD)))});
    }
    request.Reply(std::move(reply));
}

void LobbyModerationHandlers::SendReport(LobbyRequest& request) {
    const WireObject& params = request.params;
    std::optional<CreationRow> creation = request.store.FindCreation(params.getInt("ci"));
    // Open to every player, so there is no moderator check. The group arrives as "ct" here, not
    // "cg", which is why NamedCreation cannot be used. A report on creation 42 is kept under
    // "report:42" on the reporter's account.
    if (!creation || creation->deleted || creation->group != params.getInt("ct")) {
        return;
    }
    // One report a player and creation: a later one replaces the category of the first.
    request.store.PutCounter(request.account.actorId, REPORT_PREFIX + std::to_string(creation->id),
                             {request.nowMs, params.getInt("c")});
    LogInfo("lobby: actor {} reports creation {} in category {}", request.account.actorId, creation->id,
            params.getInt("c"));
}

}  // namespace tl::backend
