#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "base/Ref.h"

namespace tl {

/// A message built into the client, outside the locale tables: shown before any locale is loaded or when
/// nothing can be downloaded. Each kind holds eleven languages; the language is chosen anew on every call.
class GameSystemStatusMessage final : public virtual Object {
public:
    /// The address of the game's website, named in the message of a device that cannot run the game.
    static constexpr std::string_view WEBSITE = "tessaloom.net";

    using MessagesPerLanguage = std::unordered_map<std::string, Ref<GameSystemStatusMessage>>;

    std::string pTitle;
    std::string pMessage;
    std::string pLabel;

    GameSystemStatusMessage(std::string title, std::string message, std::string label);

    static Ref<GameSystemStatusMessage> GetNoInternetMessage();
    static Ref<GameSystemStatusMessage> GetLowStorageSpaceMessage();
    static Ref<GameSystemStatusMessage> GetUnderMaintenanceMessage();
    static Ref<GameSystemStatusMessage> GetUpdateGameMessage();
    static Ref<GameSystemStatusMessage> GetHardwareAccelerationWarning();
    static Ref<GameSystemStatusMessage> GetNonCompatibleDeviceMessage();

    /// The language of the messages: the browser country's, else the remembered login site's, else the
    /// operating system's, else "en".
    static std::string ChooseLanguage();

    static const std::unordered_map<std::string, std::string>& COUNTRIES_TO_LANGUAGES();
    static const MessagesPerLanguage& NO_INTERNET_CONNECTION_MESSAGES_PER_LANGUAGE();
    static const MessagesPerLanguage& LOW_STORAGE_SPACE_MESSAGES_PER_LANGUAGE();
    static const MessagesPerLanguage& UPDATE_MESSAGES_PER_LANGUAGE();
    static const MessagesPerLanguage& UPDATE_MESSAGES_PER_LANGUAGE_DOWNLOADABLE_NEW();
    static const MessagesPerLanguage& UPDATE_ANDROID_TO_NEW_APP();
    static const MessagesPerLanguage& UNDER_MAINTENANCE_MESSAGES_PER_LANGUAGE();
    static const MessagesPerLanguage& HARDWARE_ACCELERATION_WARNING_PER_LANGUAGE();
    static const MessagesPerLanguage& NON_COMPATIBLE_DEVICE_PER_LANGUAGE();

private:
    static Ref<GameSystemStatusMessage> Pick(const MessagesPerLanguage& table);
};

}  // namespace tl
