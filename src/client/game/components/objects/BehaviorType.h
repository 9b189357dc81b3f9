/*
 * Names the numbers by which game objects look up, reset and remove their behaviours, as
 * compile-time constants without state or code. GameObject compares such a number for equality
 * with a behaviour's pUniqueId, so the value counts and the name does not: two constants of one
 * value are the same id to a lookup. The numbers stand in blocks with gaps between them. A new id
 * has to be checked against each block whose behaviours can sit on the same object, not just
 * against its own.
 */
#pragma once

#include <cstdint>

namespace tl {

/// The type ids of behaviours. A game object carries at most one behaviour of each id, so an id only has to be
/// unique among the behaviours that can share one object; ids live in memory only and are never stored or sent.
/// The plain behaviour of a placed world item without a class of its own takes the item's catalogue type as its
/// id, and a placed text sign the social-item type 10: those numbers overlap the robot ranges, which never meet
/// them on one object.
struct BehaviorType {
    // Robot avatar and general object behaviours.
    static constexpr int32_t BEHAVIOR_INTERPOLATOR = 0;
    // Zero, just above, is a real id, so it cannot stand for "no behaviour". GameObject's lookups
    // report a miss with a null Ref instead, and a caller that keeps an id in a variable needs a
    // value outside this table for "unset".
    static constexpr int32_t BEHAVIOR_CONTROLLED = 1;
    static constexpr int32_t BEHAVIOR_INPUT = 2;
    static constexpr int32_t BEHAVIOR_ATTACK = 3;
    static constexpr int32_t BEHAVIOR_LOW_HEALTH = 4;
    static constexpr int32_t BEHAVIOR_INVENCIBLE = 5;
    static constexpr int32_t BEHAVIOR_PHYSICS = 6;
    static constexpr int32_t BEHAVIOR_POWER_UP_PICK = 7;
    // Wheels, treads and hover craft are 8, 9 and 11, with the engine sound at 10 in between. A
    // range test from 8 to 11 would take in the engine sound as well, so compare the ids one by
    // one.
    static constexpr int32_t BEHAVIOR_WHEELS = 8;
    static constexpr int32_t BEHAVIOR_TREADS = 9;
    // This is also the number the type comment gives to a placed text sign. On one object the two
    // do not meet, but a lookup that walks the children compares numbers alone: asked for 10 from
    // an object above both a robot and such a sign, it returns whichever it reaches first.
    static constexpr int32_t BEHAVIOR_ENGINE_SOUND = 10;
    static constexpr int32_t BEHAVIOR_HOVER_CRAFT = 11;
    static constexpr int32_t BEHAVIOR_JETPACK = 12;
    static constexpr int32_t BEHAVIOR_SHIELD = 13;
    static constexpr int32_t BEHAVIOR_CIRCLE_OF_DAMAGE = 14;
    // A mark has an id apart from its circle, 15 beside 14 here and 17 beside 16 below. With one
    // behaviour allowed per id, that lets an object carry circle and mark together, and lets
    // either be removed by type without touching the other.
    static constexpr int32_t BEHAVIOR_CIRCLE_OF_DAMAGE_MARK = 15;
    static constexpr int32_t BEHAVIOR_CIRCLE_OF_VIRUS = 16;
    static constexpr int32_t BEHAVIOR_CIRCLE_OF_VIRUS_MARK = 17;
    static constexpr int32_t BEHAVIOR_SHADOW = 18;
    static constexpr int32_t BEHAVIOR_LEVEL_UP_EFFECT = 19;
    static constexpr int32_t BEHAVIOR_FADE_HUD = 20;
    static constexpr int32_t BEHAVIOR_SCALE_BASED_ON_SPEED = 21;
    static constexpr int32_t BEHAVIOR_STATUS_COLOR_EFFECT = 22;
    static constexpr int32_t BEHAVIOR_ACTIVITY = 23;
    static constexpr int32_t BEHAVIOR_CLICKABLE_BOX = 24;
    static constexpr int32_t BEHAVIOR_LINE_OF_SIGHT = 25;
    static constexpr int32_t BEHAVIOR_JUMP = 26;
    static constexpr int32_t BEHAVIOR_ONLINE_POSITION_UPDATE = 27;
    // Lies outside the weapon block that runs from 80 to 88, as does the floating weapon anchor at
    // 42, so a range test on that block finds neither.
    static constexpr int32_t BEHAVIOR_WEAPON_ANIMATION = 28;
    static constexpr int32_t BEHAVIOR_BACKFLIP_ANIMATION = 29;
    static constexpr int32_t BEHAVIOR_RESPAWN_AT_CHECK_POINT = 30;
    static constexpr int32_t BEHAVIOR_RESPAWN_LAST_VALID_POSITION = 31;
    static constexpr int32_t BEHAVIOR_EXCLAMATION_MARK = 32;
    static constexpr int32_t BEHAVIOR_LOOK_AT = 33;
    static constexpr int32_t BEHAVIOR_DAMAGE_BY_VOXELS = 34;
    static constexpr int32_t BEHAVIOR_VOXEL_BELOW_CHECK = 35;
    static constexpr int32_t BEHAVIOR_VOXEL_JUMP = 36;
    static constexpr int32_t BEHAVIOR_SPHERO = 37;
    static constexpr int32_t BEHAVIOR_POST_RENDER = 38;
    static constexpr int32_t BEHAVIOR_VOXEL_ENVIRONMENT = 39;
    static constexpr int32_t BEHAVIOR_LAZY_LOADING = 40;
    static constexpr int32_t BEHAVIOR_LOGIN_SELECTION = 41;
    static constexpr int32_t BEHAVIOR_FLOATING_WEAPON_ANCHOR = 42;
    // BehaviorFactory::HEALING_BOT_UNIQUE_ID is 43 too, but that is a catalogue id and this a
    // behaviour id. The numbers belong to separate sets, so neither has to follow a change of the
    // other.
    static constexpr int32_t BEHAVIOR_VOXEL_SOUND_CHECK = 43;
    // Ends the unbroken run from 0; 45 to 49 are not used in this table. Before taking one of
    // them, remember that a plain placed item uses its catalogue type as its id, so a low number
    // may already occur on items.
    static constexpr int32_t BEHAVIOR_VOXEL_CONVEYOR_CHECK = 44;

    // Movement aids and effects; weapons from 80.
    static constexpr int32_t BEHAVIOR_SPEED_BOOST = 50;
    static constexpr int32_t BEHAVIOR_HEALTH_BOOST = 51;
    static constexpr int32_t BEHAVIOR_GRAVITY = 52;
    // The number 53 is skipped in this table. Interpolated landing particles have their own id,
    // 64, so a lookup or removal by 54 leaves that variant alone; code that means both has to name
    // both.
    static constexpr int32_t BEHAVIOR_LANDING_PARTICLES = 54;
    static constexpr int32_t BEHAVIOR_STAIR_CLIMBING = 55;
    static constexpr int32_t BEHAVIOR_PLATER_ROTATION = 56;
    static constexpr int32_t BEHAVIOR_FLYING_CONTROLLER = 57;
    static constexpr int32_t BEHAVIOR_FLYING = 58;
    static constexpr int32_t BEHAVIOR_SPEED_EFFECTS = 59;
    static constexpr int32_t BEHAVIOR_LADDER_CLIMBING = 60;
    static constexpr int32_t BEHAVIOR_BOOSTER_BLOCK = 61;
    static constexpr int32_t BEHAVIOR_CHEER = 62;
    static constexpr int32_t BEHAVIOR_FLATTEN_LANDING = 63;
    static constexpr int32_t BEHAVIOR_LANDING_PARTICLES_INTERPOLATED = 64;
    static constexpr int32_t BEHAVIOR_ROBOT_MAGNET = 65;
    static constexpr int32_t BEHAVIOR_LOOK_AT_BY_DISTANCE = 66;
    static constexpr int32_t BEHAVIOR_VOXEL_JUMP_EFFECT = 67;
    static constexpr int32_t BEHAVIOR_HIGHLIGHT = 68;
    static constexpr int32_t BEHAVIOR_APPLY_FORCE = 69;
    static constexpr int32_t BEHAVIOR_WATER_LEVEL_MOVEMENT = 70;
    static constexpr int32_t BEHAVIOR_WATER_LEVEL_JUMP = 71;
    static constexpr int32_t BEHAVIOR_CHASSIS_TRAIL = 72;
    static constexpr int32_t BEHAVIOR_ROBOT_SCALE = 73;
    static constexpr int32_t BEHAVIOR_CHUNK_CHANGED = 74;
    static constexpr int32_t BEHAVIOR_CHANGE_SIZE = 75;
    static constexpr int32_t BEHAVIOR_SINGLE_JUMP = 76;
    static constexpr int32_t BEHAVIOR_VOXEL_NO_JUMP = 77;
    static constexpr int32_t BEHAVIOR_COLLECTIBLE_FULL = 78;
    static constexpr int32_t BEHAVIOR_BEAR_TRAP_EFFECT = 79;
    // Starts the weapon block, 80 to 88. The number does not tie the specific weapons to this base
    // id: a lookup by 80 tests for equality, so it misses a behaviour whose pUniqueId is 81.
    static constexpr int32_t BEHAVIOR_WEAPON_BASE = 80;
    static constexpr int32_t BEHAVIOR_WEAPON_FLAME_THROWER = 81;
    static constexpr int32_t BEHAVIOR_WEAPON_LASER_GUN = 82;
    static constexpr int32_t BEHAVIOR_WEAPON_MACHINE_GUN = 83;
    static constexpr int32_t BEHAVIOR_WEAPON_RANGE = 84;
    static constexpr int32_t BEHAVIOR_WEAPON_MELEE = 85;
    static constexpr int32_t BEHAVIOR_WEAPON_MELEE_CONTINUOS = 86;
    static constexpr int32_t BEHAVIOR_WEAPON_PARTICLE_EFFECT = 87;
    static constexpr int32_t BEHAVIOR_WEAPON_PARTICLE_EFFECT_ADDER = 88;

    // Further robot avatar behaviours.
    static constexpr int32_t BEHAVIOR_ROBOT_AVATAR_ANIMATION = 101;
    // This block carries on from the first robot block, so its ids have to differ from those as
    // well. 89 to 100 are unused in this table, and so are 106 to 199.
    static constexpr int32_t BEHAVIOR_ROBOT_AVATAR_ITEM_PLACEMENT = 102;
    static constexpr int32_t BEHAVIOR_ROBOT_AVATAR_FRONT_PROP = 103;
    static constexpr int32_t BEHAVIOR_ROBOT_AVATAR_OUT_OF_BOUNDS = 104;
    static constexpr int32_t BEHAVIOR_ROBOT_AVATAR_TIMED_GRAVITY_MULTIPLIER = 105;

    // Reactions to special voxels.
    static constexpr int32_t BEHAVIOR_VOXEL_CONFUSION = 200;
    static constexpr int32_t BEHAVIOR_VOXEL_PROPULSION = 201;

    // Camera behaviours and two screen effects.
    static constexpr int32_t BEHAVIOR_CAMERA_KILL = 500;
    static constexpr int32_t BEHAVIOR_CAMERA_DEBUG = 501;
    static constexpr int32_t BEHAVIOR_CAMERA_SHAKE = 502;
    static constexpr int32_t BEHAVIOR_CAMERA_COMBINED = 503;
    static constexpr int32_t BEHAVIOR_CAMERA_BASE = 504;
    static constexpr int32_t BEHAVIOR_CAMERA_HOVER = 505;
    static constexpr int32_t BEHAVIOR_CAMERA_LIMBO = 506;
    static constexpr int32_t BEHAVIOR_CAMERA_SPHERE_CLAMP = 507;
    static constexpr int32_t BEHAVIOR_CAMERA_TWEEN_TO = 508;
    static constexpr int32_t BEHAVIOR_CAMERA_SHOW_EASY_ARENA = 509;
    static constexpr int32_t BEHAVIOR_CAMERA_WATER = 510;
    static constexpr int32_t BEHAVIOR_CAMERA_MODE = 511;
    static constexpr int32_t BEHAVIOR_CAMERA_DYNAMIC = 512;
    // This and the next id are the two screen effects named above. The camera ids proper run from
    // 500 to 512, so a test for a camera behaviour has to stop at 512 and not at the end of the
    // block.
    static constexpr int32_t BEHAVIOR_LOCKED_DOOR_TOOLIP = 513;
    static constexpr int32_t BEHAVIOR_SPEED_VISUAL_EFFECT = 514;

    // Placed world items.
    static constexpr int32_t BEHAVIOR_WORLD_ITEM_FIRE_EMITTER = 800;
    static constexpr int32_t BEHAVIOR_WORLD_ITEM_HEALING_TOWER = 801;
    // Portals have no common id: this one is 802, the one-way portal 838, the teaser portal 853
    // and the portal to an arena 1006. Code that accepts more than one kind has to ask for each
    // number in turn.
    static constexpr int32_t BEHAVIOR_WORLD_ITEM_PORTAL = 802;
    static constexpr int32_t BEHAVIOR_WORLD_ITEM_TESLA_TOWER = 803;
    static constexpr int32_t BEHAVIOR_WORLD_ITEM_ANCHOR_CHARACTER_POSITION = 804;
    static constexpr int32_t BEHAVIOR_WORLD_ITEM_LOBBY_AREA = 805;
    static constexpr int32_t BEHAVIOR_WORLD_ITEM_LOBBY_USER_CONTENT = 806;
    static constexpr int32_t BEHAVIOR_WORLD_ITEM_LOBBY_GAME_CONTENT = 807;
    static constexpr int32_t BEHAVIOR_WORLD_ITEM_LOBBY_USER_AVATAR = 808;
    static constexpr int32_t BEHAVIOR_WORLD_ITEM_PICKABLE_COIN = 809;
    static constexpr int32_t BEHAVIOR_WORLD_ITEM_SPAWN_POINT = 810;
    static constexpr int32_t BEHAVIOR_WORLD_ITEM_INTRO_TRIGGERED_EVENT = 811;
    static constexpr int32_t BEHAVIOR_WORLD_ITEM_INTRO_PORTAL_TO_NEXUS = 812;
    static constexpr int32_t BEHAVIOR_WORLD_ITEM_INTRO_BUILDERS_GROUP = 813;
    static constexpr int32_t BEHAVIOR_WORLD_ITEM_INTRO_BLASTERS_GROUP = 814;
    static constexpr int32_t BEHAVIOR_WORLD_ITEM_ROBOT_NPC = 815;
    static constexpr int32_t BEHAVIOR_WORLD_PARKOUR_START = 816;
    static constexpr int32_t BEHAVIOR_WORLD_PARKOUR_END = 817;
    static constexpr int32_t BEHAVIOR_WORLD_PARKOUR_RESPAWN_POINT = 818;
    static constexpr int32_t BEHAVIOR_WORLD_ITEM_LOBBY_FEATURED_ARENA = 819;
    static constexpr int32_t BEHAVIOR_WORLD_ITEM_MUSIC_PLAYER = 820;
    static constexpr int32_t BEHAVIOR_WORLD_ITEM_TRAMPOLINE = 821;
    static constexpr int32_t BEHAVIOR_WORLD_ITEM_FAN = 822;
    static constexpr int32_t BEHAVIOR_WORLD_ITEM_MAGNET = 823;
    static constexpr int32_t BEHAVIOR_ANCHOR_CHARACTER_EXCLAMATION_MARK = 824;
    static constexpr int32_t BEHAVIOR_PARKOUR_TRAINING_VUVE_ADVICE = 825;
    static constexpr int32_t BEHAVIOR_WORLD_ITEM_PHYSICS = 826;
    static constexpr int32_t BEHAVIOR_WORLD_ITEM_DIRECTIONAL_ARROW = 827;
    static constexpr int32_t BEHAVIOR_WORLD_ITEM_REDEEM_MACHINE = 828;
    static constexpr int32_t BEHAVIOR_WORLD_ITEM_NPC_PET = 829;
    static constexpr int32_t BEHAVIOR_WORLD_ITEM_BUNDLE_PREVIEW = 830;
    // The mining ids are spread over several blocks: 831, 832, 834 and 835 here, 5018 and 5019
    // among the pets, and the rest from 6000 up. The quick play id 833 breaks the run, so 831 to
    // 835 is not a pure mining range.
    static constexpr int32_t BEHAVIOR_WORLD_ITEM_MINING_AREA = 831;
    static constexpr int32_t BEHAVIOR_WORLD_ITEM_MINING_EXTRACTOR = 832;
    static constexpr int32_t BEHAVIOR_WORLD_ITEM_LOBBY_QUICK_PLAY = 833;
    static constexpr int32_t BEHAVIOR_WORLD_ITEM_MINING_UPGRADER = 834;
    static constexpr int32_t BEHAVIOR_WORLD_ITEM_MINING_INFO_SIGN = 835;
    static constexpr int32_t BEHAVIOR_WORLD_ITEM_PLACEABLE_PET = 836;
    static constexpr int32_t BEHAVIOR_WORLD_ITEM_LASER_EMITTER = 837;
    static constexpr int32_t BEHAVIOR_WORLD_ITEM_ONE_WAY_PORTAL = 838;
    static constexpr int32_t BEHAVIOR_WORLD_ITEM_BEAR_TRAP = 839;
    static constexpr int32_t BEHAVIOR_WORLD_ITEM_GATE_KEY = 840;
    static constexpr int32_t BEHAVIOR_WORLD_ITEM_GATE = 841;
    static constexpr int32_t BEHAVIOR_WORLD_ITEM_AUTO_TURRET = 842;
    static constexpr int32_t BEHAVIOR_WORLD_ITEM_GDPR_TV = 843;
    static constexpr int32_t BEHAVIOR_WORLD_ITEM_LOBBY_USER_HIGHSCORES = 844;
    static constexpr int32_t BEHAVIOR_WORLD_ITEM_LOBBY_ARCANE_CRYSTAL = 845;
    static constexpr int32_t BEHAVIOR_DANCE_NEARBY_EFFECT = 846;
    static constexpr int32_t BEHAVIOR_WORLD_ITEM_LOBBY_FREE_GIFT = 847;
    static constexpr int32_t BEHAVIOR_WORLD_ITEM_MUSIC_OBJECT = 848;
    static constexpr int32_t BEHAVIOR_WORLD_ITEM_GRAVITY_MODIFIER = 849;
    static constexpr int32_t BEHAVIOR_WORLD_ITEM_WHEEL_OF_FORTUNE = 850;
    static constexpr int32_t BEHAVIOR_WORLD_ITEM_VIDEO_PLAYER = 851;
    static constexpr int32_t BEHAVIOR_WORLD_ITEM_TRANSPARENT_VIEW = 852;
    static constexpr int32_t BEHAVIOR_WORLD_ITEM_TEASER_PORTAL = 853;
    static constexpr int32_t BEHAVIOR_WORLD_ITEM_PARTICLE_EMITTER = 854;
    /// A scenic sound shares the particle emitter's id; the two never sit on one item.
    static constexpr int32_t BEHAVIOR_WORLD_ITEM_SCENIC_SOUND = 854;
    // Quest area and quest drop are both 855. On one object they would count as the same
    // behaviour, and a lookup by either name returns whichever is there, so a caller that cares
    // has to check the class of the result. Two equal constants also cannot be case labels of one
    // switch.
    static constexpr int32_t BEHAVIOR_WORLD_ITEM_QUEST_AREA = 855;
    static constexpr int32_t BEHAVIOR_WORLD_ITEM_QUEST_DROP = 855;
    static constexpr int32_t BEHAVIOR_WORLD_ITEM_QUEST_DROP_AREA = 856;
    static constexpr int32_t BEHAVIOR_WORLD_ITEM_CONTENT_BILLBOARD = 857;
    static constexpr int32_t BEHAVIOR_WORLD_ITEM_CLICKABLE_ITEM = 858;
    static constexpr int32_t BEHAVIOR_WORLD_ITEM_SIMPLE_MESH = 859;
    static constexpr int32_t BEHAVIOR_WORLD_ITEM_DOOR = 860;
    static constexpr int32_t BEHAVIOR_WORLD_ITEM_LOBBY_SPECIFIC_GAME_CONTENT = 861;
    // The highest id of this block. The numbers from 800 up to here are taken without a gap, so a
    // new placed item continues at 863; 900 already belongs to the power-ups.
    static constexpr int32_t BEHAVIOR_WORLD_ITEM_ROTATING_DISK = 862;

    // Power-ups, pick-ups and drops.
    static constexpr int32_t BEHAVIOR_POWER_UP_VIEW = 900;
    static constexpr int32_t BEHAVIOR_POWER_UP_BASE_MOVEMENT = 901;
    static constexpr int32_t BEHAVIOR_FLY_PICK_UP_EFFECT = 902;
    static constexpr int32_t BEHAVIOR_COLLECTIBLE_SPAWN_IN = 903;
    static constexpr int32_t BEHAVIOR_GAME_DROP_SPAWN_OUT = 904;

    // Generic object behaviours.
    static constexpr int32_t BEHAVIOR_BUNDLE = 1000;
    static constexpr int32_t BEHAVIOR_SPEED_BUNDLE = 1001;
    static constexpr int32_t BEHAVIOR_REMOVE_GAME_OBJECT = 1002;
    static constexpr int32_t BEHAVIOR_DISTANCE_BASED_OBJECT = 1003;
    static constexpr int32_t BEHAVIOR_DISTANCE_BASED_TOOLTIP = 1004;
    static constexpr int32_t BEHAVIOR_SOUND_3D_LISTENER = 1005;
    static constexpr int32_t BEHAVIOR_PORTAL_TO_ARENA = 1006;
    static constexpr int32_t BEHAVIOR_CLICKEABLE_MESH = 1007;
    static constexpr int32_t BEHAVIOR_LAZY_MESH_BATCH = 1008;

    // Social items.
    static constexpr int32_t BEHAVIOR_SOCIAL_FLYING_DISK = 2000;
    // BehaviorFactory puts social effects on robots, pets and the arena, next to the behaviours
    // those objects already have, so numbers of this block must not be reused for them. Room
    // gravity at 2001, for one, is apart from BEHAVIOR_GRAVITY at 52 and can be removed by type
    // without ending that one.
    static constexpr int32_t BEHAVIOR_SOCIAL_ROOM_GRAVITY = 2001;
    static constexpr int32_t BEHAVIOR_SOCIAL_MUSIC_OBJECT = 2002;
    static constexpr int32_t BEHAVIOR_SOCIAL_CONFETTI = 2003;
    static constexpr int32_t BEHAVIOR_SOCIAL_FIREWORKS = 2004;
    static constexpr int32_t BEHAVIOR_SOCIAL_ITEM_INTERACTION = 2005;
    static constexpr int32_t BEHAVIOR_SOCIAL_TEXT_SIGN = 2006;
    static constexpr int32_t BEHAVIOR_SOCIAL_STATE_MODIFIER = 2007;
    static constexpr int32_t BEHAVIOR_SOCIAL_FART = 2008;
    static constexpr int32_t BEHAVIOR_SOCIAL_ITEM_PORTAL_TO_WORLD = 2009;
    static constexpr int32_t BEHAVIOR_SOCIAL_ITEM_SELFIE_CAMERA = 2010;
    static constexpr int32_t BEHAVIOR_SOCIAL_ITEM_SELFIE_POLAROID = 2011;
    static constexpr int32_t BEHAVIOR_SOCIAL_FLOATING = 2012;
    static constexpr int32_t BEHAVIOR_SOCIAL_DISCO_BALL = 2013;
    static constexpr int32_t BEHAVIOR_SOCIAL_BURP = 2014;
    static constexpr int32_t BEHAVIOR_SOCIAL_TOP_PARTICLES = 2015;
    static constexpr int32_t BEHAVIOR_SOCIAL_TRANSFORM_TO_ROBOT_EFFECT = 2016;
    static constexpr int32_t BEHAVIOR_SOCIAL_MASS_TRANSFORM_TO_ROBOT = 2017;
    static constexpr int32_t BEHAVIOR_SOCIAL_RESCALE = 2018;
    static constexpr int32_t BEHAVIOR_SOCIAL_SPEED = 2019;
    static constexpr int32_t BEHAVIOR_SOCIAL_EFFECT_SOUND = 2020;
    static constexpr int32_t BEHAVIOR_SOCIAL_SMOKE_BOMB = 2021;

    // Battle training.
    static constexpr int32_t BEHAVIOR_BATTLE_TUTORIAL_NPC_HEALTH = 3000;
    static constexpr int32_t BEHAVIOR_BATTLE_TUTORIAL_NPC_QUACK = 3001;
    static constexpr int32_t BEHAVIOR_BATTLE_TUTORIAL_NPC_MOVING = 3002;
    static constexpr int32_t BEHAVIOR_BATTLE_TUTORIAL_NPC_ATTACKING = 3003;
    static constexpr int32_t BEHAVIOR_BATTLE_TUTORIAL_PLAYER_HEALTH = 3004;
    // Attacking has three ids: 3003 for the plain form, and 3005 and 3006 for shooting and
    // following. They are not consecutive, since the player health takes 3004, and a lookup by
    // 3003 does not cover the other two.
    static constexpr int32_t BEHAVIOR_BATTLE_TUTORIAL_NPC_ATTACKING_SHOOTING = 3005;
    static constexpr int32_t BEHAVIOR_BATTLE_TUTORIAL_NPC_ATTACKING_FOLLOWING = 3006;
    static constexpr int32_t BEHAVIOR_BATTLE_TUTORIAL_ARENA_BEHAVIOR = 3007;

    // Horde mode.
    static constexpr int32_t BEHAVIOR_HORDE_MOVEMENT = 4000;
    static constexpr int32_t BEHAVIOR_HORDE_SHOOT = 4001;
    static constexpr int32_t BEHAVIOR_HORDE_ENRAGED = 4002;
    static constexpr int32_t BEHAVIOR_HORDE_SHIELDED = 4003;
    static constexpr int32_t BEHAVIOR_HORDE_LEECHER = 4004;
    static constexpr int32_t BEHAVIOR_HORDE_JUMPER = 4005;
    static constexpr int32_t BEHAVIOR_HORDE_BOSS = 4006;
    static constexpr int32_t BEHAVIOR_HORDE_POWERUPS = 4007;

    // Pets.
    static constexpr int32_t PET_ANIMATION = 5001;
    // The pet block starts at 5001, so 5000 is unused in this table. A pet can also carry social
    // effects from the 2000 block, so the two blocks have to stay apart.
    static constexpr int32_t PET_BLINKING = 5002;
    static constexpr int32_t PET_IDLE = 5003;
    static constexpr int32_t PET_LANDING = 5004;
    static constexpr int32_t PET_POSITION_INTERPOLATOR = 5005;
    static constexpr int32_t PET_TOOLTIP = 5006;
    static constexpr int32_t PET_UNDERWATER = 5007;
    static constexpr int32_t PET_BEHAVIOR_WATCHER = 5008;
    static constexpr int32_t PET_DISC = 5009;
    static constexpr int32_t PET_STATE_MACHINE = 5010;
    static constexpr int32_t PET_OWNER_NODES = 5011;
    static constexpr int32_t PET_SOUND = 5012;
    static constexpr int32_t PET_NEEDS = 5013;
    static constexpr int32_t PET_POSITION_SENDER = 5014;
    static constexpr int32_t PET_PARTICLE_EFFECT = 5015;
    static constexpr int32_t PET_NEED_CHECKER = 5016;
    static constexpr int32_t PET_NEED_FULFILLER = 5017;
    static constexpr int32_t PET_MINING = 5018;
    static constexpr int32_t PET_MINING_TOOLTIP = 5019;
    static constexpr int32_t PET_SCALE = 5020;

    // The mining bot.
    static constexpr int32_t MINING_BOT_FOLLOW = 6000;
    static constexpr int32_t MINING_BOT_VOXEL_CLICK = 6001;
    static constexpr int32_t MINING_BOT_LASER = 6002;
    static constexpr int32_t MINING_BOT_COLOR = 6003;
    static constexpr int32_t MINING_BOT_CANISTER = 6004;
    static constexpr int32_t MINING_BOT_EXTRACTING = 6005;
    static constexpr int32_t MINING_BOT_LOOT_FULL = 6006;
    static constexpr int32_t MINING_BOT_ANIMATION = 6007;
    static constexpr int32_t MINING_BOT_TALK = 6008;

    // The mining world.
    static constexpr int32_t MINING_LAVA_SOUND = 6100;
    static constexpr int32_t MINING_TELEPORT = 6101;
    static constexpr int32_t MINING_LAYER_FOG = 6102;
    static constexpr int32_t MINING_TOKEN_COUNTER = 6103;

    // Single values.
    static constexpr int32_t MINING_TOOL_DYNAMITE = 6200;
    static constexpr int32_t MINING_TUTORIAL_ARENA_BEHAVIOR = 6300;
    static constexpr int32_t BEHAVIOR_MINING_TOOL_ADD_BLOCKS = 7001;
    // Stands well clear of the blocks above; the next lower id is 7001.
    static constexpr int32_t LEGACY__BEHAVIOR_BASE_NPC = 10000;
};

}  // namespace tl
