/*
 * Turns catalogue entries into reward amounts. An active reward keeps its three formulas as text
 * when it loads; the first request for an amount compiles the formula, and later requests reuse
 * the compiled form with fresh values for the player's level and the given base. A passive reward
 * holds plain numbers and computes nothing. The active rewards share one variable map, which an
 * evaluation updates just before it reads it.
 */
#include "client/valueobjects/catalog/liveops/RewardCatalogItemValueObjects.h"

#include <cmath>

#include "base/Numbers.h"
#include "client/online/catalogs/CatalogObjectReader.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/player/UserProgressionModel.h"

namespace tl {

namespace {

// Read anew for each evaluation, so a level gained counts from the next reward on; without a user
// or a progression the formulas see level 0.
int32_t PlayersCurrentLevelForRewards() {
    const Ref<UserModel>& user = GameModels::pUser;
    return user && user->Progression ? user->Progression->Level : 0;
}

}  // namespace

MathParser::Variables& ActiveRewardsCatalogItemValueObject::VARIABLE_VALUES() {
    static MathParser::Variables values = {
        {std::string(VARIABLE_LEVEL), 0},
        {std::string(VARIABLE_BASE_XP), 0},
        {std::string(VARIABLE_BASE_SOFT), 0},
        {std::string(VARIABLE_BASE_HARD), 0},
    };
    return values;
}

void ActiveRewardsCatalogItemValueObject::LoadFromObject(const Value& object) {
    BaseCatalogItemValueObject::LoadFromObject(object);
    Coins = catalog::ReadText(object, COINS);
    Diamonds = catalog::ReadText(object, DIAMONDS);
    Xp = catalog::ReadText(object, XP);
    // The compiled forms belong to the texts just replaced; if kept, they would go on paying by
    // the old formulas.
    mCompiledCoins.reset();
    mCompiledDiamonds.reset();
    mCompiledXp.reset();
}

int32_t ActiveRewardsCatalogItemValueObject::GetXp(double base) {
    return Evaluate(Xp, mCompiledXp, VARIABLE_BASE_XP, base);
}

int32_t ActiveRewardsCatalogItemValueObject::GetSoftCurrency(double base) {
    return Evaluate(Coins, mCompiledCoins, VARIABLE_BASE_SOFT, base);
}

int32_t ActiveRewardsCatalogItemValueObject::GetHardCurrency(double base) {
    return Evaluate(Diamonds, mCompiledDiamonds, VARIABLE_BASE_HARD, base);
}

int32_t ActiveRewardsCatalogItemValueObject::Evaluate(const std::optional<std::string>& formula,
                                                      std::optional<MathParser::Compiled>& compiled,
                                                      std::string_view baseVariable, double base) {
    if (!formula || formula->empty()) {
        return 0;
    }
    if (!compiled) {
        // A text that does not compile leaves nothing kept, so the next call tries again.
        compiled = MathParser::Compile(*formula);
        // An empty compiled form is dropped too, since a kept one would pass the test above on the
        // next call.
        if (!compiled || compiled->empty()) {
            compiled.reset();
            return 0;
        }
    }
    // With level 5 and base 10, a coins formula "baseCoins + level * 2" gives 20; an infinite or
    // NaN result pays 0.
    MathParser::Variables& variables = VARIABLE_VALUES();
    variables[std::string(VARIABLE_LEVEL)] = PlayersCurrentLevelForRewards();
    variables[std::string(baseVariable)] = base;
    const double result = MathParser::Evaluate(compiled, variables);
    return std::isfinite(result) ? ToInt32(result) : 0;
}

void PassiveRewardsCatalogItemValueObject::LoadFromObject(const Value& object) {
    BaseCatalogItemValueObject::LoadFromObject(object);
    Coins = catalog::ReadInt(object, "Coins");
    Xp = catalog::ReadInt(object, "Xp");
    Limit = catalog::ReadInt(object, "Limit");
}

}  // namespace tl
