/*
 * Answers the lobby's browsing requests: pages of creations or shop items, highlights, likes and
 * comments. A category id from the client is searched for known words, which turn it into either a
 * shop catalogue or a CreationQuery; the store runs the query and the rows become short-keyed wire
 * entries. Likes run through ApplyTag, which may pay the creation's owner through a second request
 * built for that owner. Comment handlers look up the creation or comment first, then check rights,
 * then write. Handlers keep no state of their own: everything comes from the request, its store
 * and its prices.
 */
#include "backend/lobby/LobbyHandlers.h"
#include "backend/lobby/LobbyService.h"

#include <algorithm>
#include <string_view>

#include "backend/store/CatalogPrices.h"
#include "backend/store/FeaturedCreations.h"
#include "base/Log.h"
#include "base/Text.h"

namespace tl::backend {
namespace {

// Stays in the query when no word of the category id names a kind.
constexpr int32_t GROUP_ANY = -1;
// Upper bound for the page size a client may ask for, shared by shop rows, creations and comments.
constexpr int32_t MAX_PAGE = 100;
constexpr int32_t TAG_LIKE = 2;
constexpr int32_t ACTION_ADD = 1;
constexpr int32_t ACTION_REMOVE = 2;
// An "ai" parameter with this value is treated like a missing one.
constexpr int32_t NO_ACTOR = -1;
constexpr size_t MAX_SEARCH_BYTES = 64;
// More friends than a player can have: a longer list is cut.
constexpr size_t MAX_FRIEND_PROFILES = 1000;

// The words of a browser category id that choose a list, tested in this order: a more specific kind first.
struct KeyWordGroup {
    std::string_view word;
    int32_t group;
};
// The first match wins, so order matters: "world_prefab_new" holds both "prefab" and "world" and
// must reach "prefab" first. A new word that contains an older one belongs above it.
constexpr KeyWordGroup KEY_WORD_GROUPS[] = {
    {"robot_part", LobbyContentGroup::ROBOT_PART}, {"robotpart", LobbyContentGroup::ROBOT_PART},
    {"prefab", LobbyContentGroup::WORLD_PREFAB},   {"home", LobbyContentGroup::HOME},
    {"robot", LobbyContentGroup::ROBOT},           {"vehicle", LobbyContentGroup::ROBOT},
    {"photo", LobbyContentGroup::PHOTO},           {"pet", LobbyContentGroup::PET},
    {"world", LobbyContentGroup::WORLD},           {"arena", LobbyContentGroup::WORLD},
    {"level", LobbyContentGroup::WORLD},           {"play", LobbyContentGroup::WORLD},
};

bool KeyHas(std::string_view key, std::string_view word) {
    return key.find(word) != std::string_view::npos;
}

// The words of a shop's category id that name the catalogue whose items on sale the row lists; tested before the
// creations' words, since "browser_world_music_new" names music, not worlds.
struct KeyWordCatalogue {
    std::string_view word;
    const char* catalogue;
};
// "pet_accessor" is cut short so that it matches both "pet_accessory" and "pet_accessories".
constexpr KeyWordCatalogue KEY_WORD_CATALOGUES[] = {
    {"chassis", "carBodies"},   {"weapons", "carWeapons"},          {"world_music", "worldMusic"},
    {"specials", "worldItems"}, {"landscapes", "worldLandscapes"},  {"skydomes", "worldSkydomes"},
    {"blocks", "gameBlocks"},   {"pet_accessor", "petAccessories"},
};
constexpr const char* RELEASE_DATE = "ReleaseDate";
constexpr const char* SHOP_ORDER = "ShopOrder";
constexpr const char* BUY_RULES = "BuyRules";

// Returns null when the id names no shop catalogue; GetBrowserContent then treats it as a list of
// creations.
const char* CatalogueOfKey(std::string_view key) {
    for (const KeyWordCatalogue& entry : KEY_WORD_CATALOGUES) {
        if (KeyHas(key, entry.word)) {
            return entry.catalogue;
        }
    }
    return nullptr;
}

// A shop row's items: those on sale, the newest release first for "new" rows and by shop order otherwise; "vip"
// rows keep the items for VIP players, "diamond" rows those bought with diamonds, "mine" rows those held.
std::vector<std::string> ShopRowItems(const LobbyRequest& request, std::string_view key, const char* catalogue) {
    const std::map<std::string, CatalogPrice>& items = request.prices.Catalogue(catalogue);
    // The pointers lead into items, so they are good only while that catalogue stays unchanged;
    // the function returns copies of the ids.
    std::vector<std::pair<std::string, const CatalogPrice*>> chosen;
    for (const auto& [id, price] : items) {
        // The rule text is lowered first, so "VIP" and "vip" count alike.
        const bool vip = Text::ToLower(price.text(BUY_RULES)).find("vip") != std::string::npos;
        const bool diamonds = std::any_of(price.cost.begin(), price.cost.end(), [](const auto& part) {
            return part.first == CatalogPrices::HARD && part.second > 0;
        });
        const bool mine = KeyHas(key, "_mine");
        // The filters add up: a key with both "_vip" and "_mine" keeps VIP items that the player
        // holds. The inventory is asked last, and just for "_mine" rows, which spares a store call
        // for the other items.
        if (!price.purchasable || (KeyHas(key, "_vip") && !vip) || (KeyHas(key, "_diamond") && !diamonds) ||
            (mine && request.store.InventoryAmount(request.account.actorId, id) <= 0)) {
            continue;
        }
        chosen.emplace_back(id, &price);
    }
    const bool newest = KeyHas(key, "_new");
    // The sort is stable and the candidates come in id order from the map, so items with equal
    // keys keep the same order on every page. A changing order would repeat or lose items between
    // pages.
    std::stable_sort(chosen.begin(), chosen.end(), [newest](const auto& a, const auto& b) {
        if (newest) {
            // An item without a readable date counts as 0 and falls behind dated ones: 300, none,
            // 200 becomes 300, 200, none. Equal dates are settled by shop order below.
            const int64_t released = CatalogPrices::ParseDate(a.second->text(RELEASE_DATE)).value_or(0);
            const int64_t other = CatalogPrices::ParseDate(b.second->text(RELEASE_DATE)).value_or(0);
            if (released != other) {
                return released > other;
            }
        }
        return a.second->number(SHOP_ORDER) < b.second->number(SHOP_ORDER);
    });
    std::vector<std::string> ids;
    ids.reserve(chosen.size());
    for (const auto& entry : chosen) {
        ids.push_back(entry.first);
    }
    return ids;
}

// A page of a shop row: {"i": item id} entries.
WireObject ShopPageReply(const LobbyRequest& request, const std::string& key, const char* catalogue, int32_t skip,
                         int32_t take) {
    const std::vector<std::string> ids = ShopRowItems(request, key, catalogue);
    // Both ends are held within the list. With 250 ids, skip 200 and take 500, take is cut to 100,
    // first is 200 and last is 250, so 50 entries go out and "h" is false. A skip past the end
    // gives an empty page.
    const size_t first = std::min(ids.size(), static_cast<size_t>(std::max(skip, 0)));
    const size_t last = std::min(ids.size(), first + static_cast<size_t>(std::clamp(take, 0, MAX_PAGE)));
    WireValue::Array entries;
    for (size_t index = first; index < last; ++index) {
        WireObject entry;
        entry.putText("i", ids[index]);
        entries.push_back(WireValue::FromObject(std::move(entry)));
    }
    WireObject reply;
    reply.putText("n", key);
    reply.putArray("c", std::move(entries));
    reply.putBool("h", last < ids.size());
    return reply;
}

// What a browser category id selects: which kind, whose, and in which order. The client only passes the id on.
CreationQuery QueryOfKey(const LobbyRequest& request, std::string_view key) {
    CreationQuery query;
    query.group = GROUP_ANY;
    // Kind, owner and order are read from the id independently: "browser_world_liked" sets the
    // group to WORLD and byLikes to true, and leaves the owner alone.
    for (const KeyWordGroup& entry : KEY_WORD_GROUPS) {
        if (KeyHas(key, entry.word)) {
            query.group = entry.group;
            break;
        }
    }
    // Lists of the caller's own creations include private ones, which is why publicOnly is lifted
    // together with setting the owner.
    if (KeyHas(key, "mine") || KeyHas(key, "own")) {
        query.owner = request.account.actorId;
        query.publicOnly = false;
    }
    query.byLikes = KeyHas(key, "liked") || KeyHas(key, "popular") || KeyHas(key, "top");
    query.featuredOnly = KeyHas(key, "featured") || KeyHas(key, "official");
    return query;
}

// Must run before PageReply, which adds one to take: the bound of 100 keeps that sum from
// overflowing, and a negative take becomes an empty page.
void LimitPage(CreationQuery& query, int32_t skip, int32_t take) {
    query.skip = std::max(skip, 0);
    query.take = std::clamp(take, 0, MAX_PAGE);
}

// One browser entry: the keys that the browser's user-content and play-content pages read.
WireObject BrowserEntry(const LobbyRequest& request, const CreationRow& creation) {
    WireObject entry;
    entry.putInt("r", creation.id);
    entry.putInt("v", creation.version);
    entry.putText("g", creation.region);
    entry.putText("on", creation.name);
    entry.putInt("oid", creation.owner);
    entry.putLong("mo", creation.modifiedOn);
    entry.putBool("cp", creation.isPublic);
    if (creation.group == LobbyContentGroup::ROBOT_PART || creation.group == LobbyContentGroup::WORLD_PREFAB) {
        entry.putText("pl", creation.fields.getText("pl"));
    }
    entry.putInt("nop", LobbyBrowseHandlers::PlayersOn(request, creation));
    entry.putObject("st", LobbyBrowseHandlers::Statistics(request, creation));
    LobbyParkourHandlers::PutClearRate(request, creation, entry);
    return entry;
}

// A page one longer than asked tells whether a further page exists.
WireObject PageReply(const LobbyRequest& request, CreationQuery query, const char* echoKey, const std::string& echo) {
    const int32_t take = query.take;
    // With take 20 the store is asked for 21 rows: 21 back means 20 entries and "h" true, while 20
    // or fewer means "h" false. With take 0 no entry is sent, but "h" still tells whether one
    // exists.
    query.take = take + 1;
    std::vector<CreationRow> rows = request.store.FindCreations(query);
    const bool hasNext = static_cast<int32_t>(rows.size()) > take;
    WireValue::Array entries;
    // Stops at take, so the extra row is never sent.
    for (int32_t index = 0; index < std::min<int32_t>(take, static_cast<int32_t>(rows.size())); ++index) {
        entries.push_back(WireValue::FromObject(BrowserEntry(request, rows[static_cast<size_t>(index)])));
    }
    WireObject reply;
    reply.putText(echoKey, echo);
    reply.putArray("c", std::move(entries));
    reply.putBool("h", hasNext);
    return reply;
}

// The creation of a highlight, parsed on the client by its group.
WireObject HighlightEntry(const LobbyRequest& request, const CreationRow& creation) {
    // The entry's shape has to fit the group given beside it as "cg" in ReplyHighlight. Parts and
    // prefabs also carry their own group and "pl"; all groups without a case get the world summary
    // with statistics.
    switch (creation.group) {
    case LobbyContentGroup::ROBOT:
        return LobbyContentHandlers::RobotEntry(request, creation);
    case LobbyContentGroup::ROBOT_PART:
    case LobbyContentGroup::WORLD_PREFAB: {
        WireObject entry = LobbyContentHandlers::WorldSummary(creation);
        entry.putInt("g", creation.group);
        entry.putText("pl", creation.fields.getText("pl"));
        entry.putObject("st", LobbyBrowseHandlers::Statistics(request, creation));
        return entry;
    }
    default: {
        WireObject entry = LobbyContentHandlers::WorldSummary(creation);
        entry.putObject("st", LobbyBrowseHandlers::Statistics(request, creation));
        return entry;
    }
    }
}

// Highlights show what players build: homes and pets, which every player has, are left out.
bool IsHighlightGroup(int32_t group) {
    // A range test on the group numbers, so it depends on how LobbyContentGroup numbers its kinds.
    // A kind numbered between ROBOT_PART and PHOTO becomes a highlight without a change here.
    return group >= LobbyContentGroup::ROBOT_PART && group <= LobbyContentGroup::PHOTO;
}

// Takes the first row of a fitting kind among the first 50 in the query's order. The kind is
// tested after the query, so several candidates are needed: homes or pets at the top would
// otherwise hide everything below them. When none fits, the reply is sent empty.
void ReplyHighlight(LobbyRequest& request, CreationQuery query) {
    constexpr int32_t HIGHLIGHT_CANDIDATES = 50;
    query.take = HIGHLIGHT_CANDIDATES;
    WireObject reply;
    for (const CreationRow& row : request.store.FindCreations(query)) {
        if (IsHighlightGroup(row.group)) {
            reply.putInt("cg", row.group);
            reply.putObject("ruc", HighlightEntry(request, row));
            break;
        }
    }
    request.Reply(std::move(reply));
}

// A like of a creation of the expected groups; other tag types are not kept.
// The passive rewards of likes by kind of creation: rows of "rewardsPassive" named by a prefix, one a band of likes.
struct LikeRewardKind {
    int32_t group;
    const char* prefix;
};
// Robot parts and prefabs share one prefix and so the same bands. Groups not listed here, such as
// homes and block paintings, have no band, and their likes pay nothing.
constexpr LikeRewardKind LIKE_REWARDS[] = {
    {LobbyContentGroup::ROBOT, "robot_like_"},         {LobbyContentGroup::WORLD, "world_like_"},
    {LobbyContentGroup::WORLD_PREFAB, "prefab_like_"}, {LobbyContentGroup::ROBOT_PART, "prefab_like_"},
    {LobbyContentGroup::PHOTO, "photo_like_"},
};
constexpr const char* PASSIVE_REWARDS = "rewardsPassive";

// The band of a creation's kind for the likes it had before this one: the row with the highest "Limit" reached.
const CatalogPrice* LikeRewardBand(const LobbyRequest& request, int32_t group, int32_t likesBefore) {
    const char* prefix = nullptr;
    for (const LikeRewardKind& kind : LIKE_REWARDS) {
        if (kind.group == group) {
            prefix = kind.prefix;
        }
    }
    if (!prefix) {
        return nullptr;
    }
    // Keeps the best row seen so far, as the catalogue need not be ordered by "Limit". With limits
    // 0, 10 and 50 and 12 likes before, the row with 10 is chosen; when the lowest limit lies
    // above the likes, the result is null.
    const CatalogPrice* band = nullptr;
    for (const auto& [id, row] : request.prices.Catalogue(PASSIVE_REWARDS)) {
        if (id.starts_with(prefix) && row.number("Limit") <= likesBefore &&
            (!band || row.number("Limit") > band->number("Limit"))) {
            band = &row;
        }
    }
    return band;
}

// The first like that a player gives someone else's creation pays its owner the band's coins and experience, told
// by "uvm"; a like taken back and given again pays nothing more.
void PayTheOwner(LobbyRequest& request, const CreationRow& creation) {
    // The owner test comes first, so liking one's own creation leaves no mark in the store.
    // MarkLikeRewarded both records the like and tells whether it is the first, so it must be
    // called once per like.
    if (creation.owner == request.account.actorId ||
        !request.store.MarkLikeRewarded(request.account.actorId, creation.id)) {
        return;
    }
    // creation was read before ApplyTag stored the like, so its count does not include this one.
    const CatalogPrice* band = LikeRewardBand(request, creation.group, creation.likes);
    std::optional<AccountRow> owner = request.store.FindAccount(creation.owner);
    if (!band || !owner) {
        return;
    }
    // A negative amount in the catalogue counts as 0 and cannot take coins from the owner.
    owner->soft += std::max(static_cast<int32_t>(band->number("Coins")), 0);
    request.store.UpdateBalances(owner->actorId, owner->soft, owner->hard);
    AccessClaims claims;
    claims.actorId = owner->actorId;
    claims.profileId = owner->profileId;
    // Experience is granted through a request that carries the owner's account and claims, because
    // the current request belongs to the player who gave the like. It has an outcome of its own,
    // so that nothing meant for the owner ends up in the liker's reply; just its pushes are copied
    // over below.
    LobbyOutcome outcome;
    LobbyRequest ownerRequest{request.service, request.store,  request.prices, claims,
                              *owner,          request.params, request.nowMs,  outcome};
    LobbyGrantExperience(ownerRequest, *owner, std::max(static_cast<int64_t>(band->number("Xp")), int64_t{0}));
    // Built after the experience is granted and from the same row object that took the coins, so
    // one message can show both. It goes ahead of the pushes raised by the grant.
    request.outcome.pushes.push_back({owner->actorId, "uvm", LobbyShopHandlers::UserValues(*owner)});
    for (LobbyPush& push : outcome.pushes) {
        request.outcome.pushes.push_back(std::move(push));
    }
}

// Shared by the Tag handlers, which differ in parameter names and accepted groups. An unknown tag
// type or action, or a creation that is not visible, is dropped without an error to the client.
void ApplyTag(LobbyRequest& request, int32_t contentId, int32_t tagType, std::initializer_list<int32_t> groups) {
    const int32_t action = request.params.getInt("a");
    if (tagType != TAG_LIKE || (action != ACTION_ADD && action != ACTION_REMOVE)) {
        return;
    }
    std::optional<CreationRow> creation = LobbyCreations::VisibleCreation(request, contentId, groups);
    if (!creation || creation->deleted) {
        return;
    }
    // SetLike runs for adding and removing alike. The owner is paid only when it returns true and
    // the action was an add.
    if (request.store.SetLike(request.account.actorId, contentId, action == ACTION_ADD) && action == ACTION_ADD) {
        PayTheOwner(request, *creation);
    }
}

// The live creation that "ci" and "cg" name, when the caller may see it: someone else's private one is not found.
std::optional<CreationRow> CommentedCreation(LobbyRequest& request) {
    const int32_t group = request.params.getInt("cg");
    std::optional<CreationRow> creation =
        LobbyCreations::VisibleCreation(request, request.params.getInt("ci"), {group});
    if (!creation || creation->deleted) {
        return std::nullopt;
    }
    return creation;
}

}  // namespace

// Used for comment pages and for the reply to a new comment, so the client reads both the same
// way.
WireObject LobbyBrowseHandlers::CommentEntry(const CommentRow& comment) {
    WireObject entry;
    entry.putInt("ci", comment.id);
    entry.putText("cm", comment.text);
    entry.putLong("ct", comment.time);
    entry.putText("sn", comment.name);
    entry.putInt("si", comment.actorId);
    entry.putText("sc", comment.country);
    entry.putText("spd", comment.profileId);
    return entry;
}

// Length is counted in UTF-16 units, not bytes: "é" takes two bytes in UTF-8 but counts as 1, and
// an emoji outside the basic plane counts as 2.
bool LobbyBrowseHandlers::IsCommentText(const std::string& text) {
    return !text.empty() && Text::Utf16Length(text) <= MAX_COMMENT_UNITS && LobbyTexts::IsAcceptable(text);
}

// Expects rows fetched with a limit of take + 1; the surplus row only sets "h". take must not be
// negative, as the cast to size_t would turn it into a huge number.
void LobbyBrowseHandlers::ReplyCommentPage(LobbyRequest& request, const std::vector<CommentRow>& rows, int32_t take) {
    WireValue::Array entries;
    for (size_t index = 0; index < std::min(rows.size(), static_cast<size_t>(take)); ++index) {
        entries.push_back(WireValue::FromObject(CommentEntry(rows[index])));
    }
    WireObject reply;
    reply.putArray("c", std::move(entries));
    reply.putBool("h", rows.size() > static_cast<size_t>(take));
    request.Reply(std::move(reply));
}

// Checks neither the text nor the right to comment: AddComment does both before calling it. The
// player's name, country and profile are copied into the comment as they are now.
void LobbyBrowseHandlers::PostComment(LobbyRequest& request, int32_t creationId, int32_t group,
                                      const std::string& text) {
    CommentRow comment;
    comment.creationId = creationId;
    comment.group = group;
    comment.actorId = request.account.actorId;
    comment.name = request.account.name;
    comment.country = request.account.country;
    comment.profileId = request.account.profileId;
    comment.text = text;
    comment.time = request.nowMs;
    // The id comes from the store and has to be set before the entry is built, since the client
    // gets it as "ci" and names it again to remove the comment.
    comment.id = request.store.InsertComment(comment);
    request.Reply(CommentEntry(comment));
}

// Holds "hl", whether the calling player liked the creation, so the result must not be reused for
// another player. It asks the store twice for each creation, which adds up over a page.
WireObject LobbyBrowseHandlers::Statistics(const LobbyRequest& request, const CreationRow& creation) {
    WireObject stats;
    stats.putInt("Likes", creation.likes);
    stats.putInt("Comments", request.store.CountComments(creation.id, creation.group));
    stats.putBool("hl", request.store.HasLiked(request.account.actorId, creation.id));
    if (creation.fields.containsKey(USES_FIELD)) {
        stats.putInt("Uses", creation.fields.getInt(USES_FIELD));
    }
    if (creation.group == LobbyContentGroup::WORLD) {
        // The same key names the count in the creation's fields and in the reply.
        for (const int32_t mode : {0, 3, 4}) {
            const char* key = LobbyModePlaysKey(mode);
            stats.putInt(key, creation.fields.getInt(key));
        }
    }
    return stats;
}

// Adds up the players in the open rooms of a world; other kinds have no rooms to ask for and give
// 0.
int32_t LobbyBrowseHandlers::PlayersOn(const LobbyRequest& request, const CreationRow& creation) {
    if (creation.group != LobbyContentGroup::WORLD) {
        return 0;
    }
    int32_t players = 0;
    for (const LobbyOpenRoom& room : request.service.OpenRoomsOn(creation.id)) {
        players += room.players;
    }
    return players;
}

void LobbyBrowseHandlers::GetBrowserContent(LobbyRequest& request) {
    const WireObject& params = request.params;
    const std::string& key = params.getText("k");
    // Shop words are tested before anything else, and a match ends the request here: "ai" and "p"
    // play no part in a shop row.
    if (const char* catalogue = CatalogueOfKey(key)) {
        request.Reply(ShopPageReply(request, key, catalogue, params.getInt("s"), params.getInt("t")));
        return;
    }
    CreationQuery query = QueryOfKey(request, key);
    // An explicit actor replaces the owner taken from the key. For caller 7, "ai" 7 lists private
    // creations too, while "ai" 9 lists public ones only.
    if (params.containsKey("ai") && params.getInt("ai") != NO_ACTOR) {
        query.owner = params.getInt("ai");
        query.publicOnly = query.owner != request.account.actorId;
    }
    if (KeyHas(key, "friends")) {
        // The friends' public creations: the client names its friends by their platform profiles.
        query.byOwnerProfiles = true;
        for (const WireValue& profile : params.getArray("p")) {
            // Profiles past the limit are skipped, not refused, so a long list still gets an
            // answer.
            if (query.ownerProfiles.size() < MAX_FRIEND_PROFILES) {
                query.ownerProfiles.push_back(profile.asText());
            }
        }
        // Set last on purpose: it overrides a false left by the key or by "ai", so private
        // creations of friends stay hidden.
        query.publicOnly = true;
    }
    LimitPage(query, params.getInt("s"), params.getInt("t"));
    request.Reply(PageReply(request, query, "n", key));
}

// Uses the key's words for kind, owner and order, then narrows by name. Shop catalogues, "ai" and
// friends' profiles are not considered here.
void LobbyBrowseHandlers::SearchContent(LobbyRequest& request) {
    const WireObject& params = request.params;
    const std::string& key = params.getText("k");
    CreationQuery query = QueryOfKey(request, key);
    query.nameContains = params.getText("q").substr(0, MAX_SEARCH_BYTES);
    LimitPage(query, params.getInt("s"), params.getInt("t"));
    request.Reply(PageReply(request, query, "n", key));
}

// Tries a featured world first and returns nothing only when the second query finds no world
// either. The second query reuses the first one's group and take.
std::optional<CreationRow> LobbyBrowseHandlers::FeaturedWorld(LobbyStore& store) {
    CreationQuery query;
    query.group = LobbyContentGroup::WORLD;
    query.featuredOnly = true;
    query.take = 1;
    std::vector<CreationRow> rows = store.FindCreations(query);
    if (rows.empty()) {
        // Without a featured world the most liked one stands in.
        query.featuredOnly = false;
        query.byLikes = true;
        rows = store.FindCreations(query);
    }
    if (rows.empty()) {
        return std::nullopt;
    }
    return std::move(rows.front());
}

// Looks through the house account's featured worlds for the one whose pack file the
// "chatStarterWorld" parameter names. An empty parameter or one without a match falls back to
// FeaturedWorld.
std::optional<CreationRow> LobbyBrowseHandlers::PortalWorld(LobbyRequest& request) {
    const std::string file = request.prices.Parameter("chatStarterWorld");
    CreationQuery query;
    query.group = LobbyContentGroup::WORLD;
    query.owner = FeaturedCreations::HOUSE_ACTOR_ID;
    query.featuredOnly = true;
    query.take = static_cast<int32_t>(FeaturedCreations::MAX_PER_KIND);
    for (CreationRow& world : request.store.FindCreations(query)) {
        if (!file.empty() && world.fields.getText(FeaturedCreations::PACK_FILE_FIELD) == file) {
            return std::move(world);
        }
    }
    return FeaturedWorld(request.store);
}

// Echoes the client's "key" in either case; "ruc" is left out when there is no world to show.
void LobbyBrowseHandlers::GetFeaturedArena(LobbyRequest& request) {
    WireObject reply;
    reply.putText("key", request.params.getText("key"));
    if (std::optional<CreationRow> world = PortalWorld(request)) {
        reply.putObject("ruc", HighlightEntry(request, *world));
    }
    request.Reply(std::move(reply));
}

void LobbyBrowseHandlers::GetHighlightedContent(LobbyRequest& request) {
    CreationQuery query;
    query.byLikes = true;
    ReplyHighlight(request, query);
}

void LobbyBrowseHandlers::GetLatestContent(LobbyRequest& request) {
    ReplyHighlight(request, CreationQuery());
}

void LobbyBrowseHandlers::GetRecommendedContent(LobbyRequest& request) {
    // A weapon for sale that the player does not hold yet; the shop display looks it up among its items.
    constexpr const char* RECOMMENDED_CATALOGUE = "carWeapons";
    WireObject reply;
    // The first id with an amount of exactly 0 wins, in the order the prices list them. A player
    // who holds them all gets a reply without "cid".
    for (const std::string& id : request.prices.PurchasableIds(RECOMMENDED_CATALOGUE)) {
        if (request.store.InventoryAmount(request.account.actorId, id) == 0) {
            reply.putText("cid", id);
            break;
        }
    }
    request.Reply(std::move(reply));
}

// The parameter names vary by handler: the content id is "ci" for worlds, robots and prefabs, "p"
// for photos, "hid" for homes and "bp" for block paintings, and the tag type is "tt" for homes but
// "t" elsewhere. The group list keeps one handler from tagging another kind's creation.
void LobbyBrowseHandlers::TagWorld(LobbyRequest& request) {
    ApplyTag(request, request.params.getInt("ci"), request.params.getInt("t"), {LobbyContentGroup::WORLD});
}

void LobbyBrowseHandlers::TagRobot(LobbyRequest& request) {
    ApplyTag(request, request.params.getInt("ci"), request.params.getInt("t"), {LobbyContentGroup::ROBOT});
}

void LobbyBrowseHandlers::TagPrefab(LobbyRequest& request) {
    ApplyTag(request, request.params.getInt("ci"), request.params.getInt("t"),
             {LobbyContentGroup::ROBOT_PART, LobbyContentGroup::WORLD_PREFAB});
}

void LobbyBrowseHandlers::TagPhoto(LobbyRequest& request) {
    ApplyTag(request, request.params.getInt("p"), request.params.getInt("t"), {LobbyContentGroup::PHOTO});
}

void LobbyBrowseHandlers::TagHome(LobbyRequest& request) {
    ApplyTag(request, request.params.getInt("hid"), request.params.getInt("tt"), {LobbyContentGroup::HOME});
}

void LobbyBrowseHandlers::TagBlockPainting(LobbyRequest& request) {
    ApplyTag(request, request.params.getInt("bp"), request.params.getInt("t"), {LobbyContentGroup::BLOCK_PAINTING});
}

void LobbyBrowseHandlers::GetComments(LobbyRequest& request) {
    const WireObject& params = request.params;
    std::optional<CreationRow> creation = CommentedCreation(request);
    if (!creation) {
        request.Fail(LobbyService::ERROR_CONTENT_NOT_FOUND);
        return;
    }
    // Clamped before the + 1 below, which fetches the surplus row that ReplyCommentPage uses to
    // fill "h".
    const int32_t take = std::clamp(params.getInt("t"), 0, MAX_PAGE);
    std::vector<CommentRow> rows =
        request.store.Comments(creation->id, creation->group, std::max(params.getInt("s"), 0), take + 1);
    ReplyCommentPage(request, rows, take);
}

void LobbyBrowseHandlers::AddComment(LobbyRequest& request) {
    const std::string& text = request.params.getText("cm");
    // Visibility is settled before permission and text, so a hidden creation gives the same "not
    // found" as a missing one, whatever the text is.
    std::optional<CreationRow> creation = CommentedCreation(request);
    if (!creation) {
        request.Fail(LobbyService::ERROR_CONTENT_NOT_FOUND);
        return;
    }
    if (!LobbyPermissionHandlers::IsAllowed(request, LobbyPermissionHandlers::FEATURE_COMMENTS) ||
        !IsCommentText(text)) {
        request.Fail(LobbyService::ERROR_INVALID_PARAMETERS);
        return;
    }
    PostComment(request, creation->id, creation->group, text);
}

void LobbyBrowseHandlers::RemoveComment(LobbyRequest& request) {
    std::optional<CommentRow> comment = request.store.FindComment(request.params.getInt("cid"));
    // Just the author may remove a comment here. A missing comment and someone else's end the same
    // way, with a log line and no error sent.
    if (!comment || comment->actorId != request.account.actorId) {
        LogInfo("lobby: actor {} may not remove comment {}", request.account.actorId, request.params.getInt("cid"));
        return;
    }
    request.store.DeleteComment(comment->id);
}

void LobbyBrowseHandlers::RemoveCommentViolation(LobbyRequest& request) {
    // The right comes from the claims, not from authorship, so a moderator can remove anyone's
    // comment. The id goes to the store without a lookup first.
    if (!request.claims.moderator) {
        LogInfo("lobby: actor {} is no moderator and may not remove comments", request.account.actorId);
        return;
    }
    request.store.DeleteComment(request.params.getInt("cid"));
}

}  // namespace tl::backend
