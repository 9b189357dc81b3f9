#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "client/online/catalogs/BaseLoadeableCatalogItemCollection.h"
#include "client/valueobjects/catalog/liveops/TutorialCatalogItemValueObject.h"

namespace tl {

class GameAction;

/// The steps of the guided tutorial that the running edition shows, by step id, and the steps of each scene in the
/// order of their wait times.
class TutorialCatalogItemCollection final : public BaseLoadeableCatalogItemCollection {
public:
    using StepList = std::vector<Ref<TutorialCatalogItemValueObject>>;

    std::string_view catalogFileName() const override { return "tutorial"; }

    /// Fills `out` with the steps that may start in the scene now: listed, active, not manual, starting a chain and
    /// not completed by the player.
    void GetStepsFor(int32_t sceneId, StepList& out) const;
    /// Fills `out` with the steps not yet completed that the action completes.
    void GetStepsByCompletionAction(const Ref<GameAction>& action, StepList& out) const;
    Ref<TutorialCatalogItemValueObject> GetValueObject(std::string_view id) const {
        return As<TutorialCatalogItemValueObject>(GetBaseValueObject(id));
    }
    /// A reload in place refills the steps and links and orders them again.
    void ReloadFromObject(const Value& object, std::optional<std::string> timeString) override;

protected:
    void OnLoadFromObject(const Value& object) override;

private:
    /// Sets every step's `Prev` and sorts the scenes' lists by wait time.
    void LinkAndSort();

    std::map<int32_t, StepList> mStepsByScene;
};

}  // namespace tl
