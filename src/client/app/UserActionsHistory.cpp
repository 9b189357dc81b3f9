/*
 * Keeps one process-wide text log of recent player actions, one per line, for others to read as a
 * single string. Actions are turned into a line and pass through the raw append, which drops
 * everything while the log is disabled and trims from the front. Nothing is recorded until the log
 * is started, and starting again discards what was there.
 */
#include "client/app/UserActionsHistory.h"

#include "base/Numbers.h"
#include "client/app/DeltaTime.h"
#include "client/managers/popups/BasePopup.h"
#include "client/managers/scene/BaseScene.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameParametersDataCollection.h"
#include "client/utils/actions/GameAction.h"
#include "client/valueobjects/user/UserContentValueObject.h"
#include "plovettecustom/display/DisplayObject.h"

namespace tl {
namespace {

struct ActionLog {
    std::string text;
    int32_t count = 0;
    bool enabled = false;
};

// Created on first use and never deleted, so it stays valid during static destruction.
ActionLog& Log() {
    static auto* log = new ActionLog();
    return *log;
}

int32_t MaxLines() {
    return CatalogsModel::pGameParameters->pUserActionsMax;
}

/// What an action's parameter names: a popup's, a scene's or a 2D object's name, a creation's id; empty for anything
/// else. A popup is a 2D object too, and is named by the name it is tracked under.
std::string NameOfParameter(const Value& params) {
    const Ref<Object> object = params.asObject();
    if (!object) {
        return {};
    }
    if (Ref<BasePopup> popup = As<BasePopup>(object)) {
        return popup->popupName();
    }
    if (Ref<BaseScene> scene = As<BaseScene>(object)) {
        return scene->sceneName();
    }
    if (Ref<DisplayObject> display = As<DisplayObject>(object)) {
        return display->name;
    }
    if (Ref<UserContentValueObject> content = As<UserContentValueObject>(object)) {
        return std::to_string(content->ContentId);
    }
    return {};
}

}  // namespace

void UserActionsHistory::Start() {
    ActionLog& log = Log();
    log.enabled = true;
    log.text.clear();
    log.count = 0;
    AppendRaw(STARTED_LINE);
}

// The count is left as it is, since appends are ignored until `Start` resets it.
void UserActionsHistory::Stop() {
    ActionLog& log = Log();
    log.enabled = false;
    log.text = STOPPED_TEXT;
}

void UserActionsHistory::AppendRaw(const std::string& line) {
    ActionLog& log = Log();
    if (!log.enabled || line.empty()) {
        return;
    }
    log.text += line;
    log.text += '\n';
    ++log.count;
    const int32_t maximum = MaxLines();
    // With a maximum of 20, the 20th append already removes the first line and leaves 19. The
    // count stays at 20, so each later append removes one line too.
    if (log.count >= maximum) {
        log.count = maximum;
        const size_t end = log.text.find('\n');
        log.text.erase(0, end == std::string::npos ? log.text.size() : end + 1);
    }
}

void UserActionsHistory::AppendAction(const Ref<GameAction>& action, const Value& params) {
    if (!Log().enabled || !action) {
        return;
    }
    std::string line = NumberToText(DeltaTime::pLastTime) + "::" + action->Value;
    const std::string name = NameOfParameter(params);
    if (!name.empty()) {
        line += "::" + name;
    }
    AppendRaw(line);
}

// Refers to the live text, so later appends, `Start` or `Stop` change what the caller sees; copy
// it to keep a snapshot.
const std::string& UserActionsHistory::GetData() {
    return Log().text;
}

}  // namespace tl
