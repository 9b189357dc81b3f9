// An advert network's VAST document as the game reads it, the tracker that reports a playing to its addresses,
// and the request that loads a document for an advert, against a small local server.
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "base/Value.h"
#include "client/managers/ads/video/GameVideoAdsTracker.h"
#include "client/managers/ads/video/VastDocument.h"
#include "client/managers/ads/video/VastRequest.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameParametersDataCollection.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/progress/VideoAdsModel.h"
#include "client/online/services/host/BackendAddresses.h"
#include "client/valueobjects/catalog/liveops/SmallLiveOpsCatalogItemValueObjects.h"
#include "platform/PlatformIo.h"
#include "platform/net/HttpTransfer.h"

namespace tl::test {
namespace {

// The one type the tests accept. The document lists an mp4 first, so taking the first file
// regardless of its type would give the wrong address.
const std::vector<std::string> VIDEOC = {"video/x-videoc"};

/// A document as the backend's stand-in writes it, with addresses below `base`.
std::string Document(const std::string& base) {
    // The addresses come in different wrappings on purpose: most in CDATA, "complete" as plain
    // text between blanks, "close" as a script. The videoC type appears twice, first with a file
    // address and then with a web address, so a reader that stops at the first matching type is
    // caught out.
    return R"(<?xml version="1.0" encoding="UTF-8"?>
<VAST version="3.0"><Ad id="7"><InLine><AdSystem>Tessaloom</AdSystem><Creatives><Creative><Linear>
<Duration>00:00:10</Duration><TrackingEvents>
<Tracking event="start"><![CDATA[)" +
           base + R"(/track/start]]></Tracking>
<Tracking event="firstQuartile"><![CDATA[)" +
           base + R"(/track/firstQuartile]]></Tracking>
<Tracking event="complete"> )" +
           base + R"(/track/complete </Tracking>
<Tracking event="close"><![CDATA[javascript:alert(1)]]></Tracking>
</TrackingEvents><VideoClicks><ClickThrough><![CDATA[)" +
           base + R"(/click]]></ClickThrough><ClickTracking><![CDATA[)" + base +
           R"(/track/click]]></ClickTracking></VideoClicks><MediaFiles>
<MediaFile delivery="progressive" type="video/mp4"><![CDATA[)" +
           base + R"(/advert.mp4]]></MediaFile>
<MediaFile delivery="progressive" type="video/x-videoc"><![CDATA[file:///etc/passwd]]></MediaFile>
<MediaFile delivery="progressive" type="video/x-videoc"><![CDATA[)" +
           base + R"(/advert.videoC]]></MediaFile>
</MediaFiles></Linear></Creative></Creatives></InLine></Ad></VAST>)";
}

// Parses one document with a wrong type, a refused address and a good file in that order, and
// expects the reader to pass over the first two and go on to the third.
TEST(VastDocumentTest, TheFirstSupportedWebMediaFileAndOnlyWebAddressesAreTaken) {
    const Ref<VastDocument> document = VastDocument::Parse(Document("https://ads.example"), VIDEOC);
    ASSERT_TRUE(document);
    ASSERT_TRUE(document->mediaFile());
    EXPECT_EQ(document->mediaFile()->url, "https://ads.example/advert.videoC") << "not the mp4, not the file address";
    EXPECT_EQ(document->mediaFile()->type, "video/x-videoc");
    EXPECT_EQ(document->clickthroughURL(), "https://ads.example/click");
    EXPECT_EQ(document->trackingUrls("start"), std::vector<std::string>{"https://ads.example/track/start"});
    EXPECT_EQ(document->trackingUrls("complete"), std::vector<std::string>{"https://ads.example/track/complete"})
        << "blanks around an address are dropped";
    EXPECT_TRUE(document->trackingUrls("close").empty()) << "a script address is no web address";
    EXPECT_EQ(document->trackingUrls("click"), std::vector<std::string>{"https://ads.example/track/click"});
    // A document without a file of an accepted type still parses; what is missing is its media
    // file.
    EXPECT_FALSE(VastDocument::Parse(Document("https://ads.example"), {"video/webm"})->mediaFile());
}

// Two outcomes are kept apart here: a well-formed VAST without an advert gives a document with
// nothing in it, while broken, foreign or oversized text gives null.
TEST(VastDocumentTest, AnEmptyAMalformedAnOversizedOrAForeignTextGivesNoAdvert) {
    const Ref<VastDocument> empty = VastDocument::Parse(R"(<VAST version="3.0"/>)", VIDEOC);
    ASSERT_TRUE(empty);
    EXPECT_FALSE(empty->mediaFile());
    EXPECT_EQ(empty->clickthroughURL(), "");
    EXPECT_FALSE(VastDocument::Parse("<VAST><Ad>", VIDEOC));
    EXPECT_FALSE(VastDocument::Parse("<html/>", VIDEOC));
    // The blanks alone number MAX_BYTES, so with the document in front the text exceeds the limit.
    // Blanks after the root element are legal XML, which leaves the size as the reason for the
    // refusal.
    const std::string padded = Document("https://ads.example") + std::string(VastDocument::MAX_BYTES, ' ');
    EXPECT_FALSE(VastDocument::Parse(padded, VIDEOC));
    // Declared entities are never expanded: the document type is skipped whole.
    const Ref<VastDocument> declared = VastDocument::Parse(
        R"(<!DOCTYPE VAST [<!ENTITY a "aaaaaaaaaa"><!ENTITY b "&a;&a;&a;&a;">]><VAST version="3.0"/>)", VIDEOC);
    ASSERT_TRUE(declared);
    EXPECT_FALSE(declared->mediaFile());
}

/// A server that counts the calls of each path and answers "/vast" with a document of its own addresses.
class AdvertServer {
public:
    AdvertServer() {
        // With one request a connection, no server worker stays waiting on an idle connection when
        // the server is stopped.
        mServer.set_keep_alive_max_count(1);
        // Runs on the server's own threads while the test reads the counts on another, hence the
        // lock. The key is the whole path, such as "/track/start".
        mServer.Get(R"(/track/(\w+))", [this](const httplib::Request& request, httplib::Response& response) {
            const std::lock_guard<std::mutex> lock(mMutex);
            ++mCalls[request.path];
            response.status = 204;
        });
        mServer.Get("/vast", [this](const httplib::Request&, httplib::Response& response) {
            response.set_content(Document(base()), "application/xml");
        });
        // Binding comes before the thread starts, so the port is known once the constructor
        // returns, and the handlers find mPort already set without taking the mutex.
        mPort = mServer.bind_to_any_port("127.0.0.1");
        mServing = std::thread([this] { mServer.listen_after_bind(); });
    }
    // Stopping makes listen_after_bind return, which lets the join finish. The join has to come
    // before the members go, because the handlers use them and destroying a joinable thread ends
    // the program.
    ~AdvertServer() {
        mServer.stop();
        mServing.join();
    }
    std::string base() const { return "http://127.0.0.1:" + std::to_string(mPort); }
    int calls(const std::string& path) {
        const std::lock_guard<std::mutex> lock(mMutex);
        // Indexing adds a zero for a path that was not called, so such a path reads as 0. This
        // also keeps the method from being const.
        return mCalls[path];
    }

private:
    httplib::Server mServer;
    std::thread mServing;
    int mPort = 0;
    std::mutex mMutex;
    std::map<std::string, int> mCalls;
};

/// Polls the HTTP transfers until none runs.
void Settle() {
    // The loop is bounded: after 3000 steps of at least 1 ms, a transfer that hangs leads to a
    // failed expectation rather than a test that does not end.
    for (int step = 0; step < 3000 && HttpClient::runningCount() > 0; ++step) {
        PollPlatformIo();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// Counts what reaches the server. The counts add up over the whole test, so the second document's
// start is expected as 2, not 1.
TEST(GameVideoAdsTrackerTest, EachEventIsReportedOnceADocumentAndEachClickEveryTime) {
    AdvertServer server;
    GameVideoAdsTracker tracker;
    tracker.TrackStart();  // before any document: nothing
    tracker.Initialize(VastDocument::Parse(Document(server.base()), VIDEOC));
    tracker.TrackStart();
    for (int frame = 0; frame < 5; ++frame) {
        tracker.TrackQuarter();  // on every frame of the quartile's range
    }
    tracker.TrackClick();
    tracker.TrackClick();
    tracker.TrackVideoPaused();  // a document without the event's address: nothing
    // The reports are transfers still under way, so the counts mean something only after they have
    // settled.
    Settle();
    EXPECT_EQ(server.calls("/track/start"), 1);
    EXPECT_EQ(server.calls("/track/firstQuartile"), 1);
    EXPECT_EQ(server.calls("/track/click"), 2);

    // The same text parsed again counts as a new document: the record of events already reported
    // starts afresh with Initialize.
    tracker.Initialize(VastDocument::Parse(Document(server.base()), VIDEOC));
    tracker.TrackStart();
    // The start report was begun before this and still arrives, making 2, while the completion
    // that follows is dropped.
    tracker.Dispose();
    tracker.TrackVideoCompleted();
    Settle();
    EXPECT_EQ(server.calls("/track/start"), 2) << "a new document is reported anew";
    EXPECT_EQ(server.calls("/track/complete"), 0) << "nothing after Dispose";
}

// Runs a request against a working path, a missing one and a refused scheme, then one that is
// disposed while under way. The backend address, the URL template and the user are shared state,
// so they are set up first and put back at the end.
TEST(VastRequestTest, TheDocumentIsKeptUnderThePlacementAndTheCallbackComesOnceAlsoOnAFailure) {
    AdvertServer server;
    GameModels::pUser = New<UserModel>();
    const std::optional<std::string> savedTemplate = CatalogsModel::pGameParameters->pVideoAdsURLTemplate;
    const std::string savedBackend = BackendAddresses::Backend();
    // The templates that begin with "/" are completed with this address, which is how "/vast"
    // reaches the local server.
    BackendAddresses::SetBackend(server.base());
    auto record = New<GameVideoAdValueObject>();
    record->LoadFromObject(
        Value::MakeMap({{"Placement", "lobby_currency_video"}, {"PlacementId", "lobby-coins"}, {"DomainId", "local"}}));
    struct Case {
        std::string urlTemplate;
        bool stored;
    };
    // The server has no handler for "/nothing-here" and answers 404; the ftp address is no web
    // address. Both must still call back once, with nothing stored.
    for (const Case& entry : {Case{"/vast?placement={placement_id}", true}, Case{"/nothing-here", false},
                              Case{"ftp://127.0.0.1/vast", false}}) {
        SCOPED_TRACE(entry.urlTemplate);
        // Clears what an earlier case stored. Without this the first case's document would still
        // be there and the failing cases would seem to store one.
        GameModels::pUser->VideoAds->SetVastAt("lobby_currency_video", nullptr);
        CatalogsModel::pGameParameters->pVideoAdsURLTemplate = entry.urlTemplate;
        int callbacks = 0;
        auto request = New<VastRequest>(Callback<void()>([&callbacks] { ++callbacks; }));
        request->FromVideo(record);
        Settle();
        EXPECT_EQ(callbacks, 1);
        EXPECT_EQ(GameModels::pUser->VideoAds->HasVastAt("lobby_currency_video"), entry.stored);
    }
    int abandoned = 0;
    CatalogsModel::pGameParameters->pVideoAdsURLTemplate = "/vast";
    auto request = New<VastRequest>(Callback<void()>([&abandoned] { ++abandoned; }));
    request->FromVideo(record);
    // Disposed before the transfers are polled, so the answer finds nobody to call.
    request->Dispose();
    Settle();
    EXPECT_EQ(abandoned, 0) << "a disposed request calls nobody";
    // The checks above are EXPECTs, which do not leave the test, so these restores run even after
    // a failed one.
    CatalogsModel::pGameParameters->pVideoAdsURLTemplate = savedTemplate;
    BackendAddresses::SetBackend(savedBackend);
    GameModels::pUser = nullptr;
}

}  // namespace
}  // namespace tl::test
