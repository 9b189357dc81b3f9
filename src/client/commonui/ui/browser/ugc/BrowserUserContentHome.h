#pragma once

#include <cstdint>

#include "client/commonui/ui/browser/ugc/BrowserUserContentLevel.h"

namespace tl {

/// The detail popup of a player's home: the home turning in 3D like a world, and a visit to it. A player has one
/// home, which is always the selected one, so there is nothing to select, delete or clone.
class BrowserUserContentHome final : public BrowserUserContentLevel {
public:
    static constexpr int32_t GAME_MODE_HOME = 10;
    static constexpr const char* VISIT_TEXT = "DLV2_VISIT";

protected:
    void OnComponentsCreated() override;
    void RequestDetails() override;
    void PreProcessContent(const Ref<UserContentValueObject>& old, const Ref<UserContentValueObject>& fresh) override;
    void OnEntered() override;
    void ShowDefaultStats() override;
    void ProcessActions() override;
};

}  // namespace tl
