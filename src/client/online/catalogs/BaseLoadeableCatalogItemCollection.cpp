/*
 * Tracks whether a catalogue's data is present and fresh, and takes new data in. LoadFromObject
 * empties the item map and has OnLoadFromObject rebuild it, while ReloadFromObject writes into the
 * items already there. Age is tested only in isLoaded, so a caller must ask that first for an
 * expired catalogue to accept a load.
 */
#include "client/online/catalogs/BaseLoadeableCatalogItemCollection.h"

#include "base/Numbers.h"
#include "base/Random.h"
#include "base/Value.h"
#include "client/app/DeltaTime.h"
#include "client/online/catalogs/CatalogObjectReader.h"
#include "client/valueobjects/catalog/BaseCatalogItemValueObject.h"

namespace tl {

namespace {
constexpr int SEEDED_PICK_TRIES = 10;
}  // namespace

// The query itself drops the flag once the age reaches the limit: a load stamped 1,000 still
// counts at 14,400,999 and has expired at 14,401,000. The items stay in the map until the next
// load.
bool BaseLoadeableCatalogItemCollection::isLoaded() {
    if (mLoaded && DeltaTime::pLastTime - mLoadedTimestamp >= EXPIRATION_TIME_IN_MS) {
        mLoaded = false;
    }
    return mLoaded;
}

void BaseLoadeableCatalogItemCollection::LoadFromObject(const Value& object, std::optional<std::string> timeString) {
    // The flag is read as it stands: a load past its expiry that nobody has asked about still ignores new data.
    if (mLoaded) {
        return;
    }
    mLoaded = true;
    mLoadedTimestamp = DeltaTime::pLastTime;
    mTimeString = std::move(timeString);
    mValueObjects.clear();
    OnLoadFromObject(object);
}

void BaseLoadeableCatalogItemCollection::ReloadFromObject(const Value& object, std::optional<std::string> timeString) {
    mLoaded = true;
    mLoadedTimestamp = DeltaTime::pLastTime;
    mTimeString = std::move(timeString);
    // Entries with unknown keys are skipped, and items absent from the object keep their values.
    catalog::ForEachEntry(object, [this](const std::string& key, const Value& itemObject) {
        if (const auto found = mValueObjects.find(key); found != mValueObjects.end()) {
            found->second->LoadFromObject(itemObject);
        }
    });
}

// Items and time text are kept, so lookups still answer until the next load.
void BaseLoadeableCatalogItemCollection::MarkToRefresh() {
    mLoadedTimestamp = -1;
    mLoaded = false;
}

void BaseLoadeableCatalogItemCollection::MarkAsLoaded() {
    mLoaded = true;
    mLoadedTimestamp = DeltaTime::pLastTime;
}

bool BaseLoadeableCatalogItemCollection::IsUpdated(const std::optional<std::string>& timeString) const {
    return timeString == mTimeString;
}

void BaseLoadeableCatalogItemCollection::OnLoadFromObject(const Value& /*object*/) {}

Ref<BaseCatalogItemValueObject> BaseLoadeableCatalogItemCollection::GetRandomBySeed(int32_t seed,
                                                                                    const ItemList& itemVector) const {
    const double count = static_cast<double>(itemVector.size());
    double factor = 1;
    for (int attempt = 0; attempt < SEEDED_PICK_TRIES; ++attempt) {
        // The first try uses the seed itself, later ones the original seed times the last factor.
        // With six items, a draw of 0.25 gives factor 0.5 and index 3.
        const int32_t scaledSeed = ToInt32(seed * factor);
        factor = 2 * RandomCustom::Seeded(scaledSeed);
        // The index can reach the count itself, which selects nothing: that try is a miss.
        const auto index = static_cast<std::size_t>(ToInt32(count * factor));
        if (index < itemVector.size() && itemVector[index]->ReleaseDate > 0) {
            return itemVector[index];
        }
    }
    return GetRandomFallback();
}

}  // namespace tl
