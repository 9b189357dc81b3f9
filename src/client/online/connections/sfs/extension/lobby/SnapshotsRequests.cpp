/*
 * Builds three kinds of picture upload and reads their answers. Creations and reports recognise
 * their reply by an id kept from the send; uploads of the player's own pictures go by a shared
 * queue of waiting requests instead. FillParams joins that queue, ValidateCommand accepts a reply
 * only for its front, and Apply or HandleException leaves it so that the next upload can be
 * answered.
 */
#include "client/online/connections/sfs/extension/lobby/SnapshotsRequests.h"

#include <deque>

#include "client/online/services/content/ContentGroup.h"
#include "client/utils/SFSObjectHelper.h"
#include "client/valueobjects/user/UserContentValueObject.h"
#include "platform/image/Bitmap.h"

namespace tl {
namespace {

// The uploads of the own pictures that wait, oldest first: each reply belongs to the oldest.
std::deque<Weak<UpdateUserSnapshotExchange>>& WaitingUserSnapshots() {
    // Allocated once and never deleted, so the queue still exists for requests that end during
    // program shutdown.
    static auto* waiting = new std::deque<Weak<UpdateUserSnapshotExchange>>();
    return *waiting;
}

// Drops the given request and, on the same pass, entries whose request no longer exists. With null
// only those expired entries go, since a live entry never equals null.
void ForgetWaiting(const UpdateUserSnapshotExchange* request) {
    std::erase_if(WaitingUserSnapshots(), [request](const Weak<UpdateUserSnapshotExchange>& waiting) {
        Ref<UpdateUserSnapshotExchange> held = waiting.lock();
        return !held || held.get() == request;
    });
}

}  // namespace

void UpdateContentSnapshotExchange::FillParams(WireObject& params, const Value& args) {
    Ref<UserContentValueObject> content = args[0].asObjectOf<UserContentValueObject>();
    Ref<ContentGroup> group = ContentGroup::GetByContent(content);
    // -1 stands for no content; it is sent and later compared like a real id.
    mContentId = content ? content->ContentId : -1;
    params.putInt("ci", mContentId);
    params.putInt("cg", group ? group->value : ContentGroup::CONTENT_GROUP_ANY->value);
    SFSObjectHelper::putBytes(params, "bd", args[1].asBytes());
    params.putText("ex", args[2].asText());
}

bool UpdateContentSnapshotExchange::ValidateCommand(const std::string& command, const WireObject& params) {
    return BaseRequestExchange::ValidateCommand(command, params) && params.getInt("ci") == mContentId;
}

Value UpdateContentSnapshotExchange::ProcessResponse(const WireObject& reply) {
    return Value(reply.getBool("r"));
}

void UpdateUserSnapshotExchange::FillParams(WireObject& params, const Value& args) {
    params.putText("ex", args[2].asText());
    params.putBytes("fd", args[0].asBytes());
    params.putBytes("bd", args[1].asBytes());
    params.putInt("id", args[3].asInt());
    params.putBool("es", args[4].asBool());
    mFace = args[5].asObjectOf<Bitmap>();
    // The queue holds weak references, so waiting here does not keep an abandoned request alive.
    WaitingUserSnapshots().push_back(Weak<UpdateUserSnapshotExchange>(Ref<UpdateUserSnapshotExchange>(this)));
}

bool UpdateUserSnapshotExchange::ValidateCommand(const std::string& command, const WireObject& params) {
    // Expired entries must go first: one left at the front would lock to null and match no
    // request, holding up the uploads behind it.
    ForgetWaiting(nullptr);
    const std::deque<Weak<UpdateUserSnapshotExchange>>& waiting = WaitingUserSnapshots();
    return BaseRequestExchange::ValidateCommand(command, params) && !waiting.empty() &&
           waiting.front().lock().get() == this;
}

void UpdateUserSnapshotExchange::Apply(const std::string& command, const WireObject& params) {
    // The request leaves the queue before the base handles the reply, so the next upload is
    // already at the front by then. The picture is released only afterwards, because
    // ProcessResponse reads it.
    ForgetWaiting(this);
    BaseRequestExchange::Apply(command, params);
    mFace = nullptr;
}

void UpdateUserSnapshotExchange::HandleException(const Ref<ServerError>& error) {
    // A failed upload must leave the queue too, or it would stay at the front and block later
    // ones.
    ForgetWaiting(this);
    mFace = nullptr;
    BaseRequestExchange::HandleException(error);
}

Value UpdateUserSnapshotExchange::ProcessResponse(const WireObject& reply) {
    auto response = New<UpdateSnapshotResponse>();
    response->faceUrl = reply.getText("fai");
    response->fullUrl = reply.getText("fui");
    response->valid = reply.getBool("r");
    response->data = mFace;
    return Value(response);
}

void UpdateReportSnapshotExchange::FillParams(WireObject& params, const Value& args) {
    mReportedId = args[1].asInt();
    params.putText("ex", args[4].asText());
    SFSObjectHelper::putBytes(params, "bd", args[3].asBytes());
    params.putInt("rsi", args[0].asInt());
    params.putInt("rei", mReportedId);
    params.putText("et", args[2].asText());
}

bool UpdateReportSnapshotExchange::ValidateCommand(const std::string& command, const WireObject& params) {
    // A reply without "rei" passes on the base check alone; one that has it must name the same id.
    return BaseRequestExchange::ValidateCommand(command, params) &&
           (!params.containsKey("rei") || params.getInt("rei") == mReportedId);
}

Value UpdateReportSnapshotExchange::ProcessResponse(const WireObject& reply) {
    return Value(reply.getBool("csr"));
}

}  // namespace tl
