#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/Value.h"

namespace tl {

class TovrinCategorisationAction;
class WireObject;

/// The moderation sanction that applies to the signed-in player (a warning, a help-line referral, a mute, a lock
/// or its lifting), read from the current JSON form, the older one or a refused login's body; it tells whether
/// the player is muted or locked and what the warning popup shows.
class TovrinCategorisationModel final : public virtual Object {
public:
    static constexpr std::string_view DEFAULT_TITLE = "WARNING";
    static constexpr std::string_view DEFAULT_MESSAGE = "KT_WARNING_TEXT";

    TovrinCategorisationModel();

    Ref<TovrinCategorisationAction> action;
    int32_t durationInMinutes = 0;
    /// The older form's creation time in UTC ("2024-05-01T10:20:30.123"); none in the other forms.
    std::optional<std::string> dateCreated;
    /// Frame-clock ms at which the warning popup was built; 0 not shown yet.
    double shownTime = 0;
    bool popupShowHelpline = false;
    bool popupShowHelpCenter = false;
    bool popupShowRules = false;

    void Clean();
    Ref<TovrinCategorisationModel> Clone() const;
    bool HasData() const;
    bool HasBeenShown() const { return shownTime != 0; }
    bool HasPendingPrompt() const { return HasData() && !HasBeenShown(); }
    /// Parses JSON text; text that is empty or not JSON leaves the model clean.
    void FromString(const std::optional<std::string>& text);
    /// Reads the JSON text of "mc".
    void FromSFSObject(const WireObject& params);
    void FromObject(const Value& object);
    /// Fills the sanction from a refused login's body (a sanction object, or a lock with its remaining seconds).
    void FromRestError(const Value& object);
    bool IsLocked() const;
    bool IsMuted() const;
    /// Ms left of the sanction; 0 without one.
    double GetRemainingTime() const;
    std::string GetFormattedTitle() const;
    std::string GetFormattedMessage() const;

    const std::optional<std::string>& popupTitleResourceId() const { return mPopupTitleResourceId; }
    const std::optional<std::string>& popupTextResourceId() const { return mPopupTextResourceId; }

private:
    void readCurrentForm(const Value& object);
    void readOlderForm(const Value& object);
    std::string formatted(const std::optional<std::string>& key, std::string_view fallback) const;

    std::optional<std::string> mPopupTitleResourceId;
    std::optional<std::string> mPopupTextResourceId;
};

}  // namespace tl
