#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "client/managers/timebased/TimeBasedManager.h"

namespace tl {

class BaseSeasonCatalogItemValueObject;

/// The base of the season managers: which season is active, chosen by the time and the player's country, and the
/// countdown to its end, which chooses again.
class BaseSeasonManager : public TimeBasedManager {
public:
    static constexpr double NO_COUNTDOWN = -1;

    /// Chooses again with the current time.
    void RefreshSeason();
    void InitByTime(double time) override;
    /// Makes the season of a unique id active (none when unknown), as a change by time does.
    void SetSeasonById(int32_t uniqueId);
    const Ref<BaseSeasonCatalogItemValueObject>& GetSeason() const { return mActiveSeason; }
    /// The active season's unique id, or -1.
    int32_t GetSeasonUniqueId() const;
    bool HasSeason() const { return static_cast<bool>(mActiveSeason); }
    /// Runs the countdown to the season's end with the frame delta; once a frame.
    void Update(double time, double deltaTime);
    /// Milliseconds left of the countdown, or `NO_COUNTDOWN`.
    double nextSeasonChange() const { return mNextSeasonChange.value_or(NO_COUNTDOWN); }

    /// The country that chooses seasons: the player's, else that of the locale the login offers, lower case.
    static std::optional<std::string> SeasonCountry();

protected:
    virtual Ref<BaseSeasonCatalogItemValueObject> GetSeasonByTime(double time,
                                                                  const std::optional<std::string>& country) = 0;
    virtual Ref<BaseSeasonCatalogItemValueObject> GetSeasonByUniqueId(int32_t uniqueId) = 0;
    virtual void OnSeasonChanged() {}

private:
    void SetNewSeason(const Ref<BaseSeasonCatalogItemValueObject>& season);

    std::optional<double> mNextSeasonChange;
    Ref<BaseSeasonCatalogItemValueObject> mActiveSeason;
};

}  // namespace tl
