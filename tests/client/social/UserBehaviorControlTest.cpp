// One moderation request from a text input to its result: the input is locked while the text is judged, unlocked
// when the answer comes and marked red when the text is refused.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "client/commonui/ui/inputtext/IRedifyableTextInputComponent.h"
#include "client/social/FilterTextOutput.h"
#include "client/social/UserBehaviorResult.h"
#include "client/social/session/FriendFactory.h"
#include "client/social/session/Session.h"
#include "client/social/userbehavior/IModerationService.h"
#include "client/social/userbehavior/UserBehaviorControl.h"

namespace tl {
namespace {

// Runs moderation requests through a real UserBehaviorControl with a test double at each end: a
// text input that records its enabled and red state, and a service that holds the callbacks it is
// given. Moderate hands the input to the control, the service stores the request, and AnswerNext
// later sends a verdict back through the control to the input and the results list. Holding the
// answer lets a test look at the state between request and verdict. Requests are answered in the
// order they were asked.
class TestTextInput final : public IRedifyableTextInputComponent {
public:
    explicit TestTextInput(std::string typed) : typed(std::move(typed)) {}
    bool isEnabled() const override { return enabled; }
    void disableUserInput() override { enabled = false; }
    void enableUserInput() override { enabled = true; }
    void redify() override { red = true; }
    void removeRedified() override { red = false; }
    std::optional<std::string> text() const override { return typed; }

    std::string typed;
    bool enabled = true;
    bool red = false;
};

/// Keeps each request and answers it when the test says so, with the verdict the test chose.
class HeldModerationService final : public IModerationService {
public:
    void filterText(const Ref<FilterTextInput>& input, const Answer& callback) override {
        asked.push_back(input);
        mWaiting.push_back(callback);
    }
    void filterAndSendChatMessage(const Ref<FilterTextInput>& input, int64_t conversationId,
                                  const Answer& callback) override {
        // Notes the conversation, then goes through filterText, so a one-to-one message lands in
        // both lists and AnswerNext can answer it like any other request.
        conversations.push_back(conversationId);
        filterText(input, callback);
    }
    // Answers the oldest request still open. One index serves both asked and mWaiting, which grow
    // together in filterText; it moves on before the callback runs, and at() throws when no
    // request is left.
    void AnswerNext(bool ok) {
        auto output = New<FilterTextOutput>();
        output->IsMessageOk = ok;
        output->OriginalText = asked.at(mAnswered)->Text;
        mWaiting.at(mAnswered++)(output);
    }

    std::vector<Ref<FilterTextInput>> asked;
    std::vector<int64_t> conversations;

private:
    std::vector<Answer> mWaiting;
    size_t mAnswered = 0;
};

class UserBehaviorControlTest : public ::testing::Test {
protected:
    void SetUp() override {
        session->setLoginCredentials("ann", "secret", "de");
        control = New<UserBehaviorControl>(service, session);
    }

    void Moderate(const Ref<TestTextInput>& input) {
        // The false and 0 stand for a text outside a one-to-one conversation; the last test passes
        // true and 42 instead.
        control->inputUserBehaviorFilterAndLog(
            input, UserBehaviorControl::ResultCallback([this](const Ref<UserBehaviorResult>& result) {
                results.push_back(result);
            }),
            std::string("p-bob"), std::string("VMR_ChatNexus"), false, 0);
    }

    Ref<HeldModerationService> service = New<HeldModerationService>();
    Ref<Session> session = New<Session>(New<FriendFactory>(), "TSLM", "key");
    Ref<UserBehaviorControl> control;
    std::vector<Ref<UserBehaviorResult>> results;
};

TEST_F(UserBehaviorControlTest, AnEmptyTextIsRefusedAtOnceWithoutAskingTheServiceOrMarkingTheInput) {
    auto input = New<TestTextInput>("");
    // The verdict has to arrive inside this call, since no AnswerNext follows.
    Moderate(input);
    EXPECT_TRUE(service->asked.empty());
    ASSERT_EQ(results.size(), 1u);
    EXPECT_FALSE(results[0]->isSafe);
    EXPECT_EQ(results[0]->message, std::optional<std::string>(""));
    EXPECT_TRUE(input->enabled);
    EXPECT_FALSE(input->red);
}

TEST_F(UserBehaviorControlTest, TheInputIsLockedUntilItsAnswerAndARequestMeanwhileIsDropped) {
    auto input = New<TestTextInput>("hello all");
    Moderate(input);
    EXPECT_FALSE(input->enabled) << "locked while the text is judged";
    // No answer has been given yet, so the input is still disabled when this second request comes.
    Moderate(input);
    ASSERT_EQ(service->asked.size(), 1u) << "a second request for the locked input is neither sent";
    EXPECT_TRUE(results.empty()) << "nor answered";
    const Ref<FilterTextInput>& asked = service->asked[0];
    EXPECT_EQ(asked->Text, "hello all");
    EXPECT_EQ(asked->ActorDisplayName, std::optional<std::string>("ann"));
    EXPECT_EQ(asked->Location, std::optional<std::string>("VMR_ChatNexus"));
    EXPECT_EQ(asked->RecipientProfileId, std::optional<std::string>("p-bob"));
    EXPECT_TRUE(service->conversations.empty()) << "not a one-to-one message";
}

TEST_F(UserBehaviorControlTest, AnAnswerUnlocksTheInputAndOnlyARefusalMarksItRed) {
    struct Case {
        bool ok;
        bool red;
    };
    for (const Case c : {Case{true, false}, Case{false, true}}) {
        SCOPED_TRACE(c.ok ? "accepted" : "refused");
        // A fresh input starts enabled and unmarked, and results is cleared because both cases
        // share one fixture. The service is not reset: its index already points to the second
        // request.
        auto input = New<TestTextInput>("hello all");
        results.clear();
        Moderate(input);
        service->AnswerNext(c.ok);
        EXPECT_TRUE(input->enabled);
        EXPECT_EQ(input->red, c.red);
        ASSERT_EQ(results.size(), 1u);
        EXPECT_EQ(results[0]->isSafe, c.ok);
        EXPECT_EQ(results[0]->message, std::optional<std::string>("hello all")) << "the judged text";
    }
}

TEST_F(UserBehaviorControlTest, AOneToOneTextGoesToItsConversationAndOneWithoutInputOrCallbackIsStillAsked) {
    // The two nulls are the input and the callback.
    control->executeModerationRequest("psst", nullptr, nullptr, std::string("p-bob"), std::nullopt, true, 42);
    ASSERT_EQ(service->asked.size(), 1u);
    EXPECT_EQ(service->conversations, (std::vector<int64_t>{42}));
    // A refusal is the verdict that would mark an input red, so the control has to get through
    // that path with no input to mark and no callback to run.
    service->AnswerNext(false);
    EXPECT_TRUE(results.empty());
}

}  // namespace
}  // namespace tl
