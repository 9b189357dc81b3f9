#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "client/managers/timebased/BaseSeasonManager.h"

namespace tl {

class SeasonsCatalogItemValueObject;
class SoundConfig;

/// The season of the game: chosen by time and country from the seasons catalogue, it gives the scenes the seasonal
/// variants of worlds, robots, textures, music, texts and colours wherever the content holds them.
class SeasonManager final : public BaseSeasonManager {
public:
    using LoadingColors = std::array<uint32_t, 4>;

    static constexpr const char* PREFIX_VEHICLE = "season.vehicle.";
    static constexpr const char* PREFIX_ARENA = "season.arena.";
    static constexpr const char* PREFIX_GRAPHICS = "season.graphics.";
    static constexpr const char* PREFIX_TEXTURE = "season.texture.";
    static constexpr const char* PREFIX_MUSIC = "season.music.";

    static const Ref<SeasonManager>& GetInstance();

    /// The active season of the seasons catalogue, or null.
    Ref<SeasonsCatalogItemValueObject> GetActiveSeason() const;
    /// The season under which picked-up crystals are remembered; -1 without a season.
    int32_t GetCurrentCrystalSeason() const;

    std::string GetLobbyArenaFile() const;
    std::string GetLoginArenaFile() const;
    std::string GetIntroArenaFile() const;
    std::string GetVipLobbyArenaFile() const;
    std::string GetSnapshotViewByGamemode(int32_t gameMode) const;
    std::string GetVuveVehicleFile() const;
    std::string GetVuzVehicleFile() const;
    std::string GetHarvaldVehicleFile() const;
    std::string GetZudedVehicleFile() const;
    std::string GetVidorVehicleFile() const;
    std::string GetSeasonGuestVehicleFile() const;
    std::string GetBouncerVehicleFile() const;
    std::string GetButlerVehicleFile() const;
    std::string GetViveroVehicleFile() const;
    std::string GetZoriruVehicleFile() const;
    std::string GetGenericNpcVehicleFile(const std::string& viewId) const;
    /// The resources that the lobby preloads while the season runs; ids that name nothing are left out.
    std::vector<std::string> GetSeasonSpecific() const;
    std::string GetPortalTextureFile(bool vipWorld) const;
    std::string GetTeaserPortalTextureFile() const;
    std::string GetNexusTitleTextureFile() const;
    std::string GetLoadingScreenLogo() const;
    std::string GetWheelPlate(bool vip) const;
    std::string GetWheelQuad(bool vip) const;
    std::string GetWheelDot(bool vip) const;
    Ref<SoundConfig> GetSceneMusic(int32_t gameMode) const;
    Ref<SoundConfig> GetIntroMusic() const;
    /// The ambience of the login or the introduction scene; null for any other scene.
    Ref<SoundConfig> GetSceneAmbience(int32_t sceneId, bool isNight) const;
    /// The loading background's colours, one a corner: the season's, else the local hour's sky.
    const LoadingColors& GetLoadingScreenColors();
    std::string GetSenderName(int32_t sender) const;
    std::string GetSenderIcon(int32_t sender) const;
    /// The season's variant of a text key when the locale has it, else the key.
    std::string GetSeasonText(const std::string& key) const;

protected:
    Ref<BaseSeasonCatalogItemValueObject> GetSeasonByTime(double time,
                                                          const std::optional<std::string>& country) override;
    Ref<BaseSeasonCatalogItemValueObject> GetSeasonByUniqueId(int32_t uniqueId) override;
    void OnSeasonChanged() override;

private:
    /// The season's variant (prefix + view id + suffix) when the content has it, else the normal id.
    std::string Seasonal(const char* prefix, const std::string& suffix, const std::string& normal,
                         const std::optional<std::string>& type = std::nullopt) const;
    Ref<SoundConfig> SeasonalSound(const std::string& suffix, const std::string& normal) const;

    LoadingColors mColors{};
};

}  // namespace tl
