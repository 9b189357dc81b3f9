#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tl {

/// Compiles the reward formulas of the catalogues ("level*2+10", "Pow(baseXp,1.5)") once and evaluates them
/// with a table of variables. The language has numbers, variables of letters, + - * / ^, parentheses and the
/// two-argument functions Plus, Minus, Mul, Div and Pow. Nothing throws and nothing is logged.
class MathParser final {
public:
    /// Kind and value texts in pairs, in postfix order: ("n", number), ("v", name) or ("f2", function).
    using Compiled = std::vector<std::string>;
    using Variables = std::map<std::string, double, std::less<>>;

    /// No value when a check refuses the text; an empty list when a conversion fails.
    static std::optional<Compiled> Compile(std::string_view input);
    /// 0 for no value or an empty list. A variable that the table lacks reads as 0, and so does an operand that a
    /// malformed call lacks (`Pow(Plus(1,2))`); a leading minus negates.
    static double Evaluate(const std::optional<Compiled>& compiledExpression, const Variables& varValues);
};

}  // namespace tl
