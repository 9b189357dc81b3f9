#pragma once

#include <optional>
#include <string>

#include "client/online/connections/sfs/SFSCommand.h"
#include "client/online/connections/sfs/requests/BaseRequestExchange.h"

namespace tl {

/// The request "ucs" (waits for its reply).
class UpdateContentSnapshotExchange final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::UPDATE_CONTENT_SNAPSHOT; }
    bool exchange() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "UpdateContentSnapshotExchange"; }
};

/// The request "uus" (waits for its reply).
class UpdateUserSnapshotExchange final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::UPDATE_USER_SNAPSHOT; }
    bool exchange() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "UpdateUserSnapshotExchange"; }
};

/// The request "urs" (waits for its reply).
class UpdateReportSnapshotExchange final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::UPDATE_REPORT_SNAPSHOT; }
    bool exchange() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "UpdateReportSnapshotExchange"; }
};

}  // namespace tl
