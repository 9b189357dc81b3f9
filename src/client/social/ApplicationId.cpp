#include "client/social/ApplicationId.h"

#include <array>

namespace tl {
namespace {

struct ProductNames {
    std::string_view code;
    std::string_view applicationName;
};

constexpr std::array<ProductNames, 4> PRODUCT_NAMES = {{
    {ApplicationId::VMR, "Vomara"},
    {ApplicationId::PW, "Pellowyn"},
    {ApplicationId::DLV, "Dalvoren"},
    {ApplicationId::DLV_2, "Dalvoren 2"},
}};

struct ProductIds {
    std::string_view code;
    std::array<std::string_view, 7> ids;  // application names and platform game ids; empty ends the list
};

// This game's ids include the game id of the application settings ("halvane_vmr_game_id"), so that a profile
// online in this game shows it as its application.
constexpr std::array<ProductIds, 4> PRODUCT_IDS = {{
    {ApplicationId::VMR,
     {"APPLICATION_TESSALOOM_WEB", "APPLICATION_TESSALOOM_MOBILE", "tessaloom", "tessaloom-mobile", "TSLM", "TSLW",
      "TSLA"}},
    {ApplicationId::DLV, {"APPLICATION_WEB", "APPLICATION_MOBILE", "dalvoren", "dalvoren-mobile", "DLVA"}},
    {ApplicationId::DLV_2, {"dalvoren2", "dalvoren2-mobile", "DLVB", "DLVC", "DLVD"}},
    {ApplicationId::PW, {"APPLICATION_QUINTAROO", "pellowyn", "pellowyn-mobile", "PLWA"}},
}};

}  // namespace

std::optional<std::string> ApplicationId::GetHumanReadableGameId(std::string_view gameId) {
    for (const ProductNames& product : PRODUCT_NAMES) {
        if (gameId == product.code || gameId == product.applicationName) {
            return std::string(product.code);
        }
    }
    for (const ProductIds& product : PRODUCT_IDS) {
        for (std::string_view id : product.ids) {
            if (!id.empty() && gameId == id) {
                return std::string(product.code);
            }
        }
    }
    return std::nullopt;
}

}  // namespace tl
