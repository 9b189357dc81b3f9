// The rewarded advert's popup of the browser edition, against a hosting page that answers from a table at the
// platform's edge: what the popup asks of the page for a network advert and for a direct video, how the page's
// reports drive it, and that every callback it exposed is withdrawn when it goes.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "base/Json.h"
#include "client/app/state/ApplicationStateHandler.h"
#include "client/app/state/JavascriptHandler.h"
#include "client/commonui/ui/progressbar/BaseProgressBar.h"
#include "client/managers/ads/video/GameVideoAdsWeb.h"
#include "client/managers/ads/video/popups/GameVideoAdsWebPopup.h"
#include "client/managers/resources/Resource.h"
#include "client/managers/resources/ResourceManager.h"
#include "client/popups/PopupsFixture.h"
#include "client/valueobjects/catalog/liveops/SmallLiveOpsCatalogItemValueObjects.h"
#include "platform/HostingPage.h"

namespace tl::test {
namespace {

// There is no video element in this layout, because the page's own players draw the video over the
// popup's screen.
constexpr const char* TEST_ADVERT_LAYOUT = R"({"name": "advert", "forceWidth": 700, "forceHeight": 560, "children": [
    {"type": "quad", "name": "content_background", "width": 700, "height": 560},
    {"type": "quad", "name": "background", "x": 30, "y": 80, "width": 640, "height": 360},
    {"type": "spinner", "name": "spinner", "x": 350, "y": 260},
    {"type": "textfield", "name": "error_message", "x": 60, "y": 240, "width": 580, "height": 40},
    {"type": "progress-bar", "name": "progress_bar", "x": 30, "y": 450, "width": 640, "height": 24},
    {"type": "list", "name": "rewards_list", "x": 30, "y": 490}]})";
constexpr double BESIDE_X = 4;
constexpr double BESIDE_Y = 760;
// This address is compared as text and never fetched, since the page of these tests plays nothing.
constexpr const char* DIRECT_VIDEO = "https://videos.example/direct.mp4";

/// The hosting page: answers from a table, and records its calls and the callbacks exposed to it.
class AdvertPage final : public IHostingPage {
public:
    // A call without an entry in `answers` is answered with true, so a test lists just the answers
    // it cares about. `calls` keeps the whole sequence, while `lastArguments` keeps the latest
    // arguments for a name.
    Value call(std::string_view name, const std::vector<Value>& arguments) override {
        calls.push_back(std::string(name));
        lastArguments[std::string(name)] = arguments;
        const auto found = answers.find(std::string(name));
        return found == answers.end() ? Value(true) : found->second;
    }
    // A withdrawn callback arrives as an empty one and replaces the earlier entry. The name stays
    // in the map, which lets a test check afterwards that its callback is empty.
    void addCallback(std::string_view name, PageCallback callback) override {
        callbacks[std::string(name)] = std::move(callback);
    }
    /// The page reports to the game through a callback it was given.
    bool report(const std::string& name) {
        // False means that the name was never exposed or has been withdrawn. Asserting the result
        // therefore also checks that the popup exposed the callback.
        const auto found = callbacks.find(name);
        if (found == callbacks.end() || !found->second) {
            return false;
        }
        found->second(Value());
        return true;
    }
    bool called(const std::string& name) const { return std::find(calls.begin(), calls.end(), name) != calls.end(); }

    // Tests change these between frames, to let the time left run down for instance.
    std::map<std::string, Value> answers;
    std::map<std::string, PageCallback> callbacks;
    std::map<std::string, std::vector<Value>> lastArguments;
    std::vector<std::string> calls;
};

class AdvertWebPopupTest : public PopupsFixture {
protected:
    void SetUp() override {
        PopupsFixture::SetUp();
        addTexture(GameVideoAdsBasePopup::LOADING_BAR, 64, 8);
        addTexture("spinner", 32, 32);
        // With its dependencies in place before its content, as the manifest gives them.
        const Ref<Resource> layout = ResourceManager::GetInstance()->AddDynamicResource(
            GameVideoAdsBasePopup::RESOURCE_ID, std::nullopt, "json");
        // The loading bar is named as a dependency before the content is set; the order matters
        // here.
        layout->AppendDependencies({GameVideoAdsBasePopup::LOADING_BAR});
        layout->setContent(ParseJson(TEST_ADVERT_LAYOUT).value());
        mPage = New<AdvertPage>();
        // The page is made current before the new bridge is initialised, so that Init already
        // meets this page.
        IHostingPage::SetCurrent(mPage);
        // The bridge is a global shared with other tests, so the one found here is put back in
        // TearDown.
        mSavedBridge = ApplicationStateHandler::javascript;
        ApplicationStateHandler::javascript = New<JavascriptHandler>();
        ApplicationStateHandler::javascript->Init();
    }
    void TearDown() override {
        // The popups go while the page and the bridge are still in place, so that their closing
        // can still reach them. The globals are restored after that.
        popups->RemoveAll();
        settle(10);
        ApplicationStateHandler::javascript = mSavedBridge;
        IHostingPage::SetCurrent(nullptr);
        PopupsFixture::TearDown();
    }
    Ref<GameVideoAdsWebPopup> show(const Ref<GameVideoAdValueObject>& record, const Callback<void()>& onDone) {
        New<GameVideoAdsWeb>()->Show(record, onDone);
        settle();
        return As<GameVideoAdsWebPopup>(popups->GetCurrent());
    }
    // A new record is made on each call. The comparison of addresses below relies on two records
    // with the same fields giving the same GetUrl().
    static Ref<GameVideoAdValueObject> Record() {
        auto record = New<GameVideoAdValueObject>();
        record->LoadFromObject(Value::MakeMap(
            {{"Placement", "lobby_currency_video"}, {"PlacementId", "lobby-coins"}, {"DomainId", "local"}}));
        return record;
    }

    Ref<AdvertPage> mPage;
    Ref<JavascriptHandler> mSavedBridge;
};

// This walks through the page's reports in order: the advert is requested, its manager reports
// loaded, the popup starts it, and the page reports the start. The tap then ends it early.
TEST_F(AdvertWebPopupTest, TheNetworkAdvertPlaysInThePageFillsTheBarAndATapBesideStopsIt) {
    bool done = false;
    const Ref<GameVideoAdsWebPopup> popup = show(Record(), Callback<void()>([&done] { done = true; }));
    ASSERT_TRUE(popup);
    // Looking up a name that was never called gives an empty list, so the size check also proves
    // that the call was made.
    EXPECT_EQ(mPage->lastArguments["placeVideoPlayers"].size(), 4u) << "the players stand over the screen";
    ASSERT_EQ(mPage->lastArguments["requestAds"].size(), 1u);
    EXPECT_EQ(mPage->lastArguments["requestAds"][0].asText(), Record()->GetUrl());
    // Starting has to wait for the page's report that the manager is loaded; the request alone
    // must not start anything.
    EXPECT_FALSE(mPage->called("startAds"));
    ASSERT_TRUE(mPage->report("OnAdVideoManagerLoaded"));
    EXPECT_TRUE(mPage->called("startAds"));
    ASSERT_TRUE(mPage->report("OnAdVideoStarted"));
    EXPECT_TRUE(popup->playing());

    // With 20 of 30 seconds left the bar stands at 1 - 20 / 30, a third. The popup asks the page
    // again during a frame, so a step follows each change of the answers.
    mPage->answers["getAdDuration"] = Value(30);
    mPage->answers["getAdRemainingTime"] = Value(20);
    step();
    EXPECT_NEAR(popup->progressBar()->ratio(), 1.0 / 3, 1e-9);
    // Taken at its word, a time left of 0 would fill the bar to 1. It has to stay at the last
    // value instead.
    mPage->answers["getAdRemainingTime"] = Value(0);
    step();
    EXPECT_NEAR(popup->progressBar()->ratio(), 1.0 / 3, 1e-9) << "a time left of 0 leaves the bar";

    tapAt(BESIDE_X, BESIDE_Y);
    settle();
    EXPECT_TRUE(mPage->called("stopAds"));
    EXPECT_FALSE(popups->GetCurrent());
    EXPECT_FALSE(done) << "a stopped advert pays nothing";
    // This goes through every name the page was ever given, so a callback newly exposed by the
    // popup is covered without a change here.
    for (const auto& [name, callback] : mPage->callbacks) {
        EXPECT_FALSE(callback) << name << " is withdrawn";
    }
}

TEST_F(AdvertWebPopupTest, TheDirectVideoPlaysInThePagesSimplePlayerAndAClickEndsItUnpaid) {
    bool done = false;
    const Ref<GameVideoAdValueObject> record = Record();
    // Setting this field sends the popup down the other path: playVideo is called with the
    // address, and requestAds is not called at all.
    record->FakeAdUrl = DIRECT_VIDEO;
    const Ref<GameVideoAdsWebPopup> popup = show(record, Callback<void()>([&done] { done = true; }));
    ASSERT_TRUE(popup);
    EXPECT_FALSE(mPage->called("requestAds"));
    ASSERT_EQ(mPage->lastArguments["playVideo"].size(), 1u);
    EXPECT_EQ(mPage->lastArguments["playVideo"][0].asText(), DIRECT_VIDEO);
    ASSERT_TRUE(mPage->report("OnSimpleVideoStarted"));
    EXPECT_TRUE(popup->playing());
    // The click comes from the page's player and not from a tap in the game, so it arrives as a
    // report. It must stop the video and close the popup without calling the callback.
    ASSERT_TRUE(mPage->report("OnSimpleVideoClicked"));
    settle();
    EXPECT_TRUE(mPage->called("stopVideo"));
    EXPECT_FALSE(popups->GetCurrent()) << "the click closes the video at once";
    EXPECT_FALSE(done);
}

// The second popup is shown on the same page after the first has gone, so its callbacks have to be
// exposed anew under the same names.
TEST_F(AdvertWebPopupTest, TheEndOfAWatchedAdvertCallsTheCallbackOnceAndAPageErrorShowsTheError) {
    int32_t done = 0;
    const Ref<GameVideoAdsWebPopup> popup = show(Record(), Callback<void()>([&done] { ++done; }));
    ASSERT_TRUE(popup);
    ASSERT_TRUE(mPage->report("OnAdVideoStarted"));
    ASSERT_TRUE(mPage->report("OnAdVideoCompleted"));
    settle();
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(popups->GetCurrent());

    // No callback is passed, as a failing advert has none to call.
    const Ref<GameVideoAdsWebPopup> failing = show(Record(), nullptr);
    ASSERT_TRUE(failing);
    // The error is reported without a start before it, so it must be accepted while the advert is
    // still being prepared.
    ASSERT_TRUE(mPage->report("OnAdVideoParseError"));
    EXPECT_TRUE(failing->inErrorState());
    // In the error state a tap beside may close the popup.
    EXPECT_TRUE(failing->closeAfterBlockerClick());
}

}  // namespace
}  // namespace tl::test
