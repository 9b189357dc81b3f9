/*
 * Feeds messages by hand to the handler that distributes a connection's extension messages,
 * without a server. Push receivers and requests waiting for a reply are registered under a
 * command, then Apply or HandleReturnException hands them a message, and the strings collected in
 * `calls` show who was reached and in what order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/online/connections/sfs/SFSConnection.h"
#include "client/online/connections/sfs/SFSExtensionReceiveHandler.h"
#include "client/online/connections/sfs/receive/BaseReceiver.h"
#include "client/online/connections/sfs/requests/BaseRequestExchange.h"
#include "client/utils/errors/ServerError.h"

namespace tl {
namespace {

/// A request that waits for replies echoing its own key "k", as the multiple-instance requests of several
/// requests in flight do.
class EchoKeyExchange final : public BaseRequestExchange {
public:
    EchoKeyExchange(int32_t key, bool removeAfterOne) : mKey(key), mRemoveAfterOne(removeAfterOne) {}
    std::optional<std::string> command() const override { return std::string("gbc"); }
    bool exchange() const override { return true; }
    bool autoRemove() const override { return mRemoveAfterOne; }
    // The base check comes first and the key only narrows it, so several requests can wait under
    // the one command "gbc" and still be told apart.
    bool ValidateCommand(const std::string& command, const WireObject& params) override {
        return BaseRequestExchange::ValidateCommand(command, params) && params.getInt("k") == mKey;
    }
    Value ProcessResponse(const WireObject& reply) override {
        // Only the presence of the key counts, not its value. The empty Value returned here is
        // distinct from a Value holding 0.
        if (reply.containsKey("null")) {
            return Value();
        }
        return Value(reply.getInt("v"));
    }

private:
    int32_t mKey;
    bool mRemoveAfterOne;
};

struct ReceiveHandlerFixture : ::testing::Test {
    Ref<SFSConnection> connection = New<SFSConnection>();
    Ref<SFSExtensionReceiveHandler> handler = New<SFSExtensionReceiveHandler>(connection);
    std::vector<std::string> calls;

    Ref<BaseReceiver> Recorder(const std::string& command, const std::string& name) {
        return New<BaseReceiver>(command, ReceiverCallback([this, name] { calls.push_back(name); }));
    }

    // GetRequest is called to hand the exchange its callbacks; the request it builds is not sent.
    // Outcomes are recorded as "one=20" for a value, "one=none" for an empty one and "one!40" for
    // an error code.
    Ref<EchoKeyExchange> Waiting(int32_t key, bool removeAfterOne, const std::string& name) {
        auto exchange = New<EchoKeyExchange>(key, removeAfterOne);
        exchange->GetRequest(nullptr, std::nullopt, Value(), nullptr,
                             ExchangeCallback([this, name](const Value& value) {
                                 calls.push_back(name + "=" + (value.isNull() ? "none" : value.debugText()));
                             }),
                             ExchangeErrorCallback([this, name](const Ref<ServerError>& error) {
                                 calls.push_back(name + "!" + std::to_string(error->value));
                             }));
        handler->Register("gbc", exchange);
        return exchange;
    }

    static WireObject Reply(int32_t key, int32_t value) {
        WireObject reply;
        reply.putInt("k", key);
        reply.putInt("v", value);
        return reply;
    }
};

// Registering `first` again neither adds a second entry nor moves it to the front. Were it moved,
// the order would be "first", "second".
TEST_F(ReceiveHandlerFixture, EveryAcceptingObjectGetsTheMessageLatestRegisteredFirstAndOnce) {
    Ref<BaseReceiver> first = Recorder("es", "first");
    handler->Register("es", first);
    handler->Register("es", Recorder("es", "second"));
    handler->Register("es", first);
    handler->Apply("es", WireObject());
    EXPECT_EQ(calls, (std::vector<std::string>{"second", "first"}));
    calls.clear();
    handler->Apply("ej", WireObject());
    EXPECT_TRUE(calls.empty()) << "a command without registrations is dropped";
}

// The reply 20 for key 2 reaches "two" and removes it, so 21 finds no taker, because "one" waits
// for key 1. The last reply removes "one" and leaves the list empty.
TEST_F(ReceiveHandlerFixture, RepliesReachOnlyTheRequestWhoseKeyTheyEchoAndAutoRemovalFollows) {
    Waiting(1, true, "one");
    Waiting(2, true, "two");
    handler->Apply("gbc", Reply(2, 20));
    handler->Apply("gbc", Reply(2, 21));
    handler->Apply("gbc", Reply(1, 0));
    EXPECT_EQ(calls, (std::vector<std::string>{"two=20", "one=0"}))
        << "0 is passed as a value, and a removed request hears nothing more";
    EXPECT_TRUE(handler->registered("gbc").empty());
}

TEST_F(ReceiveHandlerFixture, ANullResponseCallsTheCallbackWithoutAValue) {
    // This request is not removed after a reply, so the same one receives both the empty response
    // and the 0 that follows.
    Waiting(1, false, "one");
    WireObject reply = Reply(1, 5);
    reply.putBool("null", true);
    handler->Apply("gbc", reply);
    EXPECT_EQ(calls, (std::vector<std::string>{"one=none"}));
    handler->Apply("gbc", Reply(1, 0));
    EXPECT_EQ(calls, (std::vector<std::string>{"one=none", "one=0"})) << "a value of 0 is a value";
}

TEST_F(ReceiveHandlerFixture, AnErrorReturnReachesEveryWaiterWhateverItsKeyButNoPushReceiver) {
    Waiting(1, true, "one");
    Waiting(2, false, "two");
    handler->Register("gbc", Recorder("gbc", "push"));
    // The error names its command in "cmd" and carries no "k", so it cannot be matched to one
    // request and goes to all that wait, latest first.
    WireObject error;
    error.putInt("cd", 40);
    error.putText("cmd", "gbc");
    handler->HandleReturnException(error);
    EXPECT_EQ(calls, (std::vector<std::string>{"two!40", "one!40"}));
    // "one" is gone; "two" and the push receiver remain.
    EXPECT_EQ(handler->registered("gbc").size(), 2U) << "only the auto-removed request goes";
    calls.clear();
    error.putInt("cd", 987654);
    handler->HandleReturnException(error);
    // "two" is now the only waiter left, so its entry comes first.
    EXPECT_EQ(calls.front(), "two!" + std::to_string(ServerError::Unknown->value)) << "an unlisted code is Unknown";
}

TEST_F(ReceiveHandlerFixture, ACallbackThatCleansItsCommandEndsTheWalk) {
    handler->Register("es", Recorder("es", "untouched"));
    // Registered last, the cleaner runs first and empties the list while the handler is still
    // walking it. The walk must stop there and not go on to the receiver that was just removed.
    handler->Register("es", New<BaseReceiver>("es", ReceiverCallback([this] {
                                                  calls.push_back("cleaner");
                                                  handler->CleanByCommand("es");
                                              })));
    handler->Apply("es", WireObject());
    EXPECT_EQ(calls, (std::vector<std::string>{"cleaner"}));
}

TEST_F(ReceiveHandlerFixture, CleanByCommandDropsPushReceiversAndWaitingRequestsAlike) {
    Waiting(1, false, "one");
    handler->Register("gbc", Recorder("gbc", "push"));
    handler->CleanByCommand("gbc");
    handler->Apply("gbc", Reply(1, 1));
    EXPECT_TRUE(calls.empty());
    // Disposal is final: a registration made afterwards has no effect, and the same message that
    // would have reached it is dropped.
    handler->Dispose();
    handler->Register("gbc", Recorder("gbc", "late"));
    handler->Apply("gbc", Reply(1, 1));
    EXPECT_TRUE(calls.empty()) << "a disposed handler does nothing";
}

// Calls the exchange directly, without the handler. The queue callback must come before the reply
// or error callback, and an error must trigger it too, or the requests queued behind a failed one
// would never be sent.
TEST_F(ReceiveHandlerFixture, AnEnqueueableRequestMovesItsQueueBeforeItsCallbackAlsoOnAnError) {
    class QueuedExchange final : public BaseRequestExchange {
    public:
        std::optional<std::string> command() const override { return std::string("ah"); }
        bool isEnqueueable() const override { return true; }
    };
    auto exchange = New<QueuedExchange>();
    exchange->GetRequest(nullptr, std::nullopt, Value(),
                         EnqueueableCallback([this](const Ref<ExtensionRequestCustom>&) { calls.push_back("next"); }),
                         ExchangeCallback([this] { calls.push_back("reply"); }),
                         ExchangeErrorCallback([this](const Ref<ServerError>&) { calls.push_back("error"); }));
    exchange->Apply("ah", WireObject());
    exchange->HandleException(ServerError::Unknown);
    EXPECT_EQ(calls, (std::vector<std::string>{"next", "reply", "next", "error"}));
}

}  // namespace
}  // namespace tl
