#pragma once

#include <vector>

#include "base/CustomSignal.h"

namespace tl {

class CollectValueObject;
class KeyValueCollection;
class WireObject;

/// The rewards waiting on the server for the player, as the last "gc" reply listed them, with the has-any flag
/// that the lobby shows before the list is loaded and the refresh interval of the list.
class CollectsModel final : public virtual Object {
public:
    /// The list is fetched again after this much frame time.
    static constexpr double TIME_TO_UPDATE = 120000;

    CollectsModel();

    std::vector<Ref<CollectValueObject>> pValues;
    Ref<CustomSignal<>> Changed;

    void FillWith(const WireObject& reply);
    void FillHasAny(const WireObject& reply);
    bool NeedsUpdate() const;
    bool HasAny() const { return !pValues.empty() || mHasAny; }
    void MarkForUpdate();
    bool Remove(const Ref<CollectValueObject>& collect);
    /// "xp", "soft" and "hard", each summed over the pending collects.
    Ref<KeyValueCollection> GetCombinedMonetaryTypes() const;
    void Clean();

private:
    void dispatchChanged();

    double mLastFillTime = 0;
    bool mHasAny = false;
};

}  // namespace tl
