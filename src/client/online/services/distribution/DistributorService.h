#pragma once

#include <string>

#include "base/Callback.h"
#include "base/Ref.h"

namespace tl {

class ServerError;
class ServerInfo;
class Value;

/// Asks a region's "clusterstat/serverinfo" servlet for the public host of the lobby server. One pair of
/// callbacks is pending at a time: a second request replaces the first caller's.
class DistributorService final : public virtual Object {
public:
    static constexpr int32_t SERVER_INFO_TIMEOUT_MS = 60000;
    static constexpr int32_t SERVER_INFO_RETRIES = 3;

    /// The last node received; null before the first.
    Ref<ServerInfo> pServerInfo;

    void GetServerNode(const std::string& country, const Callback<void()>& success, const Callback<void()>& error);

    /// The country asked for: the stage sites "alpha", "beta" and "rc" ask as "pl".
    static std::string CountryOfRequest(const std::string& country);

private:
    void OnServerInfo(const Value& reply);
    void OnServerInfoFailed(const Ref<ServerError>& error);

    Callback<void()> mSuccess;
    Callback<void()> mError;
    std::string mCountry;
};

}  // namespace tl
