// The rewarded advert's popup on the installed desktop edition: what it shows of the rewards, the error state that
// a tap beside closes, the advert that plays in the game's own video image with its bar filling and each tracking
// event reported once, and the sounds muted for exactly as long as the popup is up.
#include <gtest/gtest.h>

#include <httplib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <string>
#include <thread>

#include "base/Json.h"
#include "client/commonui/jsonsprite/plovette/images/DynamicVideoImage.h"
#include "client/commonui/ui/progressbar/BaseProgressBar.h"
#include "client/managers/ads/video/GameVideoAdsFallback.h"
#include "client/managers/ads/video/VastDocument.h"
#include "client/managers/ads/video/popups/GameVideoAdsFallbackPopup.h"
#include "client/managers/resources/Resource.h"
#include "client/managers/resources/ResourceManager.h"
#include "client/managers/sound/Soma.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/progress/VideoAdsModel.h"
#include "client/popups/PopupsFixture.h"
#include "client/valueobjects/catalog/liveops/SmallLiveOpsCatalogItemValueObjects.h"
#include "platform/PlatformIo.h"
#include "platform/net/HttpTransfer.h"

namespace tl::test {
namespace {

// Record files the advert under this name and show stores the parsed document under it, so the two
// have to stay equal for a shown popup to meet its document.
constexpr const char* PLACEMENT = "lobby_currency_video";
// AdvertNetwork::document writes this same type into its MediaFile element; change one and the
// other has to follow.
const std::vector<std::string> VIDEOC = {"video/x-videoc"};
// The numbers of the two mute groups that muted() asks Soma for.
constexpr int32_t SOUNDS = 0;
constexpr int32_t MUSIC = 1;
// The ten-second advert at 60 frames a second, with room to spare.
constexpr int32_t ADVERT_FRAMES = 10 * 60 + 120;

// The popup's parts where the pack's layout has them: the screen in the middle, beside it room for the blocker.
constexpr const char* TEST_ADVERT_LAYOUT = R"({"name": "advert", "forceWidth": 700, "forceHeight": 560, "children": [
    {"type": "quad", "name": "content_background", "width": 700, "height": 560},
    {"type": "quad", "name": "background", "x": 30, "y": 80, "width": 640, "height": 360},
    {"type": "container", "name": "video_container", "x": 30, "y": 80, "children": [
        {"type": "video-image", "name": "video_image", "forceWidth": 640, "forceHeight": 360}]},
    {"type": "spinner", "name": "spinner", "x": 350, "y": 260},
    {"type": "textfield", "name": "error_message", "x": 60, "y": 240, "width": 580, "height": 40},
    {"type": "progress-bar", "name": "progress_bar", "x": 30, "y": 450, "width": 640, "height": 24},
    {"type": "list", "name": "rewards_list", "x": 30, "y": 490, "children": [
        {"type": "container", "name": "xp_currency_container", "children": [
            {"type": "textfield", "name": "xp_currency_text", "width": 80, "height": 40}]},
        {"type": "container", "name": "soft_currency_container", "children": [
            {"type": "textfield", "name": "soft_currency_text", "width": 80, "height": 40}]},
        {"type": "container", "name": "hard_currency_container", "children": [
            {"type": "textfield", "name": "hard_currency_text", "width": 80, "height": 40}]},
        {"type": "container", "name": "wheel_spin_container", "children": [
            {"type": "textfield", "name": "wheel_spin_text", "width": 80, "height": 40}]}]}]})";
// The order matters: position n here is position n of a case's `shown` list, so the wheel spins'
// container answers to the fourth flag.
constexpr const char* REWARD_CONTAINERS[] = {"xp_currency_container", "soft_currency_container",
                                             "hard_currency_container", "wheel_spin_container"};
// Where a tap lands on the dimming blocker, beside the popup.
constexpr double BESIDE_X = 4;
constexpr double BESIDE_Y = 760;

/// The advert network's stand-in: the pack's advert video, and tracking addresses that count their calls.
class AdvertNetwork {
public:
    // The routes are set and the port is bound before the thread starts. base() therefore has its
    // port as soon as the constructor returns, and no request can meet a half-filled route table.
    // One request per connection keeps an idle connection from occupying a worker and delaying the
    // stop.
    explicit AdvertNetwork(std::string video) : mVideo(std::move(video)) {
        mServer.set_keep_alive_max_count(1);
        // The last part of the path is the counter's key, so a call to /track/midpoint raises
        // "midpoint" by one. Handlers run on the server's own threads while the test reads the
        // counts, hence the lock. The answer is 204 because there is no body to send.
        mServer.Get(R"(/track/(\w+))", [this](const httplib::Request& request, httplib::Response& response) {
            const std::lock_guard<std::mutex> lock(mMutex);
            ++mCalls[request.matches[1]];
            response.status = 204;
        });
        // The video is read without a lock, which holds as long as nothing changes mVideo after
        // construction.
        mServer.Get("/advert.videoC", [this](const httplib::Request&, httplib::Response& response) {
            response.set_content(mVideo, "application/octet-stream");
        });
        // A video that keeps its player loading for a while.
        mServer.Get("/slow.videoC", [this](const httplib::Request&, httplib::Response& response) {
            // The wait takes place on a server thread, so the game's frames go on meanwhile. A
            // request still waiting here can also hold up the destructor, which joins the serving
            // thread.
            std::this_thread::sleep_for(std::chrono::seconds(2));
            response.set_content(mVideo, "application/octet-stream");
        });
        // The system picks a free port, so test runs side by side do not collide over a fixed one.
        mPort = mServer.bind_to_any_port("127.0.0.1");
        mServing = std::thread([this] { mServer.listen_after_bind(); });
    }
    ~AdvertNetwork() {
        // Stopping makes listen_after_bind return, and without that the join would wait forever.
        // The join has to come before the members go, because the handlers use this object's
        // counts and video, and because destroying a thread that is still joinable ends the
        // process.
        mServer.stop();
        mServing.join();
    }
    std::string base() const { return "http://127.0.0.1:" + std::to_string(mPort); }
    int calls(const std::string& event) {
        const std::lock_guard<std::mutex> lock(mMutex);
        // Looking up an event that was never reported adds it with a count of 0, so the answer is
        // 0 and the method cannot be const.
        return mCalls[event];
    }
    /// A document of one advert whose media file is at `media`.
    std::string document(const std::string& media) const {
        // Addresses are put into the XML as they are, without escaping, so `media` must not hold
        // characters such as & or <. The tracking addresses come from base(), which ties the
        // document to this server's port.
        std::string tracking;
        // "close" has an address too, although no test expects a call to it: a count of 0 proves
        // something only if the popup had an address to call.
        for (const char* event : {"start", "firstQuartile", "midpoint", "thirdQuartile", "complete", "close"}) {
            tracking += std::string("<Tracking event=\"") + event + "\">" + base() + "/track/" + event + "</Tracking>";
        }
        return R"(<VAST version="3.0"><Ad id="1"><InLine><Creatives><Creative><Linear><Duration>00:00:10</Duration>
<TrackingEvents>)" +
               tracking + "</TrackingEvents><VideoClicks><ClickTracking>" + base() +
               "/track/click</ClickTracking></VideoClicks><MediaFiles><MediaFile type=\"video/x-videoc\">" + media +
               "</MediaFile></MediaFiles></Linear></Creative></Creatives></InLine></Ad></VAST>";
    }

private:
    // Members are destroyed in reverse order, so the counts and their mutex go before the server.
    // This is why the destructor's body ends the serving first.
    std::string mVideo;
    httplib::Server mServer;
    std::thread mServing;
    int mPort = 0;
    std::mutex mMutex;
    std::map<std::string, int> mCalls;
};

// The path is relative to the working directory. A missing file gives an empty string and no
// error; the two tests that play the advert skip themselves on it, while the other two never need
// the video's content.
std::string PackVideo() {
    std::ifstream in("build/content/assets/videos/advert_coins.videoC", std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The rewards are written over the fixed fields, so a reward entry with one of their names would
// replace it. An empty `domain` makes the record that the error cases use.
Ref<GameVideoAdValueObject> Record(const Value& rewards, const std::string& domain = "local") {
    Value object = Value::MakeMap({{"Placement", PLACEMENT}, {"PlacementId", "lobby-coins"}, {"DomainId", domain}});
    for (const auto& [key, value] : rewards.asMap()) {
        object.set(key, value);
    }
    auto record = New<GameVideoAdValueObject>();
    record->LoadFromObject(object);
    return record;
}

// Every test here gets a fresh user model, and with it an empty store of advert documents, and
// shows popups through show().
class AdvertPopupsTest : public PopupsFixture {
protected:
    void SetUp() override {
        PopupsFixture::SetUp();
        const Value layout = ParseJson(TEST_ADVERT_LAYOUT).value();
        addTexture(GameVideoAdsBasePopup::LOADING_BAR, 64, 8);
        addTexture("spinner", 32, 32);
        // The same layout is registered under the base popup's name and, further down, under the
        // fallback popup's own.
        addDocument(GameVideoAdsBasePopup::RESOURCE_ID, layout);
        // With its dependencies in place before its content, as the manifest gives them, so that the popup's own
        // list of them adds nothing that would need loading again.
        const Ref<Resource> fallback = ResourceManager::GetInstance()->AddDynamicResource(
            GameVideoAdsFallbackPopup::FALLBACK_RESOURCE_ID, std::nullopt, "json");
        fallback->AppendDependencies({GameVideoAdsBasePopup::RESOURCE_ID, GameVideoAdsBasePopup::LOADING_BAR});
        fallback->setContent(layout);
        // show() stores documents through this global, so it has to be set before the first
        // showing.
        GameModels::pUser = New<UserModel>();
    }
    void TearDown() override {
        // The popups go first and get ten frames to finish while the user model is still there;
        // only then is the model dropped.
        popups->RemoveAll();
        settle(10);
        GameModels::pUser = nullptr;
        PopupsFixture::TearDown();
    }
    /// Shows the record's advert as the desktop's presenter does, with the document held for its placement.
    Ref<GameVideoAdsFallbackPopup> show(const Ref<GameVideoAdValueObject>& record, const std::string& document,
                                        const Callback<void()>& onDone = nullptr) {
        // An empty text stores nothing, and it does not clear what an earlier showing left. A test
        // that shows several adverts has to clear the placement itself.
        if (!document.empty()) {
            GameModels::pUser->VideoAds->SetVastAt(PLACEMENT, VastDocument::Parse(document, VIDEOC));
        }
        // The presenter is not kept here. The popup is picked up from the popup manager after the
        // frames have settled, and callers assert it first, since there may be no current popup.
        New<GameVideoAdsFallback>()->Show(record, onDone);
        settle();
        return As<GameVideoAdsFallbackPopup>(popups->GetCurrent());
    }
    /// Frames, with the network's answers taken in between, until `done` or a limit.
    template <class Done>
    bool playUntil(Done done, int32_t limit) {
        // The condition is asked before each frame and once more after the loop, so a condition
        // met by the last permitted frame still counts, and one already true costs no frame. The
        // limit counts frames, not time.
        for (int32_t index = 0; index < limit && !done(); ++index) {
            // Network answers are taken before the frame, so the frame can already act on them.
            PollPlatformIo();
            step();
            // The pause gives the server's threads time to answer. With a limit of 3000 frames it
            // adds up to at least 0.6 seconds of real waiting.
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return done();
    }
    // True needs both groups muted; a single group that sounds makes it false.
    static bool muted() {
        return Soma::GetInstance()->GetMuteGroup(SOUNDS) && Soma::GetInstance()->GetMuteGroup(MUSIC);
    }
};

// Each case shows a popup with its own rewards and compares the containers' visibility by
// position. Xp 5 and SoftCurrency 50, for instance, have to show the first two containers and hide
// the hard currency and the wheel spins.
TEST_F(AdvertPopupsTest, OnlyTheRewardsAboveZeroShow) {
    struct Case {
        const char* name;
        Value rewards;
        std::vector<bool> shown;
    };
    const Case cases[] = {
        {"nothing paid", Value::MakeMap({}), {false, false, false, false}},
        {"wheel spins alone", Value::MakeMap({{"WheelSpin", 1}}), {false, false, false, true}},
        {"experience and coins", Value::MakeMap({{"Xp", 5}, {"SoftCurrency", 50}}), {true, true, false, false}},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.name);
        // No document is given, as the rewards have to show whether or not there is an advert to
        // play.
        const Ref<GameVideoAdsFallbackPopup> popup = show(Record(entry.rewards), "");
        ASSERT_TRUE(popup);
        ASSERT_TRUE(popup->pIsLoaded) << popup->pFailedToLoad;
        // The loop runs over the flags, so a case may not list more of them than REWARD_CONTAINERS
        // has names.
        for (size_t index = 0; index < entry.shown.size(); ++index) {
            EXPECT_EQ(popup->GetComponentByName<DisplayObject>(REWARD_CONTAINERS[index])->visible(), entry.shown[index])
                << REWARD_CONTAINERS[index];
        }
        // The popup is removed before the next round, so that show() picks up the new one and not
        // this one.
        popups->RemoveAll();
        settle(10);
    }
}

// The cases fail at different stages: there is no record, the record has an empty domain, the
// document holds no advert, or the media file cannot be fetched. All must end in the same error
// state, and closing it must leave the callback uncalled.
TEST_F(AdvertPopupsTest, AnAdvertThatCannotBeShownGoesToTheErrorStateAndATapBesideClosesItUnpaid) {
    AdvertNetwork network(PackVideo());
    struct Case {
        const char* name;
        Ref<GameVideoAdValueObject> record;
        std::string document;
    };
    const Case cases[] = {
        {"no record", nullptr, ""},
        {"no domain", Record(Value::MakeMap({{"SoftCurrency", 50}}), ""), ""},
        {"a document without an advert", Record(Value::MakeMap({{"SoftCurrency", 50}})), R"(<VAST version="3.0"/>)"},
        {"a video that does not load", Record(Value::MakeMap({{"SoftCurrency", 50}})),
         network.document("http://127.0.0.1:9/gone.videoC")},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.name);
        bool done = false;
        const Ref<GameVideoAdsFallbackPopup> popup =
            show(entry.record, entry.document, Callback<void()>([&done] { done = true; }));
        ASSERT_TRUE(popup);
        // The unreachable video fails only once its request has, so the wait takes in network
        // answers frame by frame. Cases that are in the error state already pass without a frame.
        ASSERT_TRUE(playUntil([&] { return popup->inErrorState(); }, 3000));
        EXPECT_TRUE(popup->GetComponentByName<DisplayObject>("error_message")->visible());
        EXPECT_FALSE(popup->GetComponentByName<DisplayObject>("spinner")->visible());
        // The error state still belongs to the showing, so the sounds stay muted until the popup
        // closes.
        EXPECT_TRUE(muted());
        tapAt(BESIDE_X, BESIDE_Y);
        settle();
        EXPECT_FALSE(popups->GetCurrent()) << "a tap beside closes the error";
        EXPECT_FALSE(done) << "and nothing was watched";
        EXPECT_FALSE(muted()) << "the sounds come back with the popup's end";
        // The next round's record uses the same placement and may come without a document, in
        // which case it would find this one.
        GameModels::pUser->VideoAds->ClearVastAt(PLACEMENT);
    }
}

// The two seconds that /slow.videoC takes hold the popup between being shown and playing. The
// checks up to the reported end have to run within that time.
TEST_F(AdvertPopupsTest, ALoadingAdvertTakesNoTapAndAnEndReportedBeforeItsStartIsNoView) {
    AdvertNetwork network(PackVideo());
    bool done = false;
    const Ref<GameVideoAdsFallbackPopup> popup =
        show(Record(Value::MakeMap({{"SoftCurrency", 50}})), network.document(network.base() + "/slow.videoC"),
             Callback<void()>([&done] { done = true; }));
    ASSERT_TRUE(popup);
    ASSERT_FALSE(popup->playing());
    // The rule is asked for directly and then tried with a real tap, after which the same popup
    // must still be the current one.
    EXPECT_FALSE(popup->closeAfterBlockerClick()) << "a loading advert takes no taps";
    tapAt(BESIDE_X, BESIDE_Y);
    settle();
    EXPECT_EQ(popups->GetCurrent(), popup);
    // The end is reported by hand while the video is still loading. As playing never began, the
    // popup has to treat it as an error and leave the callback alone.
    popup->OnVideoCompleted();
    EXPECT_TRUE(popup->inErrorState());
    EXPECT_FALSE(done);
}

// This plays the real video to its end, so it needs the compiled content and skips itself without
// it. `done` is a counter rather than a flag, so that a second call of the callback would show.
TEST_F(AdvertPopupsTest, TheAdvertPlaysWithItsBarFillingReportsEachEventOnceAndEndsInTheCallback) {
    const std::string video = PackVideo();
    if (video.empty()) {
        GTEST_SKIP() << "the content is not compiled";
    }
    AdvertNetwork network(video);
    int32_t done = 0;
    const Ref<GameVideoAdsFallbackPopup> popup =
        show(Record(Value::MakeMap({{"SoftCurrency", 50}})), network.document(network.base() + "/advert.videoC"),
             Callback<void()>([&done] { ++done; }));
    ASSERT_TRUE(popup);
    ASSERT_TRUE(playUntil([&] { return popup->playing(); }, 3000));
    EXPECT_TRUE(popup->closeAfterBlockerClick()) << "a playing advert closes on a tap beside";
    EXPECT_TRUE(muted());

    // At 0.6 of ten seconds, six have been played and four remain, so 1 - 4 / 10 gives the bar's
    // value. The tolerance of 0.02 allows the bar to be 0.2 seconds, or twelve frames, away from
    // the image.
    ASSERT_TRUE(playUntil([&] { return popup->progressBar()->ratio() >= 0.6; }, ADVERT_FRAMES));
    const Ref<DynamicVideoImage>& image = popup->videoImage();
    EXPECT_NEAR(popup->progressBar()->ratio(), 1 - image->remaining() / image->duration(), 0.02);
    ASSERT_TRUE(playUntil([&] { return done > 0; }, ADVERT_FRAMES)) << "the advert played to its end";
    // More frames pass after the first call, so a repeated one would be counted before the check
    // for exactly 1.
    settle();
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(popups->GetCurrent()) << "the callback ends the showing";
    EXPECT_FALSE(muted());
    // Tracking calls may still be under way when the popup is gone, so the counts are read once no
    // request is running. The result is not checked here; a call that did not arrive fails the
    // counts below.
    playUntil([] { return HttpClient::runningCount() == 0; }, 3000);
    for (const char* event : {"start", "firstQuartile", "midpoint", "thirdQuartile", "complete"}) {
        EXPECT_EQ(network.calls(event), 1) << event;
    }
    // An advert that reaches its end reports "complete" and not "close".
    EXPECT_EQ(network.calls("close"), 0);
}

// A machine that stalls for seconds steps the video over whole quarters, and over its end.
TEST_F(AdvertPopupsTest, LongFramesThatStepOverQuartersStillReportEachOfThemOnce) {
    const std::string video = PackVideo();
    if (video.empty()) {
        GTEST_SKIP() << "the content is not compiled";
    }
    AdvertNetwork network(video);
    int32_t done = 0;
    const Ref<GameVideoAdsFallbackPopup> popup =
        show(Record(Value::MakeMap({{"SoftCurrency", 50}})), network.document(network.base() + "/advert.videoC"),
             Callback<void()>([&done] { ++done; }));
    ASSERT_TRUE(popup);
    ASSERT_TRUE(playUntil([&] { return popup->playing(); }, 3000));
    // From the start into the midpoint's quarter, then past the end.
    frame(6000);
    // Six of ten seconds put the bar at 0.6, between the midpoint and the third quarter. That one
    // frame passed both 0.25 and 0.5, so it owes two quarter events at once. The next frame
    // reaches twelve seconds, passing 0.75 and the end together.
    EXPECT_GE(popup->progressBar()->ratio(), 0.5);
    EXPECT_LT(popup->progressBar()->ratio(), 0.75);
    frame(6000);
    // Sixty frames are enough here, because the video is already past its end and only the ending
    // has to be handled.
    ASSERT_TRUE(playUntil([&] { return done > 0; }, 60)) << "the advert played to its end";
    playUntil([] { return HttpClient::runningCount() == 0; }, 3000);
    // A popup that reported only the quarter it landed in would miss "firstQuartile" and
    // "thirdQuartile".
    for (const char* event : {"start", "firstQuartile", "midpoint", "thirdQuartile", "complete"}) {
        EXPECT_EQ(network.calls(event), 1) << event;
    }
}

}  // namespace
}  // namespace tl::test
