// The browser rows' providers: the server row with its page cache, its fallback and its refusals, kept in step with
// changes to creations; the client rows over shared lists; and the configuration's table of providers.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "base/Json.h"
#include "client/app/DeltaTime.h"
#include "client/commonui/browser/BrowserConfiguration.h"
#include "client/commonui/ui/browser/configuration/provider/BrowserClientDataProvider.h"
#include "client/commonui/ui/browser/configuration/provider/BrowserFallbackPolicy.h"
#include "client/commonui/ui/browser/configuration/provider/BrowserResultCachePolicy.h"
#include "client/commonui/ui/browser/configuration/provider/BrowserServerContentDataProvider.h"
#include "client/commonui/ui/browser/configuration/provider/BrowserServerSearchContentDataProvider.h"
#include "client/commonui/ui/browser/configuration/provider/BrowserVMRPrefabsFallbackPolicy.h"
#include "client/commonui/ui/browser/specific/pets/BrowserPetPopup.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/CategoryCatalogItemCollection.h"
#include "client/online/catalogs/PrefabsCatalogItemCollection.h"
#include "client/online/catalogs/liveops/PetsCatalogItemCollection.h"
#include "client/online/connections/sfs/requests/ExchangePageRequestResult.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/player/UserProgressionModel.h"
#include "client/utils/actions/GameAction.h"
#include "client/utils/collections/KeyValueCollection.h"
#include "client/utils/content/UserContentCacheUpdater.h"
#include "client/utils/process/runner/ProcessRunner.h"
#include "client/utils/process/runner/ProcessRunnerQueue.h"
#include "client/utils/voxel/prefabs/EmbeddedPrefabCollection.h"
#include "client/valueobjects/user/UserPrefabValueObject.h"
#include "client/valueobjects/user/UserVehicleValueObject.h"

namespace tl::test {
namespace {

using PageCallback = ProcessRunBrowserServiceCall::PageCallback;
using FailCallback = ProcessRunBrowserServiceCall::FailCallback;

/// The server as the rows meet it: every page request is kept, to be answered or refused by the test.
struct FakeServer {
    // One page request as the provider sent it. Both callbacks are kept uncalled, so a test
    // decides when, in what order and whether a page arrives.
    struct Request {
        int32_t skip;
        int32_t take;
        std::string key;
        PageCallback reply;
        FailCallback refuse;
    };
    std::vector<Request> requests;

    // The returned call holds a pointer to this object, so the server must outlive the providers
    // built on it. As a fixture member it outlives the providers that a test keeps in local
    // variables.
    BrowserServerContentDataProvider::ServiceCall call() {
        return BrowserServerContentDataProvider::ServiceCall([this](int32_t skip, int32_t take,
                                                                    const PageCallback& reply, const std::string& key,
                                                                    const Value&, const FailCallback& refuse) {
            // Nothing is answered here. The request stays open, and keeps its place in the
            // service-call queue, until a test replies or refuses.
            requests.push_back({skip, take, key, reply, refuse});
        });
    }
    // Index counts requests in the order they reached the server, across all rows of the test. An
    // index that was not reached yet makes at() throw, so a request that was not sent shows up at
    // this call.
    void answer(size_t index, std::vector<Ref<UserContentValueObject>> entries, bool hasNext) {
        auto page = New<ExchangePageRequestResult>();
        for (const Ref<UserContentValueObject>& entry : entries) {
            page->pList.emplace_back(entry);
        }
        // This flag decides what the row does next: true leaves hasNextPage() on, false marks the
        // last page and lets a fallback policy add its entries.
        page->pHasNextPage = hasNext;
        requests.at(index).reply(Value(page));
    }
};

// Builds a new object at each call. Two robots with the same id are therefore different instances,
// which lets the tests change or delete a cached creation by its ContentId without holding the
// cached object.
Ref<UserVehicleValueObject> Robot(int32_t id, const std::string& name) {
    auto robot = New<UserVehicleValueObject>();
    robot->ContentId = id;
    robot->ContentName = name;
    return robot;
}

/// What a row receives: every page in order.
struct Row {
    // One inner list per delivery. An empty inner list means that an empty page was delivered,
    // while an empty outer list means that the row heard nothing at all.
    std::vector<std::vector<std::string>> pages;
    // The callback writes into this Row through a captured pointer, so the Row has to live until
    // the last answer it may receive.
    BrowserBaseProvider::PageCallback callback() {
        return BrowserBaseProvider::PageCallback([this](const Ref<BrowserBaseProvider>&, const Value::List& items) {
            std::vector<std::string> names;
            for (const Value& item : items) {
                // Server rows deliver creations and the client rows here deliver plain texts. An
                // item that is no creation gives a null reference and is recorded by its text.
                const Ref<UserContentValueObject> content = item.asObjectOf<UserContentValueObject>();
                names.push_back(content ? content->ContentName : item.asText());
            }
            pages.push_back(names);
        });
    }
};

/// Adds one fixed creation after the last page.
class FixedFallback final : public BrowserFallbackPolicy {
protected:
    // Id 999 lies apart from the small ids the tests use, so the extra entry cannot be mistaken
    // for one of the server's creations.
    void AppendData(Value::List& list) override { list.emplace_back(Robot(999, "house")); }
};

class BrowserProvidersTest : public testing::Test {
protected:
    // The queue is shared by all tests in the process and lets two service calls run at once.
    // Several tests end with a request still unanswered; without this cleaning it would hold a
    // place and the next test's fetch could be left waiting.
    void TearDown() override { ProcessRunner::GetQueue(ProcessRunner::QUEUE_SERVICE_CALLS)->Clean(); }

    // Each call makes a row with a page cache of its own, so a second row with the same key still
    // has to ask the server. Without an argument the row has no fallback.
    Ref<BrowserServerContentDataProvider> cachedRow(Ref<BrowserFallbackPolicy> fallback = {}) {
        return New<BrowserServerContentDataProvider>(server.call(), "browser_robots_new_latest", nullptr,
                                                     New<BrowserResultCachePolicyPage>(), std::move(fallback));
    }

    FakeServer server;
    Row row;
};

TEST_F(BrowserProvidersTest, APendingPageDropsFurtherFetchesAndACachedPageComesAtOnce) {
    Ref<BrowserServerContentDataProvider> provider = cachedRow();
    provider->fetch(0, 12, row.callback());
    Row other;
    // Same page, different callback, while the first request is still open. The fetch is dropped
    // and not joined to the pending one, so its callback is not kept for the answer either.
    provider->fetch(0, 12, other.callback());
    ASSERT_EQ(server.requests.size(), 1u);
    EXPECT_EQ(server.requests[0].key, "browser_robots_new_latest");
    // The answer reaches the row through the reply callback within this call, so the results can
    // be checked on the next lines without running any frames.
    server.answer(0, {Robot(1, "a"), Robot(2, "b")}, true);
    EXPECT_EQ(row.pages, (std::vector<std::vector<std::string>>{{"a", "b"}}));
    EXPECT_TRUE(other.pages.empty());
    EXPECT_TRUE(provider->hasNextPage());

    // The same page again: from the cache, before fetch returns, with no request.
    provider->fetch(0, 12, other.callback());
    EXPECT_EQ(other.pages, (std::vector<std::vector<std::string>>{{"a", "b"}}));
    EXPECT_EQ(server.requests.size(), 1u);
    // Another page is asked for.
    provider->fetch(12, 12, row.callback());
    // Skip 12 is a different page from skip 0, so the cached first page does not serve it. This
    // request stays unanswered and the fixture's TearDown clears it from the queue.
    EXPECT_EQ(server.requests.size(), 2u);
    provider->Dispose();
}

TEST_F(BrowserProvidersTest, OnlyALastPageFromTheServerEndsWithTheFallback) {
    Ref<BrowserServerContentDataProvider> provider = cachedRow(New<FixedFallback>());
    provider->fetch(0, 2, row.callback());
    // The page is full and says that more follows, so the fallback stays silent. The first
    // recorded page is {"a", "b"} without "house".
    server.answer(0, {Robot(1, "a"), Robot(2, "b")}, true);
    provider->fetch(2, 2, row.callback());
    // hasNext is false, so this is the last page: the server's "c" comes first and the fallback's
    // "house" is appended after it.
    server.answer(1, {Robot(3, "c")}, false);
    EXPECT_EQ(row.pages, (std::vector<std::vector<std::string>>{{"a", "b"}, {"c", "house"}}));
    EXPECT_FALSE(provider->hasNextPage());
    // The cache took the reply itself, so a cached last page shows the fallback's entry once, and runs no fallback.
    provider->fetch(2, 2, row.callback());
    // If the fallback ran again over the cached page, this would read {"c", "house", "house"}.
    EXPECT_EQ(row.pages.back(), (std::vector<std::string>{"c", "house"}));
    provider->Dispose();
}

TEST_F(BrowserProvidersTest, ThePrefabsFallbackFollowsThePlayersOwnWithEveryReadyMadePrefabThatHasVoxels) {
    // Two ready-made prefabs with voxels, one whose file has not come, one that the game ships nothing for.
    const std::string tree = "ktz_prefab_forest_tree_4";
    const std::string bush = "ktz_prefab_forest_tree_5";
    // The bytes only need to be present and recognisable. The copy check at the end of the test
    // compares them with what the collection still holds.
    const Bytes voxels = {3, 1, 4, 1, 5};
    // The collection is filled under the prefix plus the view id, while the catalogue entries
    // below name the bare view id. The fallback joins the two, so both must carry the same name.
    EmbeddedPrefabCollection::GetInstance()->Fill(std::string(EmbeddedPrefabCollection::KEY_PREFIX) + tree, voxels);
    EmbeddedPrefabCollection::GetInstance()->Fill(std::string(EmbeddedPrefabCollection::KEY_PREFIX) + bush, voxels);
    CatalogsModel::pPrefabsCatalog->LoadFromObject(ParseJson(R"({
        "p_tree": {"Id": "p_tree", "Name": "Tree", "ViewId": "ktz_prefab_forest_tree_4", "ShopOrder": 2},
        "p_bush": {"Id": "p_bush", "Name": "Bush", "ViewId": "ktz_prefab_forest_tree_5", "ShopOrder": 1},
        "p_rock": {"Id": "p_rock", "Name": "Rock", "ViewId": "ktz_prefab_forest_tree_1", "ShopOrder": 3},
        "p_none": {"Id": "p_none", "Name": "Nothing", "ViewId": "no_such_prefab", "ShopOrder": 4}})")
                                                       .value(),
                                                   "1");
    // The fallback's entries take the current player as their owner, so a user with a known
    // ActorId must exist before the first answer arrives.
    GameModels::pUser = New<UserModel>();
    GameModels::pUser->ActorId = 77;

    Ref<BrowserServerContentDataProvider> provider = cachedRow(New<BrowserVMRPrefabsFallbackPolicy>());
    provider->fetch(0, 12, row.callback());
    server.answer(0, {Robot(1, "a"), Robot(2, "b"), Robot(3, "c"), Robot(4, "d"), Robot(5, "e")}, false);
    // ShopOrder sorts the ready-made prefabs, not their place in the catalogue: Bush has 1 and
    // Tree has 2, so Bush comes first. Rock and Nothing have no voxels in the collection and are
    // left out.
    EXPECT_EQ(row.pages.back(), (std::vector<std::string>{"a", "b", "c", "d", "e", "Bush", "Tree"}));
    provider->Dispose();

    // The first row is disposed and this one starts with an empty cache, so its fetch reaches the
    // server as request 1. The items are taken as objects here because Row keeps just the names.
    Ref<BrowserServerContentDataProvider> fresh = cachedRow(New<BrowserVMRPrefabsFallbackPolicy>());
    Value::List delivered;
    fresh->fetch(0, 12,
                 BrowserBaseProvider::PageCallback(
                     [&](const Ref<BrowserBaseProvider>&, const Value::List& items) { delivered = items; }));
    server.answer(1, {}, false);
    ASSERT_EQ(delivered.size(), 2u) << "an empty last page brings the ready-made prefabs alone";
    // Entry 0 is the bush, since its ShopOrder of 1 puts it before the tree.
    const Ref<UserPrefabValueObject> bushEntry = delivered[0].asObjectOf<UserPrefabValueObject>();
    ASSERT_TRUE(bushEntry);
    EXPECT_EQ(bushEntry->OwnerId, 77) << "offered as the player's own";
    EXPECT_TRUE(bushEntry->IsGameContent);
    EXPECT_EQ(bushEntry->GameContentViewId, bush);
    EXPECT_EQ(bushEntry->LayoutId, std::optional<std::string>("prefab_layout_03"));
    EXPECT_EQ(bushEntry->ChunkDataVersion, 1);
    ASSERT_TRUE(bushEntry->ChunkData);
    (*bushEntry->ChunkData)[0] = 9;
    // The line before overwrote the entry's first byte, 3, with 9. The collection still returns 3,
    // 1, 4, 1, 5, so editing an offered prefab leaves the shipped one as it was.
    EXPECT_EQ(*BrowserVMRPrefabsFallbackPolicy::GetPrefabDataFor(bush), voxels) << "each entry holds a copy";
    fresh->Dispose();
    // The catalogue and the user are global. They are emptied so that later tests do not inherit
    // these prefabs or this player.
    CatalogsModel::pPrefabsCatalog->LoadFromObject(Value::MakeMap({}), "1");
    GameModels::pUser = nullptr;
}

TEST_F(BrowserProvidersTest, ARefusedPageFreesItsPlaceShowsAnEmptyLastPageAndIsAskedForAgain) {
    const Ref<ProcessRunnerQueue> queue = ProcessRunner::GetQueue(ProcessRunner::QUEUE_SERVICE_CALLS);
    std::vector<Ref<BrowserServerContentDataProvider>> rows;
    for (int32_t index = 0; index < 3; ++index) {
        // The three rows share the key and the recording Row but not a cache, so each of them
        // needs a request of its own.
        rows.push_back(cachedRow());
        rows.back()->fetch(0, 12, row.callback());
    }
    // Two ask at once, the third waits.
    ASSERT_EQ(server.requests.size(), 2u);
    EXPECT_EQ(queue->waitingCount(), 1);
    // Refusing counts as an end of the call just as an answer does. If it did not give the place
    // back, the third row would wait until the queue was cleaned.
    server.requests[0].refuse(nullptr);
    // The refusal freed its place: the third row's page is asked for, and the refused row is empty and idle.
    EXPECT_EQ(server.requests.size(), 3u);
    // This is one page with nothing in it, not the absence of pages: the row's owner is told that
    // the fetch has ended.
    EXPECT_EQ(row.pages, (std::vector<std::vector<std::string>>{{}}));
    EXPECT_FALSE(rows[0]->waiting());
    EXPECT_FALSE(rows[0]->hasNextPage());
    // Asked again, it waits its turn behind the two others.
    rows[0]->fetch(0, 12, row.callback());
    // Requests 1 and 2 are still open and fill both places. That the row waits also shows that the
    // empty page of the refusal was not cached, for a cached page would have been delivered at
    // once.
    EXPECT_TRUE(rows[0]->waiting());
    server.answer(1, {Robot(1, "a")}, false);
    // Answering request 1 frees a place and the queue sends the repeated fetch, which becomes the
    // fourth request, at index 3.
    EXPECT_EQ(server.requests.size(), 4u);
    for (const Ref<BrowserServerContentDataProvider>& provider : rows) {
        provider->Dispose();
    }
}

TEST_F(BrowserProvidersTest, CleanDropsThePendingAnswerAndDisposeEndsEverything) {
    Ref<BrowserServerContentDataProvider> provider = cachedRow();
    provider->fetch(0, 12, row.callback());
    // clean() lets go of the pending fetch but leaves the row usable. The late answer on the next
    // line is neither shown nor cached, which is why the same page is asked for again below.
    provider->clean();
    server.answer(0, {Robot(1, "a")}, false);
    EXPECT_TRUE(row.pages.empty());
    provider->fetch(0, 12, row.callback());
    ASSERT_EQ(server.requests.size(), 2u);
    server.answer(1, {Robot(1, "a")}, false);
    provider->Dispose();
    // Page 0 was answered and cached just before, yet after Dispose the row neither serves it nor
    // asks again: the requests stay at two and the delivered pages at one.
    provider->fetch(0, 12, row.callback());
    EXPECT_EQ(server.requests.size(), 2u);
    EXPECT_EQ(row.pages.size(), 1u);
}

TEST_F(BrowserProvidersTest, CachedPagesFollowChangesDeletionsAndRenames) {
    Ref<BrowserServerContentDataProvider> provider = cachedRow();
    provider->fetch(0, 12, row.callback());
    server.answer(0, {Robot(1, "a"), Robot(2, "b"), Robot(3, "c")}, false);
    // The three signals carry newly built robots, not the cached instances, so the cached page
    // must find its entries by ContentId. The events arrive between two fetches and act on the
    // stored page itself.
    UserContentCacheUpdater::ContentChanged->dispatch(Robot(1, "a2"));
    UserContentCacheUpdater::ContentDeleted->dispatch(Robot(2, "b"));
    GameAction::CONTENT_NAME_CHANGED->DispatchWithParams(Value(Robot(3, "renamed")));
    provider->fetch(0, 12, row.callback());
    // Robot 1 is replaced, robot 2 is removed and robot 3 takes its new name. The order of the
    // remaining entries is kept.
    EXPECT_EQ(row.pages.back(), (std::vector<std::string>{"a2", "renamed"}));

    // Without a cache a row hears nothing and asks every time.
    Row plain;
    auto uncached = New<BrowserServerContentDataProvider>(server.call(), "browser_robots_top_liked");
    uncached->fetch(0, 12, plain.callback());
    uncached->fetch(0, 12, plain.callback());
    // One request belongs to the cached row and one to this row. Its second fetch came while the
    // first was still open and was dropped like any fetch during a pending page.
    EXPECT_EQ(server.requests.size(), 2u);
    provider->Dispose();
    uncached->Dispose();
}

TEST_F(BrowserProvidersTest, CachedPagesLastFiveMinutesOfFrameTime) {
    // The cache reads its time from this global clock, which no frame moves during the test. The
    // test sets it by hand and puts it back at the end.
    const double start = DeltaTime::pLastTime;
    Ref<BrowserServerContentDataProvider> provider = cachedRow();
    provider->fetch(0, 12, row.callback());
    server.answer(0, {Robot(1, "a")}, false);
    // One millisecond short of the lifetime the page still comes from the cache. At exactly the
    // lifetime, below, it is out of date and the server is asked again.
    DeltaTime::pLastTime = start + BrowserResultCachePolicyPage::PAGE_LIFETIME_MS - 1;
    provider->fetch(0, 12, row.callback());
    EXPECT_EQ(server.requests.size(), 1u);
    DeltaTime::pLastTime = start + BrowserResultCachePolicyPage::PAGE_LIFETIME_MS;
    provider->fetch(0, 12, row.callback());
    EXPECT_EQ(server.requests.size(), 2u);
    // The checks above are EXPECTs, which do not leave the test when they fail, so the clock is
    // restored in either case.
    DeltaTime::pLastTime = start;
    provider->Dispose();
}

TEST_F(BrowserProvidersTest, ARowThatNobodyKeepsIsFreedAndItsListenerLetsGo) {
    Weak<BrowserServerContentDataProvider> weak;
    {
        // Dispose is left out on purpose of the check: the row goes away simply because its last
        // reference does.
        Ref<BrowserServerContentDataProvider> provider = cachedRow();
        weak = provider;
    }
    // The cache makes the row listen to global content signals. Those listeners must not hold a
    // strong reference, or the row would still be alive here.
    EXPECT_FALSE(weak.lock());
    // The next change finds the row gone; nothing is called on it.
    UserContentCacheUpdater::ContentChanged->dispatch(Robot(1, "a"));
}

TEST_F(BrowserProvidersTest, ASearchRowSendsItsTextAndIsNeverCached) {
    std::vector<std::string> texts;
    auto search = New<BrowserServerSearchContentDataProvider>(
        BrowserServerSearchContentDataProvider::SearchCall([&](int32_t, int32_t, const PageCallback& reply,
                                                               const std::string&, const Value&,
                                                               const std::string& text, const FailCallback&) {
            // The reply below is given inside the call, so the row is idle again before the second
            // fetch. Otherwise that fetch would be dropped as pending and one text would be
            // recorded.
            texts.push_back(text);
            auto page = New<ExchangePageRequestResult>();
            page->pHasNextPage = false;
            reply(Value(page));
        }),
        "browser_robots_search_result", nullptr, nullptr);
    // The search text travels as the first entry of the fetch's extra parameters, and the provider
    // hands it to the call as a plain string.
    search->fetch(0, 12, row.callback(), Value::MakeList({Value("tank")}));
    search->fetch(0, 12, row.callback(), Value::MakeList({Value("tank")}));
    EXPECT_EQ(texts, (std::vector<std::string>{"tank", "tank"}));
    search->Dispose();
}

TEST_F(BrowserProvidersTest, AClientRowCopiesASliceOfItsListAtEveryPage) {
    std::vector<std::string> shared = {"a", "b", "c", "d", "e"};
    int32_t reads = 0;
    auto provider = New<BrowserClientDataProvider>(BrowserClientDataProvider::ListFunction([&](Value::List& out) {
        // Counts how often the provider reads the source list, to tell a kept copy from a fresh
        // read.
        ++reads;
        for (const std::string& entry : shared) {
            out.emplace_back(entry);
        }
    }));
    provider->fetch(0, 2, row.callback());
    EXPECT_TRUE(provider->hasNextPage());
    // The source changes between two pages. The row goes on with the five entries it copied at
    // skip 0, so a player scrolling does not see entries shift, repeat or vanish midway.
    shared.assign({"x"});
    provider->fetch(2, 2, row.callback());
    provider->fetch(4, 2, row.callback());
    // Skip 4 with a take of 2 reaches past the five entries: the slice is cut to {"e"} and no page
    // follows.
    EXPECT_FALSE(provider->hasNextPage());
    EXPECT_EQ(row.pages, (std::vector<std::vector<std::string>>{{"a", "b"}, {"c", "d"}, {"e"}}));
    EXPECT_EQ(reads, 1);
    // A first page reads the list again; a row of a live list reads it at every page.
    provider->fetch(0, 2, row.callback());
    EXPECT_EQ(row.pages.back(), (std::vector<std::string>{"x"}));
    auto live = New<BrowserClientDataProvider>(
        BrowserClientDataProvider::ListFunction([&](Value::List& out) { out.emplace_back(shared.front()); }), nullptr,
        false);
    // The function reads shared.front() when the fetch runs, so this page holds "x" and the next
    // one, after the change, holds "y".
    live->fetch(0, 2, row.callback());
    shared.assign({"y"});
    live->fetch(0, 2, row.callback());
    EXPECT_EQ(row.pages.back(), (std::vector<std::string>{"y"}));
}

/// A configuration over a small category tree: two tabs sharing a row, a search tab, and a row of its own.
class TreeConfiguration final : public BrowserConfiguration {
public:
    // Tabs belong to this browser when their Owners name this id, and rows belong to a tab in the
    // same way. The id has to match the tree that the test loads.
    TreeConfiguration() { pCategoryOwnerId = "test_browser"; }

protected:
    void RegisterCustomProviders() override {
        pCategoryProviders["test_browser_custom"] = New<BrowserClientDataProvider>(nullptr);
        // A null entry does not claim the row. The configuration fills it with a standard
        // provider, as the test checks for test_browser_free.
        pCategoryProviders["test_browser_free"] = nullptr;
    }
};

TEST(BrowserConfigurationTest, RowsGetTheirOwnProvidersFirstThenOneStandardProviderEach) {
    const Value tree = ParseJson(R"({
        "t1": {"Id": "t1", "Owners": ["test_browser"], "ShopOrder": 1},
        "t2": {"Id": "t2", "Owners": ["test_browser"], "ShopOrder": 2},
        "t3": {"Id": "t3", "Owners": ["test_browser"], "ShopOrder": 3},
        "test_browser_shared": {"Id": "test_browser_shared", "Owners": ["t1", "t2"], "ShopOrder": 1},
        "test_browser_custom": {"Id": "test_browser_custom", "Owners": ["t1"], "ShopOrder": 2},
        "test_browser_free": {"Id": "test_browser_free", "Owners": ["t2"], "ShopOrder": 2},
        "test_browser_search": {"Id": "test_browser_search", "Owners": ["t3"], "ShopOrder": 1, "Search": true}
    })")
                           .value();
    // The catalogue must be loaded before the configuration is made, because the table is already
    // complete when New returns.
    CatalogsModel::pItemCategoryCatalog->LoadFromObject(tree, std::nullopt);
    auto configuration = New<TreeConfiguration>();
    const BrowserConfiguration::ProviderTable& table = configuration->pCategoryProviders;
    EXPECT_TRUE(As<BrowserServerContentDataProvider>(table.at("test_browser_shared")));
    EXPECT_TRUE(As<BrowserClientDataProvider>(table.at("test_browser_custom")));
    EXPECT_TRUE(As<BrowserServerContentDataProvider>(table.at("test_browser_free")));
    EXPECT_TRUE(As<BrowserServerSearchContentDataProvider>(table.at("test_browser_search")));
    // Standard server rows come with a page cache, unlike a server provider built by hand without
    // a policy.
    EXPECT_TRUE(As<BrowserServerContentDataProvider>(table.at("test_browser_shared"))->cachePolicy());
    // Four rows make four entries. The shared row is owned by t1 and t2 but has one provider, and
    // the tabs themselves have none.
    EXPECT_EQ(table.size(), 4u);
    configuration->Dispose();
    CatalogsModel::pItemCategoryCatalog->LoadFromObject(Value::MakeMap(), std::nullopt);
}

}  // namespace
}  // namespace tl::test

namespace tl::test {
namespace {

TEST(CreationLikesTest, ALikeCountsOnceAndAnUnlikeTakesItBack) {
    auto robot = New<UserVehicleValueObject>();
    robot->ContentId = 7;
    robot->Like();
    // A repeated like is ignored, so the count stays at 1. The repeated unlike below likewise
    // stops at 0 and does not fall to -1.
    robot->Like();
    EXPECT_EQ(robot->Stats->GetValue("Likes"), 1);
    EXPECT_TRUE(robot->HasLiked);
    robot->Unlike();
    robot->Unlike();
    EXPECT_EQ(robot->Stats->GetValue("Likes"), 0);
    EXPECT_FALSE(robot->HasLiked);
}

/// One of the pack's catalogues, from its source.
Value PackCatalogue(const std::string& name) {
    // The path is relative, so the test has to run from the directory that contains content.
    std::ifstream file("content/catalogues/" + name + ".json", std::ios::binary);
    // Text that does not parse becomes an empty map, so a pack file that cannot be read shows up
    // as failed row checks and not as an error here.
    return ParseJson(std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()))
        .valueOr(Value::MakeMap());
}

/// The ids of the catalogue items of one whole row.
std::vector<std::string> RowIds(const Ref<BrowserBaseProvider>& provider) {
    std::vector<std::string> ids;
    // ids is captured by reference and returned right after the fetch, so this works for providers
    // that deliver before fetch returns, as the client rows do. At most the first 100 items are
    // listed.
    provider->fetch(
        0, 100, BrowserBaseProvider::PageCallback([&ids](const Ref<BrowserBaseProvider>&, const Value::List& items) {
            for (const Value& item : items) {
                // Items of another type are skipped without a trace, so a wrong kind of item shows
                // as a missing id.
                if (const Ref<BaseCatalogItemValueObject> kind = item.asObjectOf<BaseCatalogItemValueObject>()) {
                    ids.push_back(kind->Id);
                }
            }
        }));
    return ids;
}

// The pet shop's tabs show two rows each where the pack has them, and the client fills every one of them from the
// pets catalogue: a row that fell to the server's standard provider would stay empty under its title.
TEST(PetBrowserRowsTest, ThePetShopsRowsComeFromThePetsCatalogue) {
    CatalogsModel::pItemCategoryCatalog->LoadFromObject(PackCatalogue("itemCategories"), std::nullopt);
    CatalogsModel::pPetsCatalog->LoadFromObject(PackCatalogue("pets"), std::nullopt);
    GameModels::pUser = New<UserModel>();
    // The level must be set before the rows are read: the locked row lists the pets that need more
    // than level 7.
    GameModels::pUser->Progression->Level = 7;
    auto configuration = New<BrowserPetsConfiguration>(nullptr);
    const BrowserConfiguration::ProviderTable& table = configuration->pCategoryProviders;
    for (const char* row : {"browser_pets_all_latest", "browser_pets_all_level_locked", "browser_pets_new_latest",
                            "browser_pets_new_latest_diamond", "browser_pets_mine_latest"}) {
        // An ASSERT, because at() throws on a missing key. The row's name is printed to tell which
        // turn of the loop failed.
        ASSERT_TRUE(table.count(row)) << row;
        EXPECT_TRUE(As<BrowserClientDataProvider>(table.at(row))) << row;
    }
    EXPECT_EQ(RowIds(table.at("browser_pets_all_level_locked")),
              (std::vector<std::string>{"pet_panda", "pet_penguin", "pet_reindeer"}))
        << "the kinds beyond level 7, the piglet of level 6 no more";
    EXPECT_EQ(RowIds(table.at("browser_pets_new_latest_diamond")),
              (std::vector<std::string>{"pet_reindeer", "pet_panda"}))
        << "the newest first";
    configuration->Dispose();
    // The user and both catalogues are global and are emptied again for the tests that follow.
    GameModels::pUser = nullptr;
    CatalogsModel::pPetsCatalog->LoadFromObject(Value::MakeMap(), std::nullopt);
    CatalogsModel::pItemCategoryCatalog->LoadFromObject(Value::MakeMap(), std::nullopt);
}

}  // namespace
}  // namespace tl::test
