/*
 * Comments are followed here from server data to value object, and on to what that object allows
 * or sends. The first test feeds hand-built replies to the fixture and reads the requests left in
 * its socket; the second fills comments directly and asks for their author. Both install services
 * in global pointers before using them and set those pointers to null at the end, so that the next
 * test does not start with them.
 */
#include "LobbyRequestsFixture.h"
#include "client/online/connections/sfs/requests/ExchangePageRequestResult.h"
#include "client/online/domain/CommentBaseValueObject.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/social/SocialModel.h"
#include "client/online/services/NewsService.h"
#include "client/online/services/ServiceManager.h"
#include "client/online/services/SocialService.h"
#include "client/social/IFriend.h"
#include "client/social/MingleronHandler.h"

namespace tl {
namespace {

using NewsCommentsTest = test::LobbyRequestsFixture;

TEST_F(NewsCommentsTest, NewsCommentsComeInPagesAndRemoveThemselvesThroughTheNewsFacade) {
    ServiceManager::pNewsService = New<NewsService>();
    std::vector<Value> answers;
    // One callback serves both calls, so results are told apart by position: the page is answered
    // first and becomes answers[0], the added comment answers[1]. The vector is captured by
    // reference and must outlive every reply.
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
    // The id changes only after the page has been answered, so the listed comment keeps 8 and the
    // added one gets 9. Distinct ids let the removals show which object sent which request.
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
    // An envelope holds the command under "c" and its arguments under "p". The exact, ordered
    // match below also requires the earlier gnc and anc requests to be gone from the socket by
    // now.
    for (const WireObject& envelope : socket->TakeExtensions()) {
        removals.emplace_back(envelope.getText("c"), envelope.getObject("p").getInt("id"));
    }
    EXPECT_EQ(removals, (std::vector<std::pair<std::string, int32_t>>{{"rnc", 8}, {"mdnc", 9}}));
    ServiceManager::pNewsService = nullptr;
}

// A comment's author is known by their platform profile: it takes the comment's site and, when it has no name,
// the comment's name; it is looked up once. Only the author's profile may remove the comment, whatever actor id
// the comment carries.
TEST_F(NewsCommentsTest, ACommentsAuthorIsTheirPlatformProfileWithTheCommentsSiteAndName) {
    ServiceManager::pSocialService = New<SocialService>(New<MingleronHandler>());
    GameModels::pSocialModel = New<SocialModel>();
    const Ref<MingleronHandler> platform = ServiceManager::pSocialService->handler();
    platform->Initialize(nullptr, nullptr);
    // The later lookup of p-named finds this name again, so the cache has to hand out the same
    // profile for an id both times.
    platform->GetUserFromCache("p-named")->setName(std::string("Bea"));
    auto commentBy = [](std::optional<std::string> profileId, const std::string& name) {
        WireObject data;
        data.putInt("ci", 4);
        data.putText("sn", name);
        data.putText("sc", "dk");
        data.putInt("si", GameModels::pUser->ActorId);
        // Without an id the key is left out altogether, not sent as empty text. The last case
        // relies on this: name, site and actor id are present, yet profile() gives null.
        if (profileId) {
            data.putText("spd", *profileId);
        }
        auto comment = New<UserContentCommentValueObject>();
        comment->FillWith(data);
        return comment;
    };

    Ref<UserContentCommentValueObject> stranger = commentBy("p-stranger", "Cid");
    Ref<IFriend> author = stranger->profile();
    ASSERT_TRUE(author);
    EXPECT_EQ(author->name(), "Cid");
    EXPECT_EQ(author->site(), "dk");
    EXPECT_EQ(stranger->profile(), author);
    EXPECT_FALSE(stranger->CanDelete()) << "the player's actor id alone is not authorship";

    Ref<IFriend> named = commentBy("p-named", "Someone else")->profile();
    ASSERT_TRUE(named);
    EXPECT_EQ(named->name(), "Bea") << "a profile's own name stays";

    EXPECT_FALSE(commentBy(std::nullopt, "Dan")->profile());
    GameModels::pSocialModel = nullptr;
    ServiceManager::pSocialService = nullptr;
}

}  // namespace
}  // namespace tl
