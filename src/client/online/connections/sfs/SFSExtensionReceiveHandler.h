#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "client/online/connections/sfs/requests/IExtensionReceive.h"

namespace tl {

class BaseRequestExchange;
class SFSConnection;

/// A connection's registry, per command string, of the requests that wait for a reply and the receivers of
/// pushes; it hands every reply, push and error return of the server to them.
class SFSExtensionReceiveHandler final : public virtual Object {
public:
    static constexpr const char* RETURN_EXCEPTION_PARAM_CODE = "cd";
    static constexpr const char* RETURN_EXCEPTION_PARAM_COMMAND = "cmd";

    explicit SFSExtensionReceiveHandler(const Ref<SFSConnection>& connection);

    /// Appends, unless the command's list already holds that object.
    void Register(const std::string& command, const Ref<IExtensionReceive>& receiver);
    void Unregister(const std::string& command, const Ref<IExtensionReceive>& receiver);
    /// Drops every object registered under the command: push receivers and waiting requests alike.
    void CleanByCommand(const std::string& command);
    /// Hands a reply or push to every object of its command that accepts it, the latest registered first.
    void Apply(const std::string& command, const WireObject& params);
    /// Hands an error return {"cd", "cmd"} to every object of the failed command that takes errors.
    void HandleReturnException(const WireObject& params);
    void Dispose();

    /// The registered requests that wait for an answer, each once.
    std::vector<Ref<BaseRequestExchange>> unansweredRequests() const;
    /// The objects registered under a command, in registration order.
    std::vector<Ref<IExtensionReceive>> registered(const std::string& command) const;

private:
    const std::vector<Ref<IExtensionReceive>>* listOf(const std::string& command) const;
    /// Hands each object of the command to `visit`, the latest registered first, and unregisters one that removes
    /// itself once `visit` says it took the call.
    template <class Visit>
    void forEachReceiver(const std::string& command, Visit visit);

    Weak<SFSConnection> mConnection;
    std::unordered_map<std::string, std::vector<Ref<IExtensionReceive>>> mReceivers;
    bool mDisposed = false;
};

}  // namespace tl
