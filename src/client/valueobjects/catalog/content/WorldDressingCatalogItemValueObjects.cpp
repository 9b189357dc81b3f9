/*
 * Loads the records of sky domes, landscapes, themes and music, and builds the resource ids and
 * other values derived from them. Each load runs the base load first, because later steps read
 * inherited values such as the default colours or the view id. A sky dome with four dynamic ids
 * also resolves to another sky dome: the hour picks a part of the day, its suffix completes an id,
 * and the sky dome catalogue looks that id up.
 */
#include "client/valueobjects/catalog/content/WorldDressingCatalogItemValueObjects.h"

#include <cmath>

#include "base/Value.h"
#include "client/managers/localization/Localize.h"
#include "client/managers/sound/SoundConfig.h"
#include "client/online/catalogs/CatalogObjectReader.h"
#include "client/online/catalogs/CatalogSpace.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/content/WorldSkydomeCatalogItemCollection.h"
#include "client/online/services/BuyType.h"
#include "client/online/services/content/ContentGroup.h"
#include "client/utils/actions/GameAction.h"
#include "client/valueobjects/catalog/CategoryCatalogItemValueObject.h"
#include "platform/Clock.h"

namespace tl {

namespace {

// The highest index that SkydomePartOfDay returns is 3, so a list needs at least this many entries
// before it may be indexed.
constexpr size_t SKYDOME_PARTS_OF_DAY = 4;

constexpr uint32_t THEME_TILE_BACKGROUND = 0x359EF8;
constexpr uint32_t THEME_TILE_LABEL_BACKGROUND = 0x297ABF;
constexpr uint32_t THEME_TILE_BORDER = 0x71BBFA;
constexpr uint32_t THEME_TILE_LIGHT = 0xBDDFFD;

// Which of the four dynamic ids (dawn, day, evening, night) an hour of the day shows.
size_t SkydomePartOfDay(int32_t hour) {
    // Both ends of each range count: 6 is still dawn (0), 7 is day (1), 15 is still day and 16 is
    // evening (2).
    if (hour >= 4 && hour <= 6) {
        return 0;
    }
    if (hour >= 7 && hour <= 15) {
        return 1;
    }
    if (hour >= 16 && hour <= 20) {
        return 2;
    }
    // Night wraps past midnight, so 21 to 23 and 0 to 3 both land here, as does any number outside
    // the day.
    return 3;
}

}  // namespace

void WorldSkydomeCatalogItemValueObject::LoadFromObject(const Value& object) {
    BaseCatalogItemValueObject::LoadFromObject(object);
    ThemeSet = catalog::ReadText(object, "ThemeSet").value_or("");
    RotationSpeed = catalog::ReadNumber(object, "RotationSpeed", 0);
    if (catalog::Has(object, "FogColor")) {
        FogColor = catalog::ReadInt(object, "FogColor");
    } else {
        // Without a fog colour in the record, the first default colour is used, or white when
        // there are no colours or the list is empty.
        const std::optional<std::vector<uint32_t>> colors = DefaultColors();
        FogColor = colors && !colors->empty() ? static_cast<int32_t>(colors->front()) : 0xFFFFFF;
    }
    // A missing key leaves DynamicIds as it was, while a key whose value yields no list stores an
    // empty one; an unset and an empty list both lead to the fallback sky dome.
    if (catalog::Has(object, "DynamicIds")) {
        DynamicIds = catalog::ReadWordList(object, "DynamicIds").value_or(std::vector<std::string>{});
    }
    // NaN would spread through every calculation that uses the speed, so it becomes a standstill.
    if (std::isnan(RotationSpeed)) {
        RotationSpeed = 0;
    }
}

const BuyType* WorldSkydomeCatalogItemValueObject::GetBuyType() const {
    return &BuyType::WORLD_SKYDOME;
}

Ref<GameAction> WorldSkydomeCatalogItemValueObject::GetBuyAction() const {
    return GameAction::BUY_SKYDOME;
}

// The theme set appears twice: "lava" gives "world.skydome.lava.skydome_lava". No theme set gives
// an empty id.
std::string WorldSkydomeCatalogItemValueObject::Get3DPreviewViewId() {
    return ThemeSet.empty() ? std::string()
                            : std::string(WORLD_SKYDOME_RENDERER_PREFIX) + ThemeSet + ".skydome_" + ThemeSet;
}

CatalogSpace* WorldSkydomeCatalogItemValueObject::catalogSpace() const {
    return &CatalogSpace::CATALOG_SPACE_SKYDOME;
}

Ref<WorldSkydomeCatalogItemValueObject> WorldSkydomeCatalogItemValueObject::GetSkydomeBasedOnHour(int32_t hour) const {
    std::string id(FALLBACK_DYNAMIC_SKYDOME_ID);
    if (DynamicIds && DynamicIds->size() >= SKYDOME_PARTS_OF_DAY) {
        // With the ids "04", "05", "06", "07" and hour 17, index 2 is chosen and the id is
        // "world_skydome_06".
        id = std::string(DYNAMIC_SKYDOME_PREFIX) + (*DynamicIds)[SkydomePartOfDay(hour)];
    }
    // The catalogue is dereferenced directly, so it must exist before the first call.
    return CatalogsModel::pWorldSkydomesCatalog->GetValueObject(id);
}

Ref<WorldSkydomeCatalogItemValueObject> WorldSkydomeCatalogItemValueObject::GetSkydomeBasedOnTime() const {
    return GetSkydomeBasedOnHour(Clock::LocalHourNow());
}

void WorldLandscapeCatalogItemValueObject::LoadFromObject(const Value& object) {
    BaseCatalogItemValueObject::LoadFromObject(object);
    ThemeSet = catalog::ReadText(object, "ThemeSet").value_or("");
    BackgroundColor_01 = catalog::ReadInt(object, "BackgroundColor_01");
    BackgroundColor_02 = catalog::ReadInt(object, "BackgroundColor_02");
}

const BuyType* WorldLandscapeCatalogItemValueObject::GetBuyType() const {
    return &BuyType::WORLD_LANDSCAPE;
}

Ref<GameAction> WorldLandscapeCatalogItemValueObject::GetBuyAction() const {
    return GameAction::BUY_LANDSCAPE;
}

// Same pattern as the sky dome but with "level_": "lava" gives "world.landscape.lava.level_lava".
std::string WorldLandscapeCatalogItemValueObject::Get3DPreviewViewId() {
    return ThemeSet.empty() ? std::string()
                            : std::string(WORLD_LANDSCAPE_MESH_PREFIX) + ThemeSet + ".level_" + ThemeSet;
}

CatalogSpace* WorldLandscapeCatalogItemValueObject::catalogSpace() const {
    return &CatalogSpace::CATALOG_SPACE_LANDSCAPE;
}

void WorldThemesCatalogItemValueObject::LoadFromObject(const Value& object) {
    BaseCatalogItemValueObject::LoadFromObject(object);
    CategoryIds = catalog::ReadWordList(object, "Layouts").value_or(std::vector<std::string>{});
    HasTemplates = catalog::ReadBool(object, "HasTemplates");
    contentGroup = ContentGroup::GetByStringName(catalog::ReadText(object, "ContentGroup").value_or(""));
}

// View id "ice" and layout "small" give "theme.arena.ice.ice_small". HasTemplates is not consulted
// here, so callers check it themselves.
std::string WorldThemesCatalogItemValueObject::GetArenaUrl(std::string_view layoutId) const {
    const std::string viewId = ViewId();
    return std::string(ITEM_THEME_ARENA_PREFIX) + viewId + "." + viewId + "_" + std::string(layoutId);
}

Ref<CategoryCatalogItemValueObject> WorldThemesCatalogItemValueObject::ToCategoryCatalogItemValueObject() {
    auto category = New<CategoryCatalogItemValueObject>();
    category->BackgroundColor = THEME_TILE_BACKGROUND;
    category->LabelBackgroundColor = THEME_TILE_LABEL_BACKGROUND;
    category->BackgroundBorderColor = THEME_TILE_BORDER;
    category->BackgroundLightColor = THEME_TILE_LIGHT;
    category->Id = Id;
    category->setViewId(GetPreviewViewId());
    // The name is translated at this point, so the category holds finished text, not a key, and
    // does not follow a later change of language.
    category->Name = localize(Name);
    category->Vip = IsVip();
    category->SetBuyRules(BuyRules());
    category->Tags = Tags;
    return category;
}

void WorldMusicCatalogItemValueObject::LoadFromObject(const Value& object) {
    BaseCatalogItemValueObject::LoadFromObject(object);
    Extension = catalog::ReadText(object, "Extension").value_or("");
    // The sound's key contains the view id, which is why the config is built after the base load.
    Config = SoundConfig::GetFrom("world.music." + ViewId(), MUSIC_PRIORITY, 1, SoundConfig::GROUP_MUSIC);
}

CatalogSpace* WorldMusicCatalogItemValueObject::catalogSpace() const {
    return &CatalogSpace::CATALOG_SPACE_WORLD_MUSIC;
}

const BuyType* WorldMusicCatalogItemValueObject::GetBuyType() const {
    return &BuyType::WORLD_MUSIC;
}

}  // namespace tl
