#pragma once

#include "base/Ref.h"
#include <cstdint>
#include <string>
#include <vector>

namespace tl {

/// The guided tutorial's steps and their completion.
class TutorialManager final : public virtual Object {
public:
    static const Ref<TutorialManager>& GetInstance();
    /// The resource ids that the tutorial steps of a scene need.
    std::vector<std::string> GetResourcesForScene(int32_t sceneId);
    void Update(double time, double deltaTime);
    /// Whether the signed-in player has completed the tutorial step of that catalogue id; a step the catalogue
    /// does not know is not completed.
    bool IsStepCompleted(const std::string& stepId) const;
};

}  // namespace tl
