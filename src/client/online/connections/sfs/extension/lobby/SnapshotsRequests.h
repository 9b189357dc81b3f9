#pragma once

#include <optional>
#include <string>

#include "client/online/connections/sfs/SFSCommand.h"
#include "client/online/connections/sfs/requests/BaseRequestExchange.h"

namespace tl {

class Bitmap;

/// The request "ucs": a creation's new picture; the callback receives whether it was stored. It takes only the
/// reply that echoes its creation.
class UpdateContentSnapshotExchange final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::UPDATE_CONTENT_SNAPSHOT; }
    bool exchange() const override { return true; }
    bool autoRemove() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    bool ValidateCommand(const std::string& command, const WireObject& params) override;
    Value ProcessResponse(const WireObject& reply) override;
    std::string ToString() const override { return "UpdateContentSnapshotExchange"; }

private:
    int32_t mContentId = -1;
};

/// The request "uus": the player's own face and body pictures; the callback receives an
/// `UpdateSnapshotResponse`. Uploads answer in the order they were sent.
class UpdateUserSnapshotExchange final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::UPDATE_USER_SNAPSHOT; }
    bool exchange() const override { return true; }
    bool autoRemove() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    bool ValidateCommand(const std::string& command, const WireObject& params) override;
    void Apply(const std::string& command, const WireObject& params) override;
    void HandleException(const Ref<ServerError>& error) override;
    Value ProcessResponse(const WireObject& reply) override;
    std::string ToString() const override { return "UpdateUserSnapshotExchange"; }

private:
    Ref<Bitmap> mFace;
};

/// The request "urs": the picture of a report; the callback receives whether it was stored. It takes only the
/// reply that echoes what it reports.
class UpdateReportSnapshotExchange final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::UPDATE_REPORT_SNAPSHOT; }
    bool exchange() const override { return true; }
    bool autoRemove() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    bool ValidateCommand(const std::string& command, const WireObject& params) override;
    Value ProcessResponse(const WireObject& reply) override;
    std::string ToString() const override { return "UpdateReportSnapshotExchange"; }

private:
    int32_t mReportedId = -1;
};

/// What an upload of the player's own pictures answered.
class UpdateSnapshotResponse final : public virtual Object {
public:
    std::string faceUrl;
    std::string fullUrl;
    bool valid = false;
    /// The face picture that was sent, for the caches.
    Ref<Bitmap> data;
};

}  // namespace tl
