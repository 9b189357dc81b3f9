#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace tl {

class BaseCatalogItemCollection;

/// One item space: the first half of the (space, id) pair by which worlds, robots, rewards and messages name a
/// catalogue item. The 24 spaces are fixed objects for the whole run and are compared by identity.
class CatalogSpace final {
public:
    static CatalogSpace CATALOG_SPACE_BLOCK;
    static CatalogSpace CATALOG_SPACE_BODY;
    static CatalogSpace CATALOG_SPACE_WEAPON;
    static CatalogSpace CATALOG_SPACE_LANDSCAPE;
    static CatalogSpace CATALOG_SPACE_SKYDOME;
    static CatalogSpace CATALOG_SPACE_WORLDITEM;
    static CatalogSpace CATALOG_SPACE_WEAPONSKIN;
    static CatalogSpace CATALOG_SPACE_BODYSKIN;
    static CatalogSpace CATALOG_SPACE_BUNDLE;
    static CatalogSpace CATALOG_SPACE_SOCIAL_ITEM;
    static CatalogSpace CATALOG_SPACE_COLLECTIBLE;
    static CatalogSpace CATALOG_SPACE_CRAFTING_MATERIAL;
    static CatalogSpace CATALOG_SPACE_PETS;
    static CatalogSpace CATALOG_SPACE_CRAFTING_RECIPE;
    static CatalogSpace CATALOG_SPACE_MINING_UPGRADES;
    static CatalogSpace CATALOG_SPACE_PET_ACCESSORY;
    static CatalogSpace CATALOG_SPACE_WORLD_MUSIC;
    static CatalogSpace CATALOG_SPACE_ITEM_CATEGORY;
    static CatalogSpace CATALOG_SPACE_BATTLE_POWERS;
    static CatalogSpace CATALOG_SPACE_EDITOR_TOOLS;
    static CatalogSpace CATALOG_SPACE_VOXEL_LAYOUT;
    static CatalogSpace CATALOG_SPACE_EXTRA;
    static CatalogSpace CATALOG_SPACE_CURRENCY;
    static CatalogSpace CATALOG_SPACE_WHEEL_TICKET;

    /// The space of that exact, case-sensitive name, or null.
    static CatalogSpace* FromString(std::string_view name);
    /// The space of that number, or null.
    static CatalogSpace* FromInt(int32_t value);
    /// Every space, in declaration order.
    static std::span<CatalogSpace* const> All();

    const int32_t Value;
    const std::string_view Name;
    const std::string_view LevelUpTitle;
    const std::string_view LevelUpSubtitle;
    const bool AllowsMultiple;

    /// The catalogue holding the space's items: the last one created for it, null before that and for the three
    /// spaces of client-made items. The catalogue clears it when it is destroyed.
    BaseCatalogItemCollection* catalog = nullptr;

    CatalogSpace(const CatalogSpace&) = delete;
    CatalogSpace& operator=(const CatalogSpace&) = delete;

private:
    constexpr CatalogSpace(int32_t value, std::string_view name, std::string_view title, std::string_view subtitle,
                           bool allowsMultiple)
        : Value(value), Name(name), LevelUpTitle(title), LevelUpSubtitle(subtitle), AllowsMultiple(allowsMultiple) {}
};

}  // namespace tl
