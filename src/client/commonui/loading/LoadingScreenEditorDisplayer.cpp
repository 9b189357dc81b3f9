/*
 * Fills and shows one layout area for two cases, opening a named creation or entering the mine.
 * Both ways in share the container, title and name field, and Reset hides the area again. Each
 * component may be absent from the layout, so each is checked before use.
 */
#include "client/commonui/loading/LoadingScreenEditorDisplayer.h"

#include "client/commonui/jsonsprite/plovette/PlovetteJSONSprite.h"
#include "client/managers/localization/Localize.h"
#include "client/valueobjects/user/UserContentValueObject.h"
#include "plovettecustom/text/TextField.h"

namespace tl {

LoadingScreenEditorDisplayer::LoadingScreenEditorDisplayer(const PlovetteJSONSprite& layout)
    : mContainer(layout.GetComponentByName<DisplayObject>("editor_container")),
      mTitle(layout.GetComponentByName<TextField>("editor_title")),
      mContentName(layout.GetComponentByName<TextField>("editor_content_name")),
      mMineView(layout.GetComponentByName<DisplayObject>("mine_view")) {
    Reset();
}

// Leaves the mine view as it is, so Reset has to come between a mining showing and this one.
void LoadingScreenEditorDisplayer::Show(const Ref<UserContentValueObject>& content) {
    if (!mContainer) {
        return;
    }
    mContainer->setVisible(true);
    if (mTitle) {
        mTitle->setText(localize("KT_LOADING_SCREEN_EDITOR_TITLE"));
    }
    if (mContentName) {
        // Null content writes an empty name, so the name from an earlier showing does not stay.
        mContentName->setText(content ? content->ContentName : std::string());
    }
}

void LoadingScreenEditorDisplayer::ShowForMining() {
    if (!mContainer) {
        return;
    }
    mContainer->setVisible(true);
    if (mTitle) {
        mTitle->setText(localize("KT_LOADING_SCREEN_MINE_TITLE"));
    }
    if (mContentName) {
        mContentName->setText("");
    }
    if (mMineView) {
        mMineView->setVisible(true);
    }
}

void LoadingScreenEditorDisplayer::Update(double /*time*/, double /*deltaTime*/) {}

void LoadingScreenEditorDisplayer::Reset() {
    // The texts are kept here, since both ways of showing write them anew.
    for (const Ref<DisplayObject>& part : {mContainer, mMineView}) {
        if (part) {
            part->setVisible(false);
        }
    }
}

}  // namespace tl
