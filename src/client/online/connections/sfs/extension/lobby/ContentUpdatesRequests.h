#pragma once

#include <optional>
#include <string>

#include "client/online/connections/sfs/SFSCommand.h"
#include "client/online/connections/sfs/requests/BaseRequestExchange.h"
#include "client/online/connections/sfs/requests/QueuedRequestExchange.h"

namespace tl {

/// The request "ucn": renames a creation; the callback receives whether the server took the name, and only
/// then does the record take it.
class ContentUpdateNameExchange final : public QueuedRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::UPDATE_CONTENT_NAME; }
    bool exchange() const override { return true; }
    std::string ToString() const override { return "ContentUpdateNameExchange"; }

protected:
    Value FillSend(WireObject& params, const Value& args) override;
    Value ProcessReply(const WireObject& reply, const Value& state) override;
};

/// The request "ucmo" (no reply): "ci" content id, "cg" content group.
class ContentUpdateModifiedOnRequest final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::UPDATE_CONTENT_MODIFIED_ON; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "ContentUpdateModifiedOnRequest"; }
};

/// The request "pc": makes a creation public; the callback is called without argument once it is.
class PublishContentExchange final : public QueuedRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::PUBLISH_CONTENT; }
    bool exchange() const override { return true; }
    std::string ToString() const override { return "PublishContentExchange"; }

protected:
    Value FillSend(WireObject& params, const Value& args) override;
    Value ProcessReply(const WireObject& reply, const Value& state) override;
};

/// The request "sp" (no reply): "pid" the id of a prefab that the player uses.
class UsePrefabExchange final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::USE_PREFAB; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "UsePrefabExchange"; }
};

}  // namespace tl
