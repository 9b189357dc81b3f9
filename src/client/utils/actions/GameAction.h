#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "base/CustomSignal.h"
#include "base/Value.h"

namespace tl {

/// A named player action and the game-wide bus on which it travels. Components dispatch an action when the player
/// does what it names; the tutorial, quests, pet needs and the user-action log observe them. Catalogue data names
/// actions by their `Value`, so the names are a vocabulary shared with the server and spelt exactly so.
///
/// An action takes a signal from the signal pool while somebody listens; with nobody listening a dispatch costs a
/// count test, and no dispatch allocates.
class GameAction final : public virtual Object {
public:
    using Observer = Callback<void(const Ref<GameAction>&, const tl::Value&)>;
    using ActionSignal = CustomSignal<const Ref<GameAction>&, const tl::Value&>;

    // Input and chat focus
    static const Ref<GameAction> INPUT_SCHEME_MOVE;
    static const Ref<GameAction> INPUT_SCHEME_JUMP;
    static const Ref<GameAction> INPUT_SCHEME_ROTATE;
    static const Ref<GameAction> INPUT_SCHEME_HIT;
    static const Ref<GameAction> CHAT_FOCUS_CHANGED;
    // Editor steps, camera and saving
    static const Ref<GameAction> ADD_BLOCK;
    static const Ref<GameAction> SELECT_PREFAB;
    static const Ref<GameAction> ROTATE_PREFAB;
    static const Ref<GameAction> ADD_PREFAB;
    static const Ref<GameAction> CAMERA_ROTATE;
    static const Ref<GameAction> CAMERA_MOVE;
    static const Ref<GameAction> CAMERA_MOVE_UP_DOWN;
    static const Ref<GameAction> CAMERA_ZOOM_IN;
    static const Ref<GameAction> CAMERA_ZOOM_OUT;
    static const Ref<GameAction> CONTENT_QUICK_SAVE;
    static const Ref<GameAction> EDITOR_OPTIONS;
    static const Ref<GameAction> WORLD_TEST;
    static const Ref<GameAction> EDITOR_MODE_CHANGED;
    static const Ref<GameAction> UNDO_ACTION;
    static const Ref<GameAction> SKYDOME_CHANGED;
    static const Ref<GameAction> CHASSIS_CHANGED;
    static const Ref<GameAction> WEAPON_CHANGED;
    // Buying, crafting and pets
    static const Ref<GameAction> BUY_GAME_CONTENT;
    static const Ref<GameAction> BUY_WEAPON;
    static const Ref<GameAction> BUY_WEAPON_SKIN;
    static const Ref<GameAction> BUY_SKYDOME;
    static const Ref<GameAction> BUY_CHASSIS;
    static const Ref<GameAction> BUY_CHASSIS_SKIN;
    static const Ref<GameAction> BUY_BLOCK;
    static const Ref<GameAction> BUY_VIP;
    static const Ref<GameAction> BUY_LANDSCAPE;
    static const Ref<GameAction> BUY_WORLD_SPECIAL;
    static const Ref<GameAction> BUY_SOCIAL_ITEM;
    static const Ref<GameAction> BUY_TEMPORARY_ITEM;
    static const Ref<GameAction> BUY_PET_ACCESSORY;
    static const Ref<GameAction> CREATE_PET;
    static const Ref<GameAction> PET_A_PET;
    static const Ref<GameAction> CHECK_OUT_PET;
    static const Ref<GameAction> BUY_BUNDLE;
    // Social items in the game room
    static const Ref<GameAction> USER_SHARED_SOCIAL_ITEM_CONTENT_TYPE;
    static const Ref<GameAction> USER_ACTIVATED_SOCIAL_ITEM;
    static const Ref<GameAction> USER_INTERACTED_SOCIAL_ITEM;
    static const Ref<GameAction> ACTIVATE_SOCIAL_ITEM;
    static const Ref<GameAction> DEACTIVATED_SOCIAL_ITEM;
    // Tools and collectibles popups
    static const Ref<GameAction> OPEN_TOOLS_POPUP;
    static const Ref<GameAction> OPEN_COLLECTIBLES_POPUP;
    static const Ref<GameAction> COLLECTIBLE_TAB_CHANGED;
    // Editor tools
    static const Ref<GameAction> ERASE_TOOL_SELECTED;
    static const Ref<GameAction> ERASE_ACTION;
    static const Ref<GameAction> DYNAMITE_TOOL_SELECTED;
    static const Ref<GameAction> DYNAMITE_ACTION;
    static const Ref<GameAction> DRAW_TOOL_SELECTED;
    static const Ref<GameAction> DRAW_TOOL_ACTION;
    static const Ref<GameAction> PAINT_TOOL_SELECTED;
    static const Ref<GameAction> PAINT_TOOL_ACTION;
    static const Ref<GameAction> FLIP_TOOL_SELECTED;
    static const Ref<GameAction> FLIP_TOOL_ACTION;
    static const Ref<GameAction> FILL_LAYER_SELECTED;
    static const Ref<GameAction> FILL_LAYER_ACTION;
    static const Ref<GameAction> CHANGE_BRUSH_SIZE;
    static const Ref<GameAction> CHANGE_TOOL_SELECTED;
    static const Ref<GameAction> VOXEL_CHANGE_SELECTED;
    static const Ref<GameAction> VOXEL_SHAPE_CHANGED;
    static const Ref<GameAction> ITEM_SELECTOR_BUTTON;
    // Quest world items and news
    static const Ref<GameAction> CLICKED_WORLD_ITEM_QUEST;
    static const Ref<GameAction> NEAR_WORLD_ITEM_DROP_QUEST_AREA;
    static const Ref<GameAction> NEAR_WORLD_ITEM_QUEST_AREA;
    static const Ref<GameAction> OPEN_VMR_NEWS;
    // Choice-overlay shop options
    static const Ref<GameAction> CHOICE_OVERLAY_FLOOR_COLORS;
    static const Ref<GameAction> CHOICE_OVERLAY_UPGRADE_POINTS;
    static const Ref<GameAction> CHOICE_OVERLAY_SKYDOMES;
    static const Ref<GameAction> CHOICE_OVERLAY_CHASSIS;
    static const Ref<GameAction> CHOICE_OVERLAY_WEAPONS;
    static const Ref<GameAction> CHOICE_OVERLAY_BLOCKS;
    static const Ref<GameAction> CHOICE_OVERLAY_MICROCHIPS;
    static const Ref<GameAction> CHOICE_OVERLAY_PREFABS;
    static const Ref<GameAction> CHOICE_OVERLAY_ROBOTPARTS;
    // Browsers
    static const Ref<GameAction> HIGHSCORES_OPENED;
    static const Ref<GameAction> ROBOT_SELECTED;
    static const Ref<GameAction> BROWSER_TAB_CHANGED;
    static const Ref<GameAction> BROWSER_TAB_NEW;
    static const Ref<GameAction> BROWSER_TAB_TOP;
    static const Ref<GameAction> BROWSER_TAB_FRIENDS;
    static const Ref<GameAction> BROWSER_TAB_MINE;
    // Colours, blocks and robot editing
    static const Ref<GameAction> CHANGE_FLOOR_COLORS;
    static const Ref<GameAction> CHANGE_EDITOR_BACKGROUND_COLORS;
    static const Ref<GameAction> OPEN_COLOR_PICKER;
    static const Ref<GameAction> COLOR_PICKER_NEW_COLOR;
    static const Ref<GameAction> COLOR_PICKER_TAB_SELECTED;
    static const Ref<GameAction> SELECT_BLOCK;
    static const Ref<GameAction> SIMPLE_EDITOR_BODY_CHANGED;
    static const Ref<GameAction> SIMPLE_EDITOR_CHASSIS_CHANGED;
    static const Ref<GameAction> SIMPLE_EDITOR_WEAPON_CHANGED;
    static const Ref<GameAction> SELECT_GAME_CONTENT_FROM_BROWSER;
    static const Ref<GameAction> MICROCHIP_SLOT_SELECTED;
    static const Ref<GameAction> MICROCHIP_SELECTED;
    // Popups
    static const Ref<GameAction> POPUP_ENQUEUED;
    static const Ref<GameAction> POPUP_OPENED;
    static const Ref<GameAction> POPUP_CLOSED;
    // Robot editor mode
    static const Ref<GameAction> SIMPLE_EDITOR_CHANGED;
    static const Ref<GameAction> ADVANCED_EDITOR_CHANGE;
    // Play, friends and content
    static const Ref<GameAction> PLAYER_DEATH;
    static const Ref<GameAction> BLAST_A_PLAYER;
    static const Ref<GameAction> ENTER_GAME_MODE;
    static const Ref<GameAction> PICK_UP_COIN;
    static const Ref<GameAction> PICK_UP_POWER_UP;
    static const Ref<GameAction> GET_NEW_FRIEND;
    static const Ref<GameAction> SEND_PRIVATE_CHAT_MESSAGE;
    static const Ref<GameAction> OPEN_WALL_OTHER_PLAYER;
    static const Ref<GameAction> ADD_COMMENT;
    static const Ref<GameAction> DELETE_COMMENT;
    static const Ref<GameAction> CHAT_IN_GAME;
    static const Ref<GameAction> LIKE_CONTENT;
    static const Ref<GameAction> SAVE_CONTENT;
    static const Ref<GameAction> CONTENT_NAME_CHANGED;
    static const Ref<GameAction> INVITE_FRIEND_TO_GAME;
    static const Ref<GameAction> SEND_XP_GIFT;
    static const Ref<GameAction> CLAIM_COLLECT;
    static const Ref<GameAction> END_BATTLE;
    static const Ref<GameAction> END_PARKOUR;
    static const Ref<GameAction> END_MINING;
    static const Ref<GameAction> ROUND_END;
    static const Ref<GameAction> DOUBLE_JUMP;
    // Scenes and taps
    static const Ref<GameAction> SCENE_ENTER;
    static const Ref<GameAction> SCENE_ENTERED;
    static const Ref<GameAction> SCENE_EXIT;
    static const Ref<GameAction> BUTTON_CLICKED;
    static const Ref<GameAction> ITEM_RENDERER_CLICKED;
    // Offline battles
    static const Ref<GameAction> INTERACT_WITH_ANCHOR_CHARACTER;
    static const Ref<GameAction> BATTLE_NPC_DIED;
    static const Ref<GameAction> BATTLE_NPC_ADDED;
    static const Ref<GameAction> HORDE_WAVE_COMPLETED;
    static const Ref<GameAction> HORDE_PLAYER_DIED;
    // Collectibles
    static const Ref<GameAction> PICK_UP_COLLECTIBLE;
    static const Ref<GameAction> REDEEM_COLLECTIBLE;
    static const Ref<GameAction> CRAFTED_ITEM;
    // Mining
    static const Ref<GameAction> MINING_FOUND_AREA;
    static const Ref<GameAction> MINING_MINED_BLOCK;
    static const Ref<GameAction> MINING_MINED_CRYSTAL;
    static const Ref<GameAction> MINING_CRYSTALS_EXTRACTED;
    static const Ref<GameAction> MINING_TUTORIAL_BLOCK_BOMED;
    static const Ref<GameAction> MINING_TUTORIAL_START_MINING;
    static const Ref<GameAction> MINING_TUTORIAL_CHEST_OPENED;
    static const Ref<GameAction> MINING_TUTORIAL_CHEST_LOOTED;
    // Social actions bar
    static const Ref<GameAction> SOCIAL_ACTION_HUD_TOGGLED;
    static const Ref<GameAction> SOCIAL_ACTION_HUD_OPTION;
    static const Ref<GameAction> SOCIAL_ACTION_HUD_BACK;
    static const Ref<GameAction> SOCIAL_CAMERA_HUD_BACK;
    static const Ref<GameAction> USE_SOCIAL_ITEM;
    static const Ref<GameAction> CANCEL_SOCIAL_ITEM;
    static const Ref<GameAction> PLACE_SOCIAL_ITEM;
    static const Ref<GameAction> SAVE_PHOTO;
    // Create and rate
    static const Ref<GameAction> CREATE_RATE_COMPLETE_ROUND;
    static const Ref<GameAction> CREATE_RATE_SUBMIT;
    static const Ref<GameAction> CREATE_RATE_GET_BONUS;
    // Pet activities
    static const Ref<GameAction> PET_BLAST_PLAYER;
    static const Ref<GameAction> PET_CHAT_WORLD;
    static const Ref<GameAction> PET_DANCE;
    static const Ref<GameAction> PET_FLY;
    static const Ref<GameAction> PET_EAT_FOOD;
    static const Ref<GameAction> PET_WALK_GRASS;
    static const Ref<GameAction> PET_INTERACT_PET;
    static const Ref<GameAction> PET_PARKOUR_FINISH;
    static const Ref<GameAction> PET_BE_PET;
    static const Ref<GameAction> PET_SWIM;
    static const Ref<GameAction> PET_VIP_WORLD;
    static const Ref<GameAction> PET_JUMP;
    static const Ref<GameAction> PET_JUMP_DANGER;
    static const Ref<GameAction> PET_TOP_WORLD;
    static const Ref<GameAction> PET_TAR_BLOCK;
    static const Ref<GameAction> PET_TESLA_TOWER;
    static const Ref<GameAction> PET_RUN;
    static const Ref<GameAction> PET_MAGNET;
    static const Ref<GameAction> PET_PORTAL;
    // Publishing
    static const Ref<GameAction> CONTENT_PUBLISHED;

    /// Hears every dispatch of every action, after the action's own observers. Never released.
    static const Ref<ActionSignal> ANY_ACTION;

    /// Only the constants above are built.
    GameAction(std::string_view value, bool history = false) : Value(value), mHistory(history) {}

    /// The action whose value is `key`, or null.
    static Ref<GameAction> GetAction(std::string_view key);
    /// The action of a choice-overlay option id, or null.
    static Ref<GameAction> GetActionForChoiceOverlayOption(std::string_view category);
    /// The action of a browser tab's tag, or null.
    static Ref<GameAction> GetActionForBrowserTab(std::string_view tag);

    /// Adds an observer of (action, parameter); the latest registered runs first. Null and duplicates are ignored.
    void Register(const Observer& callback);
    void Unregister(const Observer& callback);
    void Dispatch();
    /// Logs the action when it is flagged for history, then calls its observers, then those of `ANY_ACTION`.
    void DispatchWithParams(const tl::Value& params);

    bool history() const { return mHistory; }
    int32_t observerCount() const { return mSignal ? mSignal->count() : 0; }

    /// The action's name, the key under which catalogue data names it.
    const std::string Value;

private:
    /// Every action under its value; each constant is entered once and no two share a value.
    static const std::unordered_map<std::string_view, const Ref<GameAction>*>& ACTIONS();

    void releaseSignalIfUnused();

    bool mHistory;
    Ref<ActionSignal> mSignal;
    int32_t mDispatchDepth = 0;
};

}  // namespace tl
