/*
 * Looks up a theme's two colours in the landscape catalogue and blends packed RGB colours. The
 * first entry with the theme wins; without a match the defaults of the struct remain.
 */
#include "client/game/arena/renderers/LandscapePalette.h"

#include <algorithm>

#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/content/WorldLandscapeCatalogItemCollection.h"
#include "client/valueobjects/catalog/content/WorldDressingCatalogItemValueObjects.h"

namespace tl {

LandscapePalette LandscapePalette::ForTheme(std::string_view theme) {
    LandscapePalette palette;
    for (const Ref<WorldLandscapeCatalogItemValueObject>& landscape :
         CatalogsModel::pWorldLandscapeCatalog->valueObjects()) {
        if (landscape->ThemeSet == theme) {
            palette.ground = static_cast<uint32_t>(landscape->BackgroundColor_02);
            palette.haze = static_cast<uint32_t>(landscape->BackgroundColor_01);
            break;
        }
    }
    return palette;
}

uint32_t LandscapePalette::Mix(uint32_t from, uint32_t to, double amount) {
    // Clamping keeps each channel within 0 to 255, so none spills into its neighbour's bits.
    amount = std::clamp(amount, 0.0, 1.0);
    uint32_t out = 0;
    for (const int32_t shift : {16, 8, 0}) {
        const double a = (from >> shift) & 0xFF;
        const double b = (to >> shift) & 0xFF;
        // Adding 0.5 rounds to the nearest value: halfway from 0 to 255 is 127.5, which gives 128.
        out |= static_cast<uint32_t>(a + (b - a) * amount + 0.5) << shift;
    }
    return out;
}

}  // namespace tl
