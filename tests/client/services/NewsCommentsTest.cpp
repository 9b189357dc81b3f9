#include "LobbyRequestsFixture.h"
#include "client/online/connections/sfs/requests/ExchangePageRequestResult.h"
#include "client/online/domain/CommentBaseValueObject.h"
#include "client/online/services/NewsService.h"
#include "client/online/services/ServiceManager.h"

namespace tl {
namespace {

using NewsCommentsTest = test::LobbyRequestsFixture;

TEST_F(NewsCommentsTest, NewsCommentsComeInPagesAndRemoveThemselvesThroughTheNewsFacade) {
    ServiceManager::pNewsService = New<NewsService>();
    std::vector<Value> answers;
    NewsService::SuccessCallback keep([&answers](const Value& value) { answers.push_back(value); });
    ServiceManager::pNewsService->GetComments("news_welcome", 20, 10, keep);
    ServiceManager::pNewsService->AddComment("news_welcome", "Hi!", keep, nullptr);
    const std::vector<WireObject> pages = SentOf("gnc");
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0].getText("id"), "news_welcome");
    EXPECT_EQ(pages[0].getInt("s"), 20);
    EXPECT_EQ(pages[0].getInt("t"), 10);

    WireObject comment;
    comment.putInt("ci", 8);
    comment.putText("cm", "Nice");
    comment.putText("spd", "p-ann");
    WireObject page;
    page.putArray("c", {WireValue::FromObject(comment)});
    page.putBool("h", true);
    Reply("gnc", page);
    comment.putInt("ci", 9);
    Reply("anc", comment);
    ASSERT_EQ(answers.size(), 2u);
    Ref<ExchangePageRequestResult> result = answers[0].asObjectOf<ExchangePageRequestResult>();
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->pHasNextPage);
    Ref<KTZNewsCommentValueObject> listed = result->pList.at(0).asObjectOf<KTZNewsCommentValueObject>();
    ASSERT_TRUE(listed);
    EXPECT_TRUE(listed->CanDelete()) << "the signed-in player's own comment";
    Ref<KTZNewsCommentValueObject> added = answers[1].asObjectOf<KTZNewsCommentValueObject>();
    ASSERT_TRUE(added);
    EXPECT_EQ(added->commentId, 9);

    listed->RemoveComment();
    added->ModerationRemoveComment();
    std::vector<std::pair<std::string, int32_t>> removals;
    for (const WireObject& envelope : socket->TakeExtensions()) {
        removals.emplace_back(envelope.getText("c"), envelope.getObject("p").getInt("id"));
    }
    EXPECT_EQ(removals, (std::vector<std::pair<std::string, int32_t>>{{"rnc", 8}, {"mdnc", 9}}));
    ServiceManager::pNewsService = nullptr;
}

}  // namespace
}  // namespace tl
