#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "client/commonui/popups/report/ReportConfiguration.h"
#include "client/managers/popups/BasePopup.h"

namespace tl {

class BaseButton;
class SmartInputText;

/// A report: the reasons to choose one of, an optional comment of up to 200 units, and the send button. The player
/// is thanked once the platform has the report, and told when it could not be sent. The subclass names its layout,
/// its reasons and its title.
class BaseReportPopup : public BasePopup {
public:
    static constexpr const char* PARAM_CONFIGURATION = "Configuration";
    static constexpr int32_t MAX_COMMENT_UNITS = 200;

    bool closeAfterBlockerClick() const override { return true; }
    void Enter() override;

    /// Chooses a reason by its place, as a tap on its button does; -1 when none is chosen.
    void ChooseReason(int32_t index);
    int32_t chosenReason() const { return mChosen; }
    /// The comment as it will be sent: without control characters, cut to 200 units.
    std::optional<std::string> comment() const;
    /// Sends the report, as a tap on the send button does.
    void Send();
    const Ref<ReportConfiguration>& configuration() const { return mConfiguration; }

protected:
    /// The reasons, by their buttons "reason_button_1" and on.
    virtual const std::vector<ReportReason>& reasons() const = 0;
    /// The title, with what is reported named.
    virtual std::string titleText() const = 0;
    /// Queues a report popup of that class with the configuration.
    static void Enqueue(const ClassOf<BasePopup>& popupClass, const Ref<ReportConfiguration>& configuration);

    void OnComponentsCreated() override;
    void OnInnerDispose() override;

private:
    static void OnTaken();
    static void OnRefused();
    void showChoice();
    void onReason(const Ref<BaseButton>& button);
    void onSend(const Ref<BaseButton>& button);
    void onCancel(const Ref<BaseButton>& button);

    Ref<ReportConfiguration> mConfiguration;
    std::vector<Ref<BaseButton>> mReasonButtons;
    Ref<BaseButton> mSendButton;
    Ref<SmartInputText> mComment;
    int32_t mChosen = -1;
    bool mSent = false;
};

}  // namespace tl
