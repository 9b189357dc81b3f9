#pragma once

#include <cstdint>
#include <string>

#include "base/Callback.h"
#include "base/Value.h"
#include "client/utils/process/BaseRunnableProcess.h"

namespace tl {

class ExchangePageRequestResult;
class ServerError;

/// One page request of a browser row, run in the process runner's service-call line so that at most two rows wait
/// on the server at once. A reply keeps its page in `pExchangeResult` and reports success; a refusal reports
/// failure, which frees the line's place as a reply does.
class ProcessRunBrowserServiceCall final : public BaseRunnableProcess {
public:
    using PageCallback = Callback<void(const Value&)>;
    using FailCallback = Callback<void(const Ref<ServerError>&)>;
    /// (skip, take, reply, key, browser parameters, refusal).
    using ServiceCall =
        Callback<void(int32_t, int32_t, const PageCallback&, const std::string&, const Value&, const FailCallback&)>;

    ProcessRunBrowserServiceCall(ServiceCall call, int32_t skip, int32_t take, std::string key, Value parameters,
                                 Ref<Object> owner, ProcessPointerCallback arrival);

    /// Registers the request with the runner, which may run it, and a reply may arrive, before this returns: the
    /// owner keeps the request first.
    void Start();

    int32_t queueType() const override;
    void dispose() override;

    /// The page that arrived; null until then, or after a refusal.
    Ref<ExchangePageRequestResult> pExchangeResult;

protected:
    void OnExecute() override;

private:
    void onPage(const Value& page);
    void onRefused(const Ref<ServerError>& error);

    ServiceCall mCall;
    int32_t mSkip;
    int32_t mTake;
    std::string mKey;
    Value mParameters;
    bool mStarted = false;
};

}  // namespace tl
