#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "client/managers/seasons/ISeasonManager.h"
#include "client/managers/timebased/BaseSeasonManager.h"

namespace tl {

class SeasonsCatalogItemValueObject;
class SoundConfig;

/// The season of the game: chosen by time and country from the seasons catalogue, it gives the scenes the seasonal
/// variants of worlds, robots, textures, music, texts and colours wherever the content holds them.
class SeasonManager final : public BaseSeasonManager, public ISeasonManager {
public:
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

    std::string GetLobbyArenaFile() const override;
    std::string GetLoginArenaFile() const override;
    std::string GetIntroArenaFile() const override;
    std::string GetVipLobbyArenaFile() const override;
    std::string GetSnapshotViewByGamemode(int32_t gameMode) const override;
    std::string GetVuveVehicleFile() const override;
    std::string GetVuzVehicleFile() const override;
    std::string GetHarvaldVehicleFile() const override;
    std::string GetZudedVehicleFile() const override;
    std::string GetVidorVehicleFile() const override;
    std::string GetSeasonGuestVehicleFile() const override;
    std::string GetBouncerVehicleFile() const override;
    std::string GetButlerVehicleFile() const override;
    std::string GetViveroVehicleFile() const override;
    std::string GetZoriruVehicleFile() const override;
    std::string GetGenericNpcVehicleFile(const std::string& viewId) const override;
    /// The resources that the lobby preloads while the season runs; ids that name nothing are left out.
    std::vector<std::string> GetSeasonSpecific() const override;
    std::string GetPortalTextureFile(bool vipWorld) const override;
    std::string GetTeaserPortalTextureFile() const override;
    std::string GetNexusTitleTextureFile() const override;
    std::string GetLoadingScreenLogo() const override;
    std::string GetWheelPlate(bool vip) const;
    std::string GetWheelQuad(bool vip) const;
    std::string GetWheelDot(bool vip) const;
    Ref<SoundConfig> GetSceneMusic(int32_t gameMode) const override;
    Ref<SoundConfig> GetIntroMusic() const override;
    /// The ambience of the login or the introduction scene; null for any other scene.
    Ref<SoundConfig> GetSceneAmbience(int32_t sceneId, bool isNight) const override;
    /// The loading background's colours, one a corner: the season's, else the local hour's sky.
    const LoadingColors& GetLoadingScreenColors() override;
    std::string GetSenderName(int32_t sender) const override;
    std::string GetSenderIcon(int32_t sender) const override;
    /// The season's variant of a text key when the locale has it, else the key.
    std::string GetSeasonText(const std::string& key) const override;
    const Ref<BaseSeasonCatalogItemValueObject>& GetSeason() const override { return BaseSeasonManager::GetSeason(); }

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
