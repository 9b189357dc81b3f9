/*
 * Builds two right-click menus for the web edition, attaches the one that fits the user, and
 * measures connection round trips for the hosting page. Init makes the menu items once and hooks
 * the page's ping request and the user's initialised signal, which later chooses between the
 * menus. The menus, the switch positions and the ping results share one state object, which the
 * item actions change. A ping request starts two measurements, and the page gets one combined text
 * when both have answered.
 */
#include "client/managers/application/NativeContextMenuController.h"

#include <fmt/format.h>

#include <vector>

#include "base/Callback.h"
#include "base/Numbers.h"
#include "client/app/GlobalData.h"
#include "client/app/state/ApplicationStateHandler.h"
#include "client/app/state/JavascriptHandler.h"
#include "client/app/state/ScreenState.h"
#include "client/commonui/PlovetteRoot.h"
#include "client/config/OSConfig.h"
#include "client/config/Version.h"
#include "client/game/components/camera/Fog.h"
#include "client/game/components/voxel/VoxelMaterial.h"
#include "client/online/connections/sfs/ConnectionPingProcess.h"
#include "client/online/connections/sfs/SFSGameConnection.h"
#include "client/online/connections/sfs/SFSLobbyConnection.h"
#include "client/online/controller/ConnectionController.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/utils/Utils.h"
#include "engine3d/CustomCamera3D.h"
#include "engine3d/Scene3D.h"
#include "platform/PlatformDescription.h"
#include "platform/stage/Clipboard.h"
#include "platform/stage/ContextMenu.h"

namespace tl {
namespace {

// One round-trip measurement as the page reads it: -1 in each value until its connection has answered.
struct PingTriple {
    double minimum = NativeContextMenuController::PING_WAITING;
    double maximum = NativeContextMenuController::PING_WAITING;
    double average = NativeContextMenuController::PING_WAITING;
};

// The fog as it was when the switch last turned it off; -1 and black until then.
struct RememberedFog {
    double red = 0;
    double green = 0;
    double blue = 0;
    double nearDistance = -1;
    double farDistance = -1;
    double cameraFar = -1;
};

// The antialiasing and fog items are kept apart from their menu because their captions are
// rewritten after each switch. The initial values must agree with the captions that Init gives
// them.
struct ContextMenuState {
    bool initialised = false;
    Ref<ContextMenu> defaultMenu;
    Ref<ContextMenu> moderatorMenu;
    Ref<ContextMenuItem> antialiasingItem;
    Ref<ContextMenuItem> fogItem;
    // The window's GPU context keeps the sample count it was made with, so the level is the menu's own state.
    int32_t antialiasingLevel = 0;
    bool fogOn = true;
    RememberedFog fog;
    bool pingRunning = false;
    PingTriple lobbyPing;
    PingTriple gamePing;
};

ContextMenuState& State() {
    static auto* state = new ContextMenuState();
    return *state;
}

// A disabled item with an empty action serves as a plain line of text, as the notice and the
// version do.
Ref<ContextMenuItem> MakeItem(std::string caption, bool separatorBefore, bool enabled, Callback<void()> action) {
    auto item = New<ContextMenuItem>(std::move(caption), separatorBefore, enabled);
    item->onSelect = std::move(action);
    return item;
}

std::string OnOff(bool on) {
    return on ? NativeContextMenuController::STATE_ON : NativeContextMenuController::STATE_OFF;
}

// The flag is tested before the host is asked for, so where Init did not set the menus up this
// does nothing.
void AttachMenu(const Ref<ContextMenu>& menu) {
    if (!State().initialised) {
        return;
    }
    IContextMenuHost::Current()->attachToRoot(menu);
}

// The closing semicolon lets the next heading follow directly when the two parts are joined.
std::string PingPart(const PingTriple& ping) {
    return "min: " + NumberToText(ping.minimum) + ", max: " + NumberToText(ping.maximum) +
           ", avg: " + NumberToText(ping.average) + ";";
}

}  // namespace

void NativeContextMenuController::Init() {
    ContextMenuState& state = State();
    // The edition is tested first, so outside the web edition the menu host is not queried. A
    // repeated call also ends here, which keeps the signal and page callbacks from being added
    // twice.
    if (!OSConfig::IsWeb() || !IContextMenuHost::Current()->supportsCustomMenus() || state.initialised) {
        return;
    }
    // Has to be set before SetDefault below, because AttachMenu ignores menus until it is.
    state.initialised = true;
    const auto notice = MakeItem(NOTICE_CAPTION, false, false, {});
    const auto version = MakeItem(VERSION_CAPTION + Version::GameVersion, true, false, {});
    const auto information = MakeItem(INFORMATION_CAPTION, true, true, Callback<void()>(&ShowInformation));
    const auto interfaceSwitch = MakeItem(INTERFACE_CAPTION, true, true, Callback<void()>(&ToggleInterface));
    const auto snapshot = MakeItem(SNAPSHOT_CAPTION, false, true, Callback<void()>(&TakeSnapshot));
    // OFF here matches the starting level 0, and ON for the fog matches fogOn starting as true.
    state.antialiasingItem =
        MakeItem(ANTIALIASING_CAPTION + OnOff(false), false, true, Callback<void()>(&ToggleAntialiasing));
    state.fogItem = MakeItem(FOG_CAPTION + OnOff(true), false, true, Callback<void()>(&ToggleFog));

    state.defaultMenu = New<ContextMenu>();
    state.defaultMenu->customItems = {notice, version, information};
    state.moderatorMenu = New<ContextMenu>();
    // The first three items are the same objects as in the default menu, with information and
    // version in the other order; the debugging switches are added here alone.
    state.moderatorMenu->customItems = {
        notice, information, version, interfaceSwitch, snapshot, state.antialiasingItem, state.fogItem};
    // The default menu stays attached until the user's signal reports a moderator.
    SetDefault();
    // The page handler and the user model must exist by now to be hooked, since a later Init
    // returns early.
    if (const Ref<JavascriptHandler>& page = ApplicationStateHandler::javascript) {
        page->addCallback(PAGE_PING_CALLBACK, &OnPageGetPing);
    }
    if (const Ref<UserModel>& user = GameModels::pUser) {
        user->InitializedSignal->add(Callback<void()>(&OnUserInitialized));
    }
}

void NativeContextMenuController::SetDefault() {
    AttachMenu(State().defaultMenu);
}

void NativeContextMenuController::SetModerator() {
    AttachMenu(State().moderatorMenu);
}

void NativeContextMenuController::OnUserInitialized() {
    const Ref<UserModel>& user = GameModels::pUser;
    // Without a user model the default menu is attached, the same as for a user who is no
    // moderator.
    if (user && user->IsModerator) {
        SetModerator();
    } else {
        SetDefault();
    }
}

void NativeContextMenuController::ShowInformation() {
    const std::string information = InformationText();
    // Copied before the page is looked up, so the report reaches the clipboard even when there is
    // no page handler.
    Clipboard::setText(information);
    if (const Ref<JavascriptHandler>& page = ApplicationStateHandler::javascript) {
        page->call(PAGE_SHOW_INFORMATION, {Value(information)});
    }
}

std::string NativeContextMenuController::InformationText() {
    const PlatformDescription& platform = PlatformDescription::Current();
    const Ref<Scene3D>& scene = GlobalData::GetInstance()->scene3D();
    // The scene and its context can each be null; the profile is then empty and the driver reads
    // "Missing".
    const Ref<GpuContext> context = scene ? scene->context() : nullptr;
    const Ref<JavascriptHandler>& page = ApplicationStateHandler::javascript;
    const Ref<ScreenState>& screen = ApplicationStateHandler::screen;
    const std::vector<std::string> parts = {
        "Browser: " + (page ? page->GetBrowser() : std::string("Unknown")),
        "Player Version: " + platform.runtimeVersion,
        "Player Type: " + platform.playerType,
        std::string("isDebugger: ") + (platform.isDebugger ? "true" : "false"),
        "OS: " + platform.os,
        "CPU Arch: " + platform.cpuArchitecture,
        "Manufacturer: " + platform.manufacturer,
        "Profile: " + (context ? context->profile() : std::string()),
        "Driver: " + (context ? context->driverInfo() : std::string("Missing")),
        fmt::format("Screen: {}x{}", platform.screenResolutionX, platform.screenResolutionY),
        "Stage: " + NumberToText(screen ? screen->stageWidth : 0) + "x" +
            NumberToText(screen ? screen->stageHeight : 0),
    };
    std::string text;
    for (size_t index = 0; index < parts.size(); ++index) {
        text += parts[index];
        // A separator goes between entries and not after the last: 11 entries give 10 added
        // semicolons.
        if (index + 1 < parts.size()) {
            text += ";";
        }
    }
    return text;
}

void NativeContextMenuController::ToggleInterface() {
    if (const Ref<PlovetteRoot>& root = GlobalData::GetInstance()->plovetteRoot()) {
        root->setVisible(!root->visible());
    }
}

void NativeContextMenuController::TakeSnapshot() {
    Utils::CreateContentGenericScreenshot(true, true, false);
}

void NativeContextMenuController::ToggleAntialiasing() {
    ContextMenuState& state = State();
    // Alternates between 0 and ANTIALIASING_ON_LEVEL, so 0 becomes 2 and 2 becomes 0. Only this
    // number and the caption change here.
    state.antialiasingLevel = state.antialiasingLevel == 0 ? ANTIALIASING_ON_LEVEL : 0;
    state.antialiasingItem->caption = ANTIALIASING_CAPTION + OnOff(state.antialiasingLevel != 0);
}

// Switches three things together: the fog object, the camera's far clip and the voxel material's
// fog distances. Turning off stores the current values in the state, and turning on puts them
// back, so the fog returns as it was at the last switch.
void NativeContextMenuController::ToggleFog() {
    ContextMenuState& state = State();
    const Ref<GlobalData>& global = GlobalData::GetInstance();
    const Ref<Fog>& fog = global->fog();
    const Ref<CustomCamera3D>& camera = global->camera();
    RememberedFog& remembered = state.fog;
    if (state.fogOn) {
        if (fog) {
            // Saved at each switch-off, not once, so changes made to the fog in the meantime are
            // what comes back.
            remembered.red = fog->red();
            remembered.green = fog->green();
            remembered.blue = fog->blue();
            remembered.nearDistance = fog->nearDistance();
            remembered.farDistance = fog->farDistance();
            fog->InitWith(false, remembered.farDistance, remembered.nearDistance, remembered.red, remembered.green,
                          remembered.blue, 1);
        }
        if (camera) {
            // Read before it is overwritten; in the other order FOG_OFF_CAMERA_FAR would be
            // restored later as if it were the scene's own distance.
            remembered.cameraFar = camera->farClip();
            camera->setFarClip(FOG_OFF_CAMERA_FAR);
        }
        // The near distance, 100000000, stays below the far one, 1000000000, so the range keeps
        // its order while it lies far out.
        VoxelMaterial::SetFogDistance(FOG_OFF_VOXEL_NEAR, FOG_OFF_CAMERA_FAR);
    } else {
        if (fog) {
            fog->InitWith(true, remembered.farDistance, remembered.nearDistance, remembered.red, remembered.green,
                          remembered.blue, 1);
        }
        if (camera) {
            camera->setFarClip(remembered.cameraFar);
        }
        VoxelMaterial::SetFogDistance(remembered.nearDistance, remembered.farDistance);
    }
    // Flipped after both branches have used the old value; the caption then shows the new one.
    state.fogOn = !state.fogOn;
    state.fogItem->caption = FOG_CAPTION + OnOff(state.fogOn);
}

// Fits the page's callback form. The returned value is empty because the results follow later
// through PAGE_SHOW_PING.
Value NativeContextMenuController::OnPageGetPing(const Value&) {
    OnGetPing();
    return Value();
}

void NativeContextMenuController::OnGetPing() {
    ContextMenuState& state = State();
    if (state.pingRunning) {
        return;
    }
    // The flag and both resets come before either Start, so an answer given from within Start is
    // not wiped out.
    state.pingRunning = true;
    state.lobbyPing = PingTriple();
    state.gamePing = PingTriple();
    // The flag is captured by value because an answer may come after this method has returned.
    const auto answerOf = [](bool lobby) {
        return ConnectionPingProcess::Answer([lobby](double minimum, double maximum, double average) {
            OnPingAnswer(lobby, minimum, maximum, average);
        });
    };
    ConnectionPingProcess::GetPingProcess(persistentConnection())->Start(answerOf(true));
    ConnectionPingProcess::GetPingProcess(activeGameConnection())->Start(answerOf(false));
}

// Stores one connection's answer and reports once both are in, whichever comes first. If the lobby
// answers 20, 40, 30 while the game's minimum is still -1, nothing is sent; the game's answer then
// completes the pair. PING_WAITING must therefore not occur as a measured minimum.
void NativeContextMenuController::OnPingAnswer(bool lobby, double minimum, double maximum, double average) {
    ContextMenuState& state = State();
    (lobby ? state.lobbyPing : state.gamePing) = PingTriple{minimum, maximum, average};
    if (state.lobbyPing.minimum == PING_WAITING || state.gamePing.minimum == PING_WAITING) {
        return;
    }
    // Cleared before the page is called, so the page can ask for a new measurement from within
    // that call.
    state.pingRunning = false;
    const std::string results = "--Lobby--;" + PingPart(state.lobbyPing) + "--Game--;" + PingPart(state.gamePing);
    if (const Ref<JavascriptHandler>& page = ApplicationStateHandler::javascript) {
        page->call(PAGE_SHOW_PING, {Value(results)});
    }
}

const Ref<ContextMenu>& NativeContextMenuController::defaultMenu() {
    return State().defaultMenu;
}

const Ref<ContextMenu>& NativeContextMenuController::moderatorMenu() {
    return State().moderatorMenu;
}

void NativeContextMenuController::Reset() {
    ContextMenuState& state = State();
    // The signal was hooked only if Init got through. The callback is built from the same function
    // as there, so that the signal can match it for removal.
    if (state.initialised && GameModels::pUser) {
        GameModels::pUser->InitializedSignal->remove(Callback<void()>(&OnUserInitialized));
    }
    // Assigning a fresh state drops the menus and clears the initialised flag, so Init can run
    // again.
    state = ContextMenuState();
}

}  // namespace tl
