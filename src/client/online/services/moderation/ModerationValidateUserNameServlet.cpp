#include "client/online/services/moderation/ModerationValidateUserNameServlet.h"

#include <utility>

#include "base/ByteArray.h"
#include "base/DecodeError.h"
#include "base/Json.h"
#include "client/social/HalvaneLoginUtils.h"

namespace tl {

ModerationValidateUserNameServlet::ModerationValidateUserNameServlet(const std::string& name,
                                                                     const std::string& country,
                                                                     const Callback<void(bool)>& response)
    : ServletInvokeBinary(std::string(SERVLET), country), mResponse(response) {
    AddParameter("name", name);
    AddParameter("country", country);
    AddParameter("culture", HalvaneLoginUtils::getCulture(country));
}

void ModerationValidateUserNameServlet::OnConstructed() {
    ServletInvokeBinary::OnConstructed();
    Execute(Bind(this, &ModerationValidateUserNameServlet::OnReply),
            Bind(this, &ModerationValidateUserNameServlet::OnFailure));
}

bool ModerationValidateUserNameServlet::ReadAnswer(const Bytes& reply) {
    if (reply.empty()) {
        return false;
    }
    std::string text;
    try {
        ByteArray input(reply);
        input.uncompress(MAX_REPLY_TEXT_BYTES);
        int32_t length = input.readInt();
        if (length < 0) {
            return false;
        }
        input.require(static_cast<size_t>(length), "reply text");
        text = input.readUTFBytes(static_cast<size_t>(length));
    } catch (const DecodeError&) {
        return false;
    }
    if (text.empty()) {
        return false;
    }
    Result<Value> parsed = ParseJson(text);
    if (!parsed) {
        return false;
    }
    const Value& answer = parsed.value();
    return answer.has("Response") ? answer["Response"].asBool() : answer["valid"].asBool();
}

void ModerationValidateUserNameServlet::OnReply(const Value& reply) {
    Callback<void(bool)> response = std::exchange(mResponse, nullptr);
    if (response) {
        response(ReadAnswer(reply.asBytes()));
    }
}

void ModerationValidateUserNameServlet::OnFailure(const Ref<ServerError>&) {
    Callback<void(bool)> response = std::exchange(mResponse, nullptr);
    if (response) {
        response(false);
    }
}

}  // namespace tl
