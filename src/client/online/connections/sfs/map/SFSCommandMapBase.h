#pragma once

#include <string>
#include <unordered_map>

#include "base/Ref.h"
#include "client/online/connections/sfs/receive/BaseReceiver.h"
#include "client/online/connections/sfs/requests/BaseRequestExchange.h"

namespace tl {

/// Makes a request object of one class.
using ExchangeClass = Ref<BaseRequestExchange> (*)();
/// Makes a receiver of one class for a command, with the registration's callback (null when none is given).
using ReceiverClass = Ref<BaseReceiver> (*)(const std::string& command, const ReceiverCallback& callback);

using ExchangeClassTable = std::unordered_map<std::string, ExchangeClass>;
using ReceiverClassTable = std::unordered_map<std::string, ReceiverClass>;

template <class T>
Ref<BaseRequestExchange> MakeExchangeOf() {
    return New<T>();
}

template <class T>
Ref<BaseReceiver> MakeReceiverOf(const std::string& command, const ReceiverCallback& callback) {
    return New<T>(command, callback);
}

/// The class of a request, as a command map binds it.
template <class T>
constexpr ExchangeClass ExchangeClassOf() {
    return &MakeExchangeOf<T>;
}

/// The class of a receiver, as a command map binds it.
template <class T>
constexpr ReceiverClass ReceiverClassOf() {
    return &MakeReceiverOf<T>;
}

/// Binds, for one connection, each command string to its single-instance request class, its multiple-instance
/// request class and its receiver class. A subclass lets its parent fill a table first and then writes its own
/// entries, which win.
class SFSCommandMapBase : public virtual Object {
public:
    virtual void MapSingleInstanceCommands(ExchangeClassTable& table);
    virtual void MapMultipleInstancesCommands(ExchangeClassTable& table);
    /// The base binds "uvm", on every connection.
    virtual void MapReceiverCommands(ReceiverClassTable& table);
};

}  // namespace tl
