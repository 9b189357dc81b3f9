#pragma once

#include <string>

#include "base/Ref.h"
#include "base/Value.h"

namespace tl {

class ContextMenu;
class ContextMenuItem;

/// The browser edition's own right-click menu (the version, a technical report for the hosting page and, for
/// moderators, debugging switches) and its answer to the page's request to measure the connections' round trips.
class NativeContextMenuController final {
public:
    static constexpr const char* NOTICE_CAPTION = "© 2027 Tessaloom";
    static constexpr const char* VERSION_CAPTION = "Version: ";
    static constexpr const char* INFORMATION_CAPTION = "Show Information";
    static constexpr const char* INTERFACE_CAPTION = "Toggle UI";
    static constexpr const char* SNAPSHOT_CAPTION = "Take Snapshot";
    static constexpr const char* ANTIALIASING_CAPTION = "Antialising: ";
    static constexpr const char* FOG_CAPTION = "Fog: ";
    static constexpr const char* STATE_ON = "ON";
    static constexpr const char* STATE_OFF = "OFF";
    static constexpr const char* PAGE_PING_CALLBACK = "OnGetPing";
    static constexpr const char* PAGE_SHOW_INFORMATION = "showStatsInformation";
    static constexpr const char* PAGE_SHOW_PING = "showPingResults";
    static constexpr int32_t ANTIALIASING_ON_LEVEL = 2;
    /// Switched off, the main camera sees this far and the voxels' fog starts beyond everything.
    static constexpr double FOG_OFF_CAMERA_FAR = 1000000000;
    static constexpr double FOG_OFF_VOXEL_NEAR = 100000000;
    /// -1: no answer yet.
    static constexpr double PING_WAITING = -1;

    /// Sets the menus up, once, in the browser edition where the runtime offers custom context menus.
    static void Init();
    /// Attach the default or the moderator menu to the stage's root; nothing before set-up.
    static void SetDefault();
    static void SetModerator();
    /// The page's request to measure the round trips of the lobby and game connections; ignored while one runs.
    static void OnGetPing();

    /// The menus' entries, in order, for tests; empty before set-up.
    static const Ref<ContextMenu>& defaultMenu();
    static const Ref<ContextMenu>& moderatorMenu();
    /// Forgets the menus, the switches and the ping; for tests.
    static void Reset();

private:
    static void ShowInformation();
    static std::string InformationText();
    static void ToggleInterface();
    static void TakeSnapshot();
    static void ToggleAntialiasing();
    static void ToggleFog();
    static void OnUserInitialized();
    static void OnPingAnswer(bool lobby, double minimum, double maximum, double average);
    static Value OnPageGetPing(const Value& arguments);
};

}  // namespace tl
