/*
 * Turns servlet reply text into a host record, or null, and makes separate copies of such records.
 */
#include "client/online/services/distribution/ServerInfo.h"

#include "base/Json.h"

namespace tl {

Ref<ServerInfo> ServerInfo::FromString(std::string_view text) {
    Result<Value> reply = ParseJson(text);
    // The failed parse is tested first, because there is no value to read then.
    if (!reply || !reply.value()["publicHost"].isText() || reply.value()["publicHost"].asText().empty()) {
        return nullptr;
    }
    Ref<ServerInfo> info = New<ServerInfo>();
    info->pHost = reply.value()["publicHost"].asText();
    return info;
}

Ref<ServerInfo> ServerInfo::Clone() const {
    Ref<ServerInfo> copy = New<ServerInfo>();
    copy->pHost = pHost;
    return copy;
}

}  // namespace tl
