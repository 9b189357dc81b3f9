#pragma once

#include "client/managers/timebased/BaseSeasonManager.h"

namespace tl {

/// The current season of the wheel of fortune: the one running now, else the one that starts last. Its changes
/// tell nobody; the wheel screen, the ticket purchase and the reminder ask for it.
class WheelSeasonManager final : public BaseSeasonManager {
public:
    static const Ref<WheelSeasonManager>& GetInstance();

protected:
    Ref<BaseSeasonCatalogItemValueObject> GetSeasonByTime(double time,
                                                          const std::optional<std::string>& country) override;
    Ref<BaseSeasonCatalogItemValueObject> GetSeasonByUniqueId(int32_t uniqueId) override;
};

}  // namespace tl
