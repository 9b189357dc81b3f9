/*
 * Reads the shop catalogues from a compressed bundle and answers what an item costs, whether it
 * can be bought and what events change about it. Loading inflates the bundle, walks its records
 * and decodes each as AMF3, then collects the items under the record's name; a few named records
 * also fill the parameters, bundles, video adverts and event overrides. Lookups go from a space
 * number to a catalogue name and then to an item id, so they find nothing until a load has
 * succeeded. The event-aware lookup starts from the stored price and applies the overrides of the
 * events running at the given time to a copy.
 */
#include "backend/store/CatalogPrices.h"

#include <cstdio>
#include <fstream>
#include <iterator>

#include "base/Amf3.h"
#include "base/ByteArray.h"
#include "base/DecodeError.h"
#include "base/Log.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "base/Value.h"
#include "base/Zlib.h"

namespace tl::backend {
namespace {

constexpr const char* BUNDLE_FILE = "app/precompiled_catalogs.bin";
// The bundle is a few megabytes; anything far beyond is not ours.
constexpr size_t BUNDLE_INFLATE_LIMIT = 64 * 1024 * 1024;
constexpr int32_t RECORD_FIXED_BYTES = 12;
constexpr const char* GAME_PARAMETERS = "gameParameters";
constexpr const char* COUNTRY_LIST = "countryList";
constexpr const char* EVENTS = "events";
constexpr const char* EVENT_OVERRIDES = "eventOverrides";
constexpr const char* VIDEO_ADS = "videoAds";
constexpr const char* VIP_ONLY = "VIP_ONLY";
constexpr const char* NO_FILTER = "NONE";
/// An event's "EndDate" names a minute; the event runs until ten seconds past it.
constexpr int64_t END_GRACE_MS = 10'000;
// An override entry names up to five changed fields, as the pairs "Column1Name" and "Column1Value"
// to "Column5Name" and "Column5Value".
constexpr int32_t OVERRIDE_COLUMNS = 5;
constexpr const char* BUNDLES = "bundles";

// The catalogue file of each space that the shops sell from, by the client's space numbers.
struct SpaceCatalogue {
    int32_t space;
    const char* catalogue;
};
// The names must equal the record names in the bundle, as they are the keys under which the items
// are stored. A number without a row here, such as 17, gives an empty catalogue name.
constexpr SpaceCatalogue SPACE_CATALOGUES[] = {
    {1, "gameBlocks"},    {2, "carBodies"},         {3, "carWeapons"},      {4, "worldLandscapes"},
    {5, "worldSkydomes"}, {6, "worldItems"},        {7, "carWeaponSkins"},  {8, "carBodySkins"},
    {9, "bundles"},       {10, "zozozaVadms"},      {11, "collectibles"},   {12, "craftingMaterials"},
    {13, "pets"},         {14, "craftingRecipes"},  {15, "miningUpgrades"}, {16, "petAccessories"},
    {18, "worldMusic"},   {102, "gameEditorTools"}, {103, "voxelLayouts"},
};

// A list field's entries as texts, whole numbers written without a fraction; other entries are left out.
std::vector<std::string> ListOf(const Value& list) {
    std::vector<std::string> result;
    for (const Value& entry : list.asList()) {
        if (entry.isText()) {
            result.push_back(entry.asText());
        } else if (entry.isNumber()) {
            result.push_back(std::to_string(ToInt32(entry.asNumber())));
        }
    }
    return result;
}

// Items are maps with an "Id" text; the bundle may wrap them in lists or maps of its own.
std::vector<std::string> TagsOf(const Value& tags) {
    std::vector<std::string> result;
    // Tags come either as a list of texts or as one text split at semicolons. Empty parts are
    // dropped: ";a;;b" gives "a" and "b".
    if (tags.isList()) {
        for (const Value& tag : tags.asList()) {
            if (tag.isText()) {
                result.push_back(tag.asText());
            }
        }
    } else if (tags.isText()) {
        std::string_view text = tags.asText();
        while (!text.empty()) {
            const size_t end = text.find(';');
            if (end != 0) {
                result.emplace_back(text.substr(0, end));
            }
            // The last part has no semicolon after it, so the whole rest is removed and the loop
            // ends; otherwise the separator goes along with the part.
            text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        }
    }
    return result;
}

// Searches a decoded record for items, however they are wrapped, and adds them by id. The depth
// limit bounds the recursion on deeply nested data: levels 0 to 8 are looked at and anything below
// is ignored.
void CollectCatalogItems(const Value& value, std::map<std::string, CatalogPrice>& items, int depth) {
    constexpr int MAX_DEPTH = 8;
    if (depth > MAX_DEPTH) {
        return;
    }
    if (value.isList()) {
        for (const Value& element : value.asList()) {
            CollectCatalogItems(element, items, depth + 1);
        }
        return;
    }
    if (!value.isMap()) {
        return;
    }
    const Value& id = value.get("Id");
    // A map with a non-empty "Id" is an item and ends the search on this branch, so maps nested
    // inside an item are not taken for items of their own. A map without one is treated as a
    // wrapper.
    if (id.isText() && !id.asText().empty()) {
        CatalogPrice price;
        price.purchasable = value.get("Purchasable").asBool();
        price.cost = CatalogPrices::ParseCost(value.get("BuyCost").asText());
        price.uniqueId = value.get("UniqueId").asInt();
        price.tags = TagsOf(value.get("Tags"));
        // Besides the parsed members above, the raw fields are kept by type, so that callers can
        // read columns this code has no member for. Booleans become 1 or 0 among the numbers, and
        // nested maps are left out.
        for (const auto& [key, field] : value.asMap()) {
            if (field.isText()) {
                price.texts[key] = field.asText();
            } else if (field.isNumber() || field.isBool()) {
                price.numbers[key] = field.isBool() ? (field.asBool() ? 1 : 0) : field.asNumber();
            } else if (field.isList() && key != "Tags") {
                price.lists[key] = ListOf(field);
            }
        }
        // A later item with the same id replaces the earlier one.
        items[id.asText()] = std::move(price);
        return;
    }
    for (const auto& [key, field] : value.asMap()) {
        CollectCatalogItems(field, items, depth + 1);
    }
}

// The bundles catalogue keys each bundle by its id, with the rows of its items; the row that carries a price or a
// "Purchasable" is the bundle's own sale row.
void CollectBundles(const Value& catalogue, std::map<std::string, CatalogBundleItems>& bundles) {
    if (!catalogue.isMap()) {
        return;
    }
    for (const auto& [bundleId, rows] : catalogue.asMap()) {
        if (!rows.isList()) {
            continue;
        }
        CatalogBundleItems bundle;
        for (const Value& row : rows.asList()) {
            if (!row.isMap()) {
                continue;
            }
            if (row.get("Id").isText() && !row.get("Id").asText().empty()) {
                // The sale row is not set apart here: if it has an id, that id joins the entries
                // too.
                bundle.entries.push_back(row.get("Id").asText());
            }
            if (row.has("BuyCost") || row.has("Purchasable")) {
                std::map<std::string, CatalogPrice> sale;
                // Reuses the item parser on this one row through a throwaway map, whose key is
                // then dropped. A row in which no item is found leaves the sale as it was, and a
                // later sale row replaces an earlier one.
                CollectCatalogItems(row, sale, 0);
                if (!sale.empty()) {
                    bundle.sale = std::move(sale.begin()->second);
                }
            }
        }
        bundles[bundleId] = std::move(bundle);
    }
}

/// Milliseconds since 1970 of a UTC date "2026-12-20 00:00[:00]", or none.
std::optional<int64_t> ParseEventDate(const std::string& text) {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    const int read = std::sscanf(text.c_str(), "%d-%d-%d %d:%d:%d", &year, &month, &day, &hour, &minute, &second);
    // Five fields are needed, so the minutes must be there while the seconds may be missing and
    // count as 0.
    if (read < 5 || month < 1 || month > 12 || day < 1 || day > 31) {
        return std::nullopt;
    }
    // Days from 1970-01-01 of a proleptic Gregorian date.
    const int shiftedYear = year - (month <= 2 ? 1 : 0);
    // Integer division rounds towards zero, so negative years are moved down by 399 first to keep
    // the year of the era between 0 and 399.
    const int era = (shiftedYear >= 0 ? shiftedYear : shiftedYear - 399) / 400;
    const int yearOfEra = shiftedYear - era * 400;
    const int dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    const int64_t days = int64_t{era} * 146097 + dayOfEra - 719468;
    return ((days * 24 + hour) * 60 + minute) * 60'000 + int64_t{second} * 1000;
}

// Tells whether an event applies to this player now. An event that is not purchasable, or has a
// missing or unreadable date, does not run.
bool EventRunsFor(const CatalogPrice& event, int64_t nowMs, bool vip) {
    const auto text = [&](const char* key) {
        const auto found = event.texts.find(key);
        return found == event.texts.end() ? std::string() : found->second;
    };
    const std::optional<int64_t> start = ParseEventDate(text("StartDate"));
    const std::optional<int64_t> end = ParseEventDate(text("EndDate"));
    // The start counts as running and the end does not: an "EndDate" of 00:00 still runs at
    // 00:00:09.999 and is over at 00:00:10.
    if (!event.purchasable || !start || !end || nowMs < *start || nowMs >= *end + END_GRACE_MS) {
        return false;
    }
    const std::string filter = text("VipFilter");
    if (filter.empty() || filter == NO_FILTER) {
        return true;
    }
    // Any filter text other than the empty one, "NONE" and "VIP_ONLY" selects the players without
    // VIP.
    return filter == VIP_ONLY ? vip : !vip;
}

}  // namespace

std::string CatalogPrice::text(const std::string& key) const {
    const auto found = texts.find(key);
    return found == texts.end() ? std::string() : found->second;
}

// An absent field reads as 0, so callers cannot tell it from a stored 0; the map itself has to be
// asked for that.
double CatalogPrice::number(const std::string& key) const {
    const auto found = numbers.find(key);
    return found == numbers.end() ? 0 : found->second;
}

const std::vector<std::string>& CatalogPrice::list(const std::string& key) const {
    // The result is a reference, so the empty list has to outlive the call.
    static const std::vector<std::string> none;
    const auto found = lists.find(key);
    return found == lists.end() ? none : found->second;
}

// Scans the catalogue in the order of its ids, so the first id wins when two items share a number.
// The pointer leads into this object's own items and must not be used after the object is gone.
std::optional<std::pair<std::string, const CatalogPrice*>> CatalogPrices::FindByUniqueId(const std::string& catalogue,
                                                                                         int32_t uniqueId) const {
    for (const auto& [id, item] : Catalogue(catalogue)) {
        if (item.uniqueId == uniqueId) {
            return std::make_pair(id, &item);
        }
    }
    return std::nullopt;
}

bool CatalogPrices::EventRuns(const CatalogPrice& event, int64_t nowMs, bool vip) {
    return EventRunsFor(event, nowMs, vip);
}

// The price as it stands at a moment for a player. An item missing from its catalogue stays
// missing, since an override changes an existing price and does not create one.
std::optional<CatalogPrice> CatalogPrices::FindAt(int32_t catalogSpace, const std::string& itemId, int64_t nowMs,
                                                  bool vip) const {
    // Find returns a copy, so the changes below leave the stored catalogue alone and end with the
    // event.
    std::optional<CatalogPrice> price = Find(catalogSpace, itemId);
    if (!price || !mEventOverrides.isMap()) {
        return price;
    }
    const std::string catalogue(CatalogueOfSpace(catalogSpace));
    // Events are visited in the order of their ids. When two running events override the same
    // field of an item, the one whose id sorts last wins.
    for (const auto& [eventId, event] : Catalogue(EVENTS)) {
        if (!EventRunsFor(event, nowMs, vip)) {
            continue;
        }
        for (const auto& [entryName, entry] : mEventOverrides.get(eventId).asMap()) {
            // An entry must match both the catalogue and the item. One that names a bundle is
            // passed over, so its change does not reach the item's own price.
            if (entry.get("CatalogName").asText("") != catalogue || entry.get("IdValue").asText("") != itemId ||
                !entry.get("BundleIdValue").asText("").empty()) {
                continue;
            }
            for (int32_t column = 1; column <= OVERRIDE_COLUMNS; ++column) {
                const std::string name = entry.get("Column" + std::to_string(column) + "Name").asText("");
                const Value& value = entry.get("Column" + std::to_string(column) + "Value");
                if (!value.isText()) {
                    continue;
                }
                // Cost and purchasability are the fields an event can change here; columns with
                // other names have no effect. Any text but "true", in any case, makes the item not
                // purchasable.
                if (name == "BuyCost") {
                    price->cost = ParseCost(value.asText());
                } else if (name == "Purchasable") {
                    price->purchasable = Text::ToLower(value.asText()) == "true";
                }
            }
        }
    }
    return price;
}

void CatalogPrices::Load(const std::filesystem::path& contentDir) {
    std::ifstream stream(contentDir / BUNDLE_FILE, std::ios::binary);
    if (!stream) {
        LogWarn("no catalogue bundle in {}: nothing can be bought", contentDir.string());
        return;
    }
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    Bytes bundle((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    if (!LoadBundle(bundle)) {
        LogWarn("the catalogue bundle of {} does not read: nothing can be bought", contentDir.string());
    }
}

// Reads records until the inflated bytes run out: a name length, the name, an eight-byte time, a
// data length and the AMF3 data. Lengths are checked before they are used.
bool CatalogPrices::LoadBundle(const Bytes& bundle) {
    Result<Bytes> inflated = ZlibInflate(bundle, BUNDLE_INFLATE_LIMIT);
    if (!inflated) {
        return false;
    }
    ByteArray content(std::move(inflated).value());
    try {
        while (content.bytesAvailable() > 0) {
            content.require(RECORD_FIXED_BYTES, "a record");
            const int32_t nameLength = content.readInt();
            // A negative length becomes the largest size, which no remaining data can satisfy, so
            // it is refused before the cast below.
            content.require(nameLength < 0 ? SIZE_MAX : static_cast<size_t>(nameLength), "a record name");
            std::string name = content.readUTFBytes(static_cast<size_t>(nameLength));
            content.require(12, "a record's time and length");
            // The time is not used, but it has to be read to reach the data length behind it.
            content.readDouble();
            const int32_t dataLength = content.readInt();
            content.require(dataLength < 0 ? SIZE_MAX : static_cast<size_t>(dataLength), "a record's data");
            Bytes data = content.readBytes(static_cast<size_t>(dataLength));
            Result<Value> decoded = DecodeAmf3(data);
            if (!decoded) {
                // The record's bytes are already consumed, so skipping one that does not decode
                // leaves the position at the start of the next.
                continue;
            }
            if (name == EVENT_OVERRIDES) {
                mEventOverrides = decoded.value();
            }
            if (name == VIDEO_ADS) {
                mVideoAds = decoded.value();
            }
            if (name == GAME_PARAMETERS && decoded.value().isMap()) {
                for (const auto& [key, field] : decoded.value().asMap()) {
                    if (field.isText()) {
                        mParameters[key] = field.asText();
                    }
                }
            }
            if (name == BUNDLES) {
                CollectBundles(decoded.value(), mBundles);
            }
            // Runs for the specially handled records too, which is how the events can be looked up
            // as items and the bundle rows have prices of their own. Records that share a name
            // merge into one catalogue.
            CollectCatalogItems(decoded.value(), mItems[name], 0);
        }
    } catch (const DecodeError& fault) {
        // What earlier records have filled in stays in place when this returns false.
        LogWarn("the catalogue bundle is cut short: {}", fault.what());
        return false;
    }
    return true;
}

std::optional<CatalogPrice> CatalogPrices::Find(int32_t catalogSpace, const std::string& itemId) const {
    const auto catalogue = mItems.find(std::string(CatalogueOfSpace(catalogSpace)));
    if (catalogue == mItems.end()) {
        return std::nullopt;
    }
    const auto item = catalogue->second.find(itemId);
    if (item == catalogue->second.end()) {
        return std::nullopt;
    }
    return item->second;
}

std::optional<CatalogBundleItems> CatalogPrices::FindBundle(const std::string& bundleId) const {
    const auto found = mBundles.find(bundleId);
    return found == mBundles.end() ? std::nullopt : std::optional<CatalogBundleItems>(found->second);
}

std::string_view CatalogPrices::CatalogueOfSpace(int32_t catalogSpace) {
    for (const SpaceCatalogue& entry : SPACE_CATALOGUES) {
        if (entry.space == catalogSpace) {
            return entry.catalogue;
        }
    }
    return {};
}

std::optional<int64_t> CatalogPrices::ParseDate(const std::string& text) {
    return ParseEventDate(text);
}

// Reads "a:100;b:5" as the pairs a, 100 and b, 5, in the order of the text and with repeats kept.
// A part without a colon, without a name, or with an amount that is negative or not a number is
// dropped, and the others still count.
std::vector<std::pair<std::string, int32_t>> CatalogPrices::ParseCost(const std::string& text) {
    std::vector<std::pair<std::string, int32_t>> cost;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find(';', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        const std::string part = text.substr(start, end - start);
        const size_t colon = part.find(':');
        if (colon != std::string::npos && colon > 0) {
            const std::optional<double> amount = TextToNumber(part.substr(colon + 1));
            if (amount && *amount >= 0) {
                cost.emplace_back(part.substr(0, colon), ToInt32(*amount));
            }
        }
        // After the last part this lies past the end of the text, which ends the loop.
        start = end + 1;
    }
    return cost;
}

std::string CatalogPrices::Parameter(const std::string& name) const {
    const auto found = mParameters.find(name);
    return found == mParameters.end() ? std::string() : found->second;
}

// The country list has the same "code:number" form as a cost, so the cost parser reads it. The
// code must match in case, and an unlisted country gives -1.
int32_t CatalogPrices::RegionNumber(const std::string& country) const {
    for (const auto& [code, number] : ParseCost(Parameter(COUNTRY_LIST))) {
        if (code == country) {
            return number;
        }
    }
    return -1;
}

const std::map<std::string, CatalogPrice>& CatalogPrices::Catalogue(const std::string& catalogue) const {
    // Callers get a reference, so an unknown name needs an empty map that outlives the call.
    static const std::map<std::string, CatalogPrice> NONE;
    const auto found = mItems.find(catalogue);
    return found == mItems.end() ? NONE : found->second;
}

// Goes by the stored flag, without the overrides of running events, so an item that FindAt shows
// as purchasable during an event may be absent here. The ids come sorted, and an unknown catalogue
// gives none.
std::vector<std::string> CatalogPrices::PurchasableIds(const std::string& catalogue) const {
    std::vector<std::string> ids;
    const auto found = mItems.find(catalogue);
    if (found != mItems.end()) {
        for (const auto& [id, price] : found->second) {
            if (price.purchasable) {
                ids.push_back(id);
            }
        }
    }
    return ids;
}

}  // namespace tl::backend
