/*
 * Keeps, for each command string, an ordered list of receivers and walks it when a reply, push or
 * error return arrives. Apply and HandleReturnException share one walk, which looks the list up
 * afresh at each step, so a callback may register, unregister or dispose in the middle of it.
 * Requests are marked answered before their own handling runs, and a receiver that took the call
 * leaves the list if it removes itself. After disposal nothing can be registered and every lookup
 * finds nothing.
 */
#include "client/online/connections/sfs/SFSExtensionReceiveHandler.h"

#include <algorithm>

#include "client/online/connections/sfs/SFSConnection.h"
#include "client/online/connections/sfs/requests/BaseRequestExchange.h"
#include "client/utils/errors/ServerError.h"

namespace tl {
namespace {

// Push receivers share the lists with requests; for one that is not a request the cast gives null
// and nothing happens.
void MarkAnswered(const Ref<IExtensionReceive>& receiver) {
    if (Ref<BaseRequestExchange> request = As<BaseRequestExchange>(receiver)) {
        request->markAnswered();
    }
}

}  // namespace

SFSExtensionReceiveHandler::SFSExtensionReceiveHandler(const Ref<SFSConnection>& connection)
    : mConnection(connection) {}

void SFSExtensionReceiveHandler::Register(const std::string& command, const Ref<IExtensionReceive>& receiver) {
    if (mDisposed || !receiver) {
        return;
    }
    // Creates the list on first use. Without the duplicate check, an object registered again for a
    // second send could be handed one reply twice.
    std::vector<Ref<IExtensionReceive>>& list = mReceivers[command];
    if (std::find(list.begin(), list.end(), receiver) == list.end()) {
        list.push_back(receiver);
    }
}

void SFSExtensionReceiveHandler::Unregister(const std::string& command, const Ref<IExtensionReceive>& receiver) {
    auto found = mReceivers.find(command);
    if (found == mReceivers.end()) {
        return;
    }
    std::vector<Ref<IExtensionReceive>>& list = found->second;
    list.erase(std::remove(list.begin(), list.end(), receiver), list.end());
    // An emptied list leaves the map, so a walk that is under way finds no list and ends.
    if (list.empty()) {
        mReceivers.erase(found);
    }
}

void SFSExtensionReceiveHandler::CleanByCommand(const std::string& command) {
    mReceivers.erase(command);
}

template <class Visit>
void SFSExtensionReceiveHandler::forEachReceiver(const std::string& command, Visit visit) {
    // A visit may drop the last outside reference to this handler, so the walk holds its own.
    Ref<SFSExtensionReceiveHandler> self(this);
    const std::vector<Ref<IExtensionReceive>>* list = listOf(command);
    if (!list) {
        return;
    }
    // Walks from the end; a list that shrinks under the walk skips what lies beyond its end, a list that goes
    // ends it, and what is registered meanwhile is not visited.
    for (size_t index = list->size(); index-- > 0;) {
        // The earlier pointer dangles if the last visit erased the command's entry, hence the new
        // lookup.
        list = listOf(command);
        if (!list) {
            return;
        }
        // With three entries, if the visit at index 2 removes two of them, index 1 is skipped and
        // index 0 is still visited.
        if (index >= list->size()) {
            continue;
        }
        // The copied reference keeps the receiver alive even if its own callback unregisters it.
        Ref<IExtensionReceive> receiver = (*list)[index];
        // Removing the visited entry shifts only entries behind it, which the backward walk has
        // already passed.
        if (visit(receiver) && receiver->autoRemove()) {
            Unregister(command, receiver);
        }
    }
}

void SFSExtensionReceiveHandler::Apply(const std::string& command, const WireObject& params) {
    forEachReceiver(command, [&](const Ref<IExtensionReceive>& receiver) {
        // A receiver that refuses the message stays registered and is not marked answered.
        if (!receiver->ValidateCommand(command, params)) {
            return false;
        }
        MarkAnswered(receiver);
        receiver->Apply(command, params);
        return true;
    });
}

void SFSExtensionReceiveHandler::HandleReturnException(const WireObject& params) {
    const Ref<ServerError> error = ServerError::FromServerValue(params.getInt(RETURN_EXCEPTION_PARAM_CODE));
    const std::string command = params.getText(RETURN_EXCEPTION_PARAM_COMMAND);
    forEachReceiver(command, [&](const Ref<IExtensionReceive>& receiver) {
        MarkAnswered(receiver);
        if (Ref<IExtensionExceptionHandler> handler = As<IExtensionExceptionHandler>(receiver)) {
            handler->HandleException(error);
        }
        // An error counts as taken even by an object without an error handler, so a self-removing
        // one does not stay behind waiting.
        return true;
    });
}

void SFSExtensionReceiveHandler::Dispose() {
    // The flag also stops a walk in progress, whose next lookup returns null.
    mDisposed = true;
    mReceivers.clear();
}

std::vector<Ref<BaseRequestExchange>> SFSExtensionReceiveHandler::unansweredRequests() const {
    std::vector<Ref<BaseRequestExchange>> unanswered;
    if (mDisposed) {
        return unanswered;
    }
    for (const auto& [command, list] : mReceivers) {
        for (const Ref<IExtensionReceive>& receiver : list) {
            Ref<BaseRequestExchange> request = As<BaseRequestExchange>(receiver);
            // One object may be registered under several commands, so the result is searched
            // before adding.
            if (request && request->awaitsAnswer() &&
                std::find(unanswered.begin(), unanswered.end(), request) == unanswered.end()) {
                unanswered.push_back(request);
            }
        }
    }
    return unanswered;
}

std::vector<Ref<IExtensionReceive>> SFSExtensionReceiveHandler::registered(const std::string& command) const {
    const std::vector<Ref<IExtensionReceive>>* list = listOf(command);
    return list ? *list : std::vector<Ref<IExtensionReceive>>();
}

const std::vector<Ref<IExtensionReceive>>* SFSExtensionReceiveHandler::listOf(const std::string& command) const {
    if (mDisposed) {
        return nullptr;
    }
    auto found = mReceivers.find(command);
    return found == mReceivers.end() ? nullptr : &found->second;
}

}  // namespace tl
