/*
 * Answers the scenes' questions about seasonal content. Most getters pass a prefix, a suffix and a
 * normal id to Seasonal, which builds the season's id and lets the resource manager choose between
 * the two. Music takes the same path through SeasonalSound, while colours and texts read the
 * season's own fields or locale keys. The season itself comes from BaseSeasonManager, for which
 * this class supplies the catalogue lookups and the change notice. The catalogues and game
 * parameters must be in place before the getters that read them are called.
 */
#include "client/managers/seasons/SeasonManager.h"

#include "client/managers/localization/Localize.h"
#include "client/managers/resources/Resource.h"
#include "client/managers/resources/ResourceManager.h"
#include "client/managers/scene/BaseScene.h"
#include "client/managers/scene/BaseSceneContext.h"
#include "client/managers/scene/SceneManager.h"
#include "client/managers/sound/SoundConfig.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameModesCatalogItemCollection.h"
#include "client/online/catalogs/GameParametersDataCollection.h"
#include "client/online/catalogs/liveops/SeasonsCatalogItemCollection.h"
#include "client/valueobjects/catalog/GameModeCatalogItemValueObject.h"
#include "client/valueobjects/catalog/liveops/SeasonCatalogItemValueObjects.h"
#include "platform/Clock.h"

namespace tl {

namespace {

// Type names handed to the resource lookup by the getters of portal textures and of flat graphics
// respectively.
constexpr const char* TYPE_3D_TEXTURE = "korvane-texture";
constexpr const char* TYPE_2D_TEXTURE = "plovette-texture";
constexpr const char* SENDER_NAME_WITHOUT_SEASON = "Vomara";
constexpr const char* SENDER_ICON = "icons.thumb_vmr_logo";
// Music plays at priority 20, one at a time, in the music group.
constexpr int32_t MUSIC_PRIORITY = 20;
constexpr int32_t MUSIC_INSTANCES = 1;
constexpr int32_t MUSIC_GROUP = 1;

struct SeasonSkyByHour {
    int32_t fromHour;
    int32_t toHour;
    uint32_t first;
    uint32_t second;
};

// The hours of each sky without a season, both ends included; the night is every other hour.
constexpr SeasonSkyByHour SEASON_SKIES[] = {
    {4, 6, 0x233342, 0xD5471F},
    {7, 15, 0x4BB2EC, 0xA2F6FF},
    {16, 20, 0xF7BE0F, 0xB15E12},
};
// Serves as the starting value and is never tested as a range: no hour is both at least 21 and at
// most 3.
constexpr SeasonSkyByHour SEASON_NIGHT_SKY = {21, 3, 0x01122E, 0x185572};

Ref<GameModeCatalogItemValueObject> GameModeOf(int32_t mode) {
    return CatalogsModel::pGameModeCatalog->GetValueObject(mode);
}

// Builds the normal arena id from the catalogue entry, so an ArenaFile of "plaza_01" gives
// "arena.plaza_01".
std::string ArenaOfMode(int32_t mode) {
    const Ref<GameModeCatalogItemValueObject> entry = GameModeOf(mode);
    return "arena." + (entry ? entry->ArenaFile : std::string());
}

}  // namespace

// The instance is created on the first call and shared from then on.
const Ref<SeasonManager>& SeasonManager::GetInstance() {
    static const Ref<SeasonManager> instance = New<SeasonManager>();
    return instance;
}

// Gives access to the fields that only the seasons catalogue's type has, such as colours and text
// ids. Callers must check for null.
Ref<SeasonsCatalogItemValueObject> SeasonManager::GetActiveSeason() const {
    return As<SeasonsCatalogItemValueObject>(GetSeason());
}

int32_t SeasonManager::GetCurrentCrystalSeason() const {
    const Ref<SeasonsCatalogItemValueObject> season = GetActiveSeason();
    return season ? season->CrystalSeasonId : -1;
}

// This lookup and the next one tie the base class to the seasons catalogue; the country is
// optional and passed on unchanged.
Ref<BaseSeasonCatalogItemValueObject> SeasonManager::GetSeasonByTime(double time,
                                                                     const std::optional<std::string>& country) {
    return CatalogsModel::pSeasonsCatalog->GetActiveSeasonIn(time, country);
}

Ref<BaseSeasonCatalogItemValueObject> SeasonManager::GetSeasonByUniqueId(int32_t uniqueId) {
    return CatalogsModel::pSeasonsCatalog->GetSeasonByUniqueId(uniqueId);
}

// Hands the change to the context of the scene now running; without a scene there is nobody to
// tell.
void SeasonManager::OnSeasonChanged() {
    if (Ref<BaseScene> scene = BaseScene::current()) {
        scene->sceneContext()->OnSeasonChanged();
    }
}

// The central lookup behind the file, texture and music getters. With a season whose view id is
// "winter", the prefix "season.arena." and the suffix "lobby" make "season.arena.winter.lobby",
// which is looked up with the normal id as fallback. Without a season the normal id comes back at
// once, with no check that such a resource exists.
std::string SeasonManager::Seasonal(const char* prefix, const std::string& suffix, const std::string& normal,
                                    const std::optional<std::string>& type) const {
    const Ref<BaseSeasonCatalogItemValueObject>& season = GetSeason();
    if (!season) {
        return normal;
    }
    const std::string seasonal = prefix + season->ViewId() + "." + suffix;
    const Ref<Resource> resource = ResourceManager::GetInstance()->GetResourceWithFallback(seasonal, normal, type);
    // The id of the resource actually found is returned, so the caller cannot tell from it alone
    // whether a fallback took place.
    return resource ? resource->pId : normal;
}

// Resolves the id first and then wraps it, so seasonal and normal tracks share the same priority,
// instance limit and group.
Ref<SoundConfig> SeasonManager::SeasonalSound(const std::string& suffix, const std::string& normal) const {
    return SoundConfig::GetFrom(Seasonal(PREFIX_MUSIC, suffix, normal), MUSIC_PRIORITY, MUSIC_INSTANCES, MUSIC_GROUP);
}

// The normal id is worked out before the call, so the game mode catalogue is read even when the
// season has its own lobby.
std::string SeasonManager::GetLobbyArenaFile() const {
    return Seasonal(PREFIX_ARENA, "lobby", ArenaOfMode(GameModeCatalogItemValueObject::GAME_MODE_LOBBY));
}

std::string SeasonManager::GetLoginArenaFile() const {
    return Seasonal(PREFIX_ARENA, "login", "arena.login_01");
}

std::string SeasonManager::GetIntroArenaFile() const {
    return Seasonal(PREFIX_ARENA, "intro", "arena." + CatalogsModel::pGameParameters->pCurrentIntroFile.value_or(""));
}

std::string SeasonManager::GetVipLobbyArenaFile() const {
    return Seasonal(PREFIX_ARENA, "vip_lobby", ArenaOfMode(GameModeCatalogItemValueObject::GAME_MODE_VIP_LOBBY));
}

// The suffix carries the mode's catalogue id, so a season can replace the snapshot of one mode and
// leave the others normal. An unknown mode returns before any lookup.
std::string SeasonManager::GetSnapshotViewByGamemode(int32_t gameMode) const {
    const Ref<GameModeCatalogItemValueObject> entry = GameModeOf(gameMode);
    if (!entry) {
        return {};
    }
    return Seasonal(PREFIX_GRAPHICS, "gamemode_snapshot_" + entry->Id, entry->SnapshotViewId, TYPE_2D_TEXTURE);
}

// In this and the following vehicle getters the suffix is the name that seasonal content must use,
// while the normal id may be named quite differently, as here.
std::string SeasonManager::GetVuveVehicleFile() const {
    return Seasonal(PREFIX_VEHICLE, "vuve", "vehicle.blaster_01");
}

std::string SeasonManager::GetVuzVehicleFile() const {
    return Seasonal(PREFIX_VEHICLE, "vuz", "vehicle.anchor_character");
}

std::string SeasonManager::GetHarvaldVehicleFile() const {
    return Seasonal(PREFIX_VEHICLE, "harvald", "vehicle.builder_02");
}

std::string SeasonManager::GetZudedVehicleFile() const {
    return Seasonal(PREFIX_VEHICLE, "zuded", "vehicle.anchor_shop");
}

std::string SeasonManager::GetVidorVehicleFile() const {
    return Seasonal(PREFIX_VEHICLE, "vidor", "vehicle.collector_01");
}

std::string SeasonManager::GetSeasonGuestVehicleFile() const {
    return Seasonal(PREFIX_VEHICLE, "season_guest", "vehicle.shadow_robot_01");
}

std::string SeasonManager::GetBouncerVehicleFile() const {
    return Seasonal(PREFIX_VEHICLE, "bouncer", "vehicle.bouncer");
}

std::string SeasonManager::GetButlerVehicleFile() const {
    return Seasonal(PREFIX_VEHICLE, "butler", "vehicle.butler");
}

std::string SeasonManager::GetViveroVehicleFile() const {
    return Seasonal(PREFIX_VEHICLE, "vivero", "vehicle.vivero");
}

// Both ids say "safety_anchor", so content has to be filed under that name and not under the
// method's.
std::string SeasonManager::GetZoriruVehicleFile() const {
    return Seasonal(PREFIX_VEHICLE, "safety_anchor", "vehicle.safety_anchor");
}

// The view id serves both as suffix and as normal name: "guard" falls back to "vehicle.guard".
std::string SeasonManager::GetGenericNpcVehicleFile(const std::string& viewId) const {
    return Seasonal(PREFIX_VEHICLE, viewId, "vehicle." + viewId);
}

std::vector<std::string> SeasonManager::GetSeasonSpecific() const {
    std::vector<std::string> resources;
    const Ref<SeasonsCatalogItemValueObject> season = GetActiveSeason();
    // The preload list is optional in the catalogue entry, so a season without one gives an empty
    // result, just like no season.
    if (!season || !season->ResourcesToPreload) {
        return resources;
    }
    for (const std::string& id : *season->ResourcesToPreload) {
        if (const Ref<Resource> resource = ResourceManager::GetInstance()->GetResource(id)) {
            resources.push_back(resource->pId);
        }
    }
    return resources;
}

// The VIP and the normal world have separate suffixes, so a season may restyle one portal and
// leave the other as it is.
std::string SeasonManager::GetPortalTextureFile(bool vipWorld) const {
    return vipWorld ? Seasonal(PREFIX_TEXTURE, "vip_nexus_portal", "texture.snapshot_vip_nexus_portal", TYPE_3D_TEXTURE)
                    : Seasonal(PREFIX_TEXTURE, "nexus_portal", "texture.snapshot_nexus_portal", TYPE_3D_TEXTURE);
}

std::string SeasonManager::GetTeaserPortalTextureFile() const {
    return Seasonal(PREFIX_TEXTURE, "teaser_portal", "texture.teaser_portal", TYPE_3D_TEXTURE);
}

std::string SeasonManager::GetNexusTitleTextureFile() const {
    return Seasonal(PREFIX_GRAPHICS, "nexus_text", "big_asset.titles.nexus_text", TYPE_2D_TEXTURE);
}

std::string SeasonManager::GetLoadingScreenLogo() const {
    return Seasonal(PREFIX_GRAPHICS, "logo", CatalogsModel::pGameParameters->pLoadingScreenLogo.value_or(""),
                    TYPE_2D_TEXTURE);
}

// The three wheel getters pick the VIP or normal variant first and only then look for a seasonal
// one, so a VIP wheel never falls back to the normal wheel's art.
std::string SeasonManager::GetWheelPlate(bool vip) const {
    return vip ? Seasonal(PREFIX_GRAPHICS, "wheel_vip_background", "big_asset.wheel_vip_background", TYPE_2D_TEXTURE)
               : Seasonal(PREFIX_GRAPHICS, "wheel_background", "big_asset.wheel_background", TYPE_2D_TEXTURE);
}

std::string SeasonManager::GetWheelQuad(bool vip) const {
    return vip ? Seasonal(PREFIX_GRAPHICS, "wheel_vip_quarter", "big_asset.wheel_vip_quarter", TYPE_2D_TEXTURE)
               : Seasonal(PREFIX_GRAPHICS, "wheel_normal_quarter", "big_asset.wheel_normal_quarter", TYPE_2D_TEXTURE);
}

std::string SeasonManager::GetWheelDot(bool vip) const {
    return vip ? Seasonal(PREFIX_GRAPHICS, "wheel_dot_vip", "big_asset.wheel_dot_vip", TYPE_2D_TEXTURE)
               : Seasonal(PREFIX_GRAPHICS, "wheel_dot", "big_asset.wheel_dot", TYPE_2D_TEXTURE);
}

Ref<SoundConfig> SeasonManager::GetSceneMusic(int32_t gameMode) const {
    const Ref<GameModeCatalogItemValueObject> entry = GameModeOf(gameMode);
    // The raw path is the suffix for the seasonal lookup. Without it no seasonal id can be built,
    // so the mode's plain path plays directly, and with neither path the result is null.
    if (!entry || entry->ArenaSoundPathRaw.empty()) {
        return entry && !entry->ArenaSoundPath.empty()
                   ? SoundConfig::GetFrom(entry->ArenaSoundPath, MUSIC_PRIORITY, MUSIC_INSTANCES, MUSIC_GROUP)
                   : nullptr;
    }
    return SeasonalSound(entry->ArenaSoundPathRaw, entry->ArenaSoundPath);
}

Ref<SoundConfig> SeasonManager::GetIntroMusic() const {
    return SeasonalSound("intro_music", "music.intro_music");
}

Ref<SoundConfig> SeasonManager::GetSceneAmbience(int32_t sceneId, bool isNight) const {
    // The night ending goes on both ids, so a night request falls back to the normal night track
    // and not to the seasonal day track.
    const std::string night = isNight ? "_night" : "";
    if (sceneId == SceneManager::SCENE_ID_LOGIN) {
        return SeasonalSound("login_ambience" + night, "music.login_ambience" + night);
    }
    if (sceneId == SceneManager::SCENE_ID_INTRO_SCENE) {
        return SeasonalSound("intro_ambience" + night, "music.intro_ambience" + night);
    }
    return nullptr;
}

// Returns a reference to a member that the next call overwrites; copy the colours to keep them.
const SeasonManager::LoadingColors& SeasonManager::GetLoadingScreenColors() {
    if (const Ref<SeasonsCatalogItemValueObject> season = GetActiveSeason()) {
        // The first two entries are the bottom corners and the last two the top ones, and the sky
        // colours below fill the same order.
        mColors = {season->LoadingColorBottom, season->LoadingColorBottom, season->LoadingColorTop,
                   season->LoadingColorTop};
        return mColors;
    }
    const int32_t hour = Clock::LocalHourNow();
    SeasonSkyByHour sky = SEASON_NIGHT_SKY;
    // The ranges do not overlap, so at most one matches: hour 15 takes the second sky, hour 16 the
    // third, and hour 22 none, which leaves the night.
    for (const SeasonSkyByHour& entry : SEASON_SKIES) {
        if (hour >= entry.fromHour && hour <= entry.toHour) {
            sky = entry;
        }
    }
    mColors = {sky.first, sky.first, sky.second, sky.second};
    return mColors;
}

// With text season 3, sender 2 reads the key "KT_TEXTSEASON_3_SENDER_2". Without a season every
// sender has the same fixed name.
std::string SeasonManager::GetSenderName(int32_t sender) const {
    const Ref<SeasonsCatalogItemValueObject> season = GetActiveSeason();
    if (!season) {
        return SENDER_NAME_WITHOUT_SEASON;
    }
    return localize("KT_TEXTSEASON_" + std::to_string(season->TextSeasonId) + "_SENDER_" + std::to_string(sender));
}

// Looks up by view id, unlike the name, which goes by text season id. All senders share one normal
// icon.
std::string SeasonManager::GetSenderIcon(int32_t sender) const {
    return Seasonal(PREFIX_GRAPHICS, "sender_" + std::to_string(sender), SENDER_ICON);
}

std::string SeasonManager::GetSeasonText(const std::string& key) const {
    const Ref<SeasonsCatalogItemValueObject> season = GetActiveSeason();
    if (!season) {
        return key;
    }
    // For text season 3, the key "KT_HELLO" is tried as "KT_HELLO_SEASON_3". The locale is asked
    // first, so a text without a seasonal version keeps its ordinary key.
    const std::string candidate = key + "_SEASON_" + std::to_string(season->TextSeasonId);
    return hasLocaleKey(candidate) ? candidate : key;
}

}  // namespace tl
