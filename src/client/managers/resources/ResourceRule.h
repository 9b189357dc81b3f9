#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Ref.h"

namespace tl {

class Value;

/// A dynamic resource-id rule: dotted fixed parts then "#" placeholders, and the file path that the placeholders
/// fill from left to right ("icon.shop.#" -> "assets/ui/shop/#.png").
class ResourceRule final : public virtual Object {
public:
    static constexpr char PLACEHOLDER = '#';

    /// Reads a rule object, rewriting its path to the file kinds the client loads and the texture suffix.
    static Ref<ResourceRule> CreateFromObject(const Value& object, const std::string& textureSuffix);

    /// Whether the parts of an id fit: the fixed parts equal, as many parts left as placeholders.
    bool Matches(const std::vector<std::string_view>& parts) const;
    /// The path with each "#" replaced by the id's parts after the fixed ones.
    std::string PathFor(const std::vector<std::string_view>& parts) const;

    std::string pId;
    std::string pPath;
    std::optional<std::string> pType;
    bool pIsPot = false;
    std::vector<std::string> pParts;
    int32_t pComplexity = 0;
    int32_t mNumberOfFixedParams = 0;
    int32_t mNumberOfDynamicParams = 0;
};

/// The rules of one part count, most fixed parts first.
class ResourceRuleCollection final : public virtual Object {
public:
    void Add(const Ref<ResourceRule>& rule) { mRules.push_back(rule); }
    void Sort();
    /// The first rule that fits the parts, or null.
    Ref<ResourceRule> FindMatch(const std::vector<std::string_view>& parts) const;

private:
    std::vector<Ref<ResourceRule>> mRules;
};

/// The parts of a dotted text, empty parts included, into a list that the caller reuses; they view the text.
void SplitResourceId(std::string_view id, std::vector<std::string_view>& parts);

}  // namespace tl
