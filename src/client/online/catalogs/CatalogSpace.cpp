/*
 * Defines the fixed item spaces and finds them by name or number. The objects are initialised at
 * compile time, so code that runs while the program starts, such as the constructors of the
 * catalogues, can already refer to them. Both lookups walk the table in All, so a space that is
 * defined but not listed there could not be found by either.
 */
#include "client/online/catalogs/CatalogSpace.h"

#include <array>

namespace tl {

namespace {
// The level-up title of every space except ItemCategory, which has its own, and the three
// client-made spaces at the end, which have none.
constexpr std::string_view UNLOCKED = "KT_LEVEL_UP_UNLOCKED";
}  // namespace

// The arguments are the number, the name, the level-up title and subtitle, and whether
// AllowsMultiple holds. With constinit the compiler rejects a definition that would need code at
// start-up. The objects are not const because `catalog` is set later.
constinit CatalogSpace CatalogSpace::CATALOG_SPACE_BLOCK{1, "Block", UNLOCKED, "KT_LEVEL_UP_NEW_BLOCKS", false};
constinit CatalogSpace CatalogSpace::CATALOG_SPACE_BODY{2, "Body", UNLOCKED, "KT_LEVEL_UP_NEW_LEGS", false};
constinit CatalogSpace CatalogSpace::CATALOG_SPACE_WEAPON{3, "Weapon", UNLOCKED, "KT_LEVEL_UP_NEW_WEAPONS", false};
constinit CatalogSpace CatalogSpace::CATALOG_SPACE_LANDSCAPE{4, "Landscape", UNLOCKED, "KT_LEVEL_UP_NEW_BACKGROUNDS",
                                                             false};
constinit CatalogSpace CatalogSpace::CATALOG_SPACE_SKYDOME{5, "Skydome", UNLOCKED, "KT_LEVEL_UP_NEW_SKYDOMES", false};
constinit CatalogSpace CatalogSpace::CATALOG_SPACE_WORLDITEM{6, "WorldItem", UNLOCKED, "KT_LEVEL_UP_NEW_WORLD_SPECIALS",
                                                             false};
// Shares its subtitle with Weapon, as BodySkin does with Body, so a subtitle does not identify a
// space.
constinit CatalogSpace CatalogSpace::CATALOG_SPACE_WEAPONSKIN{7, "WeaponSkin", UNLOCKED, "KT_LEVEL_UP_NEW_WEAPONS",
                                                              false};
constinit CatalogSpace CatalogSpace::CATALOG_SPACE_BODYSKIN{8, "BodySkin", UNLOCKED, "KT_LEVEL_UP_NEW_LEGS", false};
constinit CatalogSpace CatalogSpace::CATALOG_SPACE_BUNDLE{9, "Bundle", UNLOCKED, "", false};
// The name differs from the constant: FromString finds this space by "ZozozaVadm" alone. It is
// also the first of the six spaces with AllowsMultiple set; the others are collectibles, crafting
// materials and the last three.
constinit CatalogSpace CatalogSpace::CATALOG_SPACE_SOCIAL_ITEM{10, "ZozozaVadm", UNLOCKED, "KT_LEVEL_UP_NEW_GADGETS",
                                                               true};
constinit CatalogSpace CatalogSpace::CATALOG_SPACE_COLLECTIBLE{11, "Collectible", UNLOCKED,
                                                               "KT_LEVEL_UP_NEW_COLLECTIBLES", true};
constinit CatalogSpace CatalogSpace::CATALOG_SPACE_CRAFTING_MATERIAL{12, "CraftingMaterial", UNLOCKED,
                                                                     "KT_LEVEL_UP_NEW_CRAFTING_MATERIALS", true};
constinit CatalogSpace CatalogSpace::CATALOG_SPACE_PETS{13, "Pets", UNLOCKED, "KT_LEVEL_UP_NEW_PETS", false};
constinit CatalogSpace CatalogSpace::CATALOG_SPACE_CRAFTING_RECIPE{14, "CraftingRecipe", UNLOCKED,
                                                                   "KT_LEVEL_UP_NEW_CRAFTING_RECIPES", false};
constinit CatalogSpace CatalogSpace::CATALOG_SPACE_MINING_UPGRADES{15, "MiningUpgrades", UNLOCKED, "", false};
constinit CatalogSpace CatalogSpace::CATALOG_SPACE_PET_ACCESSORY{16, "PetAccessory", UNLOCKED,
                                                                 "KT_LEVEL_UP_NEW_PET_ACCESSORY", false};
// The number 17 is not used, so FromInt(17) gives null.
constinit CatalogSpace CatalogSpace::CATALOG_SPACE_WORLD_MUSIC{18, "WorldMusic", UNLOCKED, "", false};
constinit CatalogSpace CatalogSpace::CATALOG_SPACE_ITEM_CATEGORY{100, "ItemCategory", "KT_LEVEL_UP_NEW_FEATURE", "",
                                                                 false};
constinit CatalogSpace CatalogSpace::CATALOG_SPACE_BATTLE_POWERS{101, "BattlePowers", UNLOCKED,
                                                                 "KT_LEVEL_UP_NEW_BATTLE_POWERS", false};
constinit CatalogSpace CatalogSpace::CATALOG_SPACE_EDITOR_TOOLS{102, "EditorTools", UNLOCKED, "KT_LEVEL_UP_NEW_TOOLS",
                                                                false};
constinit CatalogSpace CatalogSpace::CATALOG_SPACE_VOXEL_LAYOUT{103, "VoxelLayout", UNLOCKED, "KT_LEVEL_UP_NEW_LAYOUTS",
                                                                false};
// The number 104 is skipped as well, so numbers must not be taken as positions in the table.
constinit CatalogSpace CatalogSpace::CATALOG_SPACE_EXTRA{105, "Extra", "", "", true};
constinit CatalogSpace CatalogSpace::CATALOG_SPACE_CURRENCY{106, "Currency", "", "", true};
constinit CatalogSpace CatalogSpace::CATALOG_SPACE_WHEEL_TICKET{107, "WheelTicket", "", "", true};

std::span<CatalogSpace* const> CatalogSpace::All() {
    // The size has to match the entries: one too many does not compile, while one too few would
    // leave a null pointer at the end, which both lookups would dereference.
    static const std::array<CatalogSpace*, 24> ALL_SPACES = {
        &CATALOG_SPACE_BLOCK,
        &CATALOG_SPACE_BODY,
        &CATALOG_SPACE_WEAPON,
        &CATALOG_SPACE_LANDSCAPE,
        &CATALOG_SPACE_SKYDOME,
        &CATALOG_SPACE_WORLDITEM,
        &CATALOG_SPACE_WEAPONSKIN,
        &CATALOG_SPACE_BODYSKIN,
        &CATALOG_SPACE_BUNDLE,
        &CATALOG_SPACE_SOCIAL_ITEM,
        &CATALOG_SPACE_COLLECTIBLE,
        &CATALOG_SPACE_CRAFTING_MATERIAL,
        &CATALOG_SPACE_PETS,
        &CATALOG_SPACE_CRAFTING_RECIPE,
        &CATALOG_SPACE_MINING_UPGRADES,
        &CATALOG_SPACE_PET_ACCESSORY,
        &CATALOG_SPACE_WORLD_MUSIC,
        &CATALOG_SPACE_ITEM_CATEGORY,
        &CATALOG_SPACE_BATTLE_POWERS,
        &CATALOG_SPACE_EDITOR_TOOLS,
        &CATALOG_SPACE_VOXEL_LAYOUT,
        &CATALOG_SPACE_EXTRA,
        &CATALOG_SPACE_CURRENCY,
        &CATALOG_SPACE_WHEEL_TICKET,
    };
    // The array is static, so the span stays valid for the rest of the run.
    return ALL_SPACES;
}

CatalogSpace* CatalogSpace::FromString(std::string_view name) {
    for (CatalogSpace* space : All()) {
        if (space->Name == name) {
            return space;
        }
    }
    return nullptr;
}

// Searched rather than indexed because the numbers have gaps: WorldMusic has number 18 but stands
// at index 16.
CatalogSpace* CatalogSpace::FromInt(int32_t value) {
    for (CatalogSpace* space : All()) {
        if (space->Value == value) {
            return space;
        }
    }
    return nullptr;
}

}  // namespace tl
