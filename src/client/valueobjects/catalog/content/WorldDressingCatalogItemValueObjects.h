#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/managers/sound/SoundConfig.h"
#include "client/online/services/content/ContentGroup.h"
#include "client/valueobjects/catalog/BaseCatalogItemValueObject.h"

namespace tl {

class CategoryCatalogItemValueObject;

/// The sky dome around a world: its model by theme set, its turning speed and fog colour. A time-dependent sky
/// dome stands for four others, one for each part of the day.
class WorldSkydomeCatalogItemValueObject final : public BaseCatalogItemValueObject {
public:
    static constexpr std::string_view DEFAULT_DYNAMIC_SKYDOME_ID = "world_skydome_19";
    static constexpr std::string_view WORLD_SKYDOME_PREVIEW_PREFIX = "world.skydome.preview.";
    static constexpr std::string_view WORLD_SKYDOME_RENDERER_PREFIX = "world.skydome.";
    /// The prefix of the ids of the sky domes that dynamic ids name.
    static constexpr std::string_view DYNAMIC_SKYDOME_PREFIX = "world_skydome_";
    /// The sky dome shown at every hour when the dynamic ids are fewer than four.
    static constexpr std::string_view FALLBACK_DYNAMIC_SKYDOME_ID = "world_skydome_03";

    void LoadFromObject(const Value& object) override;
    bool MustApplySilhouette() const override { return true; }
    const BuyType* GetBuyType() const override;
    Ref<GameAction> GetBuyAction() const override;
    std::string OnGetPreviewViewId() override { return std::string(WORLD_SKYDOME_PREVIEW_PREFIX) + ThemeSet; }
    std::string GetBigPreviewViewId() override { return PromotionPrefix + "skydome_" + ViewId(); }
    std::string Get3DPreviewViewId() override;
    std::string GetVipOnlyLocale() const override { return "KT_VIPS_CAN_SKYDOMES"; }
    std::string GetGoToShopLocale() const override { return "KT_GO_TO_SHOP_SKYDOMES"; }
    CatalogSpace* catalogSpace() const override;

    /// The sky dome for the local hour (0 to 23) of the device: dawn, day, evening or night by the dynamic ids.
    Ref<WorldSkydomeCatalogItemValueObject> GetSkydomeBasedOnHour(int32_t hour) const;
    /// The sky dome for the device's local time now.
    Ref<WorldSkydomeCatalogItemValueObject> GetSkydomeBasedOnTime() const;

    std::string ThemeSet;
    double RotationSpeed = 0;
    /// 0xRRGGBB; the first default colour unless the catalogue names one.
    int32_t FogColor = 0;
    /// Suffixes of the sky domes for dawn, day, evening and night; none for a sky dome that does not change.
    std::optional<std::vector<std::string>> DynamicIds;
};

/// The scenery around a world's playable area, with the colours behind its 3D preview.
class WorldLandscapeCatalogItemValueObject final : public BaseCatalogItemValueObject {
public:
    static constexpr std::string_view WORLD_LANDSCAPE_PREVIEW_PREFIX = "world.landscape.preview.";
    static constexpr std::string_view WORLD_LANDSCAPE_MESH_PREFIX = "world.landscape.";

    void LoadFromObject(const Value& object) override;
    bool MustApplySilhouette() const override { return true; }
    const BuyType* GetBuyType() const override;
    Ref<GameAction> GetBuyAction() const override;
    std::string OnGetPreviewViewId() override { return std::string(WORLD_LANDSCAPE_PREVIEW_PREFIX) + ThemeSet; }
    std::string GetBigPreviewViewId() override { return PromotionPrefix + "landscape_" + ViewId(); }
    std::string Get3DPreviewViewId() override;
    std::string GetVipOnlyLocale() const override { return "KT_VIPS_CAN_BACKGROUNDS"; }
    std::string GetGoToShopLocale() const override { return "KT_GO_TO_SHOP_BACKGROUNDS"; }
    CatalogSpace* catalogSpace() const override;

    std::string ThemeSet;
    /// 0xRRGGBB of the upper and the lower corners of the preview's gradient.
    int32_t BackgroundColor_01 = 0;
    int32_t BackgroundColor_02 = 0;
};

/// A starting point for new content: the world sizes it offers, with a template world for each when it has them.
class WorldThemesCatalogItemValueObject final : public BaseCatalogItemValueObject {
public:
    static constexpr std::string_view ITEM_THEME_RENDERER_PREFIX = "theme.preview.";
    static constexpr std::string_view ITEM_THEME_ARENA_PREFIX = "theme.arena.";

    void LoadFromObject(const Value& object) override;
    std::string OnGetPreviewViewId() override { return std::string(ITEM_THEME_RENDERER_PREFIX) + ViewId(); }
    std::string GetVipOnlyLocale() const override { return "KT_VIPS_CAN_THEMES"; }
    /// The resource id of the template world of a layout.
    std::string GetArenaUrl(std::string_view layoutId) const;
    /// A category that stands for the theme in category lists.
    Ref<CategoryCatalogItemValueObject> ToCategoryCatalogItemValueObject();

    /// The ids of the voxel layouts that the theme offers.
    std::vector<std::string> CategoryIds;
    bool HasTemplates = false;
    /// The kind of content the theme starts; null for none.
    Ref<ContentGroup> contentGroup;
};

/// Background music that a world's owner picks; unique id 0 stands for no music.
class WorldMusicCatalogItemValueObject final : public BaseCatalogItemValueObject {
public:
    static constexpr int32_t MUSIC_PRIORITY = 20;

    void LoadFromObject(const Value& object) override;
    CatalogSpace* catalogSpace() const override;
    std::string GetGoToShopLocale() const override { return "KT_GO_TO_SHOP_MUSIC"; }
    std::string GetVipOnlyLocale() const override { return "KT_VIPS_CAN_MUSIC"; }
    const BuyType* GetBuyType() const override;
    /// One picture for every music item.
    std::string OnGetPreviewViewId() override { return "big_asset.preview_music_icon"; }

    std::string Extension;
    /// The music to play.
    Ref<SoundConfig> Config;
};

}  // namespace tl
