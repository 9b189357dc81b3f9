/*
 * Holds one request that can be armed, checked, written out and armed again. Init sets the
 * command, parameters, room and transport flag, Validate reports a missing or empty command, and
 * Execute rebuilds the envelope from the current fields.
 */
#include "client/online/connections/sfs/objects/ExtensionRequestCustom.h"

namespace tl {
namespace {

// Stands in for the parameters of a request armed without any; it is never written to.
const std::shared_ptr<WireObject>& SharedEmptyRequestParams() {
    // Created on first use and never freed, so it stays valid even while other static objects are
    // being destroyed.
    static auto* empty = new std::shared_ptr<WireObject>(std::make_shared<WireObject>());
    return *empty;
}

}  // namespace

ExtensionRequestCustom::ExtensionRequestCustom(std::optional<std::string> command, std::shared_ptr<WireObject> params,
                                               std::optional<int32_t> room, bool useUDP) {
    Init(std::move(command), std::move(params), room, useUDP);
}

void ExtensionRequestCustom::Init(std::optional<std::string> command, std::shared_ptr<WireObject> params,
                                  std::optional<int32_t> room, bool useUDP) {
    mCommand = std::move(command);
    mParams = params ? std::move(params) : SharedEmptyRequestParams();
    mRoom = room;
    mUseUDP = useUDP;
}

void ExtensionRequestCustom::Clean() {
    // Clearing works in place and is seen by every holder of the same object. The shared empty one
    // is skipped because other requests may point to it.
    if (mParams && mParams != SharedEmptyRequestParams()) {
        mParams->clear();
    }
}

void ExtensionRequestCustom::Dispose() {
    mContent.clear();
    mParams = nullptr;
    mRoom.reset();
}

// After Dispose there is no parameter object, so the empty one is returned instead of
// dereferencing null.
const WireObject& ExtensionRequestCustom::params() const {
    return mParams ? *mParams : WireObject::Empty();
}

std::optional<ExtensionValidationError> ExtensionRequestCustom::Validate() const {
    if (!mCommand) {
        return ExtensionValidationError{MultiplayerClient::VALIDATION_ERROR, "NULL Extension Command"};
    }
    if (mCommand->empty()) {
        return ExtensionValidationError{MultiplayerClient::VALIDATION_ERROR, "Empty Extension Command"};
    }
    return std::nullopt;
}

// The returned reference points to mContent, which the next Execute rewrites and Dispose clears. A
// request without room or parameters gets "r" = -1 and an empty "p".
const WireObject& ExtensionRequestCustom::Execute(const MultiplayerClient&) {
    mContent.clear();
    mContent.putText(KEY_CMD, mCommand.value_or(std::string()));
    mContent.putInt(KEY_ROOM, mRoom.value_or(NO_ROOM));
    mContent.putObject(KEY_PARAMS, params());
    return mContent;
}

}  // namespace tl
