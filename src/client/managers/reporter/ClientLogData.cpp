/*
 * Builds client log reports as nested maps. The public senders differ in level and in which of
 * message, error and stack they supply; all pass through Compose, which adds the scene context and
 * the user-action history, and then through Send, which hands the report back unchanged. Absent
 * stack data becomes a placeholder text, while absent context or history leaves its key out.
 */
#include "client/managers/reporter/ClientLogData.h"

#include <string_view>

#include "base/Text.h"
#include "client/app/UserActionsHistory.h"
#include "client/managers/resources/Resource.h"
#include "client/managers/scene/BaseScene.h"
#include "client/managers/scene/SceneManager.h"

namespace tl {
namespace {

constexpr const char* NOT_AVAILABLE = "N/A";

// Gathers where the client is: the current scene, or "Preloader" while there is none. The previous
// scene is named only when it exists and its id has a non-empty name.
Value SceneContextOfReport() {
    Value game = Value::MakeMap();
    const Ref<SceneManager>& manager = SceneManager::GetInstance();
    game.set("scene", manager->pCurrentScene ? manager->pCurrentScene->sceneName() : std::string("Preloader"));
    const std::string previous = SceneManager::SceneNameOfId(manager->prevScene());
    if (manager->prevScene() != SceneManager::NO_SCENE && !previous.empty()) {
        game.set("prevscene", previous);
    }
    Value context = Value::MakeMap({{"game", game}});
    if (Ref<Resource> resource = Resource::RESOURCE_IN_PROCESS.lock()) {
        context.set("resource_in_process", resource->pId);  // a fault while a file's content is being built
    }
    return context;
}

/// The method: the second line of the stack, before its first "[", without its first tab and its first "at ".
std::string MethodOfStack(const std::vector<std::string>& lines) {
    if (lines.size() <= 1) {
        return NOT_AVAILABLE;
    }
    // For example, a second line "\tat Foo/bar()[x:12]" is cut to "\tat Foo/bar()", loses its tab,
    // then its "at ", and gives "Foo/bar()". Without a "[", find returns npos and substr keeps the
    // whole line.
    std::string method = lines[1].substr(0, lines[1].find('['));
    if (size_t tab = method.find('\t'); tab != std::string::npos) {
        method.erase(tab, 1);
    }
    if (size_t at = method.find("at "); at != std::string::npos) {
        method.erase(at, 3);
    }
    return method;
}

/// Whole lines, each ended by "\n", up to but not reaching 2000 characters.
std::string TraceOfStack(const std::vector<std::string>& lines) {
    std::string trace;
    for (const std::string& line : lines) {
        // The 1 is the newline. A first line of 1998 characters makes 1999 and is kept; one of
        // 1999 would make 2000 and is left out. The loop stops at the first line that does not
        // fit, so a shorter later line is not pulled forward and the trace has no gaps.
        if (trace.size() + line.size() + 1 >= ClientLogData::MAX_STACK_TRACE_LENGTH) {
            break;
        }
        trace += line;
        trace += '\n';
    }
    return trace;
}

}  // namespace

Value ClientLogData::Compose(const char* level, const std::optional<std::string>& message,
                             const std::optional<ClientLogError>& error, const std::optional<std::string>& stack) {
    Value event = Value::MakeMap({{"context", SceneContextOfReport()}});
    if (message) {
        event.set("message", *message);
    }
    std::string method = NOT_AVAILABLE;
    std::string trace = NOT_AVAILABLE;
    int32_t type = -1;
    std::string stackText = stack.value_or("");
    // An error's own stack text replaces the stack argument, even when it is empty. Without an
    // error the type stays -1, which tells it from id 0, an error that names no id.
    if (error) {
        type = error->errorId;
        stackText = error->stackText;
    }
    // With no text, both method and trace keep "N/A".
    if (!stackText.empty()) {
        const std::vector<std::string> lines = Text::Split(stackText, "\n");
        method = MethodOfStack(lines);
        trace = TraceOfStack(lines);
    }
    Value report = Value::MakeMap({{"logversion", LOG_VERSION}, {"level", level}, {"event", event}});
    report.set("error", Value::MakeMap({{"method", method}, {"stackTrace", trace}, {"type", std::to_string(type)}}));
    const std::string& history = UserActionsHistory::GetData();
    // The history getter returns this fixed text in place of a log, so it is not sent as one.
    if (history != UserActionsHistory::STOPPED_TEXT) {
        report.set("crashLog", Value::MakeMap({{"history", history}}));
    }
    return report;
}

Value ClientLogData::Send(Value report) {
    return report;
}

Value ClientLogData::LogExternally(const std::string& message, const std::optional<ClientLogError>& error) {
    return Send(Compose("ERROR", message, error, std::nullopt));
}

Value ClientLogData::SendException(const ClientLogError& error) {
    // An empty message is still a present one, so Compose writes the "message" key with an empty
    // text.
    return Send(Compose("ERROR", std::string(), error, std::nullopt));
}

Value ClientLogData::SendCrash() {
    return Send(Compose("FATAL", std::string(), std::nullopt, std::nullopt));
}

Value ClientLogData::SendNativeCrash(const std::string& message, const std::string& stack) {
    return Send(Compose("FATAL", message, std::nullopt, stack));
}

Value ClientLogData::SendInfo(const std::string& message) {
    return Send(Compose("INFO", message, std::nullopt, std::nullopt));
}

Value ClientLogData::SendDebug(const std::string& message) {
    return Send(Compose("DEBUG", message, std::nullopt, std::nullopt));
}

}  // namespace tl
