#pragma once

#include <string>

#include "base/Ref.h"
#include "protocol/WireValue.h"

namespace tl {

class ServerError;

/// What waits in a connection's receive handler for messages of one command: a request that expects its reply,
/// or a receiver of a server push.
class IExtensionReceive : public virtual Object {
public:
    /// Whether this object takes the message.
    virtual bool ValidateCommand(const std::string& command, const WireObject& params) = 0;
    virtual void Apply(const std::string& command, const WireObject& params) = 0;
    /// Unregistered after one handled message.
    virtual bool autoRemove() const = 0;
    /// Declared by every receiving object; nothing in the connection layer reads it.
    virtual bool nonDisposable() const = 0;
};

/// A receiving object that also takes the error return of its command.
class IExtensionExceptionHandler : public virtual Object {
public:
    virtual void HandleException(const Ref<ServerError>& error) = 0;
};

}  // namespace tl
