#pragma once

#include <optional>
#include <string>

namespace tl {

/// Whether the desktop's session message bus can be found, told without starting anything.
///
/// The window library and the keyring each look for the bus through a message-bus library. Where no address is
/// given, those libraries try the bus socket in the user's runtime folder and then, with an X display, start
/// `dbus-launch`, which finds a bus through the display or starts one: a child process of the whole game, on the
/// start-up's path. Where that program cannot be started either, looking can only fail, so the game says so
/// before the libraries look; wherever one of their ways might find a bus, they look as they always did.
class SessionBus final {
public:
    /// Whether one of the libraries' ways might find a bus: an address in the environment, a bus socket in the
    /// runtime folder (or where the keyring's library looks when no runtime folder is named), or an X display
    /// with a `dbus-launch` to start, on the search path or where the window's library starts it.
    static bool MayBeFound();
};

/// For its lifetime, where no session bus can be found, gives the message-bus libraries an address that they
/// refuse at once, so that whatever looks for the bus meanwhile finds none without starting a child process; then
/// puts the environment back as it was. Made while the game runs one thread alone, as the environment is shared.
class NoSessionBusScope final {
public:
    NoSessionBusScope();
    ~NoSessionBusScope();
    NoSessionBusScope(const NoSessionBusScope&) = delete;
    NoSessionBusScope& operator=(const NoSessionBusScope&) = delete;

    /// The address given meanwhile.
    static constexpr const char* REFUSED_ADDRESS = "none:";

private:
    bool mSet = false;
    std::optional<std::string> mBefore;
};

}  // namespace tl
