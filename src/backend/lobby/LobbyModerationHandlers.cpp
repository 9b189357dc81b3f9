#include "backend/lobby/LobbyHandlers.h"

#include "base/Log.h"

namespace tl::backend {

void LobbyModerationHandlers::ValidateModerator(LobbyRequest& request) {
    WireObject reply;
    reply.putBool("r", request.claims.moderator);
    request.Reply(std::move(reply));
}

void LobbyModerationHandlers::DeleteContent(LobbyRequest& request) {
    if (!request.claims.moderator) {
        LogInfo("lobby: actor {} is no moderator and may not remove creations", request.account.actorId);
        return;
    }
    std::optional<CreationRow> creation = request.store.FindCreation(request.params.getInt("ci"));
    if (!creation || creation->deleted) {
        return;
    }
    request.store.MarkCreationDeleted(creation->id, request.service.NextModificationTime(creation->modifiedOn));
    WireObject removed;
    removed.putInt("ACTOR_ID", creation->owner);
    removed.putInt("OBJECT_ID", creation->id);
    removed.putInt("TYPE", creation->group);
    request.outcome.pushes.push_back({creation->owner, "mdc", std::move(removed)});
}

}  // namespace tl::backend
