#pragma once

#include <vector>

#include "base/Ref.h"
#include "client/online/catalogs/requirements/ConditionBase.h"

namespace tl {

/// An AND list of conditions: it passes when every condition passes, and an empty list passes.
class ConditionsCollectionBase : public virtual Object {
public:
    void AddCondition(Ref<ConditionBase> condition);
    bool isEmpty() const { return mConditions.empty(); }
    const std::vector<Ref<ConditionBase>>& conditions() const { return mConditions; }

    /// The first condition, in list order, of the kind or of a kind derived from it; null when there is none.
    template <class Kind>
    Ref<Kind> GetConditionByClass() const {
        for (const Ref<ConditionBase>& condition : mConditions) {
            if (Ref<Kind> found = As<Kind>(condition)) {
                return found;
            }
        }
        return nullptr;
    }

    /// Every condition of the kind, in list order, in a list shared by all calls for that kind: read it at once.
    template <class Kind>
    const std::vector<Ref<Kind>>& GetConditionsByClass() const {
        static std::vector<Ref<Kind>> sharedResult;
        sharedResult.clear();
        for (const Ref<ConditionBase>& condition : mConditions) {
            if (Ref<Kind> found = As<Kind>(condition)) {
                sharedResult.push_back(found);
            }
        }
        return sharedResult;
    }

    /// A new list of the conditions that fail a test without parameters, in list order.
    std::vector<Ref<ConditionBase>> GetNonValids() const;
    /// True when every condition passes; stops at the first failure.
    bool Validate(const Value* params = nullptr) const;
    /// Empties the list; a disposed collection passes every test.
    void Dispose();

protected:
    std::vector<Ref<ConditionBase>> mConditions;

    friend class ConditionFactoryBase;
};

}  // namespace tl
