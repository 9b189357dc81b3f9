/*
 * Describes one kind of item that can stand in a world, together with the numbers and texts by
 * which other code recognises it. Type numbers, character codes and unique ids are three separate
 * number spaces held in plain integers, so the compiler will not notice when one is compared with
 * another. Property and trigger names are texts that have to match the data. Loading fills the
 * fields at the end of the class, and IsMarker() then reads only the type.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "client/valueobjects/catalog/VoxelsLayoutCatalogItemValueObject.h"

namespace tl {

/// An interactive object of a world's voxel grid: its type chooses its behaviours, its free properties tune them
/// and its trigger ids name and chain placed items.
class WorldItemCatalogItemValueObject final : public BaseVoxelMeshCatalogItemValueObject {
public:
    // These values are compared with the item's Type, so they are tied to the catalogue data.
    // Renumbering one would make existing records behave as another kind of item. The order
    // carries no meaning: related kinds are scattered, and code should test for named constants,
    // not for ranges.
    static constexpr int32_t TYPE_PORTAL = 0;
    static constexpr int32_t TYPE_FIRE_EMITTER = 1;
    static constexpr int32_t TYPE_TESLA_TOWER = 2;
    static constexpr int32_t TYPE_HEALING_TOWER = 3;
    static constexpr int32_t TYPE_LOBBY_AREA_TRIGGER = 4;
    static constexpr int32_t TYPE_LOBBY_USER_CONTENT_PREVIEW = 5;
    static constexpr int32_t TYPE_LOBBY_GAME_CONTENT_PREVIEW = 6;
    static constexpr int32_t TYPE_LOBBY_USER_AVATAR_PREVIEW = 7;
    static constexpr int32_t TYPE_INTRO_COIN = 8;
    // The types 9 to 12 are markers, but 13 is a portal and is not one.
    static constexpr int32_t TYPE_COLLISION_BOX = 9;
    static constexpr int32_t TYPE_SPAWN_POINT = 10;
    static constexpr int32_t TYPE_ANCHOR_CHARACTER_POSITION = 11;
    static constexpr int32_t TYPE_ANCHOR_INTRO_EVENT = 12;
    static constexpr int32_t TYPE_PORTAL_TO_NEXUS = 13;
    // Both group types, 14 and 15, are markers.
    static constexpr int32_t TYPE_BUILDERS_GROUP = 14;
    static constexpr int32_t TYPE_BLASTERS_GROUP = 15;
    // The two robot types next to each other differ: 17 is a marker, while 16 is not, so
    // IsMarker() is false for it.
    static constexpr int32_t TYPE_INTRO_ROBOT_NPC = 16;
    static constexpr int32_t TYPE_LOBBY_ROBOT_NPC = 17;
    static constexpr int32_t TYPE_PARKOUR_START = 18;
    static constexpr int32_t TYPE_PARKOUR_END = 19;
    static constexpr int32_t TYPE_JUMP_PAD = 20;
    // A marker like TYPE_SPAWN_POINT, although its number stands apart from it. Code that looks
    // for every spawn point has to name both types.
    static constexpr int32_t TYPE_LOBBY_DIRECTIONAL_SPAWN_POINT = 21;
    static constexpr int32_t TYPE_LOBBY_DAILY_FEATURED_ARENA = 22;
    static constexpr int32_t TYPE_MUSIC_PLAYER = 23;
    // Not a marker, unlike TYPE_RESPAWN_POINT (32). Do not mix it up with
    // UNIQUE_ID_PARKOUR_RESPAWN_POINT either, which is a unique id with the value 54.
    static constexpr int32_t TYPE_PARKOUR_RESPAWN_POINT = 24;
    static constexpr int32_t TYPE_TRAMPOLINE = 25;
    static constexpr int32_t TYPE_FAN = 26;
    static constexpr int32_t TYPE_MAGNET = 27;
    // From here to 35 each type is a marker; 36 is the first that is not.
    static constexpr int32_t TYPE_STATIC_TARGET = 28;
    static constexpr int32_t TYPE_MOVING_TARGET = 29;
    static constexpr int32_t TYPE_ATTACK_TARGET = 30;
    static constexpr int32_t TYPE_ANCHOR_SHOOT_POINT = 31;
    static constexpr int32_t TYPE_RESPAWN_POINT = 32;
    static constexpr int32_t TYPE_ANCHOR_WALK_NODE = 33;
    static constexpr int32_t TYPE_NPC_WALK_NODE = 34;
    static constexpr int32_t TYPE_VUVE_PARKOUR_ADVICE = 35;
    static constexpr int32_t TYPE_DIRECTION_ARROW = 36;
    static constexpr int32_t TYPE_REDEEM_MACHINE = 37;
    static constexpr int32_t TYPE_LOBBY_PET = 38;
    static constexpr int32_t TYPE_BUNDLE_PREVIEW = 39;
    // Left out of the marker table on purpose, see IsMarker().
    static constexpr int32_t TYPE_LOOK_AT = 40;
    static constexpr int32_t TYPE_MINING_EXTRACTOR = 41;
    static constexpr int32_t TYPE_MINING_CHEST = 42;
    static constexpr int32_t TYPE_MINING_EXTRACTOR_TELEPORT = 43;
    static constexpr int32_t TYPE_LOBBY_QUICK_PLAY_GAMEMODE = 44;
    static constexpr int32_t TYPE_MINING_BIG_CHEST = 45;
    static constexpr int32_t TYPE_MINING_UPGRADER = 46;
    static constexpr int32_t TYPE_MINING_INFO_SIGN = 47;
    static constexpr int32_t TYPE_LASER_EMITTER = 48;
    static constexpr int32_t TYPE_PLACEABLE_PET = 49;
    static constexpr int32_t TYPE_ONE_WAY_PORTAL = 50;
    static constexpr int32_t TYPE_BEAR_TRAP = 51;
    static constexpr int32_t TYPE_KEY_FOR_GATE = 52;
    static constexpr int32_t TYPE_KEY_ENABLED_GATE = 53;
    static constexpr int32_t TYPE_AUTO_TURRET = 54;
    // The only one of the TYPE_MINING_ types that is a marker; the extractors, chests, upgrader
    // and sign are not.
    static constexpr int32_t TYPE_MINING_TUTORIAL_LOCATIONS = 55;
    static constexpr int32_t TYPE_GDPR_TV = 56;
    static constexpr int32_t TYPE_TOP_HIGHSCORES_USERS = 57;
    // The numbering jumps from 57 to 60, so a table indexed by type must cope with the gap at 58
    // and 59.
    static constexpr int32_t TYPE_ARCANE_CRYSTAL = 60;
    static constexpr int32_t TYPE_FREE_CLAIMABLE_GIFT = 61;
    static constexpr int32_t TYPE_FLOATING_WORLD_ITEM = 62;
    static constexpr int32_t TYPE_GRAVITY_MODIFIER = 63;
    static constexpr int32_t TYPE_WHEEL_OF_FORTUNE = 64;
    static constexpr int32_t TYPE_TRANSPARENT_VIEW = 65;
    static constexpr int32_t TYPE_VIDEO_PLAYER = 66;
    static constexpr int32_t TYPE_FAKE_PORTAL = 67;
    static constexpr int32_t TYPE_NEXUS_KESTRIMO_EDITOR = 68;
    static constexpr int32_t TYPE_PARTICLE_EMITTER = 69;
    static constexpr int32_t TYPE_RANDOM_NPC = 70;
    static constexpr int32_t TYPE_QUEST_AREA = 71;
    // The only marker among the three types 70, 72 and 77 whose names end in NPC.
    static constexpr int32_t TYPE_LAZY_NPC = 72;
    static constexpr int32_t TYPE_QUEST_DROP = 73;
    static constexpr int32_t TYPE_VIP_GATE = 74;
    static constexpr int32_t TYPE_GRAVITY_GATE = 75;
    static constexpr int32_t TYPE_BLACK_HOLE = 76;
    static constexpr int32_t TYPE_RANDOM_UNIQUIE_NPC = 77;
    static constexpr int32_t TYPE_CONTENT_BILLBOARD = 78;
    static constexpr int32_t TYPE_MUSIC_EMITTER = 79;
    static constexpr int32_t TYPE_QUEST_CLICKABLE = 80;
    static constexpr int32_t TYPE_SERVER_EFFECT_GATE = 81;
    static constexpr int32_t TYPE_SOUND_EMITTER = 82;
    // The highest type so far. A new type needs a number that no other constant uses, and an entry
    // in MARKER_TYPES in the source file if play should draw nothing for it; otherwise IsMarker()
    // returns false.
    static constexpr int32_t TYPE_SIMPLE_MESH = 83;

    /// Character codes of the free property "behavior" and of the enemies of the offline modes.
    static constexpr int32_t SUB_TYPE_NPC_BEHAVIOR_ANCHOR_VUVE = 0;
    static constexpr int32_t SUB_TYPE_NPC_UNUSED_1 = 1;
    static constexpr int32_t SUB_TYPE_NPC_UNUSED_2 = 2;
    static constexpr int32_t SUB_TYPE_NPC_BEHAVIOR_ANCHOR_HV = 3;
    static constexpr int32_t SUB_TYPE_NPC_BEHAVIOR_ANCHOR_VUZ = 4;
    static constexpr int32_t SUB_TYPE_NPC_BEHAVIOR_ANCHOR_ZUDED = 5;
    static constexpr int32_t SUB_TYPE_NPC_BEHAVIOR_ANCHOR_BUTLER = 6;
    static constexpr int32_t SUB_TYPE_NPC_BEHAVIOR_ANCHOR_BOUNCER = 7;
    static constexpr int32_t SUB_TYPE_NPC_BEHAVIOR_ANCHOR_ZIGGY = 8;
    static constexpr int32_t SUB_TYPE_NPC_BEHAVIOR_ANCHOR_MINING_ZIGGY = 9;
    static constexpr int32_t SUB_TYPE_NPC_BEHAVIOR_SEASON_SPECIAL = 10;
    static constexpr int32_t SUB_TYPE_NPC_BEHAVIOR_ANCHOR_APRIL_FIRST_ZIGGY = 11;
    static constexpr int32_t SUB_TYPE_NPC_BEHAVIOR_VIVERO = 12;
    static constexpr int32_t SUB_TYPE_NPC_BEHAVIOR_ZORIRU = 13;
    static constexpr int32_t SUB_TYPE_NPC_BEHAVIOR_MINING_HARVOLD = 14;
    static constexpr int32_t SUB_TYPE_NPC_BEHAVIOR_RANDOM_NPC_1 = 15;
    static constexpr int32_t SUB_TYPE_NPC_BEHAVIOR_RANDOM_NPC_2 = 16;
    // The horde codes run in threes, two ordinary enemies and then a boss. Counting the families
    // from 0, the boss is 103 + 3 * family: ducks (0) give 103, snails (3) give 112 and brains (4)
    // give 115. A new family that keeps the pattern would start at 116.
    static constexpr int32_t SUB_TYPE_NPC_HORDE_DUCK_1 = 101;
    static constexpr int32_t SUB_TYPE_NPC_HORDE_DUCK_2 = 102;
    static constexpr int32_t SUB_TYPE_NPC_HORDE_DUCK_BOSS = 103;
    static constexpr int32_t SUB_TYPE_NPC_HORDE_CROC_1 = 104;
    static constexpr int32_t SUB_TYPE_NPC_HORDE_CROC_2 = 105;
    static constexpr int32_t SUB_TYPE_NPC_HORDE_CROC_BOSS = 106;
    static constexpr int32_t SUB_TYPE_NPC_HORDE_SKELETON_1 = 107;
    static constexpr int32_t SUB_TYPE_NPC_HORDE_SKELETON_2 = 108;
    static constexpr int32_t SUB_TYPE_NPC_HORDE_SKELETON_BOSS = 109;
    static constexpr int32_t SUB_TYPE_NPC_HORDE_SNAIL_1 = 110;
    static constexpr int32_t SUB_TYPE_NPC_HORDE_SNAIL_2 = 111;
    static constexpr int32_t SUB_TYPE_NPC_HORDE_SNAIL_BOSS = 112;
    static constexpr int32_t SUB_TYPE_NPC_HORDE_BRAIN_1 = 113;
    static constexpr int32_t SUB_TYPE_NPC_HORDE_BRAIN_2 = 114;
    static constexpr int32_t SUB_TYPE_NPC_HORDE_BRAIN_BOSS = 115;
    // These three follow the order of TYPE_STATIC_TARGET, TYPE_MOVING_TARGET and
    // TYPE_ATTACK_TARGET (28 to 30), but they are character codes and not item types, so 1001
    // never equals the Type of a static target.
    static constexpr int32_t SUB_TYPE_NPC_BEHAVIOR_BATTLE_TUTORIAL_STATIC_TARGET = 1001;
    static constexpr int32_t SUB_TYPE_NPC_BEHAVIOR_BATTLE_TUTORIAL_MOVING_TARGET = 1002;
    static constexpr int32_t SUB_TYPE_NPC_BEHAVIOR_BATTLE_TUTORIAL_ATTACK_TARGET = 1003;

    // Unique ids single out one catalogue item, where a type covers a whole kind. The values
    // overlap with the types: 54 is also TYPE_AUTO_TURRET, 39 is TYPE_BUNDLE_PREVIEW and 51 is
    // TYPE_BEAR_TRAP. Compare them with an item's unique id only.
    static constexpr int32_t UNIQUE_ID_PARKOUR_RESPAWN_POINT = 54;
    static constexpr int32_t UNIQUE_ID_VUZ = 39;
    static constexpr int32_t UNIQUE_ID_BLIX = 51;

    // Names of free properties, which have to be spelled as in the data. The style is mixed,
    // "mindistancebetween" in lower case but "innerRange" with a capital, so use the constants
    // instead of typing the text again.
    static constexpr std::string_view PROPERTY_RANGE = "range";
    static constexpr std::string_view PROPERTY_MAX_CHARGES = "maxcharges";
    static constexpr std::string_view PROPERTY_FIRE_DELAY = "firedelay";
    static constexpr std::string_view PROPERTY_MIN_DISTANCE_BETWEEN = "mindistancebetween";
    static constexpr std::string_view PROPERTY_FAN_AIR_REACH = "airreach";
    static constexpr std::string_view PROPERTY_INNER_RANGE = "innerRange";
    static constexpr std::string_view PROPERTY_EXPRESSION = "expression";
    static constexpr std::string_view PROPERTY_HEALTH = "health";
    static constexpr std::string_view PROPERTY_LEVEL = "level";

    // Texts to compare with TriggerId. They are data, so a constant may be renamed freely but its
    // text may not.
    static constexpr std::string_view TRIGGER_AREA_BUILD = "area_build";
    static constexpr std::string_view TRIGGER_AREA_PLAY = "area_play";
    static constexpr std::string_view TRIGGER_AREA_EXPLORE = "area_explore";
    static constexpr std::string_view TRIGGER_AREA_SHOP = "area_shop";
    static constexpr std::string_view TRIGGER_AREA_YOU = "area_you";
    // The text says "area_rewards", not "area_collects"; search the data for the former.
    static constexpr std::string_view TRIGGER_AREA_COLLECTS = "area_rewards";
    static constexpr std::string_view TRIGGER_SHORTCUT_QUICK_PLAY = "shortcut_quick_play";
    static constexpr std::string_view TRIGGER_LATEST_USER_CONTENT = "latest_user_content";
    // Here the text drops the word "user" that the constant carries, unlike "latest_user_content"
    // above.
    static constexpr std::string_view TRIGGER_USER_CONTENT_OF_THE_DAY = "content_of_the_day";
    static constexpr std::string_view TRIGGER_LATEST_GAME_CONTENT = "latest_game_content";
    static constexpr std::string_view TRIGGER_GAME_CONTENT_ON_SALE = "game_content_on_sale";
    static constexpr std::string_view TRIGGER_GAME_CONTENT_RECOMMENDED = "game_content_recommended";
    static constexpr std::string_view TRIGGER_GAME_CONTENT_EXCLUSIVE_OF_THE_MONTH = "exclusive_of_the_month";
    static constexpr std::string_view TRIGGER_TOP_HIGHSCORES_USERS = "top_highscores_users";
    // The four introduction triggers share the prefix "intro_event_", which their constants
    // shorten to INTRO.
    static constexpr std::string_view TRIGGER_INTRO_WELCOME = "intro_event_welcome";
    static constexpr std::string_view TRIGGER_INTRO_SINGLE_JUMP = "intro_event_single_jump";
    static constexpr std::string_view TRIGGER_INTRO_DOUBLE_JUMP = "intro_event_double_jump";
    static constexpr std::string_view TRIGGER_INTRO_END = "intro_event_end";
    // An ordinary trigger text, distinct from the empty TriggerId that an item gets when its
    // record gives none.
    static constexpr std::string_view TRIGGER_DEFAULT = "default";

    // Safe defaults matter here: a record without a game mode, tooltip or development entry leaves
    // those members untouched, whereas missing trigger ids are reset to empty texts.
    void LoadFromObject(const Value& object) override;
    /// The full box of the item's sizes, built on first use; none while the sizes are all 0. The layout text of
    /// the record is never used.
    const Ref<VoxelLayoutConfig>& Layout() override;
    const BuyType* GetBuyType() const override;
    Ref<GameAction> GetBuyAction() const override;
    // View id "fan" gives "world.item.preview.fan". The prefix is added without a test, so the
    // result is never empty, and it uses ViewId() alone, without the fallback that
    // Get3DPreviewViewId() accepts.
    std::string OnGetPreviewViewId() override { return "world.item.preview." + ViewId(); }
    std::string Get3DPreviewViewId() override;
    // Holds for every type, markers included.
    bool MustApplySilhouette() const override { return true; }
    std::string GetGoToShopLocale() const override { return "KT_GO_TO_SHOP_WORLD_SPECIALS"; }
    std::string GetVipOnlyLocale() const override { return "KT_ONLY_VIP_SPECIALS"; }
    CatalogSpace* catalogSpace() const override;
    /// Whether the item only marks a place that the scenes look up (a spawn point, a guide's or a character's spot,
    /// a walk node, the place of a group of robots or of a target): play draws nothing there, and its model, where the
    /// pack has one, is for the builders in the editors. Look-at points are not among them: the mine's flag is one.
    bool IsMarker() const;

    /// The item's name inside a world; empty when the catalogue gives none.
    std::string TriggerId;
    /// The trigger id of the next item of a chain.
    std::string NextTriggerId;
    /// The game mode the item belongs to; -1 for every mode.
    int32_t GameMode = -1;
    // Stays false unless the record has an entry for it.
    bool HasTooltip = false;
    /// Left out of saved worlds and dropped when a world opens in an editor.
    bool Development = false;
};

}  // namespace tl
