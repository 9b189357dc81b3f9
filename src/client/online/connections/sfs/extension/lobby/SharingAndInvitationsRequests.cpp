#include "client/online/connections/sfs/extension/lobby/SharingAndInvitationsRequests.h"

#include "base/NotBuiltYet.h"

namespace tl {

void ShareContentSend::FillParams(WireObject&, const Value&) {
    NotBuiltYet("lobby requests: sharing and invitations");
}

void ShareContentCreatedSend::FillParams(WireObject&, const Value&) {
    NotBuiltYet("lobby requests: sharing and invitations");
}

}  // namespace tl
