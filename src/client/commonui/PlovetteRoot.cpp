/*
 * Builds the tree of the 2D layer and drives its parts each frame. OnConstructed creates the
 * layers and status displayers in drawing order. Init later adds the activity bar, the
 * notification displayers and the full-screen effects, and Update does nothing until that has
 * happened. The layers are placed from the screen state once, in OnConstructed, after which Update
 * keeps the side notifications below the activity bar.
 */
#include "client/commonui/PlovetteRoot.h"

#include "client/app/state/ApplicationStateHandler.h"
#include "client/app/state/ScreenState.h"
#include "client/commonui/effects/FullScreenEffects.h"
#include "client/commonui/hud/ActivityBarRenderer.h"
#include "client/commonui/hud/LevelUpStatusDisplayer.h"
#include "client/commonui/hud/QuestStatusDisplayer.h"
#include "client/commonui/hud/UserCurrencyDisplayer.h"
#include "client/commonui/loading/LoadingScreen.h"
#include "client/commonui/loading/LoadingScreenSimple.h"
#include "client/commonui/notifications/GameNotificationsDisplayer.h"

namespace tl {

namespace {

// Where the notification areas sit, in reference pixels.
constexpr double ROOT_SIDE_NOTIFICATIONS_X = -10;
constexpr double ROOT_SIDE_NOTIFICATIONS_Y = 200;
constexpr double ROOT_BOTTOM_NOTIFICATIONS_RISE = 250;

}  // namespace

PlovetteRoot::PlovetteRoot() {
    name = "PlovetteRoot";
}

// The drawing order is fixed here, once: each child is added on top of the ones before it.
void PlovetteRoot::OnConstructed() {
    Sprite::OnConstructed();
    const Ref<ScreenState>& screen = ApplicationStateHandler::screen;
    const double scale = ApplicationStateHandler::ScreenMinScale();
    // Without a screen state both sizes are 0, and the tree is still built in full.
    const double stageWidth = screen ? screen->stageWidth : 0;
    const double stageHeight = screen ? screen->stageHeight : 0;

    pColorOverlay = New<ColorOverlayEffect>(Ref<DisplayObjectContainer>(this));
    pIngameTooltipsBottomLayer = AddLayer("InGameTooltipsBottomLayer", true);
    pIngameUILayer = AddLayer("IngameUILayer", true);
    pSideNotificationsLayer = AddLayer("LeftNotificationsLayer", true);
    // The resting position is kept apart from the layer's own y, so that the bar's offset can be
    // added afresh each frame without piling up.
    mSideNotificationsY = ROOT_SIDE_NOTIFICATIONS_Y * scale;
    pSideNotificationsLayer->setX(ROOT_SIDE_NOTIFICATIONS_X * scale);
    pSideNotificationsLayer->setY(mSideNotificationsY);
    pBottomNotificationsLayer = AddLayer("BottomNotificationsLayer", true);
    pBottomNotificationsLayer->setX(stageWidth * 0.5);
    // Measured up from the bottom edge: at scale 1.5 on a stage 1080 high, the layer sits at 1080
    // - 375 = 705.
    pBottomNotificationsLayer->setY(stageHeight - ROOT_BOTTOM_NOTIFICATIONS_RISE * scale);
    pPopUpLayer = AddLayer("PopupLayer", true);
    // The bar lies above the ordinary popups, and the popup layer added for it further down lies
    // above the bar.
    pActivityBarLayer = AddLayer("ActivityBarLayer", true);
    pQuestStatusDisplayer = New<QuestStatusDisplayer>();
    addChild(pQuestStatusDisplayer);
    pLevelUpStatusDisplayer = New<LevelUpStatusDisplayer>();
    addChild(pLevelUpStatusDisplayer);
    pActivityBarPopupLayer = AddLayer("ActivityBarPopupLayer", true);
    pCurrencyDisplayer = New<UserCurrencyDisplayer>();
    addChild(pCurrencyDisplayer);
    // This layer and the next two are not touchable, so what they draw does not take touches from
    // the layers beneath.
    pTutorialLayer = AddLayer("TutorialLayer", false);
    pParticle2DLayer = AddLayer("Particle2DLayer", false);
    pCurrencyLayer = AddLayer("pCurrencyLayer", false);
    pLoadingScreenSimple = New<LoadingScreenSimple>();
    pLoadingScreenSimple->name = "LoadingScreenSimple";
    // Both loading screens join the tree hidden, which fixes their place in the order before they
    // are needed.
    pLoadingScreenSimple->setVisible(false);
    addChild(pLoadingScreenSimple);
    // Effects cover the simple loading screen but stay beneath the full one, which is added after
    // them.
    pFullScreenEffectsLayer = AddLayer("FullScreenEffectsLayer", true);
    pLoadingScreen = New<LoadingScreen>();
    pLoadingScreen->name = "LoadingScreen";
    pLoadingScreen->setVisible(false);
    addChild(pLoadingScreen);
    // Added last, so a critical error stays visible even over a loading screen.
    pCriticalErrorPopupLayer = AddLayer("CriticalErrorPopupLayer", true);
}

// The new layer goes on top of the children added so far, so the order of the calls is the drawing
// order.
Ref<Sprite> PlovetteRoot::AddLayer(const char* layerName, bool layerTouchable) {
    auto layer = New<Sprite>();
    layer->name = layerName;
    layer->touchable = layerTouchable;
    addChild(layer);
    return layer;
}

void PlovetteRoot::Init() {
    // A second run would put another bar into the layer and replace the notification displayers
    // along with what they hold.
    if (mInitialized) {
        return;
    }
    mInitialized = true;
    pActivityBar = New<ActivityBarRenderer>();
    pActivityBar->name = "ActivityBar";
    pActivityBar->Init();
    pActivityBar->setVisible(false);
    pActivityBarLayer->addChild(pActivityBar);
    pCurrencyDisplayer->InitManually();
    pCurrencyDisplayer->Hide();
    mBottomNotifications = New<GameNotificationsDisplayer>(pBottomNotificationsLayer, BOTTOM_NOTIFICATIONS_LIMIT);
    mSideNotifications = New<GameNotificationsDisplayer>(pSideNotificationsLayer, SIDE_NOTIFICATIONS_LIMIT);
    pFullScreenEffects = New<FullScreenEffects>(pFullScreenEffectsLayer);
}

void PlovetteRoot::Update(double time, double deltaTime) {
    if (!mInitialized) {
        return;
    }
    // Keeps the root alive until the last part is updated, even if one of the updates releases it.
    Ref<PlovetteRoot> self(this);
    pActivityBar->Update(time, deltaTime);
    // A hidden loading screen gets no updates, so its time stands still until it is shown.
    if (pLoadingScreenSimple->visible()) {
        pLoadingScreenSimple->Update(time, deltaTime);
    }
    if (pLoadingScreen->visible()) {
        pLoadingScreen->Update(time, deltaTime);
    }
    pFullScreenEffects->Update(time, deltaTime);
    pQuestStatusDisplayer->Update(time, deltaTime);
    pLevelUpStatusDisplayer->Update(time, deltaTime);
    pCurrencyDisplayer->Update(time, deltaTime);
    // Runs after the bar's own update, so the layer uses this frame's offset, and before the side
    // notifications update in their new place.
    sideNotificationsFollowActivityBar();
    mSideNotifications->Update(time, deltaTime);
    mBottomNotifications->Update(time, deltaTime);
}

void PlovetteRoot::ShowActivityBar() {
    // The bar exists only after Init; an earlier call has no effect and is not remembered.
    if (pActivityBar) {
        pActivityBar->setVisible(true);
    }
}

void PlovetteRoot::HideActivityBar() {
    if (pActivityBar) {
        pActivityBar->setVisible(false);
    }
}

// The play HUDs move their top parts, the chat log among them, down by the activity bar while it shows; the side
// notices keep their place under the chat log by moving with them.
void PlovetteRoot::sideNotificationsFollowActivityBar() {
    // With a resting position of 300 and a bar offset of 60 the layer goes to 360, and it returns
    // to 300 when the offset is 0.
    const double y = mSideNotificationsY + GetActivityBarOffset();
    if (pSideNotificationsLayer->y() != y) {
        pSideNotificationsLayer->setY(y);
    }
}

double PlovetteRoot::GetActivityBarOffset() {
    return pActivityBar ? pActivityBar->barOffsetY() : 0;
}

void PlovetteRoot::EnqueueSideGameNotification(const Value& notification) {
    // A notification that arrives before Init is dropped, not kept for later.
    if (mSideNotifications) {
        mSideNotifications->EnqueueNotification(notification);
    }
}

void PlovetteRoot::EnqueueBottomGameNotification(const Value& notification) {
    if (mBottomNotifications) {
        mBottomNotifications->EnqueueNotification(notification);
    }
}

void PlovetteRoot::ShowNotifications() {
    // The layers exist from OnConstructed on, so this needs no Init. Only visibility changes:
    // Update goes on running the displayers while their layers are hidden.
    pSideNotificationsLayer->setVisible(true);
    pBottomNotificationsLayer->setVisible(true);
}

void PlovetteRoot::HideNotifications() {
    pSideNotificationsLayer->setVisible(false);
    pBottomNotificationsLayer->setVisible(false);
}

void PlovetteRoot::CleanAllNotifications() {
    // One test covers both displayers because Init creates them together.
    if (mSideNotifications) {
        mSideNotifications->CleanAll();
        mBottomNotifications->CleanAll();
    }
    // Cleaning also undoes an earlier HideNotifications, so the next notification can be seen.
    ShowNotifications();
}

void PlovetteRoot::HideCameraSnapshotEffect() {
    if (pFullScreenEffects) {
        pFullScreenEffects->HideCameraSnapshotEffect();
    }
}

void PlovetteRoot::ShowLevelUpStatus() {
    // The displayer is created in OnConstructed, so unlike the activity bar it needs no null test
    // here.
    pLevelUpStatusDisplayer->Show();
}

void PlovetteRoot::HideLevelUpStatus(bool force) {
    pLevelUpStatusDisplayer->Hide(force);
}

}  // namespace tl
