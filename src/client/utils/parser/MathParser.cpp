/*
 * Turns a formula into a postfix list and evaluates that list on a stack of doubles. `Compile`
 * first checks characters, parentheses and neighbouring tokens, then rewrites the text itself, one
 * operator per pass, until only nested calls are left: `level*2+10` becomes `Mul(level,2)+10`,
 * then `Plus(Mul(level,2),10)`. `MakeStack` drops the punctuation and reverses the tokens, so
 * `Evaluate` meets operands before the function that takes them. The passes rely on the checks
 * before them and signal failure with an empty text, which flows through the later passes and ends
 * as an empty list. No state is kept between calls.
 */
#include "client/utils/parser/MathParser.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

#include "base/Numbers.h"
#include "base/Text.h"

namespace tl {
namespace {

constexpr std::string_view PARSER_NUMBER_CHARS = "0123456789.";
constexpr std::string_view PARSER_OPERATOR_CHARS = "^*+-/(),";
// Matching is case-sensitive: `pow` is read as a variable, and `CheckTokens` then refuses it
// before a `(`. `ApplyParserFunction` and `ConOper` spell the same names, so a change here must be
// made there too.
constexpr std::array<std::string_view, 5> PARSER_FUNCTIONS = {"Plus", "Minus", "Mul", "Div", "Pow"};
// A conversion pass gives up after this many replacements, or when its text grows beyond this many times the
// length it received: both only happen for texts that would never finish.
constexpr size_t PARSER_REPLACEMENT_FACTOR = 6;
constexpr size_t PARSER_GROWTH_FACTOR = 7;
constexpr size_t PARSER_NOT_FOUND = std::string::npos;

bool IsNumberChar(char c) {
    return PARSER_NUMBER_CHARS.find(c) != std::string_view::npos;
}

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsOperatorChar(char c) {
    return PARSER_OPERATOR_CHARS.find(c) != std::string_view::npos;
}

bool IsFunctionName(std::string_view name) {
    return std::find(PARSER_FUNCTIONS.begin(), PARSER_FUNCTIONS.end(), name) != PARSER_FUNCTIONS.end();
}

// GCC 12 at -O2 warns that the read may come before the value is set, though the test guards it.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
// An absent neighbour belongs to no set, so callers must test the start and the end of the text on
// their own.
bool IsOneOf(std::optional<char> c, std::string_view set) {
    return c && set.find(*c) != std::string_view::npos;
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

enum class ParserTokenKind { Number, Function, Variable, Operator };

struct ParserToken {
    ParserTokenKind kind;
    size_t begin;
    size_t end;
};

// Splits the text into the longest runs of number characters or letters, and single operator characters.
std::vector<ParserToken> Tokenise(std::string_view text) {
    // A character that is neither number nor letter becomes an operator, so `CheckLegal` has to
    // run first. `12.5*ab` gives `12.5`, `*` and `ab`; `x1` gives a variable and a number, which
    // `CheckTokens` refuses as neighbours.
    std::vector<ParserToken> tokens;
    size_t index = 0;
    while (index < text.size()) {
        const size_t begin = index;
        if (IsNumberChar(text[index])) {
            while (index < text.size() && IsNumberChar(text[index])) {
                ++index;
            }
            tokens.push_back({ParserTokenKind::Number, begin, index});
        } else if (IsLetter(text[index])) {
            while (index < text.size() && IsLetter(text[index])) {
                ++index;
            }
            const auto kind = IsFunctionName(text.substr(begin, index - begin)) ? ParserTokenKind::Function
                                                                                : ParserTokenKind::Variable;
            tokens.push_back({kind, begin, index});
        } else {
            ++index;
            tokens.push_back({ParserTokenKind::Operator, begin, index});
        }
    }
    return tokens;
}

// The index of the ")" that closes the "(" at `open`, or PARSER_NOT_FOUND.
size_t MatchingClose(std::string_view text, size_t open) {
    // The scan must start on the parenthesis itself, which brings the depth to 1. In `(a+(b))`
    // from index 0 the depth is 2 at index 3, 1 at index 5 and 0 at index 6, the result.
    int depth = 0;
    for (size_t index = open; index < text.size(); ++index) {
        if (text[index] == '(') {
            ++depth;
        } else if (text[index] == ')' && --depth == 0) {
            return index;
        }
    }
    return PARSER_NOT_FOUND;
}

// The index of the "(" that opens the ")" at `close`, or PARSER_NOT_FOUND.
size_t MatchingOpen(std::string_view text, size_t close) {
    int depth = 0;
    for (size_t index = close + 1; index-- > 0;) {
        if (text[index] == ')') {
            ++depth;
        } else if (text[index] == '(' && --depth == 0) {
            return index;
        }
    }
    return PARSER_NOT_FOUND;
}

bool CheckLegal(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return IsNumberChar(c) || IsLetter(c) || IsOperatorChar(c); });
}

// Compares counts instead of keeping a depth: to the right of a `(` there must be more `)` than
// `(`, and to the left of a `)` more `(` than `)`. Equal totals alone are not enough: `)a(` fails
// at index 0, where no `(` comes before.
bool CheckPars(std::string_view text) {
    for (size_t index = 0; index < text.size(); ++index) {
        if (text[index] == '(') {
            const auto rest = text.substr(index + 1);
            if (std::count(rest.begin(), rest.end(), ')') <= std::count(rest.begin(), rest.end(), '(')) {
                return false;
            }
        } else if (text[index] == ')') {
            const auto before = text.substr(0, index);
            if (std::count(before.begin(), before.end(), '(') <= std::count(before.begin(), before.end(), ')')) {
                return false;
            }
        }
    }
    return std::count(text.begin(), text.end(), '(') == std::count(text.begin(), text.end(), ')');
}

bool CheckOperatorToken(char c, std::optional<char> before, std::optional<char> after, bool atStart) {
    switch (c) {
    case '(':
        return !IsOneOf(after, "^*,)+/");
    case ')':
        return (!after || IsOneOf(after, "^*+-,/)")) && !IsOneOf(before, "^*+-,/(");
    case ',':
        return before && after && !IsOneOf(after, "^*+,/)") && !IsOneOf(before, "^*+-,/(");
    default:
        break;
    }
    if (!after || IsOneOf(after, "+*^/),")) {
        return false;
    }
    // A minus may open the text as a sign, so the tests on what comes before are left to the other
    // operators.
    if (c == '-') {
        return true;
    }
    // `-` is missing from this set because the minus has its own turn: in `3-+2` it is refused for
    // the `+` after it.
    return !atStart && !IsOneOf(before, "+*^/(,");
}

bool CheckTokens(std::string_view text) {
    if (text.find("---") != std::string_view::npos) {
        return false;
    }
    constexpr std::string_view allowedBefore = "^*+-/(,";
    constexpr std::string_view allowedAfter = "^*+-/),";
    for (const ParserToken& token : Tokenise(text)) {
        const bool atStart = token.begin == 0;
        const bool atEnd = token.end == text.size();
        const std::optional<char> before = atStart ? std::nullopt : std::optional<char>(text[token.begin - 1]);
        const std::optional<char> after = atEnd ? std::nullopt : std::optional<char>(text[token.end]);
        const std::string_view value = text.substr(token.begin, token.end - token.begin);
        switch (token.kind) {
        case ParserTokenKind::Function: {
            if (after != '(') {
                return false;
            }
            // The comma may belong to a nested call, so this does not prove that the call has two
            // operands: `Pow(Plus(1,2))` passes, and `Evaluate` fills in 0 for the second one,
            // giving 3^0 = 1.
            const size_t close = MatchingClose(text, token.end);
            if (close == PARSER_NOT_FOUND ||
                text.substr(token.end, close - token.end).find(',') == std::string_view::npos) {
                return false;
            }
            if (!atStart && !IsOneOf(before, allowedBefore)) {
                return false;
            }
            break;
        }
        case ParserTokenKind::Variable:
            // Without this refusal `Evaluate` would look these names up like any variable and read
            // 0 when the table lacks them.
            if (value == "pi" || value == "e") {
                return false;
            }
            [[fallthrough]];
        case ParserTokenKind::Number:
            if ((!atStart && !IsOneOf(before, allowedBefore)) || (!atEnd && !IsOneOf(after, allowedAfter))) {
                return false;
            }
            break;
        case ParserTokenKind::Operator:
            if (!CheckOperatorToken(text[token.begin], before, after, atStart)) {
                return false;
            }
            break;
        }
    }
    return true;
}

// The start of the operand left of the operator at `position`, or PARSER_NOT_FOUND.
size_t GoLeft(std::string_view text, size_t position) {
    // There is no operand here; returning the operator's own position is the sign by which
    // `ConvertOperator` recognises a leading minus.
    if (position == 0) {
        return 0;
    }
    size_t index = position - 1;
    const char c = text[index];
    if (IsNumberChar(c) || IsLetter(c)) {
        const bool number = IsNumberChar(c);
        while (index > 0 && (number ? IsNumberChar(text[index - 1]) : IsLetter(text[index - 1]))) {
            --index;
        }
        return index;
    }
    if (c != ')' || index == 0) {
        return PARSER_NOT_FOUND;
    }
    size_t open = MatchingOpen(text, index);
    if (open == PARSER_NOT_FOUND) {
        return PARSER_NOT_FOUND;
    }
    if (open > 0 && IsNumberChar(text[open - 1])) {
        return PARSER_NOT_FOUND;
    }
    // The name in front belongs to the operand once a pass has made calls: in `Div(a,b)/c` the
    // left operand starts at `Div`, not at its `(`.
    while (open > 0 && IsLetter(text[open - 1])) {
        --open;
    }
    return open;
}

// The end (exclusive) of the operand right of the operator at `position`, or PARSER_NOT_FOUND.
size_t GoRight(std::string_view text, size_t position) {
    size_t index = position + 1;
    if (index < text.size() && text[index] == '-') {
        ++index;
    }
    if (index >= text.size()) {
        return PARSER_NOT_FOUND;
    }
    const char c = text[index];
    if (IsNumberChar(c)) {
        while (index < text.size() && IsNumberChar(text[index])) {
            ++index;
        }
        return index;
    }
    if (IsLetter(c)) {
        while (index < text.size() && IsLetter(text[index])) {
            ++index;
        }
        // A name followed by `(` is a call and is taken whole, which is how `a^Pow(b,c)` keeps its
        // inner power together.
        if (index < text.size() && text[index] == '(') {
            const size_t close = MatchingClose(text, index);
            return close == PARSER_NOT_FOUND ? PARSER_NOT_FOUND : close + 1;
        }
        return index;
    }
    if (c == '(') {
        const size_t close = MatchingClose(text, index);
        return close == PARSER_NOT_FOUND ? PARSER_NOT_FOUND : close + 1;
    }
    return PARSER_NOT_FOUND;
}

// Rewrites every `symbol` into a call of `function`, the last one first for "^" and the first one first for the
// others. An empty result means failure.
std::string ConvertOperator(std::string text, char symbol, std::string_view function, bool lastFirst) {
    if (text.empty() || text.find(symbol) == std::string::npos) {
        return text;
    }
    if ((text.front() == symbol && symbol != '-') || text.back() == symbol) {
        return "";
    }
    const size_t receivedLength = text.size();
    const size_t maxReplacements = PARSER_REPLACEMENT_FACTOR * receivedLength - 1;
    size_t replacements = 0;
    // Each replacement moves the text behind it, so the search starts anew every round. The
    // function names contain no operator symbol, so a round takes away one occurrence and adds
    // none.
    for (size_t position = lastFirst ? text.rfind(symbol) : text.find(symbol); position != std::string::npos;
         position = lastFirst ? text.rfind(symbol) : text.find(symbol)) {
        const size_t left = GoLeft(text, position);
        const size_t right = GoRight(text, position);
        if (left == PARSER_NOT_FOUND || right == PARSER_NOT_FOUND) {
            return "";
        }
        std::string call(function);
        call.append("(");
        // Only a leading minus has no left operand; it negates what follows.
        if (left == position) {
            // By the minus pass `-2^2` has become `-Pow(2,2)`; it turns into `Minus(0,Pow(2,2))`,
            // which is -4, so the power binds tighter than the sign.
            call.append("0");
        }
        call.append(text, left, position - left);
        call.append(",");
        call.append(text, position + 1, right - position - 1);
        call.append(")");
        text.replace(left, right - left, call);
        // A replacement swaps the symbol for a name, two parentheses and a comma: `a+b` grows from
        // 3 to 9 characters, within its limit of 21.
        if (++replacements > maxReplacements || text.size() > PARSER_GROWTH_FACTOR * receivedLength) {
            return "";
        }
    }
    return text;
}

double ReadParserNumber(std::string_view text) {
    // A run such as `1.2.3` is one number token that the checks let through; it becomes NaN here,
    // and the formula still compiles.
    if (std::count(text.begin(), text.end(), '.') > 1) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    return TextToNumber(text).value_or(std::numeric_limits<double>::quiet_NaN());
}

MathParser::Compiled MakeStack(std::string_view text) {
    // The value is added before its kind because the reversal at the end swaps them: `Minus(10,4)`
    // ends as n 4, n 10, f2 Minus. Parentheses and commas can be dropped because each function
    // takes two operands, so the order alone fixes the nesting.
    MathParser::Compiled list;
    for (const ParserToken& token : Tokenise(text)) {
        const std::string_view value = text.substr(token.begin, token.end - token.begin);
        switch (token.kind) {
        case ParserTokenKind::Function:
            list.emplace_back(value);
            list.emplace_back("f2");
            break;
        case ParserTokenKind::Variable:
            list.emplace_back(value);
            list.emplace_back("v");
            break;
        case ParserTokenKind::Number:
            list.push_back(NumberToText(ReadParserNumber(value)));
            list.emplace_back("n");
            break;
        case ParserTokenKind::Operator:
            break;
        }
    }
    std::reverse(list.begin(), list.end());
    return list;
}

double ApplyParserFunction(std::string_view name, double a, double b) {
    if (name == "Plus") {
        return a + b;
    }
    if (name == "Minus") {
        return a - b;
    }
    if (name == "Mul") {
        return a * b;
    }
    if (name == "Div") {
        return a / b;
    }
    // `Pow` is the case left over, so a name from outside the function list would also be computed
    // as a power.
    return std::pow(a, b);
}

// The "^" pass: right-associative powers, `a^b^c` into `Pow(a,Pow(b,c))`.
std::string ConCaret(std::string text) {
    // Starting from the last `^` makes `2^3^2` come out as 2^9 = 512; from the first it would be
    // 8^2 = 64.
    return ConvertOperator(std::move(text), '^', "Pow", true);
}

// The pass of one left-associative operator, `a-b-c` into `Minus(Minus(a,b),c)`.
std::string ConOper(std::string text, char symbol) {
    constexpr std::pair<char, std::string_view> FUNCTIONS[] = {
        {'/', "Div"}, {'*', "Mul"}, {'-', "Minus"}, {'+', "Plus"}};
    for (const auto& [operatorChar, function] : FUNCTIONS) {
        if (operatorChar == symbol) {
            return ConvertOperator(std::move(text), symbol, function, false);
        }
    }
    return "";
}

}  // namespace

std::optional<MathParser::Compiled> MathParser::Compile(std::string_view input) {
    const std::string_view text = Text::Trim(input);
    // The order of the checks matters: `CheckTokens` expects legal characters and balanced
    // parentheses.
    if (text.empty() || !CheckLegal(text) || !CheckPars(text) || !CheckTokens(text)) {
        return std::nullopt;
    }
    std::string converted = ConCaret(std::string(text));
    // The order of the passes sets the precedence. Minus goes before plus so that `10-4+3` becomes
    // `Plus(Minus(10,4),3)`, which is 9; plus first would give `10-Plus(4,3)`, which is 3.
    // Division goes before multiplication for the same reason.
    for (const char symbol : {'/', '*', '-', '+'}) {
        converted = ConOper(std::move(converted), symbol);
    }
    return MakeStack(converted);
}

double MathParser::Evaluate(const std::optional<Compiled>& compiledExpression, const Variables& varValues) {
    if (!compiledExpression) {
        return 0;
    }
    std::vector<double> stack;
    const Compiled& list = *compiledExpression;
    for (size_t index = 0; index + 1 < list.size(); index += 2) {
        const std::string& kind = list[index];
        const std::string& value = list[index + 1];
        if (kind == "n") {
            stack.push_back(TextToNumber(value).value_or(std::numeric_limits<double>::quiet_NaN()));
        } else if (kind == "v") {
            auto found = varValues.find(value);
            stack.push_back(found == varValues.end() ? 0 : found->second);
        } else if (kind == "f2") {
            double first = 0;
            double second = 0;
            if (stack.size() >= 2) {
                // The list is reversed, so the first operand lies on top: for `10-4` the 4 is
                // pushed, then the 10, and `Minus` gets 10 and 4.
                first = stack.back();
                stack.pop_back();
                second = stack.back();
                stack.pop_back();
            } else if (!stack.empty()) {
                first = stack.back();
                stack.pop_back();
            }
            stack.push_back(ApplyParserFunction(value, first, second));
        } else {
            return 0;
        }
    }
    return stack.empty() ? 0 : stack.front();
}

}  // namespace tl
