/*
 * Shows a fixed caption and passes taps on as a signal, leaving the action to its listeners.
 */
#include "client/game/components/worlditems/lobby/ui/LobbyInteractionTooltip.h"

namespace tl {

LobbyInteractionTooltip::LobbyInteractionTooltip(const Ref<GameObject>& item, const Ref<Pivot3D>& anchor,
                                                 const std::string& caption)
    : LobbyTriggerTooltip(item, anchor), mCaption(caption) {}

void LobbyInteractionTooltip::OnConstructed() {
    LobbyTriggerTooltip::OnConstructed();
    setText(mCaption);
}

void LobbyInteractionTooltip::OnClick(const Ref<Object>& /*ref*/) {
    // Keeps this object alive through the dispatch, as a listener may release the last other
    // reference to it.
    Ref<LobbyInteractionTooltip> self(this);
    mClicked->dispatch();
}

void LobbyInteractionTooltip::OnDispose() {
    mClicked->clean();
    LobbyTriggerTooltip::OnDispose();
}

}  // namespace tl
