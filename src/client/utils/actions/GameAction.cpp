/*
 * Defines the shared action objects through which the client announces events, and delivers
 * dispatches to their observers. Callers take a constant directly or find one by text, then
 * register observers on it or dispatch it. A dispatch goes to the history if the action has that
 * flag, next to the action's own observers, and last to the observers of ANY_ACTION. An action
 * borrows a pooled signal when an observer arrives and gives it back once it has no observers and
 * no dispatch is running on it.
 */
#include "client/utils/actions/GameAction.h"

#include <unordered_map>

#include "client/app/UserActionsHistory.h"

namespace tl {

// Hears the dispatches of all actions, since DispatchWithParams ends by sending to it. It is
// created here outright, not borrowed from the pool as mSignal is, and releaseSignalIfUnused never
// touches it, so it can stay empty without being given back. DispatchWithParams uses it with no
// null check, so it has to exist before the first dispatch.
const Ref<GameAction::ActionSignal> GameAction::ANY_ACTION = New<GameAction::ActionSignal>();

// One shared object per action: the const applies to the reference, not to the object, whose
// signal and dispatch depth change as it is used. Code that holds a copy of the Ref therefore
// registers on the same object as everyone else. A new action needs its definition here, its
// declaration in the class and an entry in the list inside ACTIONS; without the list entry
// GetAction returns null for it, although dispatching through the constant works.
const Ref<GameAction> GameAction::INPUT_SCHEME_MOVE = New<GameAction>("INPUT_SCHEME_MOVE", false);
const Ref<GameAction> GameAction::INPUT_SCHEME_JUMP = New<GameAction>("INPUT_SCHEME_JUMP", false);
const Ref<GameAction> GameAction::INPUT_SCHEME_ROTATE = New<GameAction>("INPUT_SCHEME_ROTATE", false);
const Ref<GameAction> GameAction::INPUT_SCHEME_HIT = New<GameAction>("INPUT_SCHEME_HIT", false);
const Ref<GameAction> GameAction::CHAT_FOCUS_CHANGED = New<GameAction>("CHAT_FOCUS_CHANGED", false);
const Ref<GameAction> GameAction::ADD_BLOCK = New<GameAction>("ADD_BLOCK", false);
const Ref<GameAction> GameAction::SELECT_PREFAB = New<GameAction>("SELECT_PREFAB", false);
const Ref<GameAction> GameAction::ROTATE_PREFAB = New<GameAction>("ROTATE_PREFAB", false);
const Ref<GameAction> GameAction::ADD_PREFAB = New<GameAction>("ADD_PREFAB", true);
const Ref<GameAction> GameAction::CAMERA_ROTATE = New<GameAction>("CAMERA_ROTATE", false);
const Ref<GameAction> GameAction::CAMERA_MOVE = New<GameAction>("CAMERA_MOVE", false);
const Ref<GameAction> GameAction::CAMERA_MOVE_UP_DOWN = New<GameAction>("CAMERA_MOVE_UP_DOWN", false);
const Ref<GameAction> GameAction::CAMERA_ZOOM_IN = New<GameAction>("CAMERA_ZOOM_IN", false);
const Ref<GameAction> GameAction::CAMERA_ZOOM_OUT = New<GameAction>("CAMERA_ZOOM_OUT", false);
const Ref<GameAction> GameAction::CONTENT_QUICK_SAVE = New<GameAction>("CONTENT_QUICK_SAVE", false);
const Ref<GameAction> GameAction::EDITOR_OPTIONS = New<GameAction>("EDITOR_OPTIONS", false);
const Ref<GameAction> GameAction::WORLD_TEST = New<GameAction>("WORLD_TEST", false);
const Ref<GameAction> GameAction::EDITOR_MODE_CHANGED = New<GameAction>("EDITOR_MODE_CHANGED", false);
const Ref<GameAction> GameAction::UNDO_ACTION = New<GameAction>("UNDO_ACTION", false);
const Ref<GameAction> GameAction::SKYDOME_CHANGED = New<GameAction>("SKYDOME_CHANGED", true);
const Ref<GameAction> GameAction::CHASSIS_CHANGED = New<GameAction>("CHASSIS_CHANGED", true);
const Ref<GameAction> GameAction::WEAPON_CHANGED = New<GameAction>("WEAPON_CHANGED", true);
// This passes false where the other BUY_ actions pass true, so do not copy the flag from a
// neighbouring line without checking which one is wanted.
const Ref<GameAction> GameAction::BUY_GAME_CONTENT = New<GameAction>("BUY_GAME_CONTENT", false);
const Ref<GameAction> GameAction::BUY_WEAPON = New<GameAction>("BUY_WEAPON", true);
const Ref<GameAction> GameAction::BUY_WEAPON_SKIN = New<GameAction>("BUY_WEAPON_SKIN", true);
const Ref<GameAction> GameAction::BUY_SKYDOME = New<GameAction>("BUY_SKYDOME", true);
const Ref<GameAction> GameAction::BUY_CHASSIS = New<GameAction>("BUY_CHASSIS", true);
const Ref<GameAction> GameAction::BUY_CHASSIS_SKIN = New<GameAction>("BUY_CHASSIS_SKIN", true);
const Ref<GameAction> GameAction::BUY_BLOCK = New<GameAction>("BUY_BLOCK", true);
const Ref<GameAction> GameAction::BUY_VIP = New<GameAction>("BUY_VIP", true);
const Ref<GameAction> GameAction::BUY_LANDSCAPE = New<GameAction>("BUY_LANDSCAPE", true);
const Ref<GameAction> GameAction::BUY_WORLD_SPECIAL = New<GameAction>("BUY_WORLD_SPECIAL", true);
const Ref<GameAction> GameAction::BUY_SOCIAL_ITEM = New<GameAction>("BUY_SOCIAL_ITEM", true);
const Ref<GameAction> GameAction::BUY_TEMPORARY_ITEM = New<GameAction>("BUY_TEMPORARY_ITEM", true);
const Ref<GameAction> GameAction::BUY_PET_ACCESSORY = New<GameAction>("BUY_PET_ACCESSORY", true);
const Ref<GameAction> GameAction::CREATE_PET = New<GameAction>("CREATE_PET", true);
const Ref<GameAction> GameAction::PET_A_PET = New<GameAction>("PET_A_PET", true);
const Ref<GameAction> GameAction::CHECK_OUT_PET = New<GameAction>("CHECK_OUT_PET", true);
const Ref<GameAction> GameAction::BUY_BUNDLE = New<GameAction>("BUY_BUNDLE", true);
const Ref<GameAction> GameAction::USER_SHARED_SOCIAL_ITEM_CONTENT_TYPE =
    New<GameAction>("USER_SHARED_SOCIAL_ITEM_CONTENT_TYPE", false);
const Ref<GameAction> GameAction::USER_ACTIVATED_SOCIAL_ITEM = New<GameAction>("USER_ACTIVATED_SOCIAL_ITEM", false);
const Ref<GameAction> GameAction::USER_INTERACTED_SOCIAL_ITEM = New<GameAction>("USER_INTERACTED_SOCIAL_ITEM", false);
// USER_ACTIVATED_SOCIAL_ITEM, ACTIVATE_SOCIAL_ITEM and DEACTIVATED_SOCIAL_ITEM are separate
// objects with separate signals. An observer registered on one hears nothing from the other two,
// and this is the one of the three that passes true.
const Ref<GameAction> GameAction::ACTIVATE_SOCIAL_ITEM = New<GameAction>("ACTIVATE_SOCIAL_ITEM", true);
const Ref<GameAction> GameAction::DEACTIVATED_SOCIAL_ITEM = New<GameAction>("DEACTIVATED_SOCIAL_ITEM", false);
const Ref<GameAction> GameAction::OPEN_TOOLS_POPUP = New<GameAction>("OPEN_TOOLS_POPUP", false);
const Ref<GameAction> GameAction::OPEN_COLLECTIBLES_POPUP = New<GameAction>("OPEN_COLLECTIBLES_POPUP", false);
const Ref<GameAction> GameAction::COLLECTIBLE_TAB_CHANGED = New<GameAction>("COLLECTIBLE_TAB_CHANGED", false);
const Ref<GameAction> GameAction::ERASE_TOOL_SELECTED = New<GameAction>("ERASE_TOOL_SELECTED", false);
const Ref<GameAction> GameAction::ERASE_ACTION = New<GameAction>("ERASE_ACTION", false);
const Ref<GameAction> GameAction::DYNAMITE_TOOL_SELECTED = New<GameAction>("DYNAMITE_TOOL_SELECTED", false);
const Ref<GameAction> GameAction::DYNAMITE_ACTION = New<GameAction>("DYNAMITE_ACTION", false);
const Ref<GameAction> GameAction::DRAW_TOOL_SELECTED = New<GameAction>("DRAW_TOOL_SELECTED", false);
const Ref<GameAction> GameAction::DRAW_TOOL_ACTION = New<GameAction>("DRAW_TOOL_ACTION", false);
const Ref<GameAction> GameAction::PAINT_TOOL_SELECTED = New<GameAction>("PAINT_TOOL_SELECTED", false);
const Ref<GameAction> GameAction::PAINT_TOOL_ACTION = New<GameAction>("PAINT_TOOL_ACTION", false);
const Ref<GameAction> GameAction::FLIP_TOOL_SELECTED = New<GameAction>("FLIP_TOOL_SELECTED", false);
const Ref<GameAction> GameAction::FLIP_TOOL_ACTION = New<GameAction>("FLIP_TOOL_ACTION", false);
const Ref<GameAction> GameAction::FILL_LAYER_SELECTED = New<GameAction>("FILL_LAYER_SELECTED", false);
const Ref<GameAction> GameAction::FILL_LAYER_ACTION = New<GameAction>("FILL_LAYER_ACTION", false);
const Ref<GameAction> GameAction::CHANGE_BRUSH_SIZE = New<GameAction>("CHANGE_BRUSH_SIZE", false);
const Ref<GameAction> GameAction::CHANGE_TOOL_SELECTED = New<GameAction>("CHANGE_TOOL_SELECTED", false);
const Ref<GameAction> GameAction::VOXEL_CHANGE_SELECTED = New<GameAction>("VOXEL_CHANGE_SELECTED", false);
const Ref<GameAction> GameAction::VOXEL_SHAPE_CHANGED = New<GameAction>("VOXEL_SHAPE_CHANGED", false);
const Ref<GameAction> GameAction::ITEM_SELECTOR_BUTTON = New<GameAction>("ITEM_SELECTOR_BUTTON", false);
const Ref<GameAction> GameAction::CLICKED_WORLD_ITEM_QUEST = New<GameAction>("CLICKED_WORLD_ITEM_QUEST", false);
const Ref<GameAction> GameAction::NEAR_WORLD_ITEM_DROP_QUEST_AREA =
    New<GameAction>("NEAR_WORLD_ITEM_DROP_QUEST_AREA", false);
const Ref<GameAction> GameAction::NEAR_WORLD_ITEM_QUEST_AREA = New<GameAction>("NEAR_WORLD_ITEM_QUEST_AREA", false);
const Ref<GameAction> GameAction::OPEN_VMR_NEWS = New<GameAction>("OPEN_VMR_NEWS", false);
// The nine CHOICE_OVERLAY_ actions are what GetActionForChoiceOverlayOption hands out. That method
// matches its own category strings, not the strings given here, so the two sets of text can change
// independently.
const Ref<GameAction> GameAction::CHOICE_OVERLAY_FLOOR_COLORS = New<GameAction>("CHOICE_OVERLAY_FLOOR_COLORS", false);
const Ref<GameAction> GameAction::CHOICE_OVERLAY_UPGRADE_POINTS =
    New<GameAction>("CHOICE_OVERLAY_UPGRADE_POINTS", false);
const Ref<GameAction> GameAction::CHOICE_OVERLAY_SKYDOMES = New<GameAction>("CHOICE_OVERLAY_SKYDOMES", false);
const Ref<GameAction> GameAction::CHOICE_OVERLAY_CHASSIS = New<GameAction>("CHOICE_OVERLAY_CHASSIS", false);
const Ref<GameAction> GameAction::CHOICE_OVERLAY_WEAPONS = New<GameAction>("CHOICE_OVERLAY_WEAPONS", false);
const Ref<GameAction> GameAction::CHOICE_OVERLAY_BLOCKS = New<GameAction>("CHOICE_OVERLAY_BLOCKS", false);
const Ref<GameAction> GameAction::CHOICE_OVERLAY_MICROCHIPS = New<GameAction>("CHOICE_OVERLAY_MICROCHIPS", false);
const Ref<GameAction> GameAction::CHOICE_OVERLAY_PREFABS = New<GameAction>("CHOICE_OVERLAY_PREFABS", false);
const Ref<GameAction> GameAction::CHOICE_OVERLAY_ROBOTPARTS = New<GameAction>("CHOICE_OVERLAY_ROBOTPARTS", false);
const Ref<GameAction> GameAction::HIGHSCORES_OPENED = New<GameAction>("HIGHSCORES_OPENED", false);
const Ref<GameAction> GameAction::ROBOT_SELECTED = New<GameAction>("ROBOT_SELECTED", false);
// GetActionForBrowserTab can return the four BROWSER_TAB_ actions that follow, but not this one,
// which a caller has to name directly or look up through GetAction.
const Ref<GameAction> GameAction::BROWSER_TAB_CHANGED = New<GameAction>("BROWSER_TAB_CHANGED", false);
const Ref<GameAction> GameAction::BROWSER_TAB_NEW = New<GameAction>("BROWSER_TAB_NEW", false);
const Ref<GameAction> GameAction::BROWSER_TAB_TOP = New<GameAction>("BROWSER_TAB_TOP", false);
const Ref<GameAction> GameAction::BROWSER_TAB_FRIENDS = New<GameAction>("BROWSER_TAB_FRIENDS", false);
const Ref<GameAction> GameAction::BROWSER_TAB_MINE = New<GameAction>("BROWSER_TAB_MINE", false);
const Ref<GameAction> GameAction::CHANGE_FLOOR_COLORS = New<GameAction>("CHANGE_FLOOR_COLORS", true);
const Ref<GameAction> GameAction::CHANGE_EDITOR_BACKGROUND_COLORS =
    New<GameAction>("CHANGE_EDITOR_BACKGROUND_COLORS", true);
const Ref<GameAction> GameAction::OPEN_COLOR_PICKER = New<GameAction>("OPEN_COLOR_PICKER", false);
const Ref<GameAction> GameAction::COLOR_PICKER_NEW_COLOR = New<GameAction>("COLOR_PICKER_NEW_COLOR", false);
const Ref<GameAction> GameAction::COLOR_PICKER_TAB_SELECTED = New<GameAction>("COLOR_PICKER_TAB_SELECTED", false);
const Ref<GameAction> GameAction::SELECT_BLOCK = New<GameAction>("SELECT_BLOCK", false);
const Ref<GameAction> GameAction::SIMPLE_EDITOR_BODY_CHANGED = New<GameAction>("SIMPLE_EDITOR_BODY_CHANGED", false);
const Ref<GameAction> GameAction::SIMPLE_EDITOR_CHASSIS_CHANGED =
    New<GameAction>("SIMPLE_EDITOR_CHASSIS_CHANGED", false);
const Ref<GameAction> GameAction::SIMPLE_EDITOR_WEAPON_CHANGED = New<GameAction>("SIMPLE_EDITOR_WEAPON_CHANGED", false);
const Ref<GameAction> GameAction::SELECT_GAME_CONTENT_FROM_BROWSER =
    New<GameAction>("SELECT_GAME_CONTENT_FROM_BROWSER", false);
const Ref<GameAction> GameAction::MICROCHIP_SLOT_SELECTED = New<GameAction>("MICROCHIP_SLOT_SELECTED", false);
const Ref<GameAction> GameAction::MICROCHIP_SELECTED = New<GameAction>("MICROCHIP_SELECTED", false);
const Ref<GameAction> GameAction::POPUP_ENQUEUED = New<GameAction>("POPUP_ENQUEUED", true);
const Ref<GameAction> GameAction::POPUP_OPENED = New<GameAction>("POPUP_OPENED", true);
const Ref<GameAction> GameAction::POPUP_CLOSED = New<GameAction>("POPUP_CLOSED", true);
// The string here ends in CHANGE while the member ends in CHANGED. Text lookups go by the string
// the action holds, so do not build a key from the identifier.
const Ref<GameAction> GameAction::SIMPLE_EDITOR_CHANGED = New<GameAction>("SIMPLE_EDITOR_CHANGE", false);
const Ref<GameAction> GameAction::ADVANCED_EDITOR_CHANGE = New<GameAction>("ADVANCED_EDITOR_CHANGE", false);
const Ref<GameAction> GameAction::PLAYER_DEATH = New<GameAction>("PLAYER_DEATH", false);
const Ref<GameAction> GameAction::BLAST_A_PLAYER = New<GameAction>("BLAST_A_PLAYER", false);
const Ref<GameAction> GameAction::ENTER_GAME_MODE = New<GameAction>("ENTER_GAME_MODE", false);
const Ref<GameAction> GameAction::PICK_UP_COIN = New<GameAction>("PICK_UP_COIN", false);
const Ref<GameAction> GameAction::PICK_UP_POWER_UP = New<GameAction>("PICK_UP_POWER_UP", false);
const Ref<GameAction> GameAction::GET_NEW_FRIEND = New<GameAction>("GET_NEW_FRIEND", false);
const Ref<GameAction> GameAction::SEND_PRIVATE_CHAT_MESSAGE = New<GameAction>("SEND_PRIVATE_CHAT_MESSAGE", false);
const Ref<GameAction> GameAction::OPEN_WALL_OTHER_PLAYER = New<GameAction>("OPEN_WALL_OTHER_PLAYER", false);
const Ref<GameAction> GameAction::ADD_COMMENT = New<GameAction>("ADD_COMMENT", false);
const Ref<GameAction> GameAction::DELETE_COMMENT = New<GameAction>("DELETE_COMMENT", false);
const Ref<GameAction> GameAction::CHAT_IN_GAME = New<GameAction>("CHAT_IN_GAME", false);
const Ref<GameAction> GameAction::LIKE_CONTENT = New<GameAction>("LIKE_CONTENT", false);
const Ref<GameAction> GameAction::SAVE_CONTENT = New<GameAction>("SAVE_CONTENT", false);
const Ref<GameAction> GameAction::CONTENT_NAME_CHANGED = New<GameAction>("CONTENT_NAME_CHANGED", false);
const Ref<GameAction> GameAction::INVITE_FRIEND_TO_GAME = New<GameAction>("INVITE_FRIEND_TO_GAME", false);
const Ref<GameAction> GameAction::SEND_XP_GIFT = New<GameAction>("SEND_XP_GIFT", false);
const Ref<GameAction> GameAction::CLAIM_COLLECT = New<GameAction>("CLAIM_COLLECT", false);
const Ref<GameAction> GameAction::END_BATTLE = New<GameAction>("END_BATTLE", false);
const Ref<GameAction> GameAction::END_PARKOUR = New<GameAction>("END_PARKOUR", false);
const Ref<GameAction> GameAction::END_MINING = New<GameAction>("END_MINING", false);
const Ref<GameAction> GameAction::ROUND_END = New<GameAction>("ROUND_END", false);
const Ref<GameAction> GameAction::DOUBLE_JUMP = New<GameAction>("DOUBLE_JUMP", false);
const Ref<GameAction> GameAction::SCENE_ENTER = New<GameAction>("SCENE_ENTER", true);
const Ref<GameAction> GameAction::SCENE_ENTERED = New<GameAction>("SCENE_ENTERED", true);
const Ref<GameAction> GameAction::SCENE_EXIT = New<GameAction>("SCENE_EXIT", true);
const Ref<GameAction> GameAction::BUTTON_CLICKED = New<GameAction>("BUTTON_CLICKED", true);
const Ref<GameAction> GameAction::ITEM_RENDERER_CLICKED = New<GameAction>("ITEM_RENDERER_CLICKED", true);
const Ref<GameAction> GameAction::INTERACT_WITH_ANCHOR_CHARACTER =
    New<GameAction>("INTERACT_WITH_ANCHOR_CHARACTER", false);
const Ref<GameAction> GameAction::BATTLE_NPC_DIED = New<GameAction>("BATTLE_NPC_DIED", false);
const Ref<GameAction> GameAction::BATTLE_NPC_ADDED = New<GameAction>("BATTLE_NPC_ADDED", false);
const Ref<GameAction> GameAction::HORDE_WAVE_COMPLETED = New<GameAction>("HORDE_WAVE_COMPLETED", false);
const Ref<GameAction> GameAction::HORDE_PLAYER_DIED = New<GameAction>("HORDE_PLAYER_DIED", false);
const Ref<GameAction> GameAction::PICK_UP_COLLECTIBLE = New<GameAction>("PICK_UP_COLLECTIBLE", false);
const Ref<GameAction> GameAction::REDEEM_COLLECTIBLE = New<GameAction>("REDEEM_COLLECTIBLE", false);
const Ref<GameAction> GameAction::CRAFTED_ITEM = New<GameAction>("CRAFTED_ITEM", false);
const Ref<GameAction> GameAction::MINING_FOUND_AREA = New<GameAction>("MINING_FOUND_AREA", false);
const Ref<GameAction> GameAction::MINING_MINED_BLOCK = New<GameAction>("MINING_MINED_BLOCK", false);
const Ref<GameAction> GameAction::MINING_MINED_CRYSTAL = New<GameAction>("MINING_MINED_CRYSTAL", false);
const Ref<GameAction> GameAction::MINING_CRYSTALS_EXTRACTED = New<GameAction>("MINING_CRYSTALS_EXTRACTED", false);
const Ref<GameAction> GameAction::MINING_TUTORIAL_BLOCK_BOMED = New<GameAction>("MINING_TUTORIAL_BLOCK_BOMED", false);
const Ref<GameAction> GameAction::MINING_TUTORIAL_START_MINING = New<GameAction>("MINING_TUTORIAL_START_MINING", false);
const Ref<GameAction> GameAction::MINING_TUTORIAL_CHEST_OPENED = New<GameAction>("MINING_TUTORIAL_CHEST_OPENED", false);
const Ref<GameAction> GameAction::MINING_TUTORIAL_CHEST_LOOTED = New<GameAction>("MINING_TUTORIAL_CHEST_LOOTED", false);
const Ref<GameAction> GameAction::SOCIAL_ACTION_HUD_TOGGLED = New<GameAction>("SOCIAL_ACTION_HUD_TOGGLED", false);
const Ref<GameAction> GameAction::SOCIAL_ACTION_HUD_OPTION = New<GameAction>("SOCIAL_ACTION_HUD_OPTION", false);
const Ref<GameAction> GameAction::SOCIAL_ACTION_HUD_BACK = New<GameAction>("SOCIAL_ACTION_HUD_BACK", false);
const Ref<GameAction> GameAction::SOCIAL_CAMERA_HUD_BACK = New<GameAction>("SOCIAL_CAMERA_HUD_BACK", false);
const Ref<GameAction> GameAction::USE_SOCIAL_ITEM = New<GameAction>("USE_SOCIAL_ITEM", false);
const Ref<GameAction> GameAction::CANCEL_SOCIAL_ITEM = New<GameAction>("CANCEL_SOCIAL_ITEM", false);
const Ref<GameAction> GameAction::PLACE_SOCIAL_ITEM = New<GameAction>("PLACE_SOCIAL_ITEM", false);
const Ref<GameAction> GameAction::SAVE_PHOTO = New<GameAction>("SAVE_PHOTO", false);
const Ref<GameAction> GameAction::CREATE_RATE_COMPLETE_ROUND = New<GameAction>("CREATE_RATE_COMPLETE_ROUND", false);
const Ref<GameAction> GameAction::CREATE_RATE_SUBMIT = New<GameAction>("CREATE_RATE_SUBMIT", false);
const Ref<GameAction> GameAction::CREATE_RATE_GET_BONUS = New<GameAction>("CREATE_RATE_GET_BONUS", false);
const Ref<GameAction> GameAction::PET_BLAST_PLAYER = New<GameAction>("PET_BLAST_PLAYER", false);
const Ref<GameAction> GameAction::PET_CHAT_WORLD = New<GameAction>("PET_CHAT_WORLD", false);
const Ref<GameAction> GameAction::PET_DANCE = New<GameAction>("PET_DANCE", false);
const Ref<GameAction> GameAction::PET_FLY = New<GameAction>("PET_FLY", false);
const Ref<GameAction> GameAction::PET_EAT_FOOD = New<GameAction>("PET_EAT_FOOD", false);
const Ref<GameAction> GameAction::PET_WALK_GRASS = New<GameAction>("PET_WALK_GRASS", false);
const Ref<GameAction> GameAction::PET_INTERACT_PET = New<GameAction>("PET_INTERACT_PET", false);
const Ref<GameAction> GameAction::PET_PARKOUR_FINISH = New<GameAction>("PET_PARKOUR_FINISH", false);
const Ref<GameAction> GameAction::PET_BE_PET = New<GameAction>("PET_BE_PET", false);
const Ref<GameAction> GameAction::PET_SWIM = New<GameAction>("PET_SWIM", false);
const Ref<GameAction> GameAction::PET_VIP_WORLD = New<GameAction>("PET_VIP_WORLD", false);
const Ref<GameAction> GameAction::PET_JUMP = New<GameAction>("PET_JUMP", false);
const Ref<GameAction> GameAction::PET_JUMP_DANGER = New<GameAction>("PET_JUMP_DANGER", false);
const Ref<GameAction> GameAction::PET_TOP_WORLD = New<GameAction>("PET_TOP_WORLD", false);
const Ref<GameAction> GameAction::PET_TAR_BLOCK = New<GameAction>("PET_TAR_BLOCK", false);
const Ref<GameAction> GameAction::PET_TESLA_TOWER = New<GameAction>("PET_TESLA_TOWER", false);
const Ref<GameAction> GameAction::PET_RUN = New<GameAction>("PET_RUN", false);
const Ref<GameAction> GameAction::PET_MAGNET = New<GameAction>("PET_MAGNET", false);
const Ref<GameAction> GameAction::PET_PORTAL = New<GameAction>("PET_PORTAL", false);
// The definitions and the list inside ACTIONS run in the same order and both end with this action,
// so comparing them side by side shows an entry left out of the list. Put new actions at matching
// places in both.
const Ref<GameAction> GameAction::CONTENT_PUBLISHED = New<GameAction>("CONTENT_PUBLISHED", false);

// Built on first use from the constants, so that it never waits on the order in which files initialise.
const std::unordered_map<std::string_view, const Ref<GameAction>*>& GameAction::ACTIONS() {
    // A function-local static is initialised once, on the first call, and C++ makes concurrent
    // first callers wait until that is done. Later calls only read the finished map. It holds
    // addresses of the static Ref members, so it adds no references of its own to the actions.
    static const auto* table = [] {
        // Allocated with new and never deleted, so no destructor runs for the map at program exit,
        // and a lookup made while other static objects are being destroyed still finds the map
        // itself alive.
        auto* built = new std::unordered_map<std::string_view, const Ref<GameAction>*>();
        for (const Ref<GameAction>* action : {
                 &GameAction::INPUT_SCHEME_MOVE,
                 &GameAction::INPUT_SCHEME_JUMP,
                 &GameAction::INPUT_SCHEME_ROTATE,
                 &GameAction::INPUT_SCHEME_HIT,
                 &GameAction::CHAT_FOCUS_CHANGED,
                 &GameAction::ADD_BLOCK,
                 &GameAction::SELECT_PREFAB,
                 &GameAction::ROTATE_PREFAB,
                 &GameAction::ADD_PREFAB,
                 &GameAction::CAMERA_ROTATE,
                 &GameAction::CAMERA_MOVE,
                 &GameAction::CAMERA_MOVE_UP_DOWN,
                 &GameAction::CAMERA_ZOOM_IN,
                 &GameAction::CAMERA_ZOOM_OUT,
                 &GameAction::CONTENT_QUICK_SAVE,
                 &GameAction::EDITOR_OPTIONS,
                 &GameAction::WORLD_TEST,
                 &GameAction::EDITOR_MODE_CHANGED,
                 &GameAction::UNDO_ACTION,
                 &GameAction::SKYDOME_CHANGED,
                 &GameAction::CHASSIS_CHANGED,
                 &GameAction::WEAPON_CHANGED,
                 &GameAction::BUY_GAME_CONTENT,
                 &GameAction::BUY_WEAPON,
                 &GameAction::BUY_WEAPON_SKIN,
                 &GameAction::BUY_SKYDOME,
                 &GameAction::BUY_CHASSIS,
                 &GameAction::BUY_CHASSIS_SKIN,
                 &GameAction::BUY_BLOCK,
                 &GameAction::BUY_VIP,
                 &GameAction::BUY_LANDSCAPE,
                 &GameAction::BUY_WORLD_SPECIAL,
                 &GameAction::BUY_SOCIAL_ITEM,
                 &GameAction::BUY_TEMPORARY_ITEM,
                 &GameAction::BUY_PET_ACCESSORY,
                 &GameAction::CREATE_PET,
                 &GameAction::PET_A_PET,
                 &GameAction::CHECK_OUT_PET,
                 &GameAction::BUY_BUNDLE,
                 &GameAction::USER_SHARED_SOCIAL_ITEM_CONTENT_TYPE,
                 &GameAction::USER_ACTIVATED_SOCIAL_ITEM,
                 &GameAction::USER_INTERACTED_SOCIAL_ITEM,
                 &GameAction::ACTIVATE_SOCIAL_ITEM,
                 &GameAction::DEACTIVATED_SOCIAL_ITEM,
                 &GameAction::OPEN_TOOLS_POPUP,
                 &GameAction::OPEN_COLLECTIBLES_POPUP,
                 &GameAction::COLLECTIBLE_TAB_CHANGED,
                 &GameAction::ERASE_TOOL_SELECTED,
                 &GameAction::ERASE_ACTION,
                 &GameAction::DYNAMITE_TOOL_SELECTED,
                 &GameAction::DYNAMITE_ACTION,
                 &GameAction::DRAW_TOOL_SELECTED,
                 &GameAction::DRAW_TOOL_ACTION,
                 &GameAction::PAINT_TOOL_SELECTED,
                 &GameAction::PAINT_TOOL_ACTION,
                 &GameAction::FLIP_TOOL_SELECTED,
                 &GameAction::FLIP_TOOL_ACTION,
                 &GameAction::FILL_LAYER_SELECTED,
                 &GameAction::FILL_LAYER_ACTION,
                 &GameAction::CHANGE_BRUSH_SIZE,
                 &GameAction::CHANGE_TOOL_SELECTED,
                 &GameAction::VOXEL_CHANGE_SELECTED,
                 &GameAction::VOXEL_SHAPE_CHANGED,
                 &GameAction::ITEM_SELECTOR_BUTTON,
                 &GameAction::CLICKED_WORLD_ITEM_QUEST,
                 &GameAction::NEAR_WORLD_ITEM_DROP_QUEST_AREA,
                 &GameAction::NEAR_WORLD_ITEM_QUEST_AREA,
                 &GameAction::OPEN_VMR_NEWS,
                 &GameAction::CHOICE_OVERLAY_FLOOR_COLORS,
                 &GameAction::CHOICE_OVERLAY_UPGRADE_POINTS,
                 &GameAction::CHOICE_OVERLAY_SKYDOMES,
                 &GameAction::CHOICE_OVERLAY_CHASSIS,
                 &GameAction::CHOICE_OVERLAY_WEAPONS,
                 &GameAction::CHOICE_OVERLAY_BLOCKS,
                 &GameAction::CHOICE_OVERLAY_MICROCHIPS,
                 &GameAction::CHOICE_OVERLAY_PREFABS,
                 &GameAction::CHOICE_OVERLAY_ROBOTPARTS,
                 &GameAction::HIGHSCORES_OPENED,
                 &GameAction::ROBOT_SELECTED,
                 &GameAction::BROWSER_TAB_CHANGED,
                 &GameAction::BROWSER_TAB_NEW,
                 &GameAction::BROWSER_TAB_TOP,
                 &GameAction::BROWSER_TAB_FRIENDS,
                 &GameAction::BROWSER_TAB_MINE,
                 &GameAction::CHANGE_FLOOR_COLORS,
                 &GameAction::CHANGE_EDITOR_BACKGROUND_COLORS,
                 &GameAction::OPEN_COLOR_PICKER,
                 &GameAction::COLOR_PICKER_NEW_COLOR,
                 &GameAction::COLOR_PICKER_TAB_SELECTED,
                 &GameAction::SELECT_BLOCK,
                 &GameAction::SIMPLE_EDITOR_BODY_CHANGED,
                 &GameAction::SIMPLE_EDITOR_CHASSIS_CHANGED,
                 &GameAction::SIMPLE_EDITOR_WEAPON_CHANGED,
                 &GameAction::SELECT_GAME_CONTENT_FROM_BROWSER,
                 &GameAction::MICROCHIP_SLOT_SELECTED,
                 &GameAction::MICROCHIP_SELECTED,
                 &GameAction::POPUP_ENQUEUED,
                 &GameAction::POPUP_OPENED,
                 &GameAction::POPUP_CLOSED,
                 &GameAction::SIMPLE_EDITOR_CHANGED,
                 &GameAction::ADVANCED_EDITOR_CHANGE,
                 &GameAction::PLAYER_DEATH,
                 &GameAction::BLAST_A_PLAYER,
                 &GameAction::ENTER_GAME_MODE,
                 &GameAction::PICK_UP_COIN,
                 &GameAction::PICK_UP_POWER_UP,
                 &GameAction::GET_NEW_FRIEND,
                 &GameAction::SEND_PRIVATE_CHAT_MESSAGE,
                 &GameAction::OPEN_WALL_OTHER_PLAYER,
                 &GameAction::ADD_COMMENT,
                 &GameAction::DELETE_COMMENT,
                 &GameAction::CHAT_IN_GAME,
                 &GameAction::LIKE_CONTENT,
                 &GameAction::SAVE_CONTENT,
                 &GameAction::CONTENT_NAME_CHANGED,
                 &GameAction::INVITE_FRIEND_TO_GAME,
                 &GameAction::SEND_XP_GIFT,
                 &GameAction::CLAIM_COLLECT,
                 &GameAction::END_BATTLE,
                 &GameAction::END_PARKOUR,
                 &GameAction::END_MINING,
                 &GameAction::ROUND_END,
                 &GameAction::DOUBLE_JUMP,
                 &GameAction::SCENE_ENTER,
                 &GameAction::SCENE_ENTERED,
                 &GameAction::SCENE_EXIT,
                 &GameAction::BUTTON_CLICKED,
                 &GameAction::ITEM_RENDERER_CLICKED,
                 &GameAction::INTERACT_WITH_ANCHOR_CHARACTER,
                 &GameAction::BATTLE_NPC_DIED,
                 &GameAction::BATTLE_NPC_ADDED,
                 &GameAction::HORDE_WAVE_COMPLETED,
                 &GameAction::HORDE_PLAYER_DIED,
                 &GameAction::PICK_UP_COLLECTIBLE,
                 &GameAction::REDEEM_COLLECTIBLE,
                 &GameAction::CRAFTED_ITEM,
                 &GameAction::MINING_FOUND_AREA,
                 &GameAction::MINING_MINED_BLOCK,
                 &GameAction::MINING_MINED_CRYSTAL,
                 &GameAction::MINING_CRYSTALS_EXTRACTED,
                 &GameAction::MINING_TUTORIAL_BLOCK_BOMED,
                 &GameAction::MINING_TUTORIAL_START_MINING,
                 &GameAction::MINING_TUTORIAL_CHEST_OPENED,
                 &GameAction::MINING_TUTORIAL_CHEST_LOOTED,
                 &GameAction::SOCIAL_ACTION_HUD_TOGGLED,
                 &GameAction::SOCIAL_ACTION_HUD_OPTION,
                 &GameAction::SOCIAL_ACTION_HUD_BACK,
                 &GameAction::SOCIAL_CAMERA_HUD_BACK,
                 &GameAction::USE_SOCIAL_ITEM,
                 &GameAction::CANCEL_SOCIAL_ITEM,
                 &GameAction::PLACE_SOCIAL_ITEM,
                 &GameAction::SAVE_PHOTO,
                 &GameAction::CREATE_RATE_COMPLETE_ROUND,
                 &GameAction::CREATE_RATE_SUBMIT,
                 &GameAction::CREATE_RATE_GET_BONUS,
                 &GameAction::PET_BLAST_PLAYER,
                 &GameAction::PET_CHAT_WORLD,
                 &GameAction::PET_DANCE,
                 &GameAction::PET_FLY,
                 &GameAction::PET_EAT_FOOD,
                 &GameAction::PET_WALK_GRASS,
                 &GameAction::PET_INTERACT_PET,
                 &GameAction::PET_PARKOUR_FINISH,
                 &GameAction::PET_BE_PET,
                 &GameAction::PET_SWIM,
                 &GameAction::PET_VIP_WORLD,
                 &GameAction::PET_JUMP,
                 &GameAction::PET_JUMP_DANGER,
                 &GameAction::PET_TOP_WORLD,
                 &GameAction::PET_TAR_BLOCK,
                 &GameAction::PET_TESLA_TOWER,
                 &GameAction::PET_RUN,
                 &GameAction::PET_MAGNET,
                 &GameAction::PET_PORTAL,
                 &GameAction::CONTENT_PUBLISHED,
             }) {
            // Reads Value through every listed Ref, so the constants must already be constructed
            // when the first call comes. The key is a string_view that owns no characters; the
            // text behind Value has to stay unchanged for as long as the map is used. emplace
            // keeps the first entry for a key: if two actions had the same Value, the one listed
            // earlier would win and the later one could not be found by text, with no error
            // raised.
            built->emplace((*action)->Value, action);
        }
        return built;
    }();
    return *table;
}

// Finds an action by comparing the key with Value exactly, case included, in a single hash lookup.
// The result is another reference to the shared constant, not a new action, so observers
// registered through it are the ones reached when the constant is dispatched. Unknown text gives
// null, so callers have to test the result before using it.
Ref<GameAction> GameAction::GetAction(std::string_view key) {
    const auto& table = ACTIONS();
    auto found = table.find(key);
    return found == table.end() ? nullptr : *found->second;
}

// Translates the category text of a choice overlay into its action by scanning a short fixed
// table. The match is exact, so "choice_overlay_vehicle_shop_weapons" gives
// CHOICE_OVERLAY_WEAPONS, while "weapons" alone gives null.
Ref<GameAction> GameAction::GetActionForChoiceOverlayOption(std::string_view category) {
    // Built on the first call and kept. Pointers are stored so that a Ref is read only when its
    // row matches, and so that the table holds no references of its own. Both the vehicle and the
    // world blocks categories lead to CHOICE_OVERLAY_BLOCKS, so an observer cannot tell from the
    // action alone which shop it came from. A new category needs a row here as well as an action.
    static const std::pair<std::string_view, const Ref<GameAction>*> options[] = {
        {"choice_overlay_world_shop_floor_colors", &CHOICE_OVERLAY_FLOOR_COLORS},
        {"choice_overlay_vehicle_shop_upgrade_points", &CHOICE_OVERLAY_UPGRADE_POINTS},
        {"choice_overlay_world_shop_skydomes", &CHOICE_OVERLAY_SKYDOMES},
        {"choice_overlay_vehicle_shop_chassis", &CHOICE_OVERLAY_CHASSIS},
        {"choice_overlay_vehicle_shop_weapons", &CHOICE_OVERLAY_WEAPONS},
        {"choice_overlay_vehicle_shop_blocks", &CHOICE_OVERLAY_BLOCKS},
        {"choice_overlay_world_shop_blocks", &CHOICE_OVERLAY_BLOCKS},
        {"choice_overlay_vehicle_shop_microchips", &CHOICE_OVERLAY_MICROCHIPS},
        {"choice_overlay_world_shop_prefabs", &CHOICE_OVERLAY_PREFABS},
        {"choice_overlay_vehicle_shop_robot_parts", &CHOICE_OVERLAY_ROBOTPARTS},
    };
    for (const auto& [option, action] : options) {
        if (option == category) {
            return *action;
        }
    }
    return nullptr;
}

// Works like GetActionForChoiceOverlayOption, but for browser tabs. The tag need not resemble the
// constant: "new_content" gives BROWSER_TAB_NEW, whereas "new" matches no row and gives null,
// which the caller has to check for.
Ref<GameAction> GameAction::GetActionForBrowserTab(std::string_view tag) {
    static const std::pair<std::string_view, const Ref<GameAction>*> tabs[] = {
        {"new_content", &BROWSER_TAB_NEW},
        {"top", &BROWSER_TAB_TOP},
        {"friends", &BROWSER_TAB_FRIENDS},
        {"mine", &BROWSER_TAB_MINE},
    };
    for (const auto& [name, action] : tabs) {
        if (name == tag) {
            return *action;
        }
    }
    return nullptr;
}

// Adds an observer, borrowing a signal from the pool if the action has none yet. Until then
// mSignal is null, which the other methods take to mean that nobody listens, so actions without
// observers tie up no signal.
void GameAction::Register(const Observer& callback) {
    // An empty callback is dropped before a signal is fetched; otherwise the action could hold a
    // pooled signal whose only entry cannot be called.
    if (!callback) {
        return;
    }
    // A signal already present is reused, even one that is empty because its last observer left
    // during a running dispatch. In that case the new observer makes it non-empty again, and the
    // check at the end of the dispatch keeps it.
    if (!mSignal) {
        mSignal = ActionSignal::getSignal();
    }
    mSignal->add(callback);
}

// Counterpart of Register; it does nothing on an action that has no signal. When it removes the
// last observer outside a dispatch, the signal goes back to the pool at once. Inside a dispatch
// the signal stays, empty, until the outermost dispatch of this action ends.
void GameAction::Unregister(const Observer& callback) {
    if (!mSignal) {
        return;
    }
    // Removal comes first, as the check that follows looks at whether the signal is empty. With
    // the calls swapped, the last observer would still be counted and the signal would stay
    // borrowed.
    mSignal->remove(callback);
    releaseSignalIfUnused();
}

// A signal goes back to the pool only when no dispatch of this action runs on it: given back mid-dispatch it
// could be handed to another owner while this one still walks it. The last dispatch to end gives it back.
void GameAction::releaseSignalIfUnused() {
    // The null test has to stand first, since isEmpty is called through mSignal. A repeated call
    // does nothing: after a release mSignal is null and the test fails at once.
    if (mSignal && mSignal->isEmpty() && mDispatchDepth == 0) {
        ActionSignal::releaseSignal(mSignal);
        // Forgetting the signal is part of returning it. If the pointer stayed, the next Register
        // would skip getSignal and add its observer to a signal that may by then serve another
        // owner, whose events would then reach that observer.
        mSignal = nullptr;
    }
}

// Sends the action with a default-constructed Value when there is no data to pass. History and
// ANY_ACTION apply here too, and observers of an action that is sent both ways have to cope with
// the default Value.
void GameAction::Dispatch() {
    DispatchWithParams(tl::Value());
}

// Each stage is decided on its own, so an action with no observers is still recorded if mHistory
// is set and still reaches ANY_ACTION. An observer may dispatch, register or unregister on this
// same action while it is being notified; mDispatchDepth keeps the signal with this action in that
// case.
void GameAction::DispatchWithParams(const tl::Value& params) {
    // Holds a reference for the whole call. An observer could drop the last other reference to
    // this action, and its members are still used after the observers return. It is also the
    // handle passed on to the history and to the observers.
    Ref<GameAction> self(this);
    // The entry is appended before any observer runs. If an observer dispatches a second recorded
    // action, the calls to AppendAction come in the order of cause and effect; appending
    // afterwards would put the second action first.
    if (mHistory) {
        UserActionsHistory::AppendAction(self, params);
    }
    // Skips the counter and the pool check when there is nobody to call. The signal can be present
    // yet empty when this is a nested dispatch and an observer of the outer one has just removed
    // the last callback.
    if (mSignal && !mSignal->isEmpty()) {
        // The local Ref keeps the signal object alive until its dispatch has returned, whatever
        // happens to the member in the meantime.
        Ref<ActionSignal> signal = mSignal;
        // Counts nested dispatches of this action. Say an observer dispatches the same action
        // again: the depth goes from 1 to 2. If the inner run removes the last observer,
        // releaseSignalIfUnused sees 2 and keeps the signal; when the inner dispatch ends it sees
        // 1 and still keeps it; when the outer one ends it sees 0 and releases it.
        ++mDispatchDepth;
        signal->dispatch(self, params);
        // The count drops before the check, because releaseSignalIfUnused acts only at 0. In the
        // other order it would see at least 1, and an emptied signal would stay with the action.
        --mDispatchDepth;
        releaseSignalIfUnused();
    }
    // Tested only now, after the action's own observers have run, so an observer they add to
    // ANY_ACTION is already counted for this dispatch. The depth counter plays no part here,
    // because this signal is not returned to the pool. An ANY_ACTION observer that itself
    // dispatches an action arrives back at this point, so it needs a condition that ends the
    // chain.
    if (!ANY_ACTION->isEmpty()) {
        ANY_ACTION->dispatch(self, params);
    }
}

}  // namespace tl
