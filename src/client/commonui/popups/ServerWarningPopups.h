#pragma once

#include <string>

#include "client/commonui/popups/SimpleTextPopup.h"

namespace tl {

/// A notice about the servers that the server sends for everyone: it brings its own title and text and takes
/// only the parameter "popupStyle". It only informs; the player stays where they are.
class ServerWarningPopup : public SimpleTextPopup {
protected:
    virtual const char* titleKey() const = 0;
    virtual const char* messageKey() const = 0;
    void OnComponentsCreated() override;
};

/// The servers restart in five minutes.
class ServerRestart5MinutesWarningPopup final : public ServerWarningPopup {
public:
    std::string popupName() const override { return "ServerRestart5MinutesWarningPopup"; }

protected:
    const char* titleKey() const override { return "KT_SERVER_RESTART_WARNING_TITLE"; }
    const char* messageKey() const override { return "KT_SERVER_RESTART_WARNING_TEXT"; }
};

/// The game is closing for maintenance.
class ServerUnderMaintenanceWarningPopup final : public ServerWarningPopup {
public:
    std::string popupName() const override { return "ServerUnderMaintenanceWarningPopup"; }

protected:
    const char* titleKey() const override { return "KT_SERVER_MAINTENANCE_WARNING_TITLE"; }
    const char* messageKey() const override { return "KT_SERVER_MAINTENANCE_WARNING_TEXT"; }
};

/// A new version of the game is out.
class ServerGameUpdatedWarningPopup final : public ServerWarningPopup {
public:
    std::string popupName() const override { return "ServerGameUpdatedWarningPopup"; }

protected:
    const char* titleKey() const override { return "KT_SERVER_GAME_UPDATED_TITLE"; }
    const char* messageKey() const override { return "KT_SERVER_GAME_UPDATED_TEXT"; }
};

}  // namespace tl
