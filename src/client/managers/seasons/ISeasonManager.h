/*
 * Abstract view of the running season, which lets scenes ask for content without depending on the
 * class that picks it. The queries return resource ids, sound configurations, colours or texts,
 * and SeasonManager answers them with a seasonal variant or a normal default. Callers therefore
 * need no season check of their own for most of them.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/Ref.h"

namespace tl {

class BaseSeasonCatalogItemValueObject;
class SoundConfig;

/// What scenes ask of the running season: the seasonal worlds, robots, textures, music, texts and colours.
class ISeasonManager : public virtual Object {
public:
    using LoadingColors = std::array<uint32_t, 4>;

    virtual std::string GetLobbyArenaFile() const = 0;
    virtual std::string GetLoginArenaFile() const = 0;
    virtual std::string GetIntroArenaFile() const = 0;
    virtual std::string GetVipLobbyArenaFile() const = 0;
    // Takes the id of a game mode; SeasonManager returns an empty string for a mode the catalogue
    // lacks.
    virtual std::string GetSnapshotViewByGamemode(int32_t gameMode) const = 0;
    virtual std::string GetVuveVehicleFile() const = 0;
    virtual std::string GetVuzVehicleFile() const = 0;
    virtual std::string GetHarvaldVehicleFile() const = 0;
    virtual std::string GetZudedVehicleFile() const = 0;
    virtual std::string GetVidorVehicleFile() const = 0;
    virtual std::string GetSeasonGuestVehicleFile() const = 0;
    virtual std::string GetBouncerVehicleFile() const = 0;
    virtual std::string GetButlerVehicleFile() const = 0;
    virtual std::string GetViveroVehicleFile() const = 0;
    virtual std::string GetZoriruVehicleFile() const = 0;
    virtual std::string GetGenericNpcVehicleFile(const std::string& viewId) const = 0;
    virtual std::vector<std::string> GetSeasonSpecific() const = 0;
    virtual std::string GetPortalTextureFile(bool vipWorld) const = 0;
    virtual std::string GetTeaserPortalTextureFile() const = 0;
    virtual std::string GetNexusTitleTextureFile() const = 0;
    virtual std::string GetLoadingScreenLogo() const = 0;
    // May be null, as when the mode is unknown or has no sound path.
    virtual Ref<SoundConfig> GetSceneMusic(int32_t gameMode) const = 0;
    virtual Ref<SoundConfig> GetIntroMusic() const = 0;
    virtual Ref<SoundConfig> GetSceneAmbience(int32_t sceneId, bool isNight) const = 0;
    // Not const, because SeasonManager refills a stored array on each call; the reference shows
    // the latest result.
    virtual const LoadingColors& GetLoadingScreenColors() = 0;
    virtual std::string GetSenderName(int32_t sender) const = 0;
    virtual std::string GetSenderIcon(int32_t sender) const = 0;
    // Yields a text key, not the translated text, whereas GetSenderName yields text ready to show.
    virtual std::string GetSeasonText(const std::string& key) const = 0;
    /// The running season, or null.
    virtual const Ref<BaseSeasonCatalogItemValueObject>& GetSeason() const = 0;
};

}  // namespace tl
