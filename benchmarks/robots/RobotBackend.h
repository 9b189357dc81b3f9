#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace tl::robots {

/// A player that the backend made for a robot: signed up on the service platform, with a game account, and the
/// token that its connections log in with.
struct RobotAccount {
    std::string name;
    std::string profileId;
    std::string accessToken;
};

/// The backend's HTTP side as a robot uses it: the settings it announces and the sign-up of a player, through the
/// same requests as the game's login forms make.
class RobotBackend final {
public:
    /// `baseAddress` as the game takes it, such as http://127.0.0.1:8080.
    explicit RobotBackend(const std::string& baseAddress);
    ~RobotBackend();
    RobotBackend(const RobotBackend&) = delete;
    RobotBackend& operator=(const RobotBackend&) = delete;

    /// The multiplayer server's port from the application settings; none, with the reason, when not told.
    std::optional<uint16_t> MultiplayerPort(std::string& error);
    /// Makes the platform login of a new player, takes its tokens and makes its game account.
    std::optional<RobotAccount> SignUp(const std::string& name, const std::string& password, std::string& error);
    /// Takes fresh tokens for a player that signed up before, as the login form does: they carry what the platform
    /// now holds of the login, such as a VIP tier given since.
    std::optional<RobotAccount> LogIn(const std::string& name, const std::string& password, std::string& error);

private:
    struct Impl;
    std::unique_ptr<Impl> mImpl;
};

}  // namespace tl::robots
