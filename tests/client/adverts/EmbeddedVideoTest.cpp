// Videos in an embedded web view, against a view that stands in for a device's at the platform's edge: the game's
// video page filled in safely, the page's messages read, the full-screen player that goes at the video's end when
// asked to, and the advert popup that the page's reports drive.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Json.h"
#include "client/commonui/ui/progressbar/BaseProgressBar.h"
#include "client/managers/ads/video/GameVideoAdsWebView.h"
#include "client/managers/ads/video/VastDocument.h"
#include "client/managers/ads/video/popups/GameVideoAdsWebViewPopup.h"
#include "client/managers/resources/Resource.h"
#include "client/managers/resources/ResourceManager.h"
#include "client/managers/video/VideoPlayerController.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/progress/VideoAdsModel.h"
#include "client/popups/PopupsFixture.h"
#include "client/utils/video/EmbeddedVideoPage.h"
#include "client/utils/video/EmbeddedVideoView.h"
#include "client/valueobjects/catalog/liveops/SmallLiveOpsCatalogItemValueObjects.h"
#include "platform/system/EmbeddedWebView.h"

namespace tl::test {
namespace {

// A small page with each placeholder that Filled replaces. The braces of the style rule are no
// placeholders and have to survive, so filling must go by the known names and not by any pair of
// braces.
constexpr const char* PAGE = R"(<style>#v{left:{x}px;top:{y}px}</style><video id="v"><source src="{video_url}" )"
                             R"(type="{type}"></video><script>var A={isAndroidValue};var T={useTitleMessagingValue};)"
                             R"(</script>)";
constexpr const char* PLACEMENT = "lobby_currency_video";
// The address is only looked for in the filled page; nothing is loaded from it.
constexpr const char* MEDIA = "https://cdn.example/advert.videoC";

/// A device's web view: keeps the page it was given, its handler and what the game posted to it.
class FakeWebView final : public IEmbeddedWebView {
public:
    // The bounds are kept in the order x, y, width, height, so index 2 is the width.
    void loadHtml(const std::string& page, double x, double y, double width, double height) override {
        html = page;
        bounds = {x, y, width, height};
    }
    void setMessageHandler(const std::string& name, MessageHandler received) override {
        handlerName = name;
        handler = std::move(received);
    }
    void postMessage(const std::string& message) override { posted.push_back(message); }
    // Closing drops the handler, so whatever the page posts afterwards goes nowhere, as pagePosts
    // checks for one.
    void close() override {
        closed = true;
        handler = nullptr;
    }
    /// The page posts a message to the host.
    void pagePosts(const std::string& message) {
        if (handler) {
            handler(message);
        }
    }

    std::string html;
    std::vector<double> bounds;
    std::string handlerName;
    MessageHandler handler;
    std::vector<std::string> posted;
    bool closed = false;
};

// The address holds a quote, angle brackets, an ampersand and a placeholder's name. Unescaped, its
// quote would end the src attribute and the rest would become markup and script.
TEST(EmbeddedVideoPageTest, TheAddressAndTypeCannotLeaveTheirAttributesAndTheRestIsFilledAsValues) {
    EmbeddedVideoPage::Placement placement;
    placement.x = 12.5;
    placement.y = -3;
    placement.url = R"(https://cdn.example/a.videoC?x=1&y="2"><script>alert('{type}')</script>)";
    placement.type = "video/x-videoc";
    // The flag for title messaging is left at its default, which is why the page has to end up
    // with A true and T false.
    placement.android = true;
    const std::string filled = EmbeddedVideoPage::Filled(PAGE, placement);
    // Numbers go into the style as short decimals, 12.5 and -3, without trailing zeros.
    EXPECT_NE(filled.find("left:12.5px;top:-3px"), std::string::npos) << filled;
    EXPECT_NE(filled.find(R"(src="https://cdn.example/a.videoC?x=1&amp;y=&quot;2&quot;&gt;&lt;script&gt;alert()"
                          R"(&#39;{type}&#39;)&lt;/script&gt;")"),
              std::string::npos)
        << "escaped, and a placeholder inside the address stays text: " << filled;
    // The page's own {type} is filled although the one inside the address is not, so a filled-in
    // value must not be searched for placeholders again.
    EXPECT_NE(filled.find(R"(type="video/x-videoc")"), std::string::npos);
    EXPECT_NE(filled.find("var A=true;var T=false;"), std::string::npos);
}

// A message is a name and its values, parted by commas: "timeUpdate,7.25,10" gives two values, and
// the comma that ends "started," gives none. In a title the messages follow a bar and are parted
// by ";;", and a title without that form holds none.
TEST(EmbeddedVideoPageTest, MessagesAndTitlesAreRead) {
    const EmbeddedVideoPage::Message update = EmbeddedVideoPage::Read("timeUpdate,7.25,10");
    EXPECT_EQ(update.name, "timeUpdate");
    EXPECT_EQ(update.values, (std::vector<std::string>{"7.25", "10"}));
    EXPECT_TRUE(EmbeddedVideoPage::Read("started,").values.empty());
    EXPECT_EQ(EmbeddedVideoPage::Read("ended").name, "ended");
    // Text that is no number has to come out as 0, so that NaN never reaches the reckoning of the
    // bar.
    EXPECT_EQ(EmbeddedVideoPage::Seconds("NaN"), 0) << "a length not known yet";
    EXPECT_EQ(EmbeddedVideoPage::ReadTitle("3|started,;;timeUpdate,8,10"),
              (std::vector<std::string>{"started,", "timeUpdate,8,10"}));
    EXPECT_TRUE(EmbeddedVideoPage::ReadTitle("Native Web View").empty());
}

class EmbeddedVideoTest : public PopupsFixture {
protected:
    void SetUp() override {
        PopupsFixture::SetUp();
        const std::string page(PAGE);
        // The page is registered as bytes and not as a parsed document, since the game fills it in
        // as text.
        addDocument(EmbeddedVideoPage::RESOURCE_ID, Value(Bytes(page.begin(), page.end())), "byte-array");
        // The test keeps the very view that the game receives, so it can play the page's part and
        // inspect the result. Each view made replaces `view`, which is thus the latest one.
        IEmbeddedWebView::SetMaker([this] {
            view = New<FakeWebView>();
            return Ref<IEmbeddedWebView>(view);
        });
    }
    void TearDown() override {
        popups->RemoveAll();
        settle(10);
        // The maker refers to this fixture, so it must not outlive it. It is cleared after the
        // popups have gone.
        IEmbeddedWebView::SetMaker(nullptr);
        GameModels::pUser = nullptr;
        PopupsFixture::TearDown();
    }

    Ref<FakeWebView> view;
};

// Both settings see the same messages. Without the request to close, the view stays open and the
// player keeps it after the end; with it, the view is closed and the player lets go of it.
TEST_F(EmbeddedVideoTest, TheFullScreenPlayerGoesAtTheVideosEndOnlyWhenAskedTo) {
    for (const bool closeAtEnd : {false, true}) {
        SCOPED_TRACE(closeAtEnd);
        auto player = New<VideoPlayerNativeWebView>();
        player->Show(MEDIA, closeAtEnd);
        // The view is looked at after two frames and not straight after Show.
        settle(2);
        ASSERT_TRUE(view);
        EXPECT_EQ(view->handlerName, "videoHost");
        EXPECT_NE(view->html.find(std::string("src=\"") + MEDIA + "\""), std::string::npos);
        view->pagePosts("started,");
        view->pagePosts("ended,");
        EXPECT_EQ(view->closed, closeAtEnd);
        EXPECT_EQ(static_cast<bool>(player->view()), !closeAtEnd);
    }
}

TEST_F(EmbeddedVideoTest, WithoutAViewThePlayerReportsAFailure) {
    // This undoes the maker from SetUp, so there is no view to be had. The failure has to arrive
    // through the second callback; the first is left out as nothing should play.
    IEmbeddedWebView::SetMaker(nullptr);
    bool failed = false;
    auto embedded = New<EmbeddedVideoView>(nullptr, Callback<void()>([&failed] { failed = true; }));
    embedded->Play(MEDIA, "video/x-videoc", 0, 0, 100, 100);
    settle(2);
    EXPECT_TRUE(failed);
}

TEST_F(EmbeddedVideoTest, TheAdvertPlaysInTheViewOverThePopupsScreenAndItsEndCallsTheCallback) {
    addTexture(GameVideoAdsBasePopup::LOADING_BAR, 64, 8);
    addTexture("spinner", 32, 32);
    const Ref<Resource> layout =
        ResourceManager::GetInstance()->AddDynamicResource(GameVideoAdsBasePopup::RESOURCE_ID, std::nullopt, "json");
    layout->AppendDependencies({GameVideoAdsBasePopup::LOADING_BAR});
    // Two parts are enough for this test: the background, whose place the view takes, and the bar.
    // The popup has to come up without the spinner, the error text and the rewards.
    layout->setContent(ParseJson(R"({"name": "advert", "forceWidth": 700, "forceHeight": 560, "children": [
        {"type": "quad", "name": "background", "x": 30, "y": 80, "width": 640, "height": 360},
        {"type": "progress-bar", "name": "progress_bar", "x": 30, "y": 450, "width": 640, "height": 24}]})")
                           .value());
    GameModels::pUser = New<UserModel>();
    // The document carries a media file and no tracking addresses, so this showing has no events
    // to report to a network.
    GameModels::pUser->VideoAds->SetVastAt(
        PLACEMENT, VastDocument::Parse(std::string(R"(<VAST version="3.0"><Ad><InLine><Creatives><Creative><Linear>)"
                                                   R"(<MediaFiles><MediaFile type="video/x-videoc">)") +
                                           MEDIA + "</MediaFile></MediaFiles></Linear></Creative></Creatives>" +
                                           "</InLine></Ad></VAST>",
                                       {"video/x-videoc"}));
    auto record = New<GameVideoAdValueObject>();
    record->LoadFromObject(
        Value::MakeMap({{"Placement", PLACEMENT}, {"PlacementId", "lobby-coins"}, {"DomainId", "local"}}));
    int32_t done = 0;
    New<GameVideoAdsWebView>()->Show(record, Callback<void()>([&done] { ++done; }));
    settle();
    const Ref<GameVideoAdsWebViewPopup> popup = As<GameVideoAdsWebViewPopup>(popups->GetCurrent());
    // The view exists only if the popup asked for one, so both are needed before the checks go on.
    ASSERT_TRUE(popup && view);
    EXPECT_NE(view->html.find(std::string("src=\"") + MEDIA + "\""), std::string::npos);
    ASSERT_EQ(view->bounds.size(), 4u);
    // 640 is the width of the layout's background, so the view follows that part and not the whole
    // popup of 700.
    EXPECT_EQ(view->bounds[2], 640) << "the view covers the popup's screen";

    view->pagePosts("started,");
    EXPECT_TRUE(popup->playing());
    // The first value is the time left and the second the length: 1 - 20 / 30 is a third, whereas
    // 20 seconds already played would give two thirds. The bar is read after a further frame.
    view->pagePosts("timeUpdate,20,30");
    step();
    EXPECT_NEAR(popup->progressBar()->ratio(), 1.0 / 3, 1e-9);
    // One message from the page ends the whole showing: the callback runs once, the view is closed
    // and the popup goes.
    view->pagePosts("ended,");
    settle();
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(view->closed) << "the view goes with the popup";
    EXPECT_FALSE(popups->GetCurrent());
}

}  // namespace
}  // namespace tl::test
