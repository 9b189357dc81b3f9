#pragma once

#include "base/Callback.h"
#include "client/utils/process/BaseEnqueableProcess.h"

namespace tl {

class BaseEditorState;
class SuggestionInfo;
class UserContentValueObject;

/// The second step of a suggestion run: the chosen picture, the editor session's last content snapshot, goes up as
/// the content's picture by "ucs"; then the state's profile-picture hook runs with the outcome.
class ProcessEditorPictureUpdate final : public BaseEnqueableProcess {
public:
    ProcessEditorPictureUpdate(const Ref<UserContentValueObject>& content, Callback<void(bool)> callback,
                               const Ref<BaseEditorState>& state, std::string loadingId = {});

protected:
    void onExecute() override;

private:
    void onUploaded(bool success);

    Ref<UserContentValueObject> mContent;
    Callback<void(bool)> mCallback;
    Weak<BaseEditorState> mState;
};

/// The first step of a suggestion run: unless the save takes its picture by itself, the suggestion popup offers
/// pictures from suggested camera places; the chosen one becomes the session's last content snapshot.
class ProcessSnapshotSuggestions final : public BaseEnqueableProcess {
public:
    ProcessSnapshotSuggestions(const Ref<BaseEditorState>& state, std::string loadingId = {});

    std::string toString() const override;

protected:
    void onExecute() override;

private:
    void onChoice(const Ref<SuggestionInfo>& suggestion);

    Weak<BaseEditorState> mState;
};

}  // namespace tl
