/*
 * Matches a push by exact command name and calls the callback with an empty value, whatever the
 * parameters hold.
 */
#include "client/online/connections/sfs/receive/BaseReceiver.h"

namespace tl {

BaseReceiver::BaseReceiver(std::string command, ReceiverCallback callback)
    : mCommand(std::move(command)), mCallback(std::move(callback)) {}

bool BaseReceiver::ValidateCommand(const std::string& command, const WireObject&) {
    return command == mCommand;
}

void BaseReceiver::Apply(const std::string&, const WireObject&) {
    if (mCallback) {
        // Calling a copy keeps the callable alive if the call destroys this receiver.
        ReceiverCallback callback = mCallback;
        callback(Value());
    }
}

}  // namespace tl
