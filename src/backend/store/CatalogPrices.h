#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/Bytes.h"
#include "base/Value.h"

namespace tl::backend {

/// What a catalogue item costs and whether it is sold: read from the same compiled catalogue bundle that the
/// client loads, so that prices are the catalogues' and never what a client claims.
struct CatalogPrice {
    bool purchasable = false;
    /// The cost in order: "soft" and "hard" are the balances, any other key a holding (crafting materials).
    std::vector<std::pair<std::string, int32_t>> cost;
    /// Every other text field of the item that the lobby reads (pet names, recipe rewards ...).
    std::map<std::string, std::string> texts;
    /// Every number and flag of the item (quest targets and rewards, level thresholds ...).
    std::map<std::string, double> numbers;
    /// Every list of texts or numbers of the item but its tags ("BlockType", "MiningId" ...), numbers written as
    /// whole numbers.
    std::map<std::string, std::vector<std::string>> lists;
    int32_t uniqueId = 0;
    /// The item's "Tags", as a list or as a text of ";"-separated tags.
    std::vector<std::string> tags;

    /// A text field; empty when missing.
    std::string text(const std::string& key) const;
    /// A number or flag; 0 when missing.
    double number(const std::string& key) const;
    /// A list field; empty when missing.
    const std::vector<std::string>& list(const std::string& key) const;
};

/// A bundle of the "bundles" catalogue: its sale row and the items it holds, in order.
struct CatalogBundleItems {
    CatalogPrice sale;
    std::vector<std::string> entries;
};

/// The prices of every item of the catalogue bundle, by catalogue file and item id.
class CatalogPrices final {
public:
    static constexpr const char* SOFT = "soft";
    static constexpr const char* HARD = "hard";

    /// Reads the bundle of a content folder; a missing or unreadable bundle leaves nothing to sell.
    void Load(const std::filesystem::path& contentDir);
    /// Reads bundle bytes as the client downloads them.
    bool LoadBundle(const Bytes& bundle);

    /// The price of an item of a catalogue space (the client's space numbers), or none when not sold there.
    std::optional<CatalogPrice> Find(int32_t catalogSpace, const std::string& itemId) const;
    /// The price at a time: with the patches ("BuyCost", "Purchasable") of the timed events that run then for a
    /// player, VIP or not, as the client applies them.
    std::optional<CatalogPrice> FindAt(int32_t catalogSpace, const std::string& itemId, int64_t nowMs, bool vip) const;
    /// A bundle by its own id, with its sale row; none for an id that no bundle has.
    std::optional<CatalogBundleItems> FindBundle(const std::string& bundleId) const;
    /// The catalogue file that holds the items of a space; empty for a space that the lobby does not sell.
    static std::string_view CatalogueOfSpace(int32_t catalogSpace);
    /// Milliseconds since 1970 of a catalogue's UTC date "2026-12-20 00:00[:00]", or none.
    static std::optional<int64_t> ParseDate(const std::string& text);
    /// Whether an event of the "events" catalogue runs at the time for a player who is or is not a VIP.
    static bool EventRuns(const CatalogPrice& event, int64_t nowMs, bool vip);
    /// "soft:100;hard:5" as pairs; malformed parts are skipped.
    static std::vector<std::pair<std::string, int32_t>> ParseCost(const std::string& text);

    /// Every item of a catalogue file by id; empty for a file that the bundle lacks.
    const std::map<std::string, CatalogPrice>& Catalogue(const std::string& catalogue) const;
    /// The item of a catalogue file with that unique id, and its id; none when missing.
    std::optional<std::pair<std::string, const CatalogPrice*>> FindByUniqueId(const std::string& catalogue,
                                                                              int32_t uniqueId) const;
    /// The items for sale of a catalogue file, by id.
    std::vector<std::string> PurchasableIds(const std::string& catalogue) const;
    /// The video adverts as the bundle carries them: by upper-case country, a list of placements.
    const Value& VideoAds() const { return mVideoAds; }
    /// A text of the game parameters ("countryList" ...); empty when missing.
    std::string Parameter(const std::string& name) const;
    /// The number of a country in the game parameter "countryList"; -1 for a country that it does not list.
    int32_t RegionNumber(const std::string& country) const;

private:
    std::map<std::string, std::map<std::string, CatalogPrice>> mItems;  // by catalogue file, then item id
    std::map<std::string, CatalogBundleItems> mBundles;                 // by bundle id
    std::map<std::string, std::string> mParameters;
    /// The events' patches as the bundle carries them, by event id.
    Value mEventOverrides;
    Value mVideoAds;
};

}  // namespace tl::backend
