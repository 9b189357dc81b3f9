#pragma once

#include <optional>
#include <string>

#include "client/online/connections/sfs/SFSCommand.h"
#include "client/online/connections/sfs/requests/BaseRequestExchange.h"

namespace tl {

/// The request "gch" (waits for its reply).
class GetUserCollectiblesHistoryExchange final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::GET_COLLECTIBLES_HISTORY; }
    bool exchange() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "GetUserCollectiblesHistoryExchange"; }
};

/// The request "gcht" (waits for its reply).
class GetUserCollectiblesHistoryExchangeByTag final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::GET_COLLECTIBLES_HISTORY_BY_TAG; }
    bool exchange() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "GetUserCollectiblesHistoryExchangeByTag"; }
};

/// The request "gup" (no reply).
class GetUserPetsExchange final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::GET_USERS_PETS; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "GetUserPetsExchange"; }
};

/// The request "gmbc" (waits for its reply).
class GetModerationBrowserContentExchange final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::GET_MODERATION_BROWSER_CONTENT; }
    bool exchange() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "GetModerationBrowserContentExchange"; }
};

/// The request "gbc" (waits for its reply).
class GetBrowserContentExchange final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::GET_BROWSER_CONTENT; }
    bool exchange() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "GetBrowserContentExchange"; }
};

/// The request "sc" (waits for its reply).
class SearchBrowserContentExchange final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::SEARCH_BROWSER_CONTENT; }
    bool exchange() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "SearchBrowserContentExchange"; }
};

}  // namespace tl
