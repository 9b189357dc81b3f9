/*
 * Runs the loading screen through show, update and hide. Every show goes through showScreen, which
 * builds the layout on first use, fills the common parts and announces the screen; the caller then
 * fills one area, but only if the layout is ready. The base displayer exists from construction,
 * while the area displayers exist only after OnComponentsCreated, and mDisplayersBuilt guards
 * their use. Hide resets them all and turns 3D rendering back on.
 */
#include "client/commonui/loading/LoadingScreen.h"

#include "client/app/Tessaloom.h"
#include "client/commonui/loading/LoadingScreenBaseDisplayer.h"
#include "client/commonui/loading/LoadingScreenCloud.h"
#include "client/commonui/loading/LoadingScreenEditorDisplayer.h"
#include "client/commonui/loading/LoadingScreenGameModesDisplayer.h"
#include "client/commonui/loading/LoadingScreenLogoDisplayer.h"
#include "client/utils/session/SessionHelpers.h"
#include "client/utils/session/UserSessionHelper.h"

namespace tl {

namespace {

constexpr int32_t WORLD_EDITOR_SCENE = 1;
constexpr int32_t ROBOT_EDITOR_SCENE = 4;
constexpr int32_t PREFAB_EDITOR_SCENE = 6;
constexpr int32_t MINING_SCENE = 15;

void SwitchLoadingScreen3D(bool render3D) {
    // The main instance is held weakly; when it is gone there is nothing to switch.
    if (Ref<Tessaloom> main = Tessaloom::pInstance.lock()) {
        main->enable3DLayer(render3D, true);
    }
}

}  // namespace

LoadingScreen::LoadingScreen() : pBaseDisplayer(New<LoadingScreenBaseDisplayer>()) {}

void LoadingScreen::OnConstructed() {
    DynamicSprite::OnConstructed();
    // Registered ahead of the layout build, so that components of this type are created as
    // LoadingScreenCloud objects, which the base displayer collects by class.
    RegisterAliasClass(CLOUD_TYPE, ClassOf<Object>::Of<LoadingScreenCloud>());
}

void LoadingScreen::OnComponentsCreated() {
    pBaseDisplayer->Build(*this);
    mLogo = New<LoadingScreenLogoDisplayer>(*this);
    mGameModes = New<LoadingScreenGameModesDisplayer>(*this);
    mEditor = New<LoadingScreenEditorDisplayer>(*this);
    mDisplayersBuilt = true;
    // The layout was built inside showScreen, which makes the screen visible itself once the base
    // displayer has its content.
    if (mBuildingInShow) {
        setVisible(false);
    } else if (visible()) {
        // The layout arrived while the screen was already up: give it its default content now.
        pBaseDisplayer->Show();
        mLogo->Show();
    }
}

bool LoadingScreen::showScreen() {
    if (!mDisplayersBuilt) {
        mBuildingInShow = true;
        InitManually();
        mBuildingInShow = false;
    }
    pBaseDisplayer->Show();
    setVisible(true);
    SwitchLoadingScreen3D(false);
    // A listener may drop the last reference to the screen, and the return below still reads a
    // member.
    Ref<LoadingScreen> keepAlive(this);
    if (!pOnEnter->isEmpty()) {
        pOnEnter->dispatchNone();
    }
    return mDisplayersBuilt;
}

void LoadingScreen::ShowForScene(int32_t sceneId) {
    if (sceneId == WORLD_EDITOR_SCENE || sceneId == ROBOT_EDITOR_SCENE || sceneId == PREFAB_EDITOR_SCENE) {
        const Ref<UserContentValueObject>& content = UserSessionHelper::pEditor->pCurrentContent;
        // The editor area needs a creation to show; without one the logo takes its place.
        if (!content) {
            ShowDefault();
            return;
        }
        if (showScreen()) {
            mEditor->Show(content);
        }
        return;
    }
    if (sceneId == MINING_SCENE) {
        if (showScreen()) {
            mEditor->ShowForMining();
        }
        return;
    }
    ShowDefault();
}

void LoadingScreen::ShowGameMode(const Ref<UserArenaValueObject>& world, int32_t gameMode) {
    if (showScreen()) {
        mGameModes->Show(world, gameMode);
    }
}

void LoadingScreen::ShowDefault() {
    if (showScreen()) {
        mLogo->Show();
    }
}

void LoadingScreen::Hide() {
    setVisible(false);
    pBaseDisplayer->Reset();
    // Before the first build only the base displayer exists.
    if (mDisplayersBuilt) {
        mLogo->Reset();
        mGameModes->Reset();
        mEditor->Reset();
    }
    SwitchLoadingScreen3D(true);
    Ref<LoadingScreen> keepAlive(this);
    if (!pOnExit->isEmpty()) {
        pOnExit->dispatchNone();
    }
}

void LoadingScreen::OnUpdate(double time, double deltaTime) {
    if (!visible()) {
        return;
    }
    pBaseDisplayer->Update(time, deltaTime);
    if (mDisplayersBuilt) {
        mGameModes->Update(time, deltaTime);
        mLogo->Update(time, deltaTime);
        mEditor->Update(time, deltaTime);
    }
}

}  // namespace tl
