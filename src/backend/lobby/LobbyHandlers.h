#pragma once

#include <initializer_list>
#include <string_view>

#include "backend/lobby/LobbyService.h"

namespace tl::backend {

struct CatalogPrice;
struct CreationRow;

/// The content groups as the lobby's messages number them.
struct LobbyContentGroup {
    static constexpr int32_t ROBOT_PART = 1;
    static constexpr int32_t WORLD_PREFAB = 2;
    static constexpr int32_t WORLD = 3;
    static constexpr int32_t ROBOT = 4;
    static constexpr int32_t PHOTO = 5;
    static constexpr int32_t PET = 6;
    static constexpr int32_t HOME = 7;
    static constexpr int32_t BLOCK_PAINTING = 8;
};

/// A player's wall: the collectibles that the player holds, which anyone may look at.
struct LobbyWallHandlers {
    static constexpr const char* COLLECTIBLES_CATALOGUE = "collectibles";

    /// "gch": every collectible held.
    static void GetCollectibles(LobbyRequest& request);
    /// "gcht": those that carry a tag.
    static void GetCollectiblesByTag(LobbyRequest& request);
};

/// What players write in the lobby for others to read (comments, names of creations and pets), judged as chat lines
/// are. A text that moderation would censor is refused rather than stored: the writer may say it otherwise.
struct LobbyTexts {
    static bool IsAcceptable(std::string_view text);
};

/// What the creation handlers share: who may see and change a creation, and how a save is stored.
struct LobbyCreations {
    static constexpr int32_t NEW_CONTENT_ID = 0;
    /// Names are short texts that players read; a longer one is refused rather than cut.
    static constexpr int32_t MAX_NAME_UNITS = 64;

    /// The voxels of a save inflate to no more than this, as the client's chunk decoder reads them.
    static constexpr size_t MAX_CHUNK_BYTES = 128 * 1024 * 1024;

    /// A name of one to `MAX_NAME_UNITS` UTF-16 units that moderation lets others read.
    static bool IsAcceptableName(const std::string& name);
    /// Whether the client's chunk decoder would read a save's voxels of that chunk version for their size: no more
    /// than `MAX_CHUNK_BYTES`, and a zlib stream of the current versions inflates within that.
    static bool IsDecodableChunk(const Bytes& chunk, int32_t chunkVersion);
    /// Whether the caller may keep one more creation of a group: fewer than the allowance of their level ("MaxArenas",
    /// "MaxVehicles", "MaxPrefabs", "MaxRobotParts", "MaxHomes" or for VIPs "MaxHomesVIP" of "userLevels").
    static bool HasRoomForAnother(LobbyRequest& request, int32_t group);
    /// The keys of a save that go into the stored fields: everything but what has its own column, and the fields that
    /// the backend keeps itself (`IsKeptByTheBackend`), which come from the `stored` fields whatever the save says.
    static WireObject SavedFields(const WireObject& params, std::initializer_list<const char*> columnKeys,
                                  const WireObject& stored);
    /// Whether a creation field is counted or set by the backend alone: its votes, its uses, a moderator's category and
    /// when it was shared.
    static bool IsKeptByTheBackend(const std::string& key);
    /// The live creation of that id and one of the groups when the caller owns it; none otherwise.
    static std::optional<CreationRow> OwnedCreation(LobbyRequest& request, int32_t id,
                                                    std::initializer_list<int32_t> groups);
    /// A creation of one of the groups that the caller may see: public or the caller's own.
    static std::optional<CreationRow> VisibleCreation(LobbyRequest& request, int32_t id,
                                                      std::initializer_list<int32_t> groups);
    /// Whether the caller may see a creation: a public one, or one of their own.
    static bool IsVisibleTo(const LobbyRequest& request, const CreationRow& creation);
    /// A new creation of the caller (id 0), or the caller's creation of that id; none for someone else's.
    static std::optional<CreationRow> CreationToSave(LobbyRequest& request, int32_t id, int32_t newGroup,
                                                     std::initializer_list<int32_t> groups);
    /// The creation that a save of voxels writes (`CreationToSave` of the id "t"), with its name "n", its voxels "d"
    /// of version "e" and the other keys but `columnKeys` as fields, keeping the stored fields of `keptKeys` that a
    /// save does not send; none, with the request failed, when there is no such creation or the name is refused.
    static std::optional<CreationRow> VoxelSave(LobbyRequest& request, int32_t newGroup,
                                                std::initializer_list<int32_t> groups,
                                                std::initializer_list<const char*> columnKeys,
                                                std::initializer_list<const char*> keptKeys = {});
    /// Stores a save: a new version with a modification time that rises strictly. Returns the id.
    static int32_t StoreSave(LobbyRequest& request, CreationRow& creation);
    /// Stores a save that create-and-rate takes: a new creation (`isNew`) is submitted to it as well.
    static void StoreSubmittedSave(LobbyRequest& request, CreationRow& creation, bool isNew);
    /// Marks the caller's creation deleted; ignored for anyone else's.
    static void DeleteOwned(LobbyRequest& request, int32_t id, std::initializer_list<int32_t> groups);
};

/// The player's own data: user data, robots, settings, tutorial and scene reports, profiles, VIP checks.
struct LobbyUserHandlers {
    static void GetUserData(LobbyRequest& request);
    static void GetUserVehicles(LobbyRequest& request);
    static void UpdateSettings(LobbyRequest& request);
    static void UpdateTutorialSteps(LobbyRequest& request);
    static void UpdateSceneTime(LobbyRequest& request);
    static void UpdateCurrentScene(LobbyRequest& request);
    /// "gui": another player's game record, with the room they are in when the caller is their friend.
    static void GetUserProfile(LobbyRequest& request);
    /// A room as the client's room descriptor reads it.
    static WireObject RoomEntry(LobbyRequest& request, const LobbyPlayerRoom& room);
    static void GetTutorialProgress(LobbyRequest& request);
    static void ValidateVipAction(LobbyRequest& request);
    /// Rewards that wait for the player: none are granted by this backend yet, so the lists are empty.
    static void GetCollects(LobbyRequest& request);
    static void HasCollects(LobbyRequest& request);
    static void ClaimCollects(LobbyRequest& request);
};

/// The effects of social items on a player's own robot. A timed effect is kept until it runs out or is cleared; a
/// session effect (an item without a duration) lasts while its player stays in the room, which keeps it.
struct LobbyEffectHandlers {
    static constexpr const char* CATALOGUE = "zozozaVadms";
    static constexpr const char* CATEGORY_USER_EFFECT = "user_effect";
    static constexpr const char* CATEGORY_ROOM_EFFECT = "room_effect";
    static constexpr const char* CATEGORY_ROOM_ITEM = "room_item";
    static constexpr int32_t RESULT_ROOM_LIMIT = 1;
    static constexpr int32_t RESULT_OK = 0;
    static constexpr int32_t RESULT_PLAYER_LIMIT = 2;
    static constexpr int64_t MS_PER_MINUTE = 60000;
    /// A session effect ends with the stay; its end time only has to lie beyond it.
    static constexpr int64_t SESSION_EFFECT_MS = 24 * 60 * MS_PER_MINUTE;
    /// A placed item without a duration stands ten minutes.
    static constexpr int64_t ROOM_ITEM_DEFAULT_MS = 10 * MS_PER_MINUTE;

    /// The running timed effects as "gud" carries them: "u" int item, "s" long 0 (not a session effect), "e" long end.
    static WireValue::Array EffectList(LobbyRequest& request);
    /// Reply "pe", the list above.
    static void ListEffects(LobbyRequest& request);
    /// Uses one held item "u" of the category "user_effect"; "se" lists the unique ids of the session effects that the
    /// player's room keeps. Reply "r" result (0 done, 2 the player's limit reached, nothing taken), "ss" bool session
    /// effect, "e" long end, "t" int the item's type; "rec" 19 for an item that is none or not held.
    static void UseEffect(LobbyRequest& request);
    /// Uses one held item "u" of the category "user_effect" on the caller's pet in a room, where "pr" of its uses
    /// already run on that pet. The pet's effects live in the room: nothing is stored for them. Reply as `UseEffect`.
    static void UsePetEffect(LobbyRequest& request);
    /// Ends the caller's running timed effect of item "u"; empty reply, "rec" 19 when none runs.
    static void ClearEffect(LobbyRequest& request);
    /// Uses one held item "u" of the category "room_effect" in a room where "rr" of its uses run, "ru" of them the
    /// caller's. Reply "r" result (0 done, 1 the room's limit reached, 2 the player's, nothing taken either time),
    /// "e" long end after the item's "Duration" minutes (without one, the room ends it when it closes); "rec" 19 for
    /// an item that is none or not held.
    static void UseRoomEffect(LobbyRequest& request);
    /// As `UseRoomEffect`, for an item of the category "room_item" that the room places; without a "Duration" it
    /// stands ten minutes.
    static void UseRoomItem(LobbyRequest& request);

private:
    static void UseRoomHolding(LobbyRequest& request, const std::string& category, int64_t defaultMs);
};

/// Saving, renaming, publishing, deleting and fetching creations. Only its owner changes a creation, and the
/// owner is the verified caller.
struct LobbyContentHandlers {
    /// When the owner last shared the creation.
    static constexpr const char* SHARED_ON_FIELD = "sho";
    static void SaveWorld(LobbyRequest& request);
    static void SaveRobot(LobbyRequest& request);
    static void SavePrefab(LobbyRequest& request);
    /// "sitp" from a co-building room: stores a prefab cut out of the room's world ("lvl", put by the room) for a
    /// day; reply "lid", "pv", "a", "ct", "mt", "j" as a prefab save's.
    static void CreateTemporaryPrefab(LobbyRequest& request);
    /// "tnis" from a co-building room: a temporary prefab ("i") made in a room of the same world ("lvl"); reply
    /// "i", "d", "e", "n", "pl", "g".
    static void GetTemporaryPrefab(LobbyRequest& request);
    static void CreatePet(LobbyRequest& request);
    /// Stores a new pet of the caller from the request's "n" name and its other keys ("i" kind, "c" colours);
    /// the new pet's content id.
    static int32_t StoreNewPet(LobbyRequest& request);
    static void GetOwnPets(LobbyRequest& request);
    /// "gup": a page of another player's public pets, with the owner's fields.
    static void GetPlayersPets(LobbyRequest& request);
    static void Rename(LobbyRequest& request);
    static void Publish(LobbyRequest& request);
    static void TouchModifiedOn(LobbyRequest& request);
    static void DeleteWorld(LobbyRequest& request);
    static void DeleteRobot(LobbyRequest& request);
    static void DeletePrefab(LobbyRequest& request);
    static void DeletePhoto(LobbyRequest& request);
    static void GetBattleLevel(LobbyRequest& request);
    static void GetWorldDetails(LobbyRequest& request);
    static void GetHomeDetails(LobbyRequest& request);
    static void GetSelectedHomeDetails(LobbyRequest& request);
    static void GetVehicleDetails(LobbyRequest& request);
    static void GetVehicle(LobbyRequest& request);
    static void GetPrefabDetails(LobbyRequest& request);
    static void GetPrefabChunkData(LobbyRequest& request);
    /// "gvcs": the saved item bar of one of the caller's robots.
    static void GetRobotItemBar(LobbyRequest& request);
    /// "sp": a prefab that the caller uses counts one use more.
    static void UsePrefab(LobbyRequest& request);
    /// "nfbp": block paintings cannot be stored here, so none is ever found.
    static void GetBlockPaintingDetails(LobbyRequest& request);
    /// "suc" and "succ": the owner shares a creation, when the sharing feature is open to them.
    static void ShareContent(LobbyRequest& request);

    /// The robot entry of the robot lists ("gmv", "lv" of "gud", "luv" of profiles and highlights).
    static WireObject RobotEntry(const LobbyRequest& request, const CreationRow& robot);
    /// The world summary of the world lists and highlights.
    static WireObject WorldSummary(const CreationRow& world);
};

/// Pets and photos: their saves and details. Only its owner changes a pet or a photo.
struct LobbyPetAndPhotoHandlers {
    /// A pet wears at most this many accessories; its colour bytes carry the count in one signed byte.
    static constexpr int32_t MAX_ACCESSORIES = 127;
    static constexpr size_t MAX_ACCESSORY_COLOUR_BYTES = 64 * 1024;
    static constexpr size_t MAX_PHOTO_BYTES = 4 * 1024 * 1024;

    static void GetPetDetails(LobbyRequest& request);
    static void UpdatePet(LobbyRequest& request);
    static void SavePhoto(LobbyRequest& request);
    static void GetPhotoDetails(LobbyRequest& request);
    /// The photos of the camera's daily allowance that the caller took this UTC day ("pa" of "gud"); extra photos
    /// and deletions do not change it.
    static int32_t PhotosTakenToday(LobbyRequest& request);
    /// A new photo takes one of today's allowance, else one extra photo held; false when neither is left.
    static bool TakePhotoAllowance(LobbyRequest& request);
};

/// Create-and-rate: players vote between two submitted creations of others, five comparisons a round, five
/// rounds a set, one set a day and one more for submitting all four kinds.
struct LobbyCreateRateHandlers {
    /// The kinds voted on: robot parts, world prefabs, robots and photos.
    static constexpr int32_t KINDS[4] = {LobbyContentGroup::ROBOT_PART, LobbyContentGroup::WORLD_PREFAB,
                                         LobbyContentGroup::ROBOT, LobbyContentGroup::PHOTO};
    /// The stored count of the votes that a creation won.
    static constexpr const char* VOTES_FIELD = "crv";

    static void GetPair(LobbyRequest& request);
    static void Vote(LobbyRequest& request);
    static void StopPlaying(LobbyRequest& request);
    /// A new creation saved for create-and-rate ("s" true) counts as submitted.
    static void Submitted(LobbyRequest& request, const CreationRow& creation);
    /// "crsl", "crrl", "crcl", "crhb" and "crcs" of "gud".
    static void PutState(LobbyRequest& request, WireObject& reply);
};

/// Comments on the news items of the catalogue "ktzNews", kept beside the comments on creations under the news
/// item's unique id. Only its author removes a comment, or a moderator.
struct LobbyNewsHandlers {
    static constexpr const char* NEWS_CATALOGUE = "ktzNews";
    /// The comments' group for news items; creations have groups from 1.
    static constexpr int32_t NEWS_COMMENT_GROUP = -2;
    static constexpr int32_t MAX_PAGE = 100;
    /// Counts stop here.
    static constexpr int32_t MAX_COUNTED = 1000;

    static void GetCommentsCount(LobbyRequest& request);
    static void GetComments(LobbyRequest& request);
    static void AddComment(LobbyRequest& request);
    static void RemoveComment(LobbyRequest& request);
    static void ModeratorRemoveComment(LobbyRequest& request);
};

/// The key of a world's statistics that counts the plays of a game mode; null for a mode that is not counted.
const char* LobbyModePlaysKey(int32_t gameMode);

/// Browsing, searching, highlights, likes and comments.
struct LobbyBrowseHandlers {
    /// The stored count of a prefab's uses, shown as its statistic "Uses".
    static constexpr const char* USES_FIELD = "uses";

    /// The players in the open public rooms on a world.
    static int32_t PlayersOn(const LobbyRequest& request, const CreationRow& creation);

    static void GetBrowserContent(LobbyRequest& request);
    static void SearchContent(LobbyRequest& request);
    static void GetFeaturedArena(LobbyRequest& request);
    static void GetHighlightedContent(LobbyRequest& request);
    static void GetLatestContent(LobbyRequest& request);
    static void GetRecommendedContent(LobbyRequest& request);
    static void TagWorld(LobbyRequest& request);
    static void TagRobot(LobbyRequest& request);
    static void TagPrefab(LobbyRequest& request);
    static void TagPhoto(LobbyRequest& request);
    static void TagHome(LobbyRequest& request);
    static void TagBlockPainting(LobbyRequest& request);
    static void GetComments(LobbyRequest& request);
    static void AddComment(LobbyRequest& request);
    static void RemoveComment(LobbyRequest& request);
    static void RemoveCommentViolation(LobbyRequest& request);

    /// Comments are from one to this many UTF-16 units long.
    static constexpr int32_t MAX_COMMENT_UNITS = 256;

    /// A comment as the comment lists read it.
    static WireObject CommentEntry(const CommentRow& comment);
    /// Whether a text may be a comment: neither empty nor too long, and let through by moderation.
    static bool IsCommentText(const std::string& text);
    /// Replies with the first `take` of the comments read, one more than a page asked for, and whether more follow.
    static void ReplyCommentPage(LobbyRequest& request, const std::vector<CommentRow>& rows, int32_t take);
    /// Keeps the caller's comment on what `creationId` and `group` name, and replies with it as the lists read it.
    static void PostComment(LobbyRequest& request, int32_t creationId, int32_t group, const std::string& text);
    /// The statistics of a creation as the content records read them.
    static WireObject Statistics(const LobbyRequest& request, const CreationRow& creation);
    /// The featured public world, else the most liked one; none while there are no public worlds.
    static std::optional<CreationRow> FeaturedWorld(LobbyStore& store);
    /// The world that the lobby's featured portals lead to: the house's world named by the game parameter
    /// "chatStarterWorld", else the featured world.
    static std::optional<CreationRow> PortalWorld(LobbyRequest& request);
};

/// The picture kind of a content group: its blob type, or "photo" and "pet".
std::string_view LobbyPictureKindOfGroup(int32_t group);

/// Pictures: of creations, of the player's own face and body, and of what a player reports.
struct LobbyPictureHandlers {
    static void UpdateContentSnapshot(LobbyRequest& request);
    static void UpdateUserSnapshot(LobbyRequest& request);
    static void UpdateReportSnapshot(LobbyRequest& request);
    /// The kind under which the pictures of reports on one thing are kept, each under its reporter's actor id.
    static std::string ReportPictureKind(const std::string& entityType, int32_t reportedId);
};

/// The feature permissions: the terms, and a parent's approval.
struct LobbyPermissionHandlers {
    static void AcceptTerms(LobbyRequest& request);
    static void SendParentsApproval(LobbyRequest& request);
    static void UpdateDateOfBirth(LobbyRequest& request);
    static void GetPermissions(LobbyRequest& request);
    static void GetDetails(LobbyRequest& request);
    /// The "pm" text of the caller's permissions, as the replies and the push carry it.
    static WireObject Permissions(LobbyRequest& request);
    /// Whether a feature ("chat", "comments", "sharing") is open to the caller.
    static bool IsAllowed(LobbyRequest& request, const char* feature);

    static constexpr const char* FEATURE_COMMENTS = "comments";
    static constexpr const char* FEATURE_SHARING = "sharing";
};

/// The moderators' commands. Whether the caller is a moderator comes from the verified token alone.
struct LobbyModerationHandlers {
    /// The creation field that keeps a moderator's category.
    static constexpr const char* CATEGORY_FIELD = "mcc";
    static void ValidateModerator(LobbyRequest& request);
    static void DeleteContent(LobbyRequest& request);
    static void GetUserInventory(LobbyRequest& request);
    static void ResetContentName(LobbyRequest& request);
    static void DeleteContentSnapshot(LobbyRequest& request);
    static void DeleteUserSnapshot(LobbyRequest& request);
    /// Removes what a player shows others: creations (but the home) and pictures; the account stays.
    static void DeleteUser(LobbyRequest& request);
    static void GetOffenderSubObject(LobbyRequest& request);
    static void GetSiftURL(LobbyRequest& request);
    static void GiveContentToUser(LobbyRequest& request);
    static void SetContentCategory(LobbyRequest& request);
    static void GetExtraInformation(LobbyRequest& request);
    /// Texts judged as the chat is: any player may ask.
    static void ValidateText(LobbyRequest& request);
    static void ValidateChatText(LobbyRequest& request);
    /// A player's report of a creation, kept one a creation.
    static void SendReport(LobbyRequest& request);
};

/// Buying at catalogue prices. Balances change only here and reach the client by the user-values push.
struct LobbyShopHandlers {
    /// What a cost or a grant names: pairs of "soft", "hard" or a holding's id and an amount.
    using Amounts = std::vector<std::pair<std::string, int32_t>>;

    static void BuyItem(LobbyRequest& request);
    static void BuyExtraPhotos(LobbyRequest& request);
    /// Claims an item that a VIP package granted the caller ("cavi"), or its diamonds when it is held already.
    static void ClaimVipItem(LobbyRequest& request);
    /// Creates the pet of a kind ("i") that a VIP package granted the caller ("cavp"), named and coloured as the
    /// player chose.
    static void ClaimVipPet(LobbyRequest& request);
    /// The user data's "uvr": the caller's granted items not claimed yet.
    static WireValue::Array UnclaimedVipItems(LobbyRequest& request);

    /// Whether the caller holds every amount of a cost.
    static bool CanAfford(LobbyRequest& request, const Amounts& cost);
    /// Whether the caller passes an item's buy rules: the level to reach and VIP status.
    static bool MeetsBuyRules(const LobbyRequest& request, const CatalogPrice& item);
    /// Takes a cost from the balances and holdings.
    static void Pay(LobbyRequest& request, const Amounts& cost);
    /// Gives an amount of "soft", "hard" (the balances) or of a holding.
    static void Grant(LobbyRequest& request, const std::string& id, int32_t amount);
    /// One element of the "mi" list of granted holdings.
    static WireValue GrantedEntry(const std::string& id, int32_t amount);

    /// The user-values push of the caller's current balances, level and experience.
    static WireObject UserValues(const AccountRow& account);
};

/// The leaderboards that the backend ranks from what it keeps: "leaderboard_experience", the players by their
/// experience. Any other key is an empty leaderboard.
struct LobbyLeaderboardHandlers {
    static constexpr const char* EXPERIENCE_KEY = "leaderboard_experience";
    static constexpr int32_t EXPERIENCE_CATEGORY = 1;
    static constexpr int32_t MAX_PAGE = 100;

    static void GetLeaderboard(LobbyRequest& request);
    static void GetOwnRow(LobbyRequest& request);
    /// "glt": the leader of a leaderboard with the robot they play.
    static void GetTopUser(LobbyRequest& request);
    /// "htu": the leader of each leaderboard, of this week or as last seen last week.
    static void GetHighlightedTopUsers(LobbyRequest& request);
};

/// Parkour records and lives. The parkour rooms keep each course's times per world id and version; the lobby reads
/// them as record rows ("aid", "pi", "an", "al", "sr", "mo", "t"), and keeps each account's lives.
struct LobbyParkourHandlers {
    static constexpr const char* CRYSTAL_ITEM = "parkour_crystal";
    static constexpr const char* MAX_LIVES = "parkour_lives_max";
    static constexpr const char* RECHARGE_SECONDS = "parkour_lives_ratio";
    /// At most this many friends' rows, whatever "gpfr" asks.
    static constexpr size_t MAX_FRIEND_ROWS = 100;

    /// "gplr": the three best times of a world version.
    static void GetLevelRecords(LobbyRequest& request);
    /// "gpfr": the personal bests of the named players on a world version, fastest first.
    static void GetFriendRecords(LobbyRequest& request);
    /// The "gr" object of a world version for the caller: "atb", "db" and "pb", each when there is one.
    static WireObject WorldRecords(LobbyRequest& request, int32_t world, int32_t version);
    /// "cr", a world's clear rate on its current version in whole percent, into a reply about it; nothing before
    /// anyone ran its course, nor for a home.
    static void PutClearRate(const LobbyRequest& request, const CreationRow& world, WireObject& reply);
    /// "pla" and "plt" of the caller's lives into a "gud" reply.
    static void PutLives(LobbyRequest& request, WireObject& reply);
    static int32_t MaxLives(const CatalogPrices& prices);
    static int64_t RechargeMs(const CatalogPrices& prices);
};

/// The wheel of fortune of the running wheel season: daily spins by the game parameters, the slices of the
/// "wheelRewards" catalogue, paid by the backend.
struct LobbyWheelHandlers {
    static constexpr int32_t CODE_SPUN = 0;
    static constexpr int32_t CODE_NO_SEASON = 1;
    static constexpr int32_t CODE_NO_SPINS_LEFT = 2;
    static constexpr int32_t CODE_NO_SLICES = 3;

    static constexpr int32_t CODE_BOUGHT = 0;
    static constexpr int32_t CODE_NOTHING_LEFT_TO_BUY = 2;
    static constexpr int32_t CODE_NOT_AFFORDABLE = 3;
    static constexpr int32_t CODE_NOT_WITH_DIAMONDS = 4;
    static constexpr int32_t CODE_CLAIMED = 0;
    static constexpr int32_t CODE_NO_SUCH_PRIZE = 1;
    static constexpr int32_t CODE_NOT_ENOUGH_TICKETS = 2;
    static constexpr int32_t CODE_ALREADY_CLAIMED = 3;

    static void Spin(LobbyRequest& request);
    /// The season's next ticket at the next price of "wheel_of_fortune_ticket_prices" ("bet").
    static void BuyTicket(LobbyRequest& request);
    /// One more spin of the normal wheel today, for "wheel_of_fortune_spin_cost_hard_currency" ("bes").
    static void BuyExtraSpin(LobbyRequest& request);
    /// A prize of the running season, paid with its tickets ("cai"); a pet prize is claimed with "cap".
    static void ClaimPrize(LobbyRequest& request);
    static void ClaimPetPrize(LobbyRequest& request);
    /// Spins of the normal wheel today that watched adverts gave.
    static void GrantAdvertSpins(LobbyRequest& request, int32_t spins);
    /// The "wh" object of "gud": the spins left today and the tickets bought.
    static WireObject WheelState(LobbyRequest& request);
};

/// Crafting: recipes of "craftingRecipes" turn held materials into their reward; collectibles redeem into a
/// crafting material.
struct LobbyCraftingHandlers {
    static void CraftItem(LobbyRequest& request);
    static void RedeemCollectibles(LobbyRequest& request);
};

/// Rewards outside the shop: XP gifts between players, collects acquired one by one, and watched video adverts.
struct LobbyRewardHandlers {
    static void SendXpGift(LobbyRequest& request);
    static void AcquireCollect(LobbyRequest& request);
    static void AcquireVideoAdReward(LobbyRequest& request);
    /// When the caller last sent an XP gift ("xpt" of "gud"); 0 before the first.
    static int64_t LastXpGiftTime(LobbyRequest& request);
    /// Today's uses of the advert placements ("vau" of "gud").
    static WireObject VideoAdUses(LobbyRequest& request);
    /// A free gift of "gifts", once a player, by its level and VIP filters; no reply.
    static void ClaimFreeGift(LobbyRequest& request);
    /// The unique ids of the free gifts claimed ("cg" of "gud").
    static WireValue::Array ClaimedGifts(LobbyRequest& request);
};

/// The catalogue file of the items of a catalogue content type ("Block", "ZozozaVadm" ...); empty for another.
std::string_view LobbyCatalogueOfContentType(const std::string& contentType);

/// A stored pet's level (1 before it has any) and experience.
int32_t LobbyPetLevel(const CreationRow& pet);
int64_t LobbyPetXp(const CreationRow& pet);

/// Adds experience to an account and raises its level by the "Xp" thresholds of "userLevels"; stored at once.
void LobbyGrantExperience(LobbyRequest& request, AccountRow& account, int64_t xp);

/// A pet that a claim makes for the caller, of a kind of the pets catalogue, with its name and the colour list
/// bytes of the claim; its id, or 0 when the name is not acceptable.
int32_t LobbyStoreGrantedPet(LobbyRequest& request, int32_t petUniqueId, const std::string& name, const Bytes& colours);

/// The player's quests: the backend hands them out path by path from the quest catalogue, keeps their progress,
/// pays a claim once for a complete quest and allows one skip of a daily quest a day.
struct LobbyQuestHandlers {
    static void GetQuestData(LobbyRequest& request);
    static void UpdateQuest(LobbyRequest& request);
    static void ClaimQuest(LobbyRequest& request);
    static void SkipQuest(LobbyRequest& request);

    /// Gives the quests due and writes "que" and "qsf" into a reply ("gud" carries them too).
    static void PutQuestData(LobbyRequest& request, WireObject& reply);
};

}  // namespace tl::backend
