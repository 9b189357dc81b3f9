#pragma once

#include <string>
#include <tuple>
#include <utility>

#include "client/utils/process/BaseEnqueableProcess.h"

namespace tl {

/// A step that calls a facade function whose last parameter is a success callback, and finishes when that is
/// called. It passes no error callback: the facade answers through the success callback whenever the step may go
/// on, and shows its own failure otherwise.
class ProcessEnqueueServiceCall : public BaseEnqueableProcess {
public:
    /// The call, made with the step's success callback.
    using ServiceCall = Callback<void(const Callback<void()>& onSuccess)>;

    ProcessEnqueueServiceCall(std::string loadingId, ServiceCall call);

    /// A step that calls `(service->*method)(params..., onSuccess)`; the success callback's own argument is ignored.
    template <class Service, class... MethodParams, class... Params>
    static Ref<ProcessEnqueueServiceCall> Of(std::string loadingId, const Ref<Service>& service,
                                             void (Service::*method)(MethodParams...), Params... params) {
        using SuccessParam =
            std::remove_cvref_t<std::tuple_element_t<sizeof...(MethodParams) - 1, std::tuple<MethodParams...>>>;
        return New<ProcessEnqueueServiceCall>(
            std::move(loadingId), ServiceCall([service, method, saved = std::make_tuple(std::move(params)...)](
                                                  const Callback<void()>& onSuccess) {
                SuccessParam success([onSuccess] { onSuccess(); });
                std::apply([&](const auto&... values) { ((*service).*method)(values..., success); }, saved);
            }));
    }

    std::string toString() const override { return describe("Service Call Node - "); }
    void dispose() override;

protected:
    void onExecute() override;

private:
    void onSuccess();

    ServiceCall mCall;
};

}  // namespace tl
