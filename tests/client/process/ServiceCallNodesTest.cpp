/*
 * Checks the nodes that wrap a request to a service, using small facades that store the reply
 * callback so that the test decides when the answer comes. One kind of node is run by a queue and
 * holds it until the answer arrives, another sends its request at once and reports to an owner,
 * and a third is handed a fetched world and spreads it over the user's sessions. Replies that come
 * after a disposal, or twice, must not reach the listeners again.
 */
#include <gtest/gtest.h>

#include <string>

#include "base/Value.h"
#include "client/online/domain/GameInstanceAggregate.h"
#include "client/utils/process/ProcessQueue.h"
#include "client/utils/process/specific/ProcessEnqueueServiceCall.h"
#include "client/utils/process/specific/ProcessFetchLevelData.h"
#include "client/utils/process/specific/ProcessRunServiceCall.h"
#include "client/utils/session/SessionHelpers.h"
#include "client/utils/session/UserSessionHelper.h"
#include "client/valueobjects/user/UserArenaValueObject.h"
#include "client/valueobjects/user/UserContentValueObject.h"

namespace tl {
namespace {

/// A facade whose request answers when the test says so.
class SlowService final : public virtual Object {
public:
    // The values come first and the success callback last, the order in which the node passes
    // them. The call is noted as text, so 7, "x" and true read "7x!", and the callback waits for
    // answer().
    void Fetch(int32_t a, const std::string& b, bool c, const Callback<void(const Value&)>& onSuccess) {
        pCall = std::to_string(a) + b + (c ? "!" : "?");
        pPending = onSuccess;
    }
    void answer() { pPending(Value("the answer")); }
    std::string pCall;
    Callback<void(const Value&)> pPending;
};

TEST(ProcessEnqueueServiceCall, PassesItsValuesThenTheSuccessCallbackAndFinishesOnTheAnswer) {
    auto service = New<SlowService>();
    auto node = ProcessEnqueueServiceCall::Of("KT_LOADING_STEP_GETTING_VEHICLE", service, &SlowService::Fetch, 7,
                                              std::string("x"), true);
    EXPECT_EQ(node->toString(), "Service Call Node - KT_LOADING_STEP_GETTING_VEHICLE");
    auto queue = New<ProcessQueue>();
    queue->Register(node);
    bool completed = false;
    queue->Start([&] { completed = true; });
    EXPECT_EQ(service->pCall, "7x!");
    // The request is out but unanswered, so the queue still stands at this node.
    EXPECT_FALSE(completed);
    service->answer();
    EXPECT_TRUE(completed);
}

TEST(ProcessEnqueueServiceCall, AnAnswerAfterTheQueueWasDisposedReachesNothing) {
    auto service = New<SlowService>();
    auto queue = New<ProcessQueue>();
    queue->Register(ProcessEnqueueServiceCall::Of("KT_X", service, &SlowService::Fetch, 1, std::string(), false));
    bool completed = false;
    queue->Start([&] { completed = true; });
    queue->Dispose();
    // The facade still holds the callback it was given, so the late answer does arrive at the
    // disposed node and has to end there.
    service->answer();
    EXPECT_FALSE(completed);
}

/// A facade with a keyed request, as the lobby's showcase queries are; it answers when the test says so.
class KeyedService final : public virtual Object {
public:
    void Find(const std::string& key, const Callback<void(const Value&)>& onReply) {
        pKey = key;
        pPending = onReply;
    }
    std::string pKey;
    Callback<void(const Value&)> pPending;
};

TEST(ProcessRunServiceCall, GoesOutAtOnceKeepsTheReplyAndTellsItsOwnerWhetherItHeldAnything) {
    auto service = New<KeyedService>();
    auto owner = New<Object>();
    struct Case {
        Value reply;
        bool answered;
    } cases[] = {{Value("featured"), true}, {Value(), false}};
    // The second case replies with a null value: the request is over, but it counts as not
    // answered.
    for (const Case& one : cases) {
        int32_t calls = 0;
        // Starts as the opposite of what is expected, so that a callback that is never made cannot
        // pass for a right one.
        bool told = !one.answered;
        const Ref<ProcessRunServiceCall> request =
            ProcessRunServiceCall::Run(service, &KeyedService::Find, std::string("daily_world"), owner,
                                       ProcessRunServiceCall::Done([&](Ref<ProcessRunServiceCall> done, bool answered) {
                                           ++calls;
                                           told = answered;
                                           EXPECT_EQ(done->pData, one.reply);
                                       }));
        EXPECT_EQ(service->pKey, "daily_world") << "the request went out at once";
        EXPECT_FALSE(request->answered());
        service->pPending(one.reply);
        // The same reply a second time. The count below shows that the first one used up the
        // notice.
        service->pPending(one.reply);
        EXPECT_EQ(calls, 1) << "one answer";
        EXPECT_EQ(told, one.answered);
        // The reply stays on the request after the callback, for an owner that reads it later.
        EXPECT_EQ(request->pData, one.reply);
    }
}

TEST(ProcessRunServiceCall, AReplyAfterTheOwnerDisposedItReachesNobody) {
    auto service = New<KeyedService>();
    auto owner = New<Object>();
    bool called = false;
    const Ref<ProcessRunServiceCall> request = ProcessRunServiceCall::Run(
        service, &KeyedService::Find, std::string("latest"), owner,
        ProcessRunServiceCall::Done([&](Ref<ProcessRunServiceCall>, bool) { called = true; }));
    request->dispose();
    service->pPending(Value("late"));
    EXPECT_FALSE(called);
    EXPECT_TRUE(request->pData.isNull()) << "nor is the late reply kept";
}

TEST(ProcessFetchLevelData, TheFetchedWorldBelongsToTheRoomOwnerAndFillsTheSessions) {
    auto aggregate = New<GameInstanceAggregate>();
    // Set before the node runs, because the fetched world takes its owner from the aggregate.
    aggregate->setOwnerId(99);
    aggregate->setOwnerProfileId("owner-profile");
    auto node = New<ProcessFetchLevelData>(aggregate);
    bool finished = false;
    node->execute([&](const Ref<IProcess>&) { finished = true; });
    auto world = New<UserArenaValueObject>();
    // The test hands the world over itself, in place of a service's answer; the node finishes
    // inside this call.
    node->OnLevelData(world);
    EXPECT_TRUE(finished);
    EXPECT_EQ(world->OwnerId, 99);
    EXPECT_EQ(world->OwnerProfileId, "owner-profile");
    EXPECT_EQ(UserSessionHelper::pEditor->pCurrentContent, world);
    EXPECT_FALSE(UserSessionHelper::pEditor->pIsClone);
    EXPECT_EQ(UserSessionHelper::pGame->pLevel->pSelectedLevel, world);
    EXPECT_EQ(UserSessionHelper::pGame->pLevel->pAggregate, aggregate);
    // The sessions are static, so the world would otherwise still be there for later tests.
    UserSessionHelper::pEditor->pCurrentContent = nullptr;
    UserSessionHelper::pGame->pLevel->Clean();
}

}  // namespace
}  // namespace tl
