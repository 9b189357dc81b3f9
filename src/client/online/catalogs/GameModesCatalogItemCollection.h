#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "client/online/catalogs/BaseLoadeableCatalogItemCollection.h"

namespace tl {

class GameModeCatalogItemValueObject;

/// The game modes, each under its integer mode id.
class GameModesCatalogItemCollection final : public BaseLoadeableCatalogItemCollection {
public:
    std::string_view catalogFileName() const override { return "gameModes"; }

    /// The mode of that id, or null.
    Ref<GameModeCatalogItemValueObject> GetValueObject(int32_t id) const;
    /// Every mode in ascending shop order.
    const std::vector<Ref<GameModeCatalogItemValueObject>>& valueObjects() const { return mModes; }

protected:
    void OnLoadFromObject(const Value& object) override;

private:
    std::map<int32_t, Ref<GameModeCatalogItemValueObject>> mModesById;
    std::vector<Ref<GameModeCatalogItemValueObject>> mModes;
};

}  // namespace tl
