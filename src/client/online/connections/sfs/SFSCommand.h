/*
 * Gives names to the strings that identify multiplayer commands, for senders and receivers to
 * share. Each string occurs once in the table, and it has to stay so: two equal strings could not
 * be told apart on the wire, and the compiler would not report them. Many differ by one letter or
 * begin with another entry, so compare whole strings and take them from here instead of typing
 * them. A constant can be renamed freely, but changing its string changes the protocol and needs
 * the server to change with it.
 */
#pragma once

namespace tl {

/// The command strings of the multiplayer protocol: every sender, receiver, request class and command map names its
/// command through this table. The wire carries the string alone; strings are compared exactly.
class SFSCommand final {
public:
    // The class only groups names, so making an object of it is ruled out at compile time.
    SFSCommand() = delete;

    // Connection upkeep (both connections)
    static constexpr const char* KEEP_ALIVE = "ka";
    // `ConnectionPingProcess` sends this and recognises the reply by the same string. The
    // constants are plain pointers, so wrap one in a `std::string` or a string view before
    // comparing; `==` on two pointers compares addresses.
    static constexpr const char* GET_SERVER_TIME = "jv";
    static constexpr const char* POST_LOGIN = "plr";

    // Movement and room presence (game room)
    static constexpr const char* UPDATE_POSITION = "es";
    static constexpr const char* ENTER_GAME = "ir";
    static constexpr const char* OTHER_ENTER_GAME = "ej";
    static constexpr const char* LEAVE_GAME = "dn";
    static constexpr const char* GAME_INITIAL = "ouib";
    // One letter from "plr", the command after login.
    static constexpr const char* PLAYER_PROPERTY = "pls";
    // Begins with "up", which is a command of its own for saving a pet.
    static constexpr const char* UPDATE_PLAYER_STATE = "ups";
    static constexpr const char* CHANGE_VEHICLE = "cv";
    static constexpr const char* OTHER_CHANGE_VEHICLE = "ov";
    static constexpr const char* TELEPORT_CONFIRMATION = "tcm";
    static constexpr const char* PLAYER_ACTIVITY = "pssr";
    // Only the first letter separates the received form "rssr" from the sent form "pssr".
    static constexpr const char* PLAYER_ACTIVITY_RECEIVE = "rssr";

    // Chat (game room)
    static constexpr const char* SEND_CHAT_MESSAGE = "sch2";
    // The sent form is "sch2"; the digit belongs to that string alone, so neither can be derived
    // from the other.
    static constexpr const char* RECEIVE_CHAT_MESSAGE = "rch";

    // Pets in rooms (game room)
    static constexpr const char* UPDATE_PET_POSITION = "ps";
    static constexpr const char* MEET_OTHER_PET = "mop";
    static constexpr const char* PET_ARRIVED = "pa";
    // Contains "pa", the arrival command, which shows why a search for part of a string would pick
    // the wrong entry.
    static constexpr const char* ABORT_PET_ACTIVITY = "apa";
    static constexpr const char* FETCH_PET = "fp";
    static constexpr const char* DISMISS_PET = "dip";
    static constexpr const char* PET_ACTIVITY = "ppa";
    // Both "ppa" above and the purchase push "ppap" begin with this string, so matching by prefix
    // would mix up three commands.
    static constexpr const char* PET_A_PET = "pp";
    static constexpr const char* PET_MOOD = "pms";
    static constexpr const char* SET_PET_NEED = "spn";
    static constexpr const char* UPDATE_PET_XP = "upx";
    // Differs from "cp", which creates a pet through the lobby.
    static constexpr const char* CHANGE_PET = "chp";
    static constexpr const char* FULFILL_NEED = "fn";

    // Social items and effects (game room)
    static constexpr const char* PLACE_PET_EFFECT = "upte";
    // The pet form "upte" has one letter more; dropping it would address a player effect instead.
    static constexpr const char* PLACE_PLAYER_EFFECT = "upe";
    static constexpr const char* PLACE_ROOM_ITEM = "uri";
    // Last letter apart from "uri", which places an item and not an effect.
    static constexpr const char* PLACE_ROOM_EFFECT = "ure";
    static constexpr const char* INTERACT_WITH_ITEM = "iwi";
    static constexpr const char* CLEAR_PLAYER_EFFECT = "cpe";

    // World items and drops (game room)
    static constexpr const char* INTERACT_WITH_WI = "iwwi";
    // The doubled "w" is all that separates world items from the social items' "iwi".
    static constexpr const char* WORLD_ITEMS_UPDATE = "wiu";
    static constexpr const char* SPAWN_GAME_DROP = "as";
    static constexpr const char* REMOVE_GAME_DROP = "xw";

    // Rounds and combat (game room)
    static constexpr const char* ROOM_STATE = "rs";
    static constexpr const char* RESPAWN = "he";
    static constexpr const char* ASK_FOR_RESPAWN = "afr";
    static constexpr const char* DAMAGE_INFLICTED = "di";
    static constexpr const char* OUT_OF_BOUNDS_KILL = "dk";
    static constexpr const char* START_GAME_ROUND = "sgr";
    static constexpr const char* GAME_POST_ROUND_DATA = "gprd";
    static constexpr const char* DEATHMATCH_SUBSTATE = "dms";
    // Shares "dm" with the substate command "dms"; the last letter decides.
    static constexpr const char* DEATHMATCH_EVENT = "dme";
    // The five projectile commands share "pr" and differ in the last letter alone. A slip such as
    // "prt" for "prf" still names a valid command, so nothing would fail at compile time.
    static constexpr const char* PROJECTILE_FIRE = "prf";
    static constexpr const char* PROJECTILE_FIRE_TARGETED = "prt";
    static constexpr const char* PROJECTILE_CREATE = "prc";
    static constexpr const char* PROJECTILE_UPDATE = "pru";
    static constexpr const char* PROJECTILE_DETONATE = "prd";
    static constexpr const char* MELEE_START = "mws";
    // Stop ends in "t" and start in "s", the only difference between the two.
    static constexpr const char* MELEE_STOP = "mwt";
    static constexpr const char* PASSIVE_SKILL_ACTIVATED = "psa";
    static constexpr const char* SPAWN_NPC = "la";

    // Co-operative building (game room)
    static constexpr const char* SEND_EDITOR_ACTION = "sea";
    // "sea" goes out and "rea" comes in; a receiver registered under the sent form would not
    // match.
    static constexpr const char* RECEIVE_EDITOR_ACTION = "rea";
    static constexpr const char* SYNC_GAME_EDIT = "8i";
    static constexpr const char* GET_LEVEL_COOP_DATA = "glcd";
    // Not the reading command with another first letter: "glcd" and "ncld" also order the letters
    // after it differently.
    static constexpr const char* SET_LEVEL_COOP_DATA = "ncld";
    static constexpr const char* CREATE_TEMPORARY_PREFAB = "sitp";
    // The lobby's "nis" with a "t" in front; that one fetches the chunks of a prefab that isn't
    // temporary.
    static constexpr const char* GET_TEMPORARY_PREFAB_CHUNK_DATA = "tnis";

    // Mining (game room)
    static constexpr const char* MINING_LASER_BEGIN = "mlb";
    // Pairs with "mlb", which begins what this ends.
    static constexpr const char* MINING_LASER_END = "mle";
    static constexpr const char* MINING_BLOCK_MINED = "mbm";
    static constexpr const char* MINING_GET_LAYERS = "gml";
    static constexpr const char* MINING_GET_LAVA_STATE = "gls";
    static constexpr const char* MINING_BOT_UPGRADED = "mu";
    static constexpr const char* MINING_LAVA_SURGE = "lssc";
    static constexpr const char* MINING_CHEST_STATUS = "mcs";
    // The reward and the status "mcs" are separate commands, one letter apart.
    static constexpr const char* MINING_CHEST_REWARD = "mcr";
    static constexpr const char* MINING_TELEPORT_STATUS = "mt";
    static constexpr const char* MINING_PET_FETCH = "amp";
    static constexpr const char* MINING_PET_SEARCH = "sps";
    // Close to the parkour strings "psc", "pst" and "pse" and to the skill command "psa", although
    // it belongs to mining.
    static constexpr const char* MINING_PET_RETURNED = "psf";
    // Begins with "prf", the projectile command, but has nothing else in common with it.
    static constexpr const char* MINING_PET_ARRIVED = "prfs";
    static constexpr const char* DYNAMITE_EXPLODED = "de";
    static constexpr const char* BUY_UPGRADE = "uit";

    // Parkour
    static constexpr const char* PARKOUR_LEVEL_FINISHED = "plf";
    static constexpr const char* PARKOUR_START_COUNTDOWN = "psc";
    static constexpr const char* PARKOUR_START_TIMER = "pst";
    static constexpr const char* PARKOUR_SESSION_EFFECTS = "pse";
    static constexpr const char* PARKOUR_RESPAWN_POINT_REACHED = "prpr";
    static constexpr const char* GET_PARKOUR_FRIEND_RECORDS = "gpfr";
    // The third letter tells level records from the friend records' "gpfr"; "gpfu" in the
    // permissions group is just as near.
    static constexpr const char* GET_PARKOUR_LEVEL_RECORDS = "gplr";
    static constexpr const char* GET_PARKOUR_TUTORIAL_PROGRESS = "gtp";

    // Player and settings (lobby)
    static constexpr const char* GET_USER_DATA = "gud";
    static constexpr const char* GET_USER_VEHICLES = "gmv";
    // The moderation command "mgui" is this string with an "m" in front, so the two differ only at
    // the start.
    static constexpr const char* GET_USER_PROFILE = "gui";
    static constexpr const char* UPDATE_USER_SETTINGS_VALUE = "usv";
    static constexpr const char* UPDATE_TUTORIAL_STEPS = "ts";
    static constexpr const char* UPDATE_SCENE_SESSION_TIME = "sst";
    static constexpr const char* UPDATE_CURRENTLY_PLAYING_SCENE = "ucps";
    static constexpr const char* VALIDATE_VIP_ACTION = "vva";
    static constexpr const char* TOGGLE_PRIVATE_ROOM = "tpr";

    // Saves (lobby)
    static constexpr const char* CREATE_OR_UPDATE_LEVEL = "sis";
    // The shortest of the save strings: "sis", "sisp", "siph" and "sih" all begin with it. A
    // prefix test for vehicles would therefore catch worlds, prefabs, photos and homes as well.
    static constexpr const char* CREATE_OR_UPDATE_VEHICLE = "si";
    static constexpr const char* CREATE_OR_UPDATE_PREFAB = "sisp";
    static constexpr const char* CREATE_OR_UPDATE_PHOTO = "siph";
    static constexpr const char* CREATE_OR_UPDATE_HOME = "sih";
    static constexpr const char* UPDATE_PET = "up";

    // Deletes (lobby)
    static constexpr const char* DELETE_LEVEL = "dl";
    static constexpr const char* DELETE_VEHICLE = "dv";
    static constexpr const char* DELETE_PREFAB = "dp";
    // Extends the prefab's "dp" by one letter, so a cut-off string would ask to delete content of
    // another kind.
    static constexpr const char* DELETE_PHOTO = "dph";

    // Content updates (lobby)
    static constexpr const char* UPDATE_CONTENT_NAME = "ucn";
    static constexpr const char* UPDATE_CONTENT_MODIFIED_ON = "ucmo";
    static constexpr const char* PUBLISH_CONTENT = "pc";
    // The letters of "ps", the pet position, in reverse order.
    static constexpr const char* USE_PREFAB = "sp";

    // Content details (lobby)
    static constexpr const char* GET_LEVEL_DETAILS = "nf";
    static constexpr const char* GET_VEHICLE_DETAILS = "ln";
    static constexpr const char* GET_VEHICLE = "gy";
    static constexpr const char* GET_VEHICLE_CONTENT_SELECTOR = "gvcs";
    static constexpr const char* GET_BATTLE_LEVEL = "js";
    static constexpr const char* GET_PET_DETAILS = "pd";
    // One letter longer than the level's "nf" and one letter off the chunk command "nis" below.
    static constexpr const char* GET_PREFAB_DETAILS = "nfs";
    static constexpr const char* GET_PREFAB_CHUNK_DATA = "nis";
    static constexpr const char* GET_PHOTO_DETAILS = "nfph";
    static constexpr const char* GET_HOME_DETAILS = "ghd";
    // Asks for the selected home, while "ghd" without the "s" asks for a home's details.
    static constexpr const char* GET_SELECTED_HOME_DETAILS = "gshd";
    static constexpr const char* GET_BLOCK_PAINTING_DETAILS = "nfbp";

    // Browsing (lobby)
    static constexpr const char* GET_BROWSER_CONTENT = "gbc";
    // The moderators' listing has its own command beside "gbc", so the string alone tells the two
    // requests apart.
    static constexpr const char* GET_MODERATION_BROWSER_CONTENT = "gmbc";
    static constexpr const char* SEARCH_BROWSER_CONTENT = "sc";
    static constexpr const char* GET_COLLECTIBLES_HISTORY = "gch";
    // The history by tag extends the plain "gch" instead of being a parameter of it.
    static constexpr const char* GET_COLLECTIBLES_HISTORY_BY_TAG = "gcht";
    static constexpr const char* GET_USERS_PETS = "gup";

    // Lobby highlights (lobby)
    static constexpr const char* GET_RECOMMENDED_GAME_CONTENT = "grc";
    static constexpr const char* GET_HIGHLIGHTED_USER_CONTENT = "hrc";
    static constexpr const char* GET_LATEST_USER_CONTENT = "luc";
    static constexpr const char* GET_HIGHLIGHTED_TOP_USERS = "htu";
    static constexpr const char* GET_LEADERBOARD_TOP_USER = "glt";
    static constexpr const char* GET_FEATURED_ARENA = "gdfa";

    // Leaderboards (lobby)
    static constexpr const char* GET_LEADEARBOARD = "glb";
    // Begins with the string of the leaderboard itself, "glb".
    static constexpr const char* GET_LEADERBOARD_USER_DATA = "glbud";

    // Tags (lobby)
    static constexpr const char* ADD_REMOVE_TAGGED_VEHICLE = "nq";
    static constexpr const char* ADD_REMOVE_TAGGED_LEVEL = "kv";
    // Prefabs, photos and block paintings extend the level's "kv", but vehicles use "nq" and homes
    // "lh". A new kind can't have its string worked out by a pattern.
    static constexpr const char* ADD_REMOVE_TAGGED_PREFAB = "kvp";
    static constexpr const char* ADD_REMOVE_TAGGED_PHOTO = "kvph";
    static constexpr const char* ADD_REMOVE_TAGGED_HOME = "lh";
    static constexpr const char* ADD_REMOVE_TAGGED_BLOCK_PAINTING = "kvbp";

    // Collects and collectibles (lobby)
    static constexpr const char* GET_COLLECTS = "hm";
    static constexpr const char* HAS_COLLECTS = "hc";
    // The version mark stands in the constant's name only. "ho", "gc", "gcc" and "ct" carry no
    // version, so nothing but the string itself separates them from "hm" and "hc".
    static constexpr const char* HAS_COLLECTS_V3 = "ho";
    static constexpr const char* GET_COLLECTS_V3 = "gc";
    // The paged form adds one letter to "gc".
    static constexpr const char* GET_COLLECTS_PAGINATION_V3 = "gcc";
    static constexpr const char* CLAIM_COLLECTS_V3 = "ct";
    static constexpr const char* ACQUIRE_COLLECTS = "ua";
    static constexpr const char* REDEEM_COLLECTIBLES = "rcl";

    // Crafting (lobby and game room)
    static constexpr const char* CRAFT_ITEM = "cit";

    // Pets (lobby)
    static constexpr const char* CREATE_PET = "cp";
    static constexpr const char* GET_MY_PETS = "gmp";

    // Buying and claims (lobby)
    static constexpr const char* BUY_ENTITY = "ah";
    static constexpr const char* BUY_EXTRA_PHOTOS = "bep";
    static constexpr const char* CLAIM_VIP_PURCHASED_ITEM = "cavi";
    // The pet variant ends in "p" and the item variant in "i"; the wheel's "cap" and "cai" repeat
    // the pattern without the "v".
    static constexpr const char* CLAIM_VIP_PURCHASED_PET = "cavp";

    // Wheel (lobby)
    static constexpr const char* WHEEL_SPIN = "stw";
    static constexpr const char* WHEEL_CLAIM_AN_ITEM = "cai";
    static constexpr const char* WHEEL_CLAIM_A_PET = "cap";
    static constexpr const char* WHEEL_BUY_EXTRA_SPIN = "bes";
    // Ticket and spin differ in the last letter, and "bep" for extra photos is as close, so a
    // mix-up would name a different purchase.
    static constexpr const char* WHEEL_BUY_EXTRA_TICKET = "bet";

    // Quests (lobby)
    static constexpr const char* UPDATE_QUEST = "uq";
    static constexpr const char* CLAIM_QUEST = "cq";
    // Updating, claiming and skipping a quest change only the first letter before "q".
    static constexpr const char* SKIP_QUEST = "sq";
    static constexpr const char* GET_QUEST_DATA = "gqd";

    // Gifts (lobby)
    static constexpr const char* CLAIM_GIFT = "cg";
    static constexpr const char* SEND_XP_GIFT = "sxpg";

    // Snapshots (lobby)
    static constexpr const char* UPDATE_CONTENT_SNAPSHOT = "ucs";
    static constexpr const char* UPDATE_USER_SNAPSHOT = "uus";
    // Content, user and report snapshots differ in the middle letter alone.
    static constexpr const char* UPDATE_REPORT_SNAPSHOT = "urs";

    // Moderation (lobby)
    static constexpr const char* MODERATION_VALIDATE_USER = "mvu";
    static constexpr const char* MODERATION_GET_USER_INVENTORY = "mgui";
    static constexpr const char* MODERATION_RESET_CONTENT_NAME = "mrcn";
    static constexpr const char* MODERATION_DELETE_CONTENT = "mdcc";
    // Both this and "mdcc" begin with "mdc", the server's push about deleted content; a receiver
    // for the push has to compare the whole string.
    static constexpr const char* MODERATION_DELETE_CONTENT_SNAPSHOT = "mdcs";
    static constexpr const char* MODERATION_DELETE_USER_SNAPSHOT = "mdus";
    // The user's own deletion is the beginning of "mdus", which concerns the snapshot.
    static constexpr const char* MODERATION_DELETE_USER = "mdu";
    static constexpr const char* MODERATION_GET_OFFENDER_SUB_OBJECT = "gmso";
    static constexpr const char* MODERATION_GET_SIFT_URL = "mgsu";
    static constexpr const char* MODERATION_GIVE_ITEM = "mgi";
    static constexpr const char* MODERATION_VALIDATE_TEXT = "ft";
    // Text like its neighbours in spite of its digits; it is not a number.
    static constexpr const char* MODERATION_VALIDATE_CHAT_TEXT = "121";
    static constexpr const char* SEND_REPORT = "sr";
    static constexpr const char* GET_MODERATION_EXTRA_INFORMATION = "gmei";
    static constexpr const char* SET_MODERATION_CONTENT_CATEGORY = "smcc";

    // Terms and permissions (lobby)
    static constexpr const char* PERMISSION_ACCEPT_T_C = "atc";
    // Seen and accepted are separate commands, "stc" and "atc".
    static constexpr const char* PERMISSION_SEEN_T_C = "stc";
    static constexpr const char* PERMISSION_UPDATE_DATE_OF_BIRTH = "udb";
    static constexpr const char* PERMISSION_GET_FOR_USER = "gpfu";
    static constexpr const char* PERMISSION_PARENTS_FIRST_APPROVAL_EMAIL = "pfae";
    static constexpr const char* PERMISSION_GET_USER_DETAILS = "pgud";

    // Comments (lobby)
    static constexpr const char* ADD_COMMENT = "acm";
    static constexpr const char* GET_COMMENTS = "gcm";
    static constexpr const char* REMOVE_COMMENT = "rcm";
    // Stands apart from the ordinary removal "rcm" by its last letter.
    static constexpr const char* REMOVE_COMMENT_VIOLATION = "rcv";
    static constexpr const char* KTZ_NEWS_ADD_COMMENT = "anc";
    static constexpr const char* KTZ_NEWS_GET_COMMENTS = "gnc";
    static constexpr const char* KTZ_NEWS_REMOVE_COMMENT = "rnc";
    static constexpr const char* KTZ_NEWS_MODERATION_DELETE_COMMENT = "mdnc";
    // Extends "gnc", which fetches the comments and not their count.
    static constexpr const char* KTZ_NEWS_GET_COMMENT_COUNT = "gncc";

    // Create-and-rate (lobby)
    static constexpr const char* CREATE_RATE_GET_CONTENT = "crgc";
    // Easily swapped with "crgc", which fetches the content to vote on.
    static constexpr const char* CREATE_RATE_VOTE_CONTENT = "creg";
    static constexpr const char* CREATE_RATE_STOP_PLAYING = "crsp";

    // Sharing and invitations
    static constexpr const char* SHARE_CONTENT = "suc";
    // One more "c" than the sharing command "suc".
    static constexpr const char* SHARE_CONTENT_CREATED = "succ";
    static constexpr const char* INVITE_TO_GAME = "itg";

    // Video adverts (lobby)
    static constexpr const char* ACQUIRE_VIDEO_AD_REWARDS = "avar";

    // Joining games (lobby)
    static constexpr const char* PLAY_GAME = "hj";
    // Last letter apart from the browsing command "gbc".
    static constexpr const char* GET_BATTLES_QUICKPLAY = "gbq";

    // Pushes of the server
    static constexpr const char* PLAYER_VARIABLES = "uvm";
    static constexpr const char* SERVER_TO_CLIENT_ACTION = "sca";
    static constexpr const char* DISCONNECT_WITH_REASON = "dwr";
    // Three moderation requests of the client start with "mdc" or "md" plus "c" after another
    // letter: "mdcc", "mdcs" and "mdnc". This one is grouped with the pushes.
    static constexpr const char* MODERATION_CONTENT_DELETED = "mdc";
    static constexpr const char* MODERATION_USER_BEHAVIOR_CHANGED = "mubs";
    static constexpr const char* USER_PERMISSIONS_CHANGED = "pm";
    static constexpr const char* PURCHASE_ASYNC_PROCESS = "ppap";

    // Error return (both connections)
    static constexpr const char* RETURN_EXCEPTION_COMMAND = "rec";
};

}  // namespace tl
