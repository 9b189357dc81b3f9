#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "protocol/MultiplayerClient.h"

namespace tl {

/// The game's own extension request: a reusable object that writes the envelope {"c", "r", "p"} around the
/// parameters that a request class filled.
class ExtensionRequestCustom final : public IExtensionRequest {
public:
    static constexpr const char* KEY_CMD = "c";
    static constexpr const char* KEY_ROOM = "r";
    static constexpr const char* KEY_PARAMS = "p";
    /// The room of a request addressed to the zone.
    static constexpr int32_t NO_ROOM = -1;

    /// A missing command (none) and an empty one are both refused when sent.
    explicit ExtensionRequestCustom(std::optional<std::string> command = std::string(),
                                    std::shared_ptr<WireObject> params = nullptr,
                                    std::optional<int32_t> room = std::nullopt, bool useUDP = false);

    /// Re-arms the request; without parameters it carries the shared empty object.
    void Init(std::optional<std::string> command, std::shared_ptr<WireObject> params = nullptr,
              std::optional<int32_t> room = std::nullopt, bool useUDP = false);
    /// Empties the parameter object.
    void Clean();
    void Dispose();

    const std::optional<std::string>& command() const noexcept { return mCommand; }
    std::optional<int32_t> room() const noexcept { return mRoom; }
    const WireObject& params() const;

    std::optional<ExtensionValidationError> Validate() const override;
    const WireObject& Execute(const MultiplayerClient& client) override;
    bool isUDP() const override { return mUseUDP; }

private:
    std::optional<std::string> mCommand;
    std::shared_ptr<WireObject> mParams;
    std::optional<int32_t> mRoom;
    bool mUseUDP = false;
    WireObject mContent;
};

}  // namespace tl
