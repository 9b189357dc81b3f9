/*
 * Carries a bought bundle from ShowForBundle to the screen through the popup's parameters, where
 * both the dependency list and Enter read it back. OnComponentsCreated looks up the layout's parts
 * and notes where the title and the button rest, so it has to run before Enter moves them off the
 * screen. Enter fills the list, builds one nested timeline and starts it; the button's press
 * replaces that timeline with a flight, or closes the popup. Both timelines live in mTimeline, so
 * mFlying tells them apart and one disposal covers either.
 */
#include "client/game/components/ui/popups/BundlePurchasedPopup.h"

#include <algorithm>
#include <utility>

#include "base/Random.h"
#include "client/app/state/ApplicationStateHandler.h"
#include "client/app/state/ScreenState.h"
#include "client/commonui/browser/BrowserBasePopup.h"
#include "client/commonui/itemlist/ItemList.h"
#include "client/commonui/itemlist/ItemRenderer.h"
#include "client/commonui/jsonsprite/plovette/images/DynamicImage.h"
#include "client/commonui/ui/DisplayObjectEffects.h"
#include "client/commonui/ui/browser/cells/BrowserConfirmationItemRenderers.h"
#include "client/commonui/ui/browser/configuration/specific/BrowserGameContentConfiguration.h"
#include "client/game/components/ui/popups/VipPopupBaseEffect.h"
#include "client/managers/particles/Particle2DManager.h"
#include "client/managers/popups/PopupManager.h"
#include "client/managers/popups/transitions/FadePopupTransition.h"
#include "client/managers/sound/SoundConfig.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/CategoryCatalogItemCollection.h"
#include "client/utils/easing/Easing.h"
#include "client/utils/tween/PropertyTweens.h"
#include "client/utils/tween/TweenSteps.h"
#include "client/utils/tween/TweenTimeline.h"
#include "client/valueobjects/catalog/BundleCatalogItemValueObject.h"
#include "client/valueobjects/catalog/CategoryCatalogItemValueObject.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "plovettecustom/display/DisplayObjectContainer.h"
#include "plovettecustom/text/TextField.h"

namespace tl {

namespace {

// The enter timeline's steps, in ms.
constexpr double FIRST_WAIT_MS = 1000;
// With a congratulation title, the shaking begins at 1000 + 500 + 500 + 500 = 2500 ms and the box
// bursts at 2500 + 2000 + 250 + 150 = 4900 ms. Without that title both come 500 ms earlier.
constexpr double TITLE_DROP_MS = 500;
constexpr double BOX_BOUNCE_MS = 500;
constexpr double BOX_REST_MS = 500;
constexpr double SHAKE_MS = 2000;
// At this interval the 2000 ms of shaking give the box about 66 random places.
constexpr double SHAKE_INTERVAL_MS = 30;
constexpr double BOX_SHRINK_MS = 250;
constexpr double BOX_SHRUNK = 0.7;
constexpr double BOX_POP_MS = 150;
constexpr double BOX_POPPED = 1.1;
constexpr double BOX_FADE_MS = 100;
constexpr double TITLE_FADE_MS = 250;
constexpr double BUTTON_RISE_MS = 500;
constexpr double LAST_WAIT_MS = 3000;
// The flight into the shop's tab, in ms.
constexpr double BACK_FADE_MS = 250;
constexpr double FLIGHT_MS = 1000;
constexpr double FLIGHT_SHRINK_MS = 250;
constexpr double FLIGHT_HALF = 0.5;
// This plus FLIGHT_SHRINK_MS equals FLIGHT_MS (750 + 250 = 1000), so an entry reaches scale 0 just
// as it arrives. Change the three together.
constexpr double FLIGHT_VANISH_AT_MS = 750;

Ref<Object> Target(const Ref<DisplayObject>& object) {
    return Ref<Object>(object);
}

/// The forced size of a picture, or its measured one before it has any.
double ForcedOr(double forced, double measured) {
    return forced > 0 ? forced : measured;
}

}  // namespace

BundlePurchasedPopup::BundlePurchasedPopup() {
    // Registered in the constructor, so the alias is in place before OnComponentsCreated looks up
    // the list.
    RegisterAliasClass(BrowserBundleItemRenderer::ALIAS, ClassOf<Object>::Of<BrowserBundleItemRenderer>());
}

void BundlePurchasedPopup::ShowForBundle(const Ref<BaseCatalogItemValueObject>& bundle) {
    // Catalog items of other kinds are dropped without showing a popup.
    if (!As<BundleCatalogItemValueObject>(bundle)) {
        return;
    }
    PopupManager::GetInstance()->EnqueuePopup(ClassOf<BasePopup>::Of<BundlePurchasedPopup>(),
                                              ClassOf<BasePopupTransition>::Of<FadePopupTransition>(),
                                              Value::MakeMap({{BUNDLE_ID, Value(bundle)}}), PopupManager::TOP_LAYER);
}

std::vector<std::string> BundlePurchasedPopup::dynamicDependencies() const {
    // Reads the bundle from pParams because mBundle stays empty until Enter.
    std::vector<std::string> dependencies = {SUNRAYS,
                                             BACKGROUND,
                                             BrowserBundleItemRenderer::LAYOUT,
                                             CONFETTI_BURST,
                                             CONFETTI_TEXTURE,
                                             SoundConfig::CELEBRATION_JINGLE()->pPath,
                                             SoundConfig::PARKOUR_LAP_FINISHED()->pPath};
    if (const auto bundle = pParams.get(BUNDLE_ID).asObjectOf<BundleCatalogItemValueObject>()) {
        // A preview id "crate" asks for "crate_big". Enter loads the box's picture under the same
        // name, so the two expressions must stay alike.
        dependencies.push_back(bundle->GetPreviewViewId() + BOX_SUFFIX);
    }
    return dependencies;
}

void BundlePurchasedPopup::OnComponentsCreated() {
    // If the components are created again, the effect of the previous round is disposed before a
    // new one takes its place.
    if (mEffect) {
        mEffect->Dispose();
    }
    // The celebration covers the stage, whatever its layout's parts reach beyond.
    if (const Ref<ScreenState>& screen = ApplicationStateHandler::screen) {
        setForceWidth(screen->stageWidth);
        setForceHeight(screen->stageHeight);
    }
    mEffect = New<VipPopupBaseEffect>(Ref<PlovetteJSONSprite>(this));
    mBack = GetComponentByName<DisplayObject>("back_container");
    mCongratsTitle = GetComponentByName<TextField>("congrats_title");
    mTitle = GetComponentByName<TextField>("title");
    mBox = GetComponentByName<DynamicImage>("bundle_icon");
    mListContainer = GetComponentByName<DisplayObject>("bundle_item_list_container");
    mList = GetComponentByName<ItemList>("bundle_item_list");
    mActionButton = GetComponentByName<BaseButton>("action_button");
    if (mCongratsTitle) {
        // The resting place from the layout, noted before Enter lifts the title off the screen;
        // the drop ends here.
        mCongratsY = mCongratsTitle->y();
    }
    if (mActionButton) {
        // Noted for the same reason as the title's: the button's rise ends at this y.
        mButtonY = mActionButton->y();
        mActionButton->triggeredSignal()->add(
            [self = Ref<BundlePurchasedPopup>(this)](const Ref<BaseButton>&) { self->onCheckItOut(); });
    }
}

void BundlePurchasedPopup::Enter() {
    // The bundle, the box and the list are required, and past this check the timeline's callbacks
    // use the box and the list without testing them. The other parts are optional, so each use of
    // them needs its own null check.
    mBundle = pParams.get(BUNDLE_ID).asObjectOf<BundleCatalogItemValueObject>();
    if (!mBundle || !mBox || !mList) {
        CloseMe(true);
        return;
    }
    const Ref<ScreenState>& screen = ApplicationStateHandler::screen;
    const double stageWidth = screen ? screen->stageWidth : width();
    const double stageHeight = screen ? screen->stageHeight : height();
    const double scale = ApplicationStateHandler::ScreenMinScale();
    mCentreX = stageWidth / 2;
    mCentreY = stageHeight / 2;

    // The box turns and scales about its middle, which stands at the screen's centre.
    mBox->Load(mBundle->GetPreviewViewId() + BOX_SUFFIX);
    const double boxWidth = ForcedOr(mBox->forceWidth(), mBox->width());
    const double boxHeight = ForcedOr(mBox->forceHeight(), mBox->height());
    // Pivots count in the box's unscaled coordinates, hence the division: a box 300 wide at scale
    // 1.5 gets a pivot of 300 / 2 / 1.5 = 100. This has to come before the box is set to scale 0
    // below, which would make it a division by zero.
    mBox->setPivotX(boxWidth / 2 / mBox->scaleX());
    mBox->setPivotY(boxHeight / 2 / mBox->scaleY());
    mBox->setX(mCentreX);
    mBox->setY(mCentreY);

    Value entries = Value::MakeList();
    for (const Ref<BundleCatalogItemEntry>& entry : mBundle->pEntries) {
        // Entries without an entity get no cell, and the row's width below counts just the ones
        // kept.
        if (entry && entry->entity) {
            entries.push(Value(entry));
        }
    }
    mList->FillWithData(entries);
    if (mListContainer) {
        const int32_t count = static_cast<int32_t>(entries.size());
        // The list starts its first cell after its left padding, so the row is centred and not the list.
        const double leftPadding = mList->listLeftPadding();
        // Three cells of 100 with gaps of 10 make 320. With a left padding of 20 and the centre at
        // 400, the container goes to 400 - 20 - 160 = 220, so the cells span 240 to 560. A row too
        // long for the container counts with the container's width less the padding. The max keeps
        // an empty list from getting a negative gap.
        const double shown = count * mList->itemWidth() + std::max(0, count - 1) * mList->itemPadding();
        const double listWidth =
            mList->pContainerWidth > 0 ? std::min<double>(shown, mList->pContainerWidth - leftPadding) : shown;
        mListContainer->setX(mCentreX - leftPadding - listWidth / 2);
    }
    for (const Ref<ItemRenderer>& entry : shownEntries()) {
        // At scale 0 the entries stay unseen when the list is shown, until their own tweens grow
        // them. The list must be filled first, since shownEntries reads its cells.
        entry->setScale(0);
        entry->setVisible(true);
    }

    // Built after the list is filled, because it makes one tween for each entry shown at this
    // moment.
    mTimeline = buildEnterTimeline(scale, stageWidth, stageHeight);
    // Building the timeline put its parts at their start values; these win over them.
    if (mTitle) {
        mTitle->setAlpha(0);
    }
    if (mCongratsTitle) {
        mCongratsTitle->setY(-OFF_SCREEN * scale);
    }
    if (mActionButton) {
        mActionButton->setY(stageHeight + OFF_SCREEN * scale);
    }
    // Stays hidden until the timeline's callback shows it, after the box has burst.
    mList->setVisible(false);
    mBox->setVisible(true);
    mBox->setScale(0);
    mTimeline->Start();
    mEffect->Start();
}

// Nests three timelines in a sequential one: the box's burst, the title's fade and the entries.
// Those not set to sequential run their parts side by side, with waits for any stagger. The
// callbacks hold a strong reference to the popup, so it lives at least as long as they do.
Ref<TweenTimeline> BundlePurchasedPopup::buildEnterTimeline(double scale, double /*stageWidth*/, double stageHeight) {
    Ref<BundlePurchasedPopup> self(this);
    const auto call = [self](void (BundlePurchasedPopup::*method)()) {
        return TweenCallback::Create()->Call([self, method](const Value&) { ((*self).*method)(); });
    };
    const Ref<Object> box = Target(mBox);

    Ref<TweenTimeline> burst = TweenTimeline::Create()->SetType(TweenTimeline::TYPE_SEQUENTIAL);
    burst->Append(
        TweenCallbackWhile::Create()->Call([self] { self->shakeBox(); })->During(SHAKE_MS, SHAKE_INTERVAL_MS));
    burst->Append(TweenScale::Create()->Tween(box, 1, BOX_SHRUNK, BOX_SHRINK_MS));
    // The pop and the fade start together; the box is fully transparent after 100 ms, 50 ms before
    // it stops growing.
    burst->Append(
        TweenTimeline::Create()->AppendTwo(TweenScale::Create()->Tween(box, BOX_SHRUNK, BOX_POPPED, BOX_POP_MS),
                                           TweenAlpha::Create()->Tween(box, 1, 0, BOX_FADE_MS)));
    burst->Append(call(&BundlePurchasedPopup::burstBox));

    Ref<TweenTimeline> entries = TweenTimeline::Create();
    const std::vector<Ref<ItemRenderer>> shown = shownEntries();
    for (size_t index = 0; index < shown.size(); ++index) {
        // The index sets the wait: the third entry starts at 2 * 100 = 200 ms and is full size at
        // 450 ms.
        entries->Append(TweenScale::Create()->Tween(Target(shown[index]), 0, 1, ENTRY_GROW_MS, nullptr,
                                                    static_cast<double>(index) * ENTRY_STAGGER_MS));
    }

    Ref<TweenTimeline> timeline = TweenTimeline::Create()->SetType(TweenTimeline::TYPE_SEQUENTIAL);
    timeline->Append(TweenDelay::Create()->Wait(FIRST_WAIT_MS));
    if (mCongratsTitle) {
        timeline->Append(
            TweenY::Create()->Tween(Target(mCongratsTitle), -OFF_SCREEN * scale, mCongratsY, TITLE_DROP_MS));
    }
    timeline->Append(TweenScale::Create()->Tween(box, 0, 1, BOX_BOUNCE_MS, &Easing::Bounce.Out));
    timeline->Append(TweenDelay::Create()->Wait(BOX_REST_MS));
    timeline->Append(burst);
    timeline->Append(TweenCallback::Create()->Call([self](const Value&) {
        // The congratulation makes way here for the second title, which fades in next.
        if (self->mCongratsTitle) {
            self->mCongratsTitle->setVisible(false);
        }
    }));
    Ref<TweenTimeline> titled = TweenTimeline::Create();
    if (mTitle) {
        titled->Append(TweenAlpha::Create()->Tween(Target(mTitle), 0, 1, TITLE_FADE_MS));
    }
    // Shows the list while the title fades in; the entries still have scale 0 and start growing
    // when that fade is over.
    titled->Append(TweenCallback::Create()->Call([self](const Value&) { self->mList->setVisible(true); }));
    timeline->Append(titled);
    timeline->Append(entries);
    if (mActionButton) {
        timeline->Append(
            TweenY::Create()->Tween(Target(mActionButton), stageHeight + OFF_SCREEN * scale, mButtonY, BUTTON_RISE_MS));
    }
    // Keeps the timeline running for 3 s after the button has arrived, so entering() stays true
    // that long unless the button is pressed.
    timeline->Append(TweenDelay::Create()->Wait(LAST_WAIT_MS));
    // Clearing the member is what makes entering() false at the end.
    timeline->OnComplete([self](const Value&) { self->mTimeline = nullptr; });
    return timeline;
}

// Gives the cells that hold an entry, in the list's order, which sets the stagger both on the way
// in and in the flight. Cells without an object as data are left out.
std::vector<Ref<ItemRenderer>> BundlePurchasedPopup::shownEntries() const {
    std::vector<Ref<ItemRenderer>> shown;
    if (!mList) {
        return shown;
    }
    for (const Ref<ItemRenderer>& renderer : mList->visibleItems()) {
        if (renderer && renderer->pData.isObject()) {
            shown.push_back(renderer);
        }
    }
    return shown;
}

// Offsets count from the stored centre and not from the box's current place, so they don't add up:
// with the centre at 400, x stays within 395 and 405.
void BundlePurchasedPopup::shakeBox() {
    mBox->setX(mCentreX + RandomCustom::NumberBetween(-SHAKE, SHAKE));
    mBox->setY(mCentreY + RandomCustom::NumberBetween(-SHAKE, SHAKE));
}

// Runs once the box has faded out. The confetti starts from the stored centre, as the shaking has
// moved the box itself.
void BundlePurchasedPopup::burstBox() {
    mBox->setVisible(false);
    const double boxWidth = ForcedOr(mBox->forceWidth(), mBox->width());
    const double boxHeight = ForcedOr(mBox->forceHeight(), mBox->height());
    Particle2DManager::GetInstance()->SpawnParticleAt(mCentreX, mCentreY, CONFETTI_BURST, CONFETTI_TEXTURE,
                                                      boxWidth / 2, boxHeight / 2);
}

// The flight also sits in mTimeline, so a running timeline alone doesn't mean the popup is still
// entering.
bool BundlePurchasedPopup::entering() const {
    return mTimeline && !mFlying;
}

// Stays true after the landing too, since nothing in this class sets the flag back.
bool BundlePurchasedPopup::flying() const {
    return mFlying;
}

// ---- Check it out ---------------------------------------------------------------------------------------------

Ref<ItemRenderer> BundlePurchasedPopup::FindMineTab() {
    Ref<ItemRenderer> target;
    const std::vector<Ref<BasePopup>>& popups = PopupManager::GetInstance()->activePopups();
    // Newest first; each shop with a "mine" tab takes the place of the one before, so the oldest decides.
    for (auto popup = popups.rbegin(); popup != popups.rend(); ++popup) {
        const Ref<BrowserBasePopup> browser = As<BrowserBasePopup>(Ref<Object>(*popup));
        if (!browser || !browser->pTabList || !As<BrowserGameContentConfiguration>(browser->configuration())) {
            continue;
        }
        const auto* categories =
            CatalogsModel::pItemCategoryCatalog->GetCategoriesByOwner(browser->configuration()->pCategoryOwnerId);
        if (!categories) {
            continue;
        }
        for (const Ref<CategoryCatalogItemValueObject>& category : *categories) {
            if (category && category->HasTag(MINE_TAG)) {
                target = browser->pTabList->GetItemRendererByData(Value(category));
                // Leaves just the loop over categories: the first tagged one counts for this shop,
                // and the search goes on to older popups.
                break;
            }
        }
    }
    return target;
}

void BundlePurchasedPopup::onCheckItOut() {
    // A second press during the flight must not start another one.
    if (mFlying) {
        return;
    }
    // Looked up at the press and not in Enter, so the answer fits the shops open at that moment.
    const Ref<ItemRenderer> tab = FindMineTab();
    if (!tab) {
        CloseMe();
        return;
    }
    flyTo(tab);
}

void BundlePurchasedPopup::flyTo(const Ref<ItemRenderer>& tab) {
    mFlying = true;
    PopupManager::GetInstance()->HideBlocker();
    // The enter timeline may still be in its last wait, and it must be gone before mTimeline takes
    // the flight. The button rises after the entries have grown, so they are at scale 1, where the
    // flight begins.
    disposeTimeline();
    // The entries leave the list's area on their way to the tab and would be cut off at its edge.
    mList->DisableClipRect();
    if (mActionButton) {
        mActionButton->touchable = false;
    }

    Ref<TweenTimeline> flight = TweenTimeline::Create()->SetPrepare(false);
    if (mBack) {
        flight->Append(TweenAlpha::Create()->Tween(Target(mBack), 1, 0, BACK_FADE_MS));
    }
    const std::vector<Ref<ItemRenderer>> shown = shownEntries();
    for (size_t index = 0; index < shown.size(); ++index) {
        const Ref<ItemRenderer>& entry = shown[index];
        const Ref<Object> target = Target(entry);
        // The tab's point in the coordinates the entry moves in: right of its middle, a quarter of its width down.
        Point point =
            tab->parent() ? tab->parent()->localToGlobal(Point{tab->x(), tab->y()}) : Point{tab->x(), tab->y()};
        if (entry->parent()) {
            // The tab and the entry have different parents, so the point goes through global
            // coordinates. With unscaled parents, a tab at (20, 10) in a parent at (100, 50) is at
            // (120, 60) globally, and at (80, -140) for an entry whose parent stands at (40, 200).
            point = entry->parent()->globalToLocal(point);
        }
        const double targetX = point.x + tab->width() / 2;
        const double targetY = point.y + tab->width() / 4;
        const double wait = static_cast<double>(index) * ENTRY_STAGGER_MS;
        if (const auto bundleEntry = As<BrowserBundleItemRenderer>(entry); bundleEntry && bundleEntry->pItemName) {
            bundleEntry->pItemName->setVisible(false);
        }
        // A weak reference, so the callback itself doesn't keep the entry alive and does nothing
        // if it is gone.
        Weak<ItemRenderer> hidden(entry);
        // Has no wait, unlike the moves: the entries all shrink to half size at once and then
        // leave one after another.
        flight->Append(TweenScale::Create()->Tween(target, 1, FLIGHT_HALF, FLIGHT_SHRINK_MS));
        // The different easings bend the path: halfway through the time, x has covered 1 - 0.5^5,
        // about 97% of its way, and y just half.
        flight->Append(TweenX::Create()->Tween(target, entry->x(), targetX, FLIGHT_MS, &Easing::Quintic.Out, wait));
        flight->Append(TweenY::Create()->Tween(target, entry->y(), targetY, FLIGHT_MS, &Easing::Quintic.InOut, wait));
        flight->Append(TweenCallback::Create()
                           ->Call([hidden](const Value&) {
                               if (Ref<ItemRenderer> done = hidden.lock()) {
                                   done->setVisible(false);
                               }
                           })
                           ->Wait(FLIGHT_MS + wait));
        // The third entry waits 200 ms, so it shrinks from 950 to 1200 ms, and its move ends at
        // 1200 ms as well.
        flight->Append(
            TweenScale::Create()->Tween(target, FLIGHT_HALF, 0, FLIGHT_SHRINK_MS, nullptr, FLIGHT_VANISH_AT_MS + wait));
    }
    Ref<BundlePurchasedPopup> self(this);
    flight->OnComplete([self, tab](const Value&) { self->onFlown(tab); });
    // Stored so that disposing the popup in mid-flight stops the flight too.
    mTimeline = flight;
    flight->Start();
}

void BundlePurchasedPopup::onFlown(const Ref<ItemRenderer>& tab) {
    if (tab && tab->pEffects) {
        tab->pEffects->Shine();
    }
    // Cleared before closing, so the disposal that follows finds no timeline and leaves the
    // finished flight alone.
    mTimeline = nullptr;
    CloseMe();
}

// ---- Frames and lifetime --------------------------------------------------------------------------------------

void BundlePurchasedPopup::OnUpdate(double time, double deltaTime) {
    BasePopup::OnUpdate(time, deltaTime);
    if (mEffect) {
        // The effect is advanced by hand from here, with the popup's own frame times.
        mEffect->Update(time, deltaTime);
    }
}

void BundlePurchasedPopup::disposeTimeline() {
    // The member is emptied before Dispose runs, so code called from there already sees no
    // timeline, and a second call does nothing.
    if (Ref<TweenTimeline> timeline = std::exchange(mTimeline, nullptr)) {
        timeline->Dispose();
    }
}

void BundlePurchasedPopup::OnInnerDispose() {
    // The timeline goes first, because its callbacks work on the popup's parts.
    disposeTimeline();
    if (Ref<VipPopupBaseEffect> effect = std::exchange(mEffect, nullptr)) {
        effect->Dispose();
    }
    mBundle = nullptr;
}

}  // namespace tl
