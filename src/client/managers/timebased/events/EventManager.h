#pragma once

#include "base/Ref.h"

namespace tl {

class WireObject;

/// The live events: which are running, and which are to be announced to the player.
class EventManager final : public virtual Object {
public:
    static const Ref<EventManager>& GetInstance();

    /// Empties the events to announce, then lists those of "aets" that exist, whose rules hold and that show.
    void FillWith(const WireObject& reply);
};

}  // namespace tl
