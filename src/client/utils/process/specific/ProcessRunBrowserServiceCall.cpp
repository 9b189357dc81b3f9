/*
 * Sends one page request when the runner executes it, and turns the outcome into a success or
 * failure report. Start only registers the request; the runner decides when OnExecute makes the
 * call. Both replies come back through weak references and are ignored once the process is done or
 * disposed, so one outcome at most is reported.
 */
#include "client/utils/process/specific/ProcessRunBrowserServiceCall.h"

#include <utility>

#include "client/online/connections/sfs/requests/ExchangePageRequestResult.h"
#include "client/utils/process/runner/ProcessRunner.h"

namespace tl {

ProcessRunBrowserServiceCall::ProcessRunBrowserServiceCall(ServiceCall call, int32_t skip, int32_t take,
                                                           std::string key, Value parameters, Ref<Object> owner,
                                                           ProcessPointerCallback arrival)
    : BaseRunnableProcess(std::move(owner), std::move(arrival)), mCall(std::move(call)), mSkip(skip), mTake(take),
      mKey(std::move(key)), mParameters(std::move(parameters)) {}

void ProcessRunBrowserServiceCall::Start() {
    Register();
}

int32_t ProcessRunBrowserServiceCall::queueType() const {
    return ProcessRunner::QUEUE_SERVICE_CALLS;
}

void ProcessRunBrowserServiceCall::OnExecute() {
    // A second execution, or one after dispose has cleared the call, sends nothing.
    if (mStarted || !mCall) {
        return;
    }
    // Set before the call, since the reply may arrive while the call is still running.
    mStarted = true;
    // The replies hold the process weakly: a request disposed meanwhile is answered into nothing.
    Weak<ProcessRunBrowserServiceCall> weak(Ref<ProcessRunBrowserServiceCall>(this));
    mCall(mSkip, mTake, PageCallback([weak](const Value& page) {
              if (Ref<ProcessRunBrowserServiceCall> process = weak.lock()) {
                  process->onPage(page);
              }
          }),
          mKey, mParameters, FailCallback([weak](const Ref<ServerError>& error) {
              if (Ref<ProcessRunBrowserServiceCall> process = weak.lock()) {
                  process->onRefused(error);
              }
          }));
}

void ProcessRunBrowserServiceCall::onPage(const Value& page) {
    if (mDisposed || mDone) {
        return;
    }
    // The page is stored before OnProcessDone, so that whoever is told of the success can already
    // read it.
    pExchangeResult = page.asObjectOf<ExchangePageRequestResult>();
    if (!pExchangeResult) {
        // A reply that is not a page counts as an empty last page.
        pExchangeResult = New<ExchangePageRequestResult>();
        pExchangeResult->pHasNextPage = false;
    }
    OnProcessDone();
}

void ProcessRunBrowserServiceCall::onRefused(const Ref<ServerError>& /*error*/) {
    if (mDisposed || mDone) {
        return;
    }
    OnProcessFailed();
}

void ProcessRunBrowserServiceCall::dispose() {
    // Drops whatever the callable captured, and makes a later OnExecute return at its guard.
    mCall = nullptr;
    BaseRunnableProcess::dispose();
}

}  // namespace tl
