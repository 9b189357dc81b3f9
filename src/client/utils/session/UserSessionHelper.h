#pragma once

#include "base/Ref.h"

namespace tl {

class RegularSessionHelper;
class EditorSessionHelper;
class GameSessionHelper;
class LevelUpSessionHelper;
class BrowserSessionHelper;
class ChoiceOverlaySessionHelper;
class PendingErrorHelper;
class BattleTutorialSessionHelper;

/// The memories that outlive a scene change for the rest of the login session, one holder per area.
class UserSessionHelper final {
public:
    static const Ref<RegularSessionHelper> pSession;
    static const Ref<EditorSessionHelper> pEditor;
    static const Ref<GameSessionHelper> pGame;
    static const Ref<LevelUpSessionHelper> pLevelUp;
    static const Ref<BrowserSessionHelper> pBrowser;
    static const Ref<ChoiceOverlaySessionHelper> pChoiceSessionHelper;
    static const Ref<PendingErrorHelper> pError;
    static const Ref<BattleTutorialSessionHelper> pBattleTutorial;

    /// Resets the session, level-up, game, browser, editor and battle-training memories; the pending error and
    /// the choice overlay are kept, so that the login screen can still show an error parked before it.
    static void Reset();
};

}  // namespace tl
