#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/valueobjects/catalog/BaseCatalogItemValueObject.h"

namespace tl {

class TutorialConditions;
class TutorialPointerBase;
class TutorialPointerPlacement;

/// One step of the guided tutorial: the scenes it belongs to, when it may show, what completes it, what it says
/// and where its pointer points.
class TutorialCatalogItemValueObject final : public BaseCatalogItemValueObject {
public:
    static constexpr std::string_view PLATFORM = "Platform";
    static constexpr std::string_view PLATFORM_DESKTOP = "Desktop";
    static constexpr std::string_view PLATFORM_MOBILE = "Mobile";
    static constexpr std::string_view PLATFORM_BOTH = "Both";
    static constexpr std::string_view TEXT_PLACEMENT_BOTTOM = "bottom";
    static constexpr std::string_view TEXT_PLACEMENT_CENTER = "center";
    static constexpr std::string_view TEXT_PLACEMENT_TOP = "top";

    TutorialCatalogItemValueObject();
    ~TutorialCatalogItemValueObject() override;

    void LoadFromObject(const Value& object) override;
    /// The parsed condition list, made on first use.
    const Ref<TutorialConditions>& Conditions();
    std::string toString() const { return Id; }

    /// The picture of a sender, or none.
    static std::optional<std::string> ThumbnailOf(const std::optional<std::string>& sender);
    /// Whether the running edition loads a step of that "Platform".
    static bool IsForThisEdition(const std::optional<std::string>& platform);

    bool Active = false;
    std::optional<std::string> Platform;
    std::optional<std::string> Next;
    /// The step of which this one is the "Next"; none at the start of a chain.
    std::optional<std::string> Prev;
    int32_t WaitTime = 0;
    std::optional<std::string> CompletionActionId;
    std::optional<std::string> ToNextActionId;
    std::optional<std::string> ConditionsText;
    std::vector<int32_t> Scenes;
    std::optional<std::string> PointerPlacementRaw;
    /// Made from the placement text, one per step; none for no text.
    Ref<TutorialPointerPlacement> PointerPlacement;
    std::optional<std::string> PointerBehavior;
    /// The shared pointer of the step's kind; none for a kind that names no pointer.
    Ref<TutorialPointerBase> PointerDisplayer;
    /// Radians.
    double PointerAngle = 0;
    std::optional<std::string> PointerTarget;
    std::optional<std::string> Text;
    std::optional<std::string> TextPlacement;
    bool Manual = false;
    std::optional<std::string> Sender;
    std::optional<std::string> Thumbnail;

private:
    Ref<TutorialConditions> mConditions;
};

}  // namespace tl
