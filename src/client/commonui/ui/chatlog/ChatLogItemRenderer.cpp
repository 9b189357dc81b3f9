#include "client/commonui/ui/chatlog/ChatLogItemRenderer.h"

#include "client/commonui/ui/chatlog/ChatMessageValueObject.h"
#include "plovettecustom/text/TextField.h"

namespace tl {
namespace {

/// Space kept under a line of text, so that descenders of one line never touch the next.
constexpr double LINE_GAP = 2;

}  // namespace

ChatLogItemRenderer::ChatLogItemRenderer() {
    dynamicSize = true;
    pUpdateable = false;
}

double ChatLogItemRenderer::height() {
    // Before its first line a cell is one line of text tall, which the list takes as its line height.
    if (pData.isNull()) {
        return mText ? mText->height() : 0;
    }
    return mHeight;
}

void ChatLogItemRenderer::OnInnerComponentsCreated() {
    mText = GetComponentByName<TextField>("message_text");
    if (mText) {
        mText->touchable = false;
    }
    RefreshData();
}

void ChatLogItemRenderer::OnSetData(const Value& data) {
    const Ref<ChatMessageValueObject> line = As<ChatMessageValueObject>(data.asObject());
    if (!line || !mText) {
        mHeight = 0;
        return;
    }
    if (line->isSpacer()) {
        mText->setVisible(false);
        mHeight = line->pFixedHeight;
        return;
    }
    mText->setVisible(true);
    mText->setHtmlText(line->pText);
    mHeight = mText->realTextHeight() + LINE_GAP;
}

}  // namespace tl
