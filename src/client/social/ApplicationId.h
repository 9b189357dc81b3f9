#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tl {

/// The maker's products as the social platform names them: game ids, application names and product codes.
class ApplicationId final {
public:
    static constexpr std::string_view VMR = "VMR";
    static constexpr std::string_view PW = "PW";
    static constexpr std::string_view DLV = "DLV";
    static constexpr std::string_view DLV_2 = "DLV_2";
    static constexpr std::string_view APPLICATION_VMR = VMR;
    static constexpr std::string_view APPLICATION_PW = PW;
    static constexpr std::string_view APPLICATION_DLV = DLV;
    static constexpr std::string_view APPLICATION_DLV_2 = DLV_2;
    /// This game's own four-character platform game id that the reports send.
    static constexpr const char* REPORTS_GAME_ID = "TSLM";

    /// The product code of a product's game id, application name or code; none for any other text.
    static std::optional<std::string> GetHumanReadableGameId(std::string_view gameId);
};

}  // namespace tl
