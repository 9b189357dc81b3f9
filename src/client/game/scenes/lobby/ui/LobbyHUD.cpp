/*
 * Wires up the lobby's main buttons, lights their badges, and fades the main controls and the
 * cinematic bars. OnComponentsCreated finds the layout's parts by name, puts the currency bar into
 * the top bar and subscribes RefreshBadges to the collects and quest signals; RefreshBadges works
 * out the badges afresh from the models, keeping no state of its own. The buttons open choice
 * overlays. Hide and Show share one fade, so the newer call takes over from the older. OnDispose
 * undoes those subscriptions and disposes the fade, the black bars and the currency bar.
 */
#include "client/game/scenes/lobby/ui/LobbyHUD.h"

#include <utility>

#include "client/commonui/choiceoverlay/ChoiceOverlayBasePopup.h"
#include "client/commonui/choiceoverlay/configuration/ChoiceOverlayConfigurationGameModes.h"
#include "client/commonui/choiceoverlay/configuration/ChoiceOverlayMainMenus.h"
#include "client/commonui/jsonsprite/plovette/images/DynamicImage.h"
#include "client/commonui/ui/NotificationIcon.h"
#include "client/commonui/ui/battle/CinematicBlackBarsDisplayer.h"
#include "client/commonui/ui/chatlog/ChatLogDisplayer.h"
#include "client/game/scenes/lobby/LobbyScene.h"
#include "client/game/scenes/lobby/ui/LobbyCurrencyHud.h"
#include "client/managers/quest/QuestManager.h"
#include "client/managers/seasons/SeasonManager.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/content/UserContentModel.h"
#include "client/online/models/progress/CollectsModel.h"
#include "client/utils/tween/PropertyTweens.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "plovettecustom/display/DisplayObjectContainer.h"

namespace tl {
namespace {

// The five main buttons differ only in the configuration type, which must be constructible from
// two nulls and a zero.
template <class Configuration>
void OpenOverlay() {
    ChoiceOverlayBasePopup::OpenWith(New<Configuration>(nullptr, nullptr, 0));
}

}  // namespace

// Quest paths whose completed quests light the shop badge in RefreshBadges.
const std::vector<int32_t>& LobbyHUD::VIRED_PATHS() {
    static const std::vector<int32_t> paths = {7, 15};
    return paths;
}

// Quest paths that light the play badge.
const std::vector<int32_t>& LobbyHUD::VUVE_PATHS() {
    static const std::vector<int32_t> paths = {3, 4, 13};
    return paths;
}

// Quest paths that light the edit badge, which a vehicle with upgrades left lights too.
const std::vector<int32_t>& LobbyHUD::HARVALD_PATHS() {
    static const std::vector<int32_t> paths = {5, 6, 14};
    return paths;
}

LobbyHUD::LobbyHUD(const Ref<LobbyScene>& scene) : GameSceneHUD(scene) {}

const std::vector<std::string>& LobbyHUD::DEPENDENCIES() {
    static const std::vector<std::string> dependencies = {LAYOUT, "notification_icon_json_sprite",
                                                          LobbyCurrencyHud::LAYOUT};
    return dependencies;
}

void LobbyHUD::OnComponentsCreated() {
    GameSceneHUD::OnComponentsCreated();
    // If the layout is built again, the black bars and the currency bar of the last build are
    // disposed first, so they are not doubled.
    if (Ref<CinematicBlackBarsDisplayer> previous = std::exchange(mBars, nullptr)) {
        previous->Dispose();
    }
    mBars = New<CinematicBlackBarsDisplayer>(Ref<PlovetteJSONSprite>(this));
    mMainContainer = GetComponentByName<DisplayObject>("main_ui_container");
    mTitle = GetComponentByName<DynamicImage>("nexus_title");
    if (const Ref<DisplayObjectContainer> topBar = GetComponentByName<DisplayObjectContainer>("top_bar_container")) {
        if (Ref<LobbyCurrencyHud> previous = std::exchange(mCurrencyHud, nullptr)) {
            previous->Dispose();
        }
        mCurrencyHud = New<LobbyCurrencyHud>();
        topBar->addChild(mCurrencyHud);
    }
    if (mTitle) {
        // The title shows only while the first visit's welcome fades it in and out: another visit never loads it.
        mTitle->set_inner_visibility(false);
        if (LobbyScene::PlaysTheWelcome()) {
            mTitle->Load(SeasonManager::GetInstance()->GetNexusTitleTextureFile());
        }
    }
    const std::pair<const char*, void (LobbyHUD::*)(const Ref<BaseButton>&)> buttons[] = {
        {"explore_button", &LobbyHUD::onExplore}, {"play_button", &LobbyHUD::onPlay},
        {"edit_button", &LobbyHUD::onEdit},       {"shop_button", &LobbyHUD::onShop},
        {"menu_button", &LobbyHUD::onMenu},
    };
    for (const auto& [name, handler] : buttons) {
        if (const Ref<BaseButton> button = GetComponentByName<BaseButton>(name)) {
            button->triggeredSignal()->add(Bind(this, handler));
        }
    }
    if (pChatLogDisplayer) {
        pChatLogDisplayer->LogSystemMessage("KT_CHATLOG_SYSTEM_WELCOME", true);
    }
    // One callback serves both signals, and is kept so that OnDispose can remove it.
    mOnBadgesChanged = Bind(this, &LobbyHUD::RefreshBadges);
    if (GameModels::pUser && GameModels::pUser->Collects) {
        GameModels::pUser->Collects->Changed->add(mOnBadgesChanged);
    }
    QuestManager::GetInstance()->pQuestChangedSignal->add(mOnBadgesChanged);
    // The signals tell only of later changes, so the first state is worked out here.
    RefreshBadges();
}

// Badges.

void LobbyHUD::RefreshBadges() {
    const Ref<QuestManager>& quests = QuestManager::GetInstance();
    const Ref<UserModel>& user = GameModels::pUser;
    const bool collects = user && user->Collects && user->Collects->HasAny();
    const bool upgrades = user && user->Content && user->Content->IsThereAnyVehicleNotFullyUpgraded();
    // Badges overlap: a completed quest on path 4 lights play and also menu, which answers to any
    // completed quest or waiting collect.
    const std::pair<const char*, bool> badges[] = {
        {"menu_notification", quests->HasAnyCompletedQuest() || collects},
        {"shop_notification", quests->HasAnyCompletedQuestInPaths(VIRED_PATHS())},
        {"play_notification", quests->HasAnyCompletedQuestInPaths(VUVE_PATHS())},
        {"edit_notification", upgrades || quests->HasAnyCompletedQuestInPaths(HARVALD_PATHS())},
    };
    for (const auto& [name, lit] : badges) {
        if (const Ref<NotificationIcon> badge = GetComponentByName<NotificationIcon>(name)) {
            badge->setVisible(lit);
        }
    }
}

// The main buttons.

void LobbyHUD::onExplore(const Ref<BaseButton>&) {
    OpenOverlay<ChoiceOverlayConfigurationExplore>();
}

void LobbyHUD::onPlay(const Ref<BaseButton>&) {
    OpenOverlay<ChoiceOverlayConfigurationGameModes>();
}

void LobbyHUD::onEdit(const Ref<BaseButton>&) {
    OpenOverlay<ChoiceOverlayConfigurationBuild>();
}

void LobbyHUD::onShop(const Ref<BaseButton>&) {
    OpenOverlay<ChoiceOverlayConfigurationShop>();
}

void LobbyHUD::onMenu(const Ref<BaseButton>&) {
    OpenOverlay<ChoiceOverlayConfigurationLobby>();
}

// Fading the main controls and the cinematic bars.

void LobbyHUD::fadeTo(double alpha, double duration, bool hideAtEnd) {
    // The fade under way must go first: a Hide left running would pull against a Show and then
    // make the container invisible at its end.
    if (Ref<TweenAlpha> running = std::exchange(mFade, nullptr)) {
        running->Dispose();
    }
    if (!mMainContainer) {
        return;
    }
    mFade = TweenAlpha::Create();
    // Starting from the present alpha avoids a jump: a Hide stopped at 0.4 by a Show rises from
    // 0.4 to 1.
    mFade->Tween(Ref<Object>(mMainContainer), mMainContainer->alpha(), alpha, duration);
    if (hideAtEnd) {
        // Held weakly, as the container may be gone when the fade ends.
        Weak<DisplayObject> container(mMainContainer);
        mFade->OnComplete([container](const Value&) {
            if (Ref<DisplayObject> faded = container.lock()) {
                faded->setVisible(false);
            }
        });
    }
    mFade->Start();
}

void LobbyHUD::Hide() {
    fadeTo(0, FADE_MS, true);
}

void LobbyHUD::Show(double duration) {
    if (mMainContainer) {
        // Visible before the fade, since a finished Hide has switched the container off and the
        // alpha alone would not bring it back.
        mMainContainer->setVisible(true);
    }
    fadeTo(1, duration, false);
}

void LobbyHUD::ShowBlackBars(double duration) {
    if (mBars) {
        mBars->Show(duration);
    }
}

void LobbyHUD::HideBlackBars(double duration) {
    if (mBars) {
        mBars->Hide(duration);
    }
}

void LobbyHUD::OnDispose() {
    // The exchange empties the field before Dispose runs, so nothing reached from there can meet a
    // half-disposed object through it.
    if (Ref<TweenAlpha> running = std::exchange(mFade, nullptr)) {
        running->Dispose();
    }
    if (Ref<CinematicBlackBarsDisplayer> bars = std::exchange(mBars, nullptr)) {
        bars->Dispose();
    }
    if (Ref<LobbyCurrencyHud> currency = std::exchange(mCurrencyHud, nullptr)) {
        currency->Dispose();
    }
    // The quest manager is shared and may outlive this HUD, so a callback left on it would still
    // reach a disposed object. The field is unset when the components were never built, and then
    // there is nothing to remove.
    if (mOnBadgesChanged) {
        if (GameModels::pUser && GameModels::pUser->Collects) {
            GameModels::pUser->Collects->Changed->remove(mOnBadgesChanged);
        }
        QuestManager::GetInstance()->pQuestChangedSignal->remove(mOnBadgesChanged);
        mOnBadgesChanged = nullptr;
    }
    GameSceneHUD::OnDispose();
}

}  // namespace tl
