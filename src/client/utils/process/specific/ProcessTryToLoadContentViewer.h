#pragma once

#include <string>

#include "base/Value.h"
#include "client/utils/process/BaseEnqueableProcess.h"

namespace tl {

class CustomURLLoader;
class ServerError;
class ServletInvokeBinary;
class UserContentValueObject;

/// The first preparation step of the world, robot and prefab editors. On the installed edition started to show one
/// creation (the four content-view launch parameters), it loads that creation and makes it the editor's current
/// content, so that the editor opens it in its viewer state; otherwise it finishes at once. A load that fails shows
/// an alert and does not finish: the scene's preparation times out. Once a player has signed in, the editors are the
/// player's again: the launch's creation is neither loaded nor shown.
class ProcessTryToLoadContentViewer final : public BaseEnqueableProcess {
public:
    static constexpr const char* LOADER_NAME = "content_viewer_load";
    static constexpr const char* SERVLET = "clusterstat/viewer/getcontentdata";
    static constexpr const char* VIEWER_OWNER_NAME = "Viewer";
    static constexpr int32_t VIEWER_OWNER_ID = -1;

    ProcessTryToLoadContentViewer() = default;

    std::string toString() const override { return describe("Content Viewer Node - "); }
    void dispose() override;

    /// Whether the editors show the launch's creation: the installed edition, started with all four content-view
    /// parameters, while nobody is signed in.
    static bool ShowsLaunchContent();

    /// The empty record that the launch parameters name, or null for a kind of content that no editor shows.
    static Ref<UserContentValueObject> RecordOfLaunchParameters();

protected:
    void onExecute() override;

private:
    void loadWorldBlob();
    void callViewerServlet();
    void onData(const Value& data);
    void onServletFailed(const Ref<ServerError>& error);
    static void ShowLoadAlert(const std::string& message);

    Ref<UserContentValueObject> mRecord;
    Ref<CustomURLLoader> mLoader;
    Ref<ServletInvokeBinary> mServlet;
};

}  // namespace tl
