/*
 * Writes the id and content group of a shared creation into the two share requests, which differ
 * only in where their arguments hold the creation.
 */
#include "client/online/connections/sfs/extension/lobby/SharingAndInvitationsRequests.h"

#include "client/online/services/content/ContentGroup.h"
#include "client/valueobjects/user/UserContentValueObject.h"

namespace tl {
namespace {

// A shared creation by its id and content group.
void PutSharedContent(WireObject& params, const Value& content) {
    Ref<UserContentValueObject> record = content.asObjectOf<UserContentValueObject>();
    Ref<ContentGroup> group = ContentGroup::GetByContent(record);
    // A missing record is sent as id -1 and an unresolved group as CONTENT_GROUP_ANY, so both keys
    // are present in every request.
    params.putInt("ci", record ? record->ContentId : -1);
    params.putInt("cg", group ? group->value : ContentGroup::CONTENT_GROUP_ANY->value);
}

}  // namespace

void ShareContentSend::FillParams(WireObject& params, const Value& args) {
    PutSharedContent(params, args[0]);
}

void ShareContentCreatedSend::FillParams(WireObject& params, const Value& args) {
    PutSharedContent(params, args[1]);
}

}  // namespace tl
