/*
 * Sends the requests about terms, age and parental approval, and feeds their answers to the
 * client. Five of them pass the whole reply to the shared permissions model and give back an empty
 * value; the details request leaves the model alone and returns a map instead.
 */
#include "client/online/connections/sfs/extension/lobby/TermsAndPermissionsRequests.h"

#include "client/online/models/GameModels.h"
#include "client/online/models/social/UserGamePermissionsModel.h"
#include "protocol/WireValue.h"

namespace tl {

namespace {

// The replies that carry the permissions replace the whole model with them.
Value TakePermissions(const WireObject& reply) {
    // Without a model the reply is dropped, yet an empty value is still returned as usual.
    if (const Ref<UserGamePermissionsModel>& permissions = GameModels::pPermissions) {
        permissions->FromSFSObject(reply);
    }
    return Value();
}

}  // namespace

void UserGamePermissionsAcceptTCExchange::FillParams(WireObject&, const Value&) {}

Value UserGamePermissionsAcceptTCExchange::ProcessResponse(const WireObject& reply) {
    return TakePermissions(reply);
}

void UserGamePermissionsSeenTCExchange::FillParams(WireObject&, const Value&) {}

Value UserGamePermissionsSeenTCExchange::ProcessResponse(const WireObject& reply) {
    return TakePermissions(reply);
}

void UserGamePermissionsUpdateDateOfBirthExchange::FillParams(WireObject& params, const Value& args) {
    // Accepts a bare number or a list that starts with it. A double is needed because milliseconds
    // outgrow 32 bits: 1 January 2000 is 946684800000.
    params.putDouble("d", args.isList() ? args[0].asNumber() : args.asNumber());
}

Value UserGamePermissionsUpdateDateOfBirthExchange::ProcessResponse(const WireObject& reply) {
    return TakePermissions(reply);
}

void UserGamePermissionsGetExchange::FillParams(WireObject&, const Value&) {}

Value UserGamePermissionsGetExchange::ProcessResponse(const WireObject& reply) {
    return TakePermissions(reply);
}

void UserGamePermissionsSendFirstParentsApprovalExchange::FillParams(WireObject& params, const Value& args) {
    params.putText("e", args[0].asText());
}

Value UserGamePermissionsSendFirstParentsApprovalExchange::ProcessResponse(const WireObject& reply) {
    return TakePermissions(reply);
}

void UserDetailsGetExchange::FillParams(WireObject&, const Value&) {}

Value UserDetailsGetExchange::ProcessResponse(const WireObject& reply) {
    Value details = Value::MakeMap({{"pae", reply.getBool("pae")}});
    // A missing date stays missing in the map, so callers can tell it from 0, which is 1 January
    // 1970.
    if (reply.containsKey("dob")) {
        details.set("dob", Value(reply.getDouble("dob")));
    }
    return details;
}

}  // namespace tl
