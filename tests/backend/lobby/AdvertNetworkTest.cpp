// The stand-in for the advert network: the VAST document of a placement of the catalogue, the document without an
// advert, the tracking addresses whose calls become rows of their view, and the click-through page.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "LobbyTestSupport.h"
#include "backend/core/BackendSettings.h"
#include "backend/http/AdHandlers.h"
#include "backend/store/AdViews.h"
#include "backend/store/SqliteDatabase.h"

namespace tl::backend::test {
namespace {

constexpr const char* BASE = "http://127.0.0.1:4567";
// Requests name the catalogue's PlacementId, not its Placement, which is a different text in the
// entries below.
constexpr const char* PLACEMENT = "lobby-coins";
// Ten seconds at 15 frames a second, 192 x 108, as the pack's advert.
constexpr int32_t ADVERT_FRAMES = 150;
constexpr int32_t ADVERT_RATE = 15;

Value Item(std::initializer_list<std::pair<std::string, Value>> keys) {
    return Value::MakeMap(keys);
}

// Writes the highest byte first, so 192 becomes 00 00 00 C0. The mask keeps one byte of each
// shifted value.
void WriteBigEndian(std::ofstream& out, int32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.put(static_cast<char>((value >> shift) & 0xFF));
    }
}

struct AdvertNetworkTest : LobbyFixture {
    // Set when the object is built, before SetUp runs, so the fixture's dataDir must have its
    // value by then.
    std::filesystem::path contentDir = dataDir / "content";
    BackendContext context;

    void SetUp() override {
        LobbyFixture::SetUp();
        ASSERT_TRUE(prices.LoadBundle(CatalogueBundleOf({
            {"videoAds", Value::MakeMap({{"US", Value::MakeList({Item({{"Placement", "lobby_currency_video"},
                                                                       {"PlacementId", PLACEMENT},
                                                                       {"DomainId", "local"},
                                                                       {"Purchasable", true}}),
                                                                 Item({{"Placement", "old_video"},
                                                                       {"PlacementId", "retired"},
                                                                       {"DomainId", "local"},
                                                                       {"Purchasable", false}})})}})},
        })));
        std::filesystem::create_directories(contentDir / "assets/videos");
        // A header with no frames behind it: a mark of 4 bytes and five numbers of 4 bytes, 24
        // bytes in all. The size and length expected in the document match these numbers, 150
        // frames at 15 a second being 00:00:10. Binary mode keeps the bytes as they are on
        // platforms that translate line ends.
        std::ofstream video(contentDir / http::AdHandlers::ADVERT_VIDEO, std::ios::binary);
        video.write("VIDC", 4);
        for (const int32_t field : {1, 192, 108, ADVERT_RATE, ADVERT_FRAMES}) {
            WriteBigEndian(video, field);
        }
        video.close();
        bindContext();
    }
    // The context keeps plain pointers to objects that the fixture holds. They must be taken after
    // the base SetUp, and taken again after Reopen, as the restart test does.
    void bindContext() {
        context.settings.contentDir = contentDir;
        context.baseAddress = BASE;
        context.lobby = lobby.get();
        context.store = store.get();
    }
    static HttpRequest Get(const std::string& path, std::multimap<std::string, std::string> query = {}) {
        HttpRequest request;
        request.method = "GET";
        request.path = path;
        request.query = std::move(query);
        return request;
    }
    // Asking has an effect: a request that gets an advert opens a view with the next id, starting
    // at 1, and the tests count on those ids.
    HttpReply vast(const std::string& placement, const std::string& domain) {
        return http::AdHandlers::Vast(context, Get("/ads/vast", {{"placement", placement}, {"domain", domain}}));
    }
    int track(const std::string& rest) { return http::AdHandlers::Track(context, Get("/ads/track/" + rest)).status; }
    static bool Holds(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
};

TEST_F(AdvertNetworkTest, APlacementOfTheCatalogueGetsOneLinearAdvertOfThePacksVideoWithItsAddresses) {
    const HttpReply reply = vast(PLACEMENT, "local");
    ASSERT_EQ(reply.status, HttpReply::STATUS_OK);
    EXPECT_TRUE(Holds(reply.contentType, "xml"));
    const std::string& document = reply.body;
    EXPECT_TRUE(Holds(document, "<VAST version=\"3.0\"><Ad id=\"1\">")) << document;
    EXPECT_TRUE(Holds(document, "<Duration>00:00:10</Duration>"));
    EXPECT_TRUE(Holds(document, "type=\"video/x-videoc\" width=\"192\" height=\"108\"><![CDATA[" + std::string(BASE) +
                                    "/cdn/6.0/assets/videos/advert_coins.videoC]]>"));
    EXPECT_TRUE(Holds(document, "<ClickThrough><![CDATA[" + std::string(BASE) + "/ads/click/1]]></ClickThrough>"));
    for (const char* event :
         {"start", "firstQuartile", "midpoint", "thirdQuartile", "complete", "pause", "resume", "close"}) {
        EXPECT_TRUE(Holds(document, "<Tracking event=\"" + std::string(event) + "\"><![CDATA[" + std::string(BASE) +
                                        "/ads/track/1/" + event + "]]></Tracking>"))
            << event;
    }
    EXPECT_TRUE(Holds(document, "<ClickTracking><![CDATA[" + std::string(BASE) + "/ads/track/1/click]]>"));
    EXPECT_TRUE(Holds(vast(PLACEMENT, "local").body, "<Ad id=\"2\">")) << "each document is a view of its own";
}

TEST_F(AdvertNetworkTest, TheDomainNoneAnUnknownOrRetiredPlacementAndAMissingVideoGetNoAdvertAndNoView) {
    const std::string empty = "<VAST version=\"3.0\"/>";
    // The video is still in place for these requests, so the domain or the placement alone
    // decides. It is removed last, when its absence is the one thing left to try.
    EXPECT_TRUE(Holds(vast(PLACEMENT, http::AdHandlers::NO_ADS_DOMAIN).body, empty));
    EXPECT_TRUE(Holds(vast("somewhere-else", "local").body, empty));
    EXPECT_TRUE(Holds(vast("retired", "local").body, empty));
    EXPECT_EQ(vast(std::string(http::AdHandlers::MAX_ID_BYTES + 1, 'p'), "local").status,
              HttpReply::STATUS_BAD_REQUEST);
    std::filesystem::remove(contentDir / http::AdHandlers::ADVERT_VIDEO);
    EXPECT_TRUE(Holds(vast(PLACEMENT, "local").body, empty));
    // Ids start at 1, so a view opened by one of the requests above would be found under this id.
    EXPECT_FALSE(AdViewsTable(store->database()).Exists(1)) << "no view was opened";
}

TEST_F(AdvertNetworkTest, EachTrackingCallOfAViewIsARowThatSurvivesARestartAndOthersAreRefused) {
    ASSERT_TRUE(Holds(vast(PLACEMENT, "local").body, "<Ad id=\"1\">"));
    // firstQuartile comes twice: a repeated event is a row again, and the rows keep the order of
    // the calls.
    const std::vector<std::string> played = {"start",  "firstQuartile", "firstQuartile", "midpoint", "pause",
                                             "resume", "thirdQuartile", "complete",      "click",    "close"};
    for (const std::string& event : played) {
        EXPECT_EQ(track("1/" + event), 204) << event;
    }
    // In turn: a view that was not opened, an event that is not tracked, an empty and a missing
    // event, ids that are no positive number, and a path with one part too many. None may leave a
    // row, which the comparison with the played list below checks.
    for (const char* refused : {"2/start", "1/skip", "1/", "1", "abc/start", "-1/start", "0/start", "1/start/x"}) {
        EXPECT_EQ(track(refused), HttpReply::STATUS_NOT_FOUND) << refused;
    }
    Reopen();
    bindContext();
    EXPECT_EQ(AdViewsTable(store->database()).EventsOf(1), played);
}

// The advert's addresses name no player, so anyone may call them over and over to fill the disk: a view keeps its
// first events, and only the latest views are kept, with their events.
TEST_F(AdvertNetworkTest, CallingTheAdvertsAddressesOverAndOverKeepsABoundedNumberOfRows) {
    ASSERT_TRUE(Holds(vast(PLACEMENT, "local").body, "<Ad id=\"1\">"));
    // Twice the limit: the second half of the calls is answered with 204 too but leaves no rows.
    for (int64_t call = 0; call < 2 * AdViewsTable::MAX_EVENTS_PER_VIEW; ++call) {
        EXPECT_EQ(track("1/pause"), 204) << "the client is answered as before";
    }
    EXPECT_EQ(AdViewsTable(store->database()).EventsOf(1).size(),
              static_cast<size_t>(AdViewsTable::MAX_EVENTS_PER_VIEW));

    {
        // One transaction around the loop spares SQLite a commit for each row. It is finished
        // before the next request, since SQLite cannot begin a transaction inside another on the
        // same connection.
        SqliteTransaction transaction(store->database());
        AdViewsTable views(store->database());
        // One view is open already, so this fills the table to exactly MAX_VIEWS. With a limit of
        // 3, views 1 to 3 would exist, the next request would open view 4 and drop view 1, and
        // view 2 would stay.
        for (int64_t view = 0; view < AdViewsTable::MAX_VIEWS - 1; ++view) {
            views.Open(PLACEMENT, "local", 0);
        }
        transaction.Commit();
    }
    EXPECT_TRUE(AdViewsTable(store->database()).Exists(1)) << "the oldest of the latest views";
    ASSERT_TRUE(
        Holds(vast(PLACEMENT, "local").body, "<Ad id=\"" + std::to_string(AdViewsTable::MAX_VIEWS + 1) + "\">"));
    AdViewsTable views(store->database());
    EXPECT_FALSE(views.Exists(1));
    EXPECT_TRUE(views.EventsOf(1).empty());
    EXPECT_EQ(track("1/start"), HttpReply::STATUS_NOT_FOUND);
    EXPECT_TRUE(views.Exists(2));
    EXPECT_EQ(track(std::to_string(AdViewsTable::MAX_VIEWS + 1) + "/start"), 204);
}

// The advert's end is tracked in the frame that asks the lobby for its reward: the tracking call must wait for the
// lobby's transaction on the store's one connection, rather than begin its own inside it and fail or commit it.
TEST_F(AdvertNetworkTest, ATrackingCallWaitsWhileALobbyRequestHoldsTheStore) {
    constexpr auto WHILE_HELD = std::chrono::milliseconds(300);
    // Neither value is an HTTP status, so a call that still waits and a call that threw can be
    // told from an answer.
    constexpr int NOT_ANSWERED = 0;
    constexpr int FAILED = -1;
    ASSERT_TRUE(Holds(vast(PLACEMENT, "local").body, "<Ad id=\"1\">"));
    std::atomic<int> status{NOT_ANSWERED};
    // Declared outside the block so that it is joined after the lock is released. A join inside
    // would wait for a call that itself waits for the lock.
    std::thread call;
    {
        // The lock is taken before the transaction and, as locals are destroyed in reverse order,
        // released after it, so the waiting call does not meet an open transaction.
        std::unique_lock<std::mutex> held = store->lock();
        SqliteTransaction lobbyWork(store->database());
        call = std::thread([&] {
            // An exception that leaves a thread's function ends the whole program, so it is turned
            // into a value that the test can report.
            try {
                status = track("1/complete");
            } catch (const std::exception&) {
                status = FAILED;
            }
        });
        std::this_thread::sleep_for(WHILE_HELD);
        // This must not be an assertion that returns on failure: destroying a thread that was not
        // joined ends the program.
        EXPECT_EQ(status.load(), NOT_ANSWERED) << "the call waits for the lobby's transaction";
        lobbyWork.Commit();
    }
    call.join();
    EXPECT_EQ(status.load(), 204);
    EXPECT_EQ(AdViewsTable(store->database()).EventsOf(1), std::vector<std::string>{"complete"});
}

TEST_F(AdvertNetworkTest, TheClickThroughIsASmallPageOfAView) {
    // No view has been opened in this test. The page needs only a well-formed id, unlike a
    // tracking call, which needs a view that exists.
    const HttpReply page = http::AdHandlers::Click(context, Get("/ads/click/1"));
    EXPECT_EQ(page.status, HttpReply::STATUS_OK);
    EXPECT_TRUE(Holds(page.contentType, "text/html"));
    EXPECT_TRUE(Holds(page.body, "Thanks for watching!"));
    for (const char* refused : {"/ads/click/", "/ads/click/x", "/ads/click/1/more"}) {
        EXPECT_EQ(http::AdHandlers::Click(context, Get(refused)).status, HttpReply::STATUS_NOT_FOUND) << refused;
    }
}

}  // namespace
}  // namespace tl::backend::test
