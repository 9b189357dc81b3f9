#pragma once

#include <utility>

#include "base/Callback.h"
#include "base/Object.h"
#include "base/Ref.h"
#include "base/Value.h"

namespace tl {

/// One request of a service facade that an owner waits for, outside any queue: it goes out at once, its reply is
/// kept in `pData`, and the owner is called back with the request and whether the reply holds anything. The owner
/// keeps the request while it runs; an owner that goes away disposes it, after which the reply is dropped and nobody
/// is called back.
class ProcessRunServiceCall final : public Object {
public:
    using Reply = Callback<void(const Value&)>;
    using Done = Callback<void(Ref<ProcessRunServiceCall>, bool)>;

    ProcessRunServiceCall(const Ref<Object>& owner, Done done);

    /// Runs `(service->*operation)(reply)`.
    template <class Service>
    static Ref<ProcessRunServiceCall> Run(const Ref<Service>& service, void (Service::*operation)(const Reply&),
                                          const Ref<Object>& owner, Done done) {
        auto request = New<ProcessRunServiceCall>(owner, std::move(done));
        ((*service).*operation)(request->replyCallback());
        return request;
    }

    /// Runs `(service->*operation)(argument, reply)`.
    template <class Service, class Argument>
    static Ref<ProcessRunServiceCall> Run(const Ref<Service>& service,
                                          void (Service::*operation)(const Argument&, const Reply&),
                                          const Argument& argument, const Ref<Object>& owner, Done done) {
        auto request = New<ProcessRunServiceCall>(owner, std::move(done));
        ((*service).*operation)(argument, request->replyCallback());
        return request;
    }

    /// Ends the request: a reply that comes later is dropped.
    void dispose();
    bool disposed() const { return mDisposed; }
    /// Whether the reply has come.
    bool answered() const { return mAnswered; }

    /// The reply, once it has come.
    Value pData;

private:
    Reply replyCallback();
    void onReply(const Value& reply);

    Weak<Object> mOwner;
    Done mDone;
    bool mAnswered = false;
    bool mDisposed = false;
};

}  // namespace tl
