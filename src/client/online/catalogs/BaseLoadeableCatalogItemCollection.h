#pragma once

#include <optional>
#include <string>
#include <vector>

#include "client/online/catalogs/BaseCatalogItemCollection.h"

namespace tl {

/// A catalogue that arrives in the catalogue bundle: the load flag, the stamp on the frame clock, the update-time
/// text of its data, the lazy four-hour expiry, refresh marks, in-place reloads and a seeded pick.
class BaseLoadeableCatalogItemCollection : public BaseCatalogItemCollection, public ILoadeableCatalog {
public:
    static constexpr double EXPIRATION_TIME_IN_MS = 14'400'000;

    bool isLoaded() override;
    void LoadFromObject(const Value& object, std::optional<std::string> timeString) final;
    void ReloadFromObject(const Value& object, std::optional<std::string> timeString) override;
    void MarkToRefresh() override;
    void MarkAsLoaded() override;
    bool IsUpdated(const std::optional<std::string>& timeString) const override;

protected:
    /// Builds the catalogue's items from its data object; empty in the base.
    virtual void OnLoadFromObject(const Value& object);
    /// What the seeded pick gives after ten misses; none in the base.
    virtual Ref<BaseCatalogItemValueObject> GetRandomFallback() const { return nullptr; }
    /// A pick that the same seed and list always repeat; items without a release date are never drawn.
    Ref<BaseCatalogItemValueObject> GetRandomBySeed(int32_t seed, const ItemList& itemVector) const;

    bool mLoaded = false;
    double mLoadedTimestamp = -1;
    std::optional<std::string> mTimeString;
};

}  // namespace tl
