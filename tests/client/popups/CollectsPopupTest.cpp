// The lobby's collects popup from the compiled pack: a list longer than its box carries a scroll bar whose thumb
// shows the share in view, a short one none, and a picture of the long one; the frame's X closes it.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "client/commonui/itemlist/ItemList.h"
#include "client/commonui/ui/events/EventCommunicationPopup.h"
#include "client/commonui/ui/scrollbar/ScrollBar.h"
#include "client/game/scenes/lobby/ui/CollectsPopup.h"
#include "client/layout/PackFixture.h"
#include "client/managers/popups/BasePopup.h"
#include "client/managers/popups/PopupManager.h"
#include "client/managers/popups/PopupQueueHandler.h"
#include "client/managers/popups/transitions/BasePopupTransition.h"
#include "client/managers/timebased/events/EventManager.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/liveops/EventsCatalogItemCollection.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/progress/CollectValueObject.h"
#include "client/online/models/progress/CollectsModel.h"
#include "client/utils/tween/TweenManager.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "protocol/WireValue.h"
#include "support/SaveScreen.h"

namespace tl::test {
namespace {

// Opens the collects popup through the real PopupManager and reads its named components back, so
// the layout, the popup's code and the managers are tested together. SetUp creates the game
// models, open() fills the shared GameModels::pUser with rewards and waits until the popup has
// come in, and runUntil() moves frames and tweens forward together. The last test reaches the same
// popup through an event announcement instead. Models, popups and the events catalog are global,
// so what a test puts there has to be taken out again.
class CollectsPopupTest : public PackFixture {
protected:
    void SetUp() override {
        PackFixture::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so the failure has
        // to be asked for before anything is built on top of it.
        if (HasFatalFailure()) {
            return;
        }
        GameModels::Create();
        PopupManager::GetInstance()->Init();
    }
    void TearDown() override {
        // The popups go first, while the user they were opened over is still there.
        PopupManager::GetInstance()->RemoveAll();
        GameModels::pUser = nullptr;
        PackFixture::TearDown();
    }
    bool runUntil(const std::function<bool()>& done, std::optional<int32_t> limit = std::nullopt) {
        return stepUntil(
            [&] {
                // Tweens move before done() is asked, so the condition sees the state of this very
                // step.
                TweenManager::GetInstance()->Update(sClock, FRAME_MS);
                return done();
            },
            limit);
    }
    void save(const std::string& name) {
        if (Ref<Bitmap> picture = context->drawToBitmap()) {
            SaveScreen(name + "_" + PackScreenText(GetParam()), *picture);
        }
    }
    /// The popup over `count` waiting rewards, once it has come in.
    Ref<CollectsPopup> open(int32_t count) {
        const Ref<CollectsModel>& collects = GameModels::pUser->Collects;
        // The user's list outlives a popup: without this, open(2) followed by open(12) would leave
        // fourteen rewards.
        collects->pValues.clear();
        for (int32_t index = 0; index < count; ++index) {
            auto collect = New<CollectValueObject>();
            collect->CollectType = 1;
            collect->NumberOfCollects = 1;
            collect->Xp = 10 * (index + 1);
            collect->Soft = 25;
            collects->pValues.push_back(collect);
        }
        CollectsPopup::Show();
        runUntil([] {
            const Ref<BasePopup> current = PopupManager::GetInstance()->GetCurrent();
            return current && current->pIsLoaded && current->pTransition && current->pTransition->pIdle;
        });
        // The condition never holds, so this uses up the whole limit of 30 and gives the popup
        // further steps after its transition has gone idle.
        runUntil([] { return false; }, 30);
        // Null when no popup, or one of another type, is current, hence the assertion after each
        // call.
        return As<CollectsPopup>(PopupManager::GetInstance()->GetCurrent());
    }
};

TEST_P(CollectsPopupTest, ALongListCarriesAScrollBarSizedToTheShareInViewAndAShortOneNone) {
    const Ref<CollectsPopup> few = open(2);
    ASSERT_TRUE(few);
    const Ref<ScrollBar> fewBar = few->GetComponentByName<ScrollBar>("scroll_bar");
    ASSERT_TRUE(fewBar) << "the layout has the bar";
    EXPECT_FALSE(fewBar->pContainer->visible()) << "nothing to scroll";
    // The short popup is loaded and idle, so if it stayed current the wait in the next open()
    // could end on it instead of the long one.
    PopupManager::GetInstance()->RemoveAll();

    const Ref<CollectsPopup> many = open(12);
    ASSERT_TRUE(many);
    const Ref<ScrollBar> bar = many->GetComponentByName<ScrollBar>("scroll_bar");
    const Ref<ItemList> list = many->GetComponentByName<ItemList>("item_list");
    ASSERT_TRUE(bar && list);
    // The thumb checks below mean something only if twelve rows really overflow the box.
    ASSERT_GT(list->maxScroll(), 0);
    EXPECT_TRUE(bar->pContainer->visible());
    // The list's own height stands for the track: at a height of 400 the thumb would have to be
    // above 0 and below 240.
    const double track = list->rawBounds().height;
    EXPECT_LT(bar->thumbHeight(), track * 0.6) << "the thumb shows how little of the list is in view";
    EXPECT_GT(bar->thumbHeight(), 0);
    frame();
    save("collects_popup_scroll_bar");
}

// The frame's X, which the popup gives no meaning of its own, closes it as a player expects.
TEST_P(CollectsPopupTest, TheFramesCloseButtonClosesThePopup) {
    const Ref<CollectsPopup> popup = open(2);
    ASSERT_TRUE(popup);
    const Ref<BaseButton> close = popup->GetComponentByName<BaseButton>(BasePopup::FRAME_CLOSE_BUTTON);
    ASSERT_TRUE(close) << "the layout's frame has its X";
    // The signal is dispatched directly, without a pointer event, so this covers what the button
    // does and not whether a tap reaches it.
    close->triggeredSignal()->dispatch(close);
    EXPECT_TRUE(runUntil([] { return PopupManager::GetInstance()->activePopups().empty(); }));
}

TEST_P(CollectsPopupTest, AnEventsAnnouncementsButtonLeadsWhereItsLinkPoints) {
    CatalogsModel::pEventsCatalog->MarkToRefresh();
    CatalogsModel::pEventsCatalog->LoadFromObject(
        Value::MakeMap({{"event_gifts", Value::MakeMap({{"Id", "event_gifts"},
                                                        {"UniqueId", 7},
                                                        {"PopupText", "Gifts are waiting"},
                                                        {"ShortcutAction", "collects"}})}}),
        std::nullopt);
    WireObject reply;
    // The 7 repeats the UniqueId of the catalog entry above and ties the reply to it, so the two
    // have to change together.
    reply.putArray("aets", {WireValue::Int(7)});
    EventManager::GetInstance()->FillWith(reply);
    const Ref<PopupQueueHandler> queue = New<PopupQueueHandler>();
    EventManager::GetInstance()->TryToEnqueueActiveEvents(queue);
    queue->ShowNext();
    // Asserted, because the lines below use the announcement without a null check.
    ASSERT_TRUE(runUntil([] {
        const auto announcement = As<EventCommunicationPopup>(PopupManager::GetInstance()->GetCurrent());
        return announcement && announcement->pIsLoaded && announcement->pTransition->pIdle;
    }));
    const auto announcement = As<EventCommunicationPopup>(PopupManager::GetInstance()->GetCurrent());
    const Ref<BaseButton> action = announcement->GetComponentByName<BaseButton>("action_button");
    ASSERT_TRUE(action);
    action->triggeredSignal()->dispatch(action);
    // Only the type of the current popup counts here; this test puts no rewards in the list.
    EXPECT_TRUE(runUntil([] { return As<CollectsPopup>(PopupManager::GetInstance()->GetCurrent()) != nullptr; }));
    queue->Dispose();
    // The catalog is static, so an empty map is loaded over it to keep the gift event out of later
    // tests.
    CatalogsModel::pEventsCatalog->MarkToRefresh();
    CatalogsModel::pEventsCatalog->LoadFromObject(Value::MakeMap(), std::nullopt);
}

// Each TEST_P above runs once per screen listed here; a further size repeats them all and saves
// its picture under its own name.
INSTANTIATE_TEST_SUITE_P(Screens, CollectsPopupTest, testing::Values(PackScreen{1024, 768}), PackScreenName);

}  // namespace
}  // namespace tl::test
