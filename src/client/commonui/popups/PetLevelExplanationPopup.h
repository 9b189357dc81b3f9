#pragma once

#include <string>

#include "client/commonui/popups/SimpleTextPopup.h"

namespace tl {

/// What a pet's levels are: how a pet earns its experience, and the level from which it wears accessories.
class PetLevelExplanationPopup final : public SimpleTextPopup {
public:
    static constexpr const char* TITLE = "KT_PET_LEVELS_TITLE";
    static constexpr const char* TEXT = "KT_PET_LEVELS_TEXT";

    static void Open();
    /// The explanation, with the level that opens the accessories.
    static std::string Explanation();

    std::string popupName() const override { return "PetLevelExplanationPopup"; }
};

}  // namespace tl
