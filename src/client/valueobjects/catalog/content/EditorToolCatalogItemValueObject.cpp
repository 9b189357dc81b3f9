/*
 * Loads an editor tool from its catalogue record and answers two questions about it: whether an
 * editor scene offers it, and which preview video suits the scene now running. Both answers come
 * from testing the scene's class with dynamic_cast. isCompatibleWithEditor judges the scene it is
 * given, while videoPreview asks the scene manager for the current one. Two availability values
 * depend on the session instead of the scene: one on the co-op connection, the other on the world
 * being edited.
 */
#include "client/valueobjects/catalog/content/EditorToolCatalogItemValueObject.h"

#include <array>

#include "base/Value.h"
#include "client/game/scenes/editors/ArenaCreatorScene.h"
#include "client/game/scenes/editors/PrefabCreatorScene.h"
#include "client/game/scenes/editors/VehicleCreatorScene.h"
#include "client/managers/scene/SceneManager.h"
#include "client/online/catalogs/CatalogObjectReader.h"
#include "client/online/catalogs/CatalogSpace.h"
#include "client/online/controller/ConnectionController.h"
#include "client/utils/session/SessionHelpers.h"
#include "client/utils/session/UserSessionHelper.h"
#include "client/valueobjects/user/UserContentValueObject.h"

namespace tl {

namespace {

constexpr int32_t TOOL_GAME_MODE_COOP = 2;

// Editors a value of "AvailableEditors" admits.
struct ToolEditors {
    std::string_view value;
    bool arena;
    bool vehicle;
    bool prefab;
};

// Values are matched as whole strings, so spelling, case and spaces count. "NO_COOP" and "NO BIG
// LAYOUT" are absent because isCompatibleWithEditor answers them before it searches here.
constexpr std::array<ToolEditors, 8> TOOL_EDITORS_TABLE = {{
    {"ALL", true, true, true},
    {"ARENA/HOME ONLY", true, false, false},
    {"VEHICLE/PREFAB/PAINTING ONLY", false, true, true},
    {"VEHICLE/PREFAB ONLY", false, true, true},
    {"ARENA ONLY", true, false, false},
    {"VEHICLE ONLY", false, true, false},
    {"PREFAB ONLY", false, false, true},
    {"VEHICLE/ARENA ONLY", true, true, false},
}};

// The worlds too big for the tools that "NO BIG LAYOUT" marks.
constexpr std::array<std::string_view, 4> TOOL_BIG_LAYOUTS = {"world_layout_14", "world_layout_15", "world_layout_16",
                                                              "world_layout_17"};

// Reads the content open in the editor session, so UserSessionHelper::pEditor must be set. No open
// content, or content without a layout id, counts as not big, which leaves the tool available.
bool IsEditingBigLayout() {
    const Ref<UserContentValueObject>& content = UserSessionHelper::pEditor->pCurrentContent;
    if (!content || !content->LayoutId) {
        return false;
    }
    for (const std::string_view layout : TOOL_BIG_LAYOUTS) {
        if (*content->LayoutId == layout) {
            return true;
        }
    }
    return false;
}

// Lends a raw pointer that the scene manager still owns, so use it at once and don't store it. It
// is null when there is no current scene.
const BaseScene* RunningToolScene() {
    return SceneManager::GetInstance()->pCurrentScene.get();
}

}  // namespace

// A text missing from the record becomes an empty string. For the hot keys this matters:
// HasHotKeyBinding needs both to be non-empty, so a tool with a key for just one keyboard layout
// counts as unbound.
void EditorToolCatalogItemValueObject::LoadFromObject(const Value& object) {
    BaseCatalogItemValueObject::LoadFromObject(object);
    UseBrushSize = catalog::ReadBool(object, USE_BRUSH_SIZE);
    mAvailableEditors = catalog::ReadText(object, AVAILABLE_EDITORS).value_or("");
    mVideoPreviewArena = catalog::ReadText(object, PREVIEW_VIDEO_ARENA).value_or("");
    mVideoPreviewRobot = catalog::ReadText(object, PREVIEW_VIDEO_ROBOT).value_or("");
    mVideoPreviewPrefab = catalog::ReadText(object, PREVIEW_VIDEO_PREFAB).value_or("");
    mQwertyHotKey = catalog::ReadText(object, QWERTY_HOT_KEY).value_or("");
    mAzertyHotKey = catalog::ReadText(object, AZERTY_HOT_KEY).value_or("");
}

CatalogSpace* EditorToolCatalogItemValueObject::catalogSpace() const {
    return &CatalogSpace::CATALOG_SPACE_EDITOR_TOOLS;
}

// A null scene needs no check of its own: dynamic_cast of a null pointer gives null, so all three
// tests fail and the result is empty.
std::string EditorToolCatalogItemValueObject::videoPreview() const {
    const BaseScene* scene = RunningToolScene();
    if (dynamic_cast<const ArenaCreatorScene*>(scene)) {
        return mVideoPreviewArena;
    }
    if (dynamic_cast<const VehicleCreatorScene*>(scene)) {
        return mVideoPreviewRobot;
    }
    if (dynamic_cast<const PrefabCreatorScene*>(scene)) {
        return mVideoPreviewPrefab;
    }
    return {};
}

// Tries the two session rules first, then the table. For "VEHICLE ONLY" and an arena scene, the
// arena flag is false and the cast to the vehicle scene fails, so the answer is false. A value
// that is neither a session rule nor in the table, the empty one included, offers the tool
// nowhere.
bool EditorToolCatalogItemValueObject::isCompatibleWithEditor(const BaseScene* scene) const {
    // This rule and the next ignore the scene, so they can answer true even when it is null.
    if (mAvailableEditors == "NO_COOP") {
        return !ConnectionController::GetInstance()->ConnectionForGameModeExists(TOOL_GAME_MODE_COOP);
    }
    if (mAvailableEditors == "NO BIG LAYOUT") {
        return !IsEditingBigLayout();
    }
    for (const ToolEditors& editors : TOOL_EDITORS_TABLE) {
        if (editors.value != mAvailableEditors) {
            continue;
        }
        // Answered before the casts, so that it holds for a null scene or one of another class
        // too; the three flags alone would refuse those.
        if (editors.value == "ALL") {
            return true;
        }
        return (editors.arena && dynamic_cast<const ArenaCreatorScene*>(scene)) ||
               (editors.vehicle && dynamic_cast<const VehicleCreatorScene*>(scene)) ||
               (editors.prefab && dynamic_cast<const PrefabCreatorScene*>(scene));
    }
    return false;
}

}  // namespace tl
