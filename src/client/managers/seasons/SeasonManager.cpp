#include "client/managers/seasons/SeasonManager.h"

#include <chrono>
#include <ctime>

#include "platform/Clock.h"

namespace tl {

namespace {

struct SeasonSkyByHour {
    int32_t fromHour;
    int32_t toHour;
    uint32_t top;
    uint32_t bottom;
};

// The hours of each sky, both ends included; the night runs over midnight.
constexpr SeasonSkyByHour SEASON_SKIES[] = {
    {4, 6, 0x233342, 0xD5471F},
    {7, 15, 0x4BB2EC, 0xA2F6FF},
    {16, 20, 0xF7BE0F, 0xB15E12},
};
constexpr SeasonSkyByHour SEASON_NIGHT_SKY = {21, 3, 0x01122E, 0x185572};

int32_t SeasonLocalHour() {
    const std::time_t now = static_cast<std::time_t>(Clock::WallMs() / 1000);
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_hour;
}

}  // namespace

const Ref<SeasonManager>& SeasonManager::GetInstance() {
    static const Ref<SeasonManager> instance = New<SeasonManager>();
    return instance;
}

const SeasonManager::LoadingColors& SeasonManager::GetLoadingScreenColors() {
    const int32_t hour = SeasonLocalHour();
    SeasonSkyByHour sky = SEASON_NIGHT_SKY;
    for (const SeasonSkyByHour& entry : SEASON_SKIES) {
        if (hour >= entry.fromHour && hour <= entry.toHour) {
            sky = entry;
        }
    }
    mColors = {sky.top, sky.top, sky.bottom, sky.bottom};
    return mColors;
}

}  // namespace tl
