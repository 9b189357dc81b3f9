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

}  // namespace

std::optional<std::string> ApplicationId::GetHumanReadableGameId(std::string_view gameId) {
    for (const ProductNames& product : PRODUCT_NAMES) {
        if (gameId == product.code || gameId == product.applicationName) {
            return std::string(product.code);
        }
    }
    return std::nullopt;
}

}  // namespace tl
