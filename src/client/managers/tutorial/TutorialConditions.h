#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "base/Callback.h"
#include "base/CustomSignal.h"
#include "client/online/catalogs/requirements/ConditionBase.h"
#include "client/online/catalogs/requirements/ConditionFactoryBase.h"
#include "client/online/catalogs/requirements/ConditionsCollectionBase.h"

namespace tl {

/// A condition of a tutorial step: it says whether it holds now and, once armed, reports every change of what it
/// watches until it is stopped.
class TutorialConditionBase : public ConditionBase {
public:
    using Report = Callback<void()>;

    /// Whether it holds now; from now on `report` runs when what it watches changes.
    virtual bool ValidateAndReport(const Report& report);
    virtual void StopReport() {}
};

/// The conditions of a tutorial step, in their order; all must hold.
class TutorialConditions final : public ConditionsCollectionBase {
public:
    static Ref<TutorialConditions> CreateFromObject(const std::optional<std::string>& text);

    /// Arms the conditions in order up to the first that fails, which it gives as false.
    bool ValidateAndReport(const TutorialConditionBase::Report& report);
    void StopReport();
};

/// Makes the tutorial condition of one entry of a condition text; unknown keys give none.
class TutorialConditionFactory final : public ConditionFactoryBase {
public:
    static const Ref<TutorialConditionFactory>& GetInstance();

    Ref<ConditionBase> GetConditionInstance(std::string_view key, std::optional<std::string_view> params) override;
};

/// A tutorial condition with its parameter text.
class TutorialConditionWithParameter : public TutorialConditionBase {
public:
    explicit TutorialConditionWithParameter(std::optional<std::string_view> parameter)
        : mParameter(parameter.value_or(std::string_view())) {}

    const std::string& parameter() const { return mParameter; }

protected:
    std::string mParameter;
};

/// The conditions on the popups, which report when a popup enters or leaves.
class TutorialConditionOnPopups : public TutorialConditionWithParameter {
public:
    using TutorialConditionWithParameter::TutorialConditionWithParameter;
    bool ValidateAndReport(const Report& report) override;
    void StopReport() override;

private:
    Report mReport;
};

class GameAction;

/// The conditions on the popups and on something beside them whose changes travel as game actions, which report
/// both.
class TutorialConditionOnPopupsAndActions : public TutorialConditionOnPopups {
public:
    using TutorialConditionOnPopups::TutorialConditionOnPopups;
    bool ValidateAndReport(const Report& report) override;
    void StopReport() override;

protected:
    /// The game actions that tell a change of what the condition watches beside the popups.
    virtual std::span<const Ref<GameAction>* const> watchedActions() const = 0;

private:
    void onAction();

    Report mActionReport;
};

class GenericPickerSmall;

/// No popup is open, nor a page of the social actions panel that lists the pets or the social items, nor the running
/// editor's small picker above its item bar: those fill the lower part of the screen as a popup does, where the hints
/// speak. Reports as popups come and go, as the panel changes its page and as the picker opens and closes.
class TutorialConditionNoPopups final : public TutorialConditionOnPopupsAndActions {
public:
    using TutorialConditionOnPopupsAndActions::TutorialConditionOnPopupsAndActions;
    bool Validate(const Value* params) override;
    bool ValidateAndReport(const Report& report) override;
    void StopReport() override;

protected:
    std::span<const Ref<GameAction>* const> watchedActions() const override;

private:
    void stopWatchingThePicker();

    Report mPickerReport;
    Weak<GenericPickerSmall> mWatchedPicker;
    Ref<CustomSignal<>> mPickerSignal;
};

/// The current popup is the one that the parameter names.
class TutorialConditionPopup final : public TutorialConditionOnPopups {
public:
    using TutorialConditionOnPopups::TutorialConditionOnPopups;
    bool Validate(const Value* params) override;
};

class BaseEditorState;

/// The conditions on the running editor's tools, which report each tool change.
class TutorialConditionOnToolChanges : public TutorialConditionWithParameter {
public:
    using TutorialConditionWithParameter::TutorialConditionWithParameter;
    bool ValidateAndReport(const Report& report) override;
    void StopReport() override;

private:
    Report mReport;
    Weak<BaseEditorState> mWatched;
};

/// The last tool change of the running editor was asked for the tool whose catalogue id is the parameter, also a
/// one-shot tool that ran without becoming current.
class TutorialConditionChangeToolTarget final : public TutorialConditionOnToolChanges {
public:
    using TutorialConditionOnToolChanges::TutorialConditionOnToolChanges;
    bool Validate(const Value* params) override;
};

/// The running editor's current tool is the one whose catalogue id is the parameter.
class TutorialConditionCurrentTool final : public TutorialConditionOnToolChanges {
public:
    using TutorialConditionOnToolChanges::TutorialConditionOnToolChanges;
    bool Validate(const Value* params) override;
};

/// Something in the camera's view of the running editor can be erased: a block or a placed item above the lowest
/// layer that the editor keeps. Reports when that answer changes as the view moves or the content is edited.
class TutorialConditionErasableContentOnView final : public TutorialConditionWithParameter {
public:
    using TutorialConditionWithParameter::TutorialConditionWithParameter;
    bool Validate(const Value* params) override;
    bool ValidateAndReport(const Report& report) override;
    void StopReport() override;

private:
    void onFrame(double elapsed);

    Report mReport;
    Callback<void(double)> mOnFrame;
    bool mLastAnswer = false;
};

/// Declares a tutorial condition class that tests the running game.
#define TL_TUTORIAL_CONDITION(NAME)                                                                                    \
    class NAME final : public TutorialConditionWithParameter {                                                         \
    public:                                                                                                            \
        using TutorialConditionWithParameter::TutorialConditionWithParameter;                                          \
        bool Validate(const Value* params) override;                                                                   \
    }

// The player and the play.
TL_TUTORIAL_CONDITION(TutorialConditionUserLevel);
TL_TUTORIAL_CONDITION(TutorialConditionCanBuy);
TL_TUTORIAL_CONDITION(TutorialConditionGameConnectionReady);
TL_TUTORIAL_CONDITION(TutorialConditionBattleMode);
TL_TUTORIAL_CONDITION(TutorialConditionEquippedWeapon);
TL_TUTORIAL_CONDITION(TutorialConditionCanAddPassiveSkill);
// The editors.
TL_TUTORIAL_CONDITION(TutorialConditionAnyEditor);
TL_TUTORIAL_CONDITION(TutorialConditionSimpleEditor);
TL_TUTORIAL_CONDITION(TutorialConditionAdvancedEditor);
TL_TUTORIAL_CONDITION(TutorialConditionNonEmptyActions);
TL_TUTORIAL_CONDITION(TutorialConditionUnsavedActions);
TL_TUTORIAL_CONDITION(TutorialConditionEditMode);
TL_TUTORIAL_CONDITION(TutorialConditionNonEmptyContent);
TL_TUTORIAL_CONDITION(TutorialConditionItemSelectorItemSelected);
TL_TUTORIAL_CONDITION(TutorialConditionItemSelectorItemNonSelected);
TL_TUTORIAL_CONDITION(TutorialConditionChangeHudVisible);
TL_TUTORIAL_CONDITION(TutorialConditionToolAvailable);

#undef TL_TUTORIAL_CONDITION

/// A choice overlay is on top: any, or the menu of the parameter's owner id, or one that shows a tile of that id.
class TutorialConditionChoiceOverlay final : public TutorialConditionOnPopups {
public:
    using TutorialConditionOnPopups::TutorialConditionOnPopups;
    bool Validate(const Value* params) override;
};

/// A content browser is on top: any, or the browser of the parameter's owner id.
class TutorialConditionBrowser final : public TutorialConditionOnPopups {
public:
    using TutorialConditionOnPopups::TutorialConditionOnPopups;
    bool Validate(const Value* params) override;
};

/// A content browser is on top whose open tab is not the category of the parameter's id. Reports as popups come and
/// go and as the browser changes its tab.
class TutorialConditionNotSpecificBrowserTab final : public TutorialConditionOnPopupsAndActions {
public:
    using TutorialConditionOnPopupsAndActions::TutorialConditionOnPopupsAndActions;
    bool Validate(const Value* params) override;

protected:
    std::span<const Ref<GameAction>* const> watchedActions() const override;
};

}  // namespace tl
