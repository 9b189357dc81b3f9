/*
 * Turns rule texts into condition objects and tests them as a list. The factory cuts a text into
 * entries and asks the virtual GetConditionInstance for each one, so a family only has to override
 * that method; the collection then walks the resulting conditions. The base versions are neutral:
 * the base condition passes and the base factory recognises no key.
 */
#include "client/online/catalogs/requirements/ConditionBase.h"
#include "client/online/catalogs/requirements/ConditionFactoryBase.h"
#include "client/online/catalogs/requirements/ConditionsCollectionBase.h"

namespace tl {

bool ConditionBase::Validate(const Value* /*params*/) {
    return true;
}

void ConditionsCollectionBase::AddCondition(Ref<ConditionBase> condition) {
    mConditions.push_back(std::move(condition));
}

std::vector<Ref<ConditionBase>> ConditionsCollectionBase::GetNonValids() const {
    std::vector<Ref<ConditionBase>> failing;
    for (const Ref<ConditionBase>& condition : mConditions) {
        // Unlike Validate, this goes on after a failure, so the caller learns of all the failing
        // conditions.
        if (!condition->Validate()) {
            failing.push_back(condition);
        }
    }
    return failing;
}

bool ConditionsCollectionBase::Validate(const Value* params) const {
    for (const Ref<ConditionBase>& condition : mConditions) {
        if (!condition->Validate(params)) {
            return false;
        }
    }
    return true;
}

void ConditionsCollectionBase::Dispose() {
    mConditions.clear();
    // Clearing alone keeps the vector's capacity; this asks for the memory back as well.
    mConditions.shrink_to_fit();
}

void ConditionFactoryBase::GetConditions(std::optional<std::string_view> text, std::vector<Ref<ConditionBase>>& out) {
    if (!text || text->empty()) {
        return;
    }
    std::size_t start = 0;
    while (start < text->size()) {
        const std::size_t separator = text->find(ENTRY_SEPARATOR, start);
        const std::size_t end = separator == std::string_view::npos ? text->size() : separator;
        // For "level:5;vip" the first entry is "level:5", passed on as key "level" with "5"; the
        // next starts at 8 and is "vip", without parameters. A trailing ";" ends the loop without
        // a further entry. The views point into the caller's text, so a condition that keeps a
        // parameter must copy it.
        const std::string_view entry = text->substr(start, end - start);
        const std::size_t keyEnd = entry.find(KEY_SEPARATOR);
        // Only the first ":" splits, so later ones stay in the parameters for the family to read.
        // "key:" passes empty parameters, which differs from passing none.
        Ref<ConditionBase> condition = keyEnd == std::string_view::npos
                                           ? GetConditionInstance(entry, std::nullopt)
                                           : GetConditionInstance(entry.substr(0, keyEnd), entry.substr(keyEnd + 1));
        if (condition) {
            out.push_back(std::move(condition));
        }
        if (separator == std::string_view::npos) {
            return;
        }
        start = separator + 1;
    }
}

Ref<ConditionBase> ConditionFactoryBase::GetConditionInstance(std::string_view /*key*/,
                                                              std::optional<std::string_view> /*params*/) {
    return nullptr;
}

}  // namespace tl
