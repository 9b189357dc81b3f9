#pragma once

#include <optional>
#include <string>

#include "client/online/connections/sfs/SFSCommand.h"
#include "client/online/connections/sfs/requests/BaseRequestExchange.h"

namespace tl {

/// The request "ucn" (waits for its reply).
class ContentUpdateNameExchange final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::UPDATE_CONTENT_NAME; }
    bool exchange() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "ContentUpdateNameExchange"; }
};

/// The request "ucmo" (no reply).
class ContentUpdateModifiedOnRequest final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::UPDATE_CONTENT_MODIFIED_ON; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "ContentUpdateModifiedOnRequest"; }
};

/// The request "pc" (waits for its reply).
class PublishContentExchange final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::PUBLISH_CONTENT; }
    bool exchange() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "PublishContentExchange"; }
};

/// The request "sp" (no reply).
class UsePrefabExchange final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::USE_PREFAB; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "UsePrefabExchange"; }
};

}  // namespace tl
