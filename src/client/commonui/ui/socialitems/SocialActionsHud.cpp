/*
 * Runs a panel that slides in and out and holds an options menu with pages behind it. Each option
 * button goes through choose, which opens a page with openPage or starts the camera mode;
 * backToActions returns to the menu. mCurrent is the open page, or null for the menu, and it
 * outlives a Hide that does not clean, so the next Show brings the same page back. Show and Hide
 * also switch the input scheme's own UI and dispatch the toggle action, while slideTo finishes the
 * hiding once the panel is out of sight.
 */
#include "client/commonui/ui/socialitems/SocialActionsHud.h"

#include "base/Log.h"
#include "client/app/state/ApplicationStateHandler.h"
#include "client/app/state/ScreenState.h"
#include "client/commonui/itemlist/ItemRenderer.h"
#include "client/commonui/jsonsprite/plovette/DisplayObjectList.h"
#include "client/commonui/ui/BaseContainerDisplayer.h"
#include "client/commonui/ui/socialitems/MiningToolsBarDisplayer.h"
#include "client/commonui/ui/socialitems/PetsBarDisplayer.h"
#include "client/commonui/ui/socialitems/ZozozaVadmsBarDisplayer.h"
#include "client/game/components/socialitems/tooltips/ZozozaVadmTooltips.h"
#include "client/game/scenes/game/GameScene.h"
#include "client/input/InputScheme.h"
#include "client/managers/scene/BaseSceneContext.h"
#include "client/online/connections/sfs/SFSGameConnection.h"
#include "client/online/controller/ConnectionController.h"
#include "client/utils/actions/GameAction.h"
#include "client/utils/tween/PropertyTweens.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "plovettecustom/display/DisplayObject.h"

namespace tl {
namespace {

constexpr const char* OPEN_BUTTON = "open_button";
constexpr const char* CLOSE_BUTTON = "close_button";
constexpr const char* BACK_BUTTON = "back_button";
constexpr const char* OPTIONS_CONTAINER = "options_container";
constexpr const char* LIST_BACKGROUND = "list_background";
constexpr const char* PETS_BUTTON = "pets_button";
constexpr const char* SOCIAL_ITEMS_BUTTON = "social_items_button";
constexpr const char* CAMERA_MODE_BUTTON = "camera_mode_button";
constexpr const char* MINING_TOOLS_BUTTON = "mining_tools_button";

}  // namespace

const std::vector<std::string>& SocialActionsHud::DEPENDENCIES() {
    static const std::vector<std::string> layouts = {
        "social_items_hud_json_sprite", "social_items_item_renderer_json_sprite",
        "social_items_category_item_renderer_json_sprite", "pets_item_renderer_json_sprite",
        "change_actions_displayer_json_sprite", "mining_tools_backpack_item_renderer_json_sprite",
        // The tooltips of the items that the panel places.
        ZozozaVadmInteractionTooltip::LAYOUT, ZozozaVadmBitmapTooltip::LAYOUT, ZozozaVadmTextMessageTooltip::LAYOUT};
    return layouts;
}

SocialActionsHud::SocialActionsHud() {
    // The pages' lists make their cells by these names while the layout is built.
    RegisterAliasClass(ZozozaVadmsItemRenderer::ALIAS, ClassOf<Object>::Of<ZozozaVadmsItemRenderer>());
    RegisterAliasClass(ZozozaVadmsCategoryItemRenderer::ALIAS, ClassOf<Object>::Of<ZozozaVadmsCategoryItemRenderer>());
    RegisterAliasClass(PetsItemRenderer::ALIAS, ClassOf<Object>::Of<PetsItemRenderer>());
    RegisterAliasClass(MiningToolsBackpackItemRenderer::ALIAS, ClassOf<Object>::Of<MiningToolsBackpackItemRenderer>());
}

void SocialActionsHud::OnComponentsCreated() {
    // Pages left from an earlier creation are disposed first, since the new ones are bound to the
    // new components.
    disposePages();
    mSocialItems = New<ZozozaVadmsBarDisplayer>(Ref<PlovetteJSONSprite>(this));
    mPets = New<PetsBarDisplayer>(Ref<PlovetteJSONSprite>(this), true);
    // Pairs each button's name with its handler, so a new button needs only a line here and a
    // method. A button that the layout lacks is skipped.
    const std::pair<const char*, void (SocialActionsHud::*)(const Ref<BaseButton>&)> buttons[] = {
        {OPEN_BUTTON, &SocialActionsHud::onOpen},
        {CLOSE_BUTTON, &SocialActionsHud::onClose},
        {BACK_BUTTON, &SocialActionsHud::onBack},
        {PETS_BUTTON, &SocialActionsHud::onPets},
        {SOCIAL_ITEMS_BUTTON, &SocialActionsHud::onSocialItems},
        {CAMERA_MODE_BUTTON, &SocialActionsHud::onCameraMode},
        {MINING_TOOLS_BUTTON, &SocialActionsHud::onMiningTools},
    };
    for (const auto& [name, method] : buttons) {
        if (const Ref<BaseButton> button = GetComponentByName<BaseButton>(name)) {
            button->triggeredSignal()->add(Bind(this, method));
        }
    }
    const int32_t allowed = allowedActions();
    setVisibleIfPresent(PETS_BUTTON, (allowed & ACTION_PETS) != 0);
    setVisibleIfPresent(SOCIAL_ITEMS_BUTTON, (allowed & ACTION_SOCIAL_ITEMS) != 0);
    setVisibleIfPresent(CAMERA_MODE_BUTTON, (allowed & ACTION_CAMERA_MODE) != 0);
    setVisibleIfPresent(MINING_TOOLS_BUTTON, (allowed & ACTION_MINING_TOOLS) != 0);
    // The page is made only when the mask allows it, and the same mask hides its button. Otherwise
    // mMiningTools stays null.
    if ((allowed & ACTION_MINING_TOOLS) != 0) {
        mMiningTools = New<MiningToolsBarDisplayer>(Ref<PlovetteJSONSprite>(this));
    }
    mOptions = GetComponentByName<DisplayObjectList>(OPTIONS_CONTAINER);
    if (mOptions) {
        // The items are placed before the width is read for the centring. On a stage 1280 wide,
        // options 400 wide start at 1280 / 2 - 400 / 2 = 440.
        mOptions->PlaceItems();
        mOptions->setX(ApplicationStateHandler::screen->stageWidth / 2 - mOptions->width() / 2);
    }
    // The position from the layout is the open one and must be read before setY moves the panel.
    // With y at 600 and a background 180 high, the hidden position is 780, where the panel starts.
    mShownY = y();
    const Ref<DisplayObject> background = GetComponentByName<DisplayObject>(LIST_BACKGROUND);
    mHiddenY = mShownY + (background ? background->height() : 0);
    setY(mHiddenY);
    setButtonsVisible(false);
    setVisibleIfPresent(OPTIONS_CONTAINER, true);
    if (!mListening) {
        mListening = true;
        ConnectionController::GetInstance()->pGameConnectionChanged->add(
            Bind(this, &SocialActionsHud::onConnectionChanged));
    }
    // Sets the first visibility, as no change of the connection need follow.
    onConnectionChanged();
}

// The scene's context decides which actions exist. Without a scene or a context the common set
// applies.
int32_t SocialActionsHud::allowedActions() const {
    const Ref<GameScene> scene = GameScene::current();
    const Ref<BaseSceneContext> context = scene ? scene->sceneContext() : nullptr;
    return context ? context->availableSocialActions() : ACTION_COMMON;
}

void SocialActionsHud::setVisibleIfPresent(const char* name, bool visible) {
    if (const Ref<DisplayObject> component = GetComponentByName<DisplayObject>(name)) {
        component->setVisible(visible);
    }
}

// The back button is hidden in both cases, so a caller that opens a page must show it after this
// call, as Show does.
void SocialActionsHud::setButtonsVisible(bool open) {
    setVisibleIfPresent(OPEN_BUTTON, !open);
    setVisibleIfPresent(CLOSE_BUTTON, open);
    setVisibleIfPresent(BACK_BUTTON, false);
}

void SocialActionsHud::Show() {
    mOpen = true;
    setButtonsVisible(true);
    // A page kept by the last Hide is shown again, with the back button in place of the options.
    if (mCurrent) {
        mCurrent->Show();
        setVisibleIfPresent(OPTIONS_CONTAINER, false);
        setVisibleIfPresent(BACK_BUTTON, true);
    }
    slideTo(mShownY, false);
    const Ref<GameScene> scene = GameScene::current();
    // The input scheme is left alone until it has a view. Hide makes the same check before it
    // enables the UI again.
    if (scene && scene->pInputScheme && scene->pInputScheme->view()) {
        scene->pInputScheme->DisableUI();
    }
    LogInfo("social actions: the panel opens");
    GameAction::SOCIAL_ACTION_HUD_TOGGLED->DispatchWithParams(Value(true));
}

// The page stays visible while the panel slides away and is hidden at the end of the slide. With
// alsoClean it is forgotten as well, so the next Show starts at the options.
void SocialActionsHud::Hide(bool alsoClean) {
    mOpen = false;
    setButtonsVisible(false);
    slideTo(mHiddenY, alsoClean);
    const Ref<GameScene> scene = GameScene::current();
    if (scene && scene->pInputScheme && scene->pInputScheme->view()) {
        scene->pInputScheme->EnableUI();
    }
    GameAction::SOCIAL_ACTION_HUD_TOGGLED->DispatchWithParams(Value(false));
}

void SocialActionsHud::ShowWith(int32_t action) {
    Show();
    // Show may have brought back the page of last time, and openPage hides no earlier page. Going
    // back first closes it, and leaves the options on screen when the action is not allowed.
    backToActions();
    if ((allowedActions() & action) == 0) {
        return;
    }
    // The cases match one action at a time: a mask of several passes the test above but opens no
    // page.
    switch (action) {
    case ACTION_PETS:
        choose(PETS_BUTTON);
        return;
    case ACTION_SOCIAL_ITEMS:
        choose(SOCIAL_ITEMS_BUTTON);
        return;
    case ACTION_CAMERA_MODE:
        choose(CAMERA_MODE_BUTTON);
        return;
    case ACTION_MINING_TOOLS:
        choose(MINING_TOOLS_BUTTON);
        return;
    default:
        return;
    }
}

// Moves the panel only: the open state, the buttons and the current page stay as they are, and no
// action is dispatched. The slide is ended first, or it would go on moving the panel.
void SocialActionsHud::ForceHide() {
    if (mSlide) {
        mSlide->Dispose();
        mSlide = nullptr;
    }
    setY(mHiddenY);
}

void SocialActionsHud::slideTo(double target, bool cleanAtEnd) {
    if (mSlide) {
        // Two slides must not move the panel at once, so the running one ends before the next is
        // made.
        mSlide->Dispose();
    }
    mSlide = TweenY::Create();
    // Starts from where the panel is now, so a slide turned round halfway does not jump. Between
    // 600 and 780, one stopped at 690 goes back from 690 and takes the full SLIDE_MS for the
    // remaining 90.
    mSlide->Tween(Ref<Object>(this), y(), target, SLIDE_MS);
    // The panel holds the slide and the slide holds this callback, so a strong reference would
    // keep the panel alive through itself. The weak one is checked when the slide ends.
    const Weak<SocialActionsHud> weak(Ref<SocialActionsHud>(this));
    // The exact comparison holds because Hide passes mHiddenY itself, not a computed value.
    if (target == mHiddenY) {
        mSlide->OnComplete(Callback<void(const Value&)>([weak, cleanAtEnd](const Value&) {
            const Ref<SocialActionsHud> hud = weak.lock();
            if (!hud) {
                return;
            }
            if (hud->mCurrent) {
                hud->mCurrent->Hide();
            }
            if (cleanAtEnd) {
                // Cleared after the page is hidden, since the call above needs it. The options are
                // shown again because openPage had hidden them.
                hud->mCurrent = nullptr;
                hud->setVisibleIfPresent(OPTIONS_CONTAINER, true);
            }
            LogInfo("social actions: the panel is put away");
        }));
    } else {
        // Its buttons stand where a tap finds them only once the slide is over.
        mSlide->OnComplete(Callback<void(const Value&)>([weak](const Value&) {
            if (weak.lock()) {
                LogInfo("social actions: the panel is open");
            }
        }));
    }
    mSlide->Start();
}

void SocialActionsHud::onOpen(const Ref<BaseButton>&) {
    Show();
}

void SocialActionsHud::onClose(const Ref<BaseButton>&) {
    Hide(true);
}

void SocialActionsHud::onBack(const Ref<BaseButton>&) {
    backToActions();
}

void SocialActionsHud::onPets(const Ref<BaseButton>&) {
    choose(PETS_BUTTON);
}

void SocialActionsHud::onSocialItems(const Ref<BaseButton>&) {
    choose(SOCIAL_ITEMS_BUTTON);
}

void SocialActionsHud::onCameraMode(const Ref<BaseButton>&) {
    choose(CAMERA_MODE_BUTTON);
}

void SocialActionsHud::onMiningTools(const Ref<BaseButton>&) {
    choose(MINING_TOOLS_BUTTON);
}

void SocialActionsHud::choose(const std::string& buttonName) {
    // Starting the camera mode or a listener of the action could release the panel, and this
    // reference keeps it until the method ends.
    Ref<SocialActionsHud> self(this);
    LogInfo("social actions: {} chosen", buttonName);
    if (buttonName == PETS_BUTTON) {
        openPage(mPets);
    } else if (buttonName == SOCIAL_ITEMS_BUTTON) {
        openPage(mSocialItems);
    } else if (buttonName == MINING_TOOLS_BUTTON) {
        openPage(Ref<BaseContainerDisplayer>(mMiningTools));
    } else if (buttonName == CAMERA_MODE_BUTTON) {
        // Forgetting the page before hiding means that the panel does not come back on a page
        // after the camera mode.
        mCurrent = nullptr;
        Hide();
        const Ref<GameScene> scene = GameScene::current();
        if (scene && scene->sceneContext()) {
            scene->sceneContext()->StartCameraMode();
        }
    }
    // Dispatched last, so listeners find the page already open or the camera mode already
    // requested.
    GameAction::SOCIAL_ACTION_HUD_OPTION->DispatchWithParams(Value(buttonName));
}

// The page becomes current before it is shown. A null page is allowed and shows nothing, but the
// back button still leads to the options.
void SocialActionsHud::openPage(const Ref<BaseContainerDisplayer>& page) {
    mCurrent = page;
    setVisibleIfPresent(OPTIONS_CONTAINER, false);
    setVisibleIfPresent(BACK_BUTTON, true);
    if (page) {
        page->Show();
    }
}

// Can be called with no page open, as ShowWith may do; the buttons are set and the back action is
// dispatched all the same.
void SocialActionsHud::backToActions() {
    if (mCurrent) {
        mCurrent->Hide();
        mCurrent = nullptr;
    }
    setVisibleIfPresent(BACK_BUTTON, false);
    setVisibleIfPresent(OPTIONS_CONTAINER, true);
    GameAction::SOCIAL_ACTION_HUD_BACK->Dispatch();
}

void SocialActionsHud::ResetCooldownFor(const Ref<BaseCatalogItemValueObject>& item) {
    if (mSocialItems) {
        mSocialItems->ResetCooldownFor(item);
    }
}

// Shows the whole panel only while the game server is connected. The slide position and the
// current page are not touched, so a panel that was open is open when the connection returns.
void SocialActionsHud::onConnectionChanged() {
    const Ref<SFSGameConnection> connection = activeGameConnection();
    setVisible(connection && connection->IsConnectedToServer());
}

void SocialActionsHud::OnUpdate(double time, double deltaTime) {
    // Only the current page gets updates. One that was hidden without cleaning is still current
    // and goes on getting them.
    if (mCurrent) {
        mCurrent->Update(time, deltaTime);
    }
}

void SocialActionsHud::disposePages() {
    for (Ref<BaseContainerDisplayer> page :
         {Ref<BaseContainerDisplayer>(mSocialItems), Ref<BaseContainerDisplayer>(mPets),
          Ref<BaseContainerDisplayer>(mMiningTools)}) {
        if (page) {
            page->Dispose();
        }
    }
    mSocialItems = nullptr;
    mPets = nullptr;
    mMiningTools = nullptr;
    // mCurrent only points at one of the pages disposed above. It must be cleared with them, or
    // OnUpdate would update a disposed page.
    mCurrent = nullptr;
}

void SocialActionsHud::OnDispose() {
    if (mListening) {
        ConnectionController::GetInstance()->pGameConnectionChanged->remove(
            Bind(this, &SocialActionsHud::onConnectionChanged));
        mListening = false;
    }
    // The slide goes before the pages, because its end would otherwise call Hide on a page that
    // may be disposed.
    if (mSlide) {
        mSlide->Dispose();
        mSlide = nullptr;
    }
    disposePages();
    DynamicSprite::OnDispose();
}

}  // namespace tl
