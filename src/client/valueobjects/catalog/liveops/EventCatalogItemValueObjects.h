#pragma once

#include <optional>
#include <string>
#include <vector>

#include "client/valueobjects/catalog/BaseCatalogItemValueObject.h"

namespace tl {

class RequirementCollection;

/// A timed event: when it runs, who takes part, and how the lobby announces it.
class EventsCatalogItemValueObject final : public BaseCatalogItemValueObject {
public:
    static constexpr std::string_view PREVIEW_PREFIX = "event.preview.";
    static constexpr std::string_view SECRET_ICON = "event.preview.event_icon_question_mark_silhouette";
    static constexpr std::string_view VIP_ONLY = "VIP_ONLY";
    static constexpr std::string_view NO_FILTER = "NONE";

    /// Before the start, the silhouette of the background.
    std::string GetBackgroundId(double time) const;
    void SetBackgroundId(std::string id) { mBackgroundId = std::move(id); }
    /// The rule text's requirements, and the VIP filter's: VIP players only, or players who are not VIP.
    const Ref<RequirementCollection>& BuyRules() override;
    /// Before the start, a question mark for a secret event, else the silhouette of the icon.
    std::string GetIconId(double time) const;
    void SetIconId(std::string id) { mIconId = std::move(id); }
    void LoadFromObject(const Value& object) override;
    /// Purchasable, started and not ended at the time.
    bool IsRunningAt(double time) const { return Purchasable && StartTime <= time && EndTime > time; }

    double StartTime = 0;
    double EndTime = 0;
    bool Secret = false;
    bool Invisible = false;
    std::optional<std::string> ColorScheme;
    std::optional<std::string> PopupText;
    std::optional<std::string> PopupTitle;
    std::optional<std::string> BulletOneText;
    std::optional<std::string> BulletOneIcon;
    std::optional<std::string> BulletTwoText;
    std::optional<std::string> BulletTwoIcon;
    std::optional<std::string> TeaserTitle;
    std::optional<std::string> TeaserText;
    std::optional<std::string> ShortcutAction;
    std::optional<std::string> ShortcutText;

private:
    std::string mIconId;
    std::string mBackgroundId;
    std::optional<std::string> mVipFilter;
    Ref<RequirementCollection> mEventRules;
};

/// One patch of an event: up to five members of one catalogue entry (or of a whole flat catalogue) set to values.
class EventOverrideCatalogItemEntry final : public BaseCatalogItemValueObject {
public:
    static constexpr int32_t COLUMN_COUNT = 5;

    struct Column {
        std::string name;
        std::optional<std::string> value;
    };

    void LoadFromObject(const Value& object) override;

    std::optional<std::string> CatalogName;
    std::optional<std::string> IdValue;
    std::optional<std::string> BundleIdValue;
    /// The columns that have a name, in their order.
    std::vector<Column> Columns;
};

/// The patches of one event, under the event's text id.
class EventOverridesCatalogItemValueObject final : public BaseCatalogItemValueObject {
public:
    void LoadFromObject(const Value& object) override;

    std::vector<Ref<EventOverrideCatalogItemEntry>> pEntries;
};

}  // namespace tl
