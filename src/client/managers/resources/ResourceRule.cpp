/*
 * Turns dotted resource ids into file paths by rule. A rule object is parsed once, its path
 * rewritten and its parts counted; a look-up then splits the id, takes the first rule in the
 * collection that fits and fills that rule's path from the same parts. Sorting has to follow the
 * last add, since the search trusts the list order.
 */
#include "client/managers/resources/ResourceRule.h"

#include <algorithm>

#include "base/Text.h"
#include "base/Value.h"

namespace tl {
namespace {

std::string RewriteRulePath(std::string path, const std::string& textureSuffix) {
    const size_t dot = path.rfind('.');
    const std::string extension = dot == std::string::npos ? std::string() : path.substr(dot);
    if (extension == ".zkm3") {
        path = Text::ReplaceFirst(path, ".zkm3", ".3d");
    } else if (extension == ".png" || extension == ".jpg" || extension == ".jpeg") {
        path = Text::ReplaceFirst(path, extension, ".imageC");
    } else if (extension == ".json") {
        // Every JSON file a rule names is read in its compiled form.
        path = Text::ReplaceFirst(path, ".json", ".jsonC");
        path = Text::ReplaceFirst(path, "jsonsprite", "jsonspritec");
    }
    // Runs after the extension change, so the suffix lands before the new extension: with "_sd",
    // "assets/ui/shop/#.png" becomes "assets/ui/shop/#_sd.imageC".
    if (path.find("/ui/") != std::string::npos) {
        const size_t lastDot = path.rfind('.');
        path.insert(lastDot == std::string::npos ? path.size() : lastDot, textureSuffix);
    }
    return path;
}

}  // namespace

// An id with n dots gives n + 1 parts, so an empty id gives one empty part and "a." gives two.
void SplitResourceId(std::string_view id, std::vector<std::string_view>& parts) {
    parts.clear();
    size_t start = 0;
    for (;;) {
        const size_t dot = id.find('.', start);
        parts.push_back(id.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
        if (dot == std::string_view::npos) {
            return;
        }
        start = dot + 1;
    }
}

Ref<ResourceRule> ResourceRule::CreateFromObject(const Value& object, const std::string& textureSuffix) {
    Ref<ResourceRule> rule = New<ResourceRule>();
    rule->pId = object["Id"].asText();
    std::vector<std::string_view> parts;
    SplitResourceId(rule->pId, parts);
    rule->pParts.assign(parts.begin(), parts.end());
    rule->pComplexity = static_cast<int32_t>(rule->pParts.size());
    rule->pPath = RewriteRulePath(object["Path"].asText(), textureSuffix);
    if (object["Type"].isText()) {
        rule->pType = object["Type"].asText();
    }
    rule->pIsPot = object["IsPot"].asBool();
    // Only a part that is exactly "#" counts as dynamic; "a#" is fixed text. "icon.shop.#" gives
    // two fixed and one dynamic.
    for (const std::string& part : rule->pParts) {
        if (part.size() == 1 && part[0] == PLACEHOLDER) {
            ++rule->mNumberOfDynamicParams;
        } else {
            ++rule->mNumberOfFixedParams;
        }
    }
    return rule;
}

bool ResourceRule::Matches(const std::vector<std::string_view>& parts) const {
    const size_t fixed = static_cast<size_t>(mNumberOfFixedParams);
    if (parts.size() != fixed + static_cast<size_t>(mNumberOfDynamicParams) || pParts.size() < fixed) {
        return false;
    }
    // Compares just the leading parts, which relies on placeholders coming last in the rule's id.
    return std::equal(pParts.begin(), pParts.begin() + static_cast<std::ptrdiff_t>(fixed), parts.begin());
}

std::string ResourceRule::PathFor(const std::vector<std::string_view>& parts) const {
    std::string path = pPath;
    size_t next = static_cast<size_t>(mNumberOfFixedParams);
    size_t from = 0;
    while (next < parts.size()) {
        const size_t at = path.find(PLACEHOLDER, from);
        if (at == std::string::npos) {
            break;
        }
        path.replace(at, 1, parts[next]);
        // Skips past the inserted text, so a "#" inside an id part is not taken for the next
        // placeholder.
        from = at + parts[next].size();
        ++next;
    }
    return path;
}

// Puts "icon.shop.#" ahead of "icon.#.#", so "icon.shop.sword" gets the more specific rule; ties
// keep the order they were added in.
void ResourceRuleCollection::Sort() {
    std::stable_sort(mRules.begin(), mRules.end(), [](const Ref<ResourceRule>& a, const Ref<ResourceRule>& b) {
        return a->mNumberOfFixedParams > b->mNumberOfFixedParams;
    });
}

Ref<ResourceRule> ResourceRuleCollection::FindMatch(const std::vector<std::string_view>& parts) const {
    for (const Ref<ResourceRule>& rule : mRules) {
        if (rule->Matches(parts)) {
            return rule;
        }
    }
    return nullptr;
}

}  // namespace tl
