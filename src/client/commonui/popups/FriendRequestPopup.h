#pragma once

#include <string>

#include "client/commonui/popups/SimpleYesNoPopup.h"

namespace tl {

class IFriend;

/// The question whether to become friends with someone who asked: yes accepts the request, no rejects it, a tap
/// outside leaves it waiting. The player's friend list changes at once; should the platform refuse the answer, the
/// request waits again and the player is told.
class FriendRequestPopup final : public SimpleYesNoPopup {
public:
    static constexpr const char* PARAM_FRIEND = "Friend";

    /// Queues the question about the profile's request on the bottom layer.
    static void OpenWith(const Ref<IFriend>& profile);

    std::string popupName() const override { return "FriendRequestPopup"; }
    const Ref<IFriend>& profile() const { return mProfile; }

protected:
    void OnEnter() override;
    void OnYesButton(const Ref<BaseButton>& button) override;
    void OnNoButton(const Ref<BaseButton>& button) override;

private:
    /// The platform's refusal of either answer: the request is put back and the player told.
    static void OnAnswerRefused(const Ref<IFriend>& profile);
    static void OnAcceptConfirmed(const Ref<IFriend>& profile);

    Ref<IFriend> mProfile;
};

}  // namespace tl
