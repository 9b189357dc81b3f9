/*
 * Runs the in-game chat log: it keeps a bounded list of lines, slides between a collapsed and an
 * open panel, and sends what the player types. The Log methods build markup and hand it to
 * addLine, which trims old lines, refills the list, pads a short log with a spacer at the front
 * and then either scrolls or counts the line as unread. Send checks the text and the rate limits,
 * then waits with mValidating set until onSendSucceeded or onSendFailed ends the attempt. Setup
 * must follow the creation of the components, as it measures the list.
 */
#include "client/commonui/ui/chatlog/ChatLogDisplayer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/Log.h"
#include "base/Numbers.h"
#include "base/Random.h"
#include "base/Text.h"
#include "client/app/DeltaTime.h"
#include "client/commonui/itemlist/ItemList.h"
#include "client/commonui/itemlist/scroll/ItemListDynamicSizeHelper.h"
#include "client/commonui/itemlist/scroll/ItemListScrollProvider.h"
#include "client/commonui/popups/SimpleTextPopup.h"
#include "client/commonui/ui/chatlog/ChatLogInputHandler.h"
#include "client/commonui/ui/chatlog/ChatLogItemRenderer.h"
#include "client/commonui/ui/chatlog/ChatMessageValueObject.h"
#include "client/commonui/ui/inputtext/SmartInputText.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/avatar/presentation/RobotAvatarActivityBehavior.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/scenes/game/GameScene.h"
#include "client/managers/localization/Localize.h"
#include "client/managers/popups/PopupManager.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameParametersDataCollection.h"
#include "client/online/connections/sfs/SFSCommand.h"
#include "client/online/connections/sfs/SFSGameConnection.h"
#include "client/online/controller/ConnectionController.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/player/HalvaneModel.h"
#include "client/online/models/room/GameModeUserData.h"
#include "client/online/models/social/BlockingModel.h"
#include "client/online/models/social/SocialModel.h"
#include "client/social/IFriend.h"
#include "client/social/UserBehaviorResult.h"
#include "client/social/userbehavior/PasswordCheck.h"
#include "client/utils/errors/ServerError.h"
#include "client/utils/process/BaseTextModerationProcess.h"
#include "client/utils/string/StringFormatter.h"
#include "client/utils/tween/PropertyTweens.h"
#include "engine3d/Input3D.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "fingrelcustom/gestures/TapGesture.h"
#include "platform/stage/KeyCode.h"
#include "platform/textinput/TextEntryFocus.h"
#include "plovettecustom/text/TextField.h"

namespace tl {
namespace {

// The angle brackets around the text are entities, so they appear as characters and are not read
// as a tag.
constexpr const char* SYSTEM_LINE = "<FONT COLOR=\"#{0}\"><i>&lt;{1}&gt;</i></FONT>";
constexpr const char* HIGHLIGHTED_SYSTEM_LINE = "<FONT COLOR=\"#{0}\"><i><b>&lt;{1}&gt;</i></b></FONT>";
constexpr const char* USERNAME_PLACEHOLDER = "{username}";
// Slightly under 1, so a reader almost at the end still counts as being there: 496 of 500 (0.992)
// does, 490 of 500 (0.98) does not.
constexpr double FULLY_SCROLLED = 0.99;
/// How far the collapsed log's backing reaches above its first line.
constexpr double BACKING_MARGIN = 8;
// Without a "#", as the line templates put one in front themselves.
constexpr const char* FALLBACK_COLOR = "FFFFFF";

/// A colour of the game parameters as six hex digits, without a "#" or "0x" in front.
std::string BareColor(std::string color) {
    // "#00FF00" and "0x00FF00" both give "00FF00"; an empty string or a lone "#" ends as the
    // fallback colour.
    if (color.rfind('#', 0) == 0) {
        color.erase(0, 1);
    } else if (color.rfind("0x", 0) == 0 || color.rfind("0X", 0) == 0) {
        color.erase(0, 2);
    }
    return color.empty() ? std::string(FALLBACK_COLOR) : color;
}

struct NameColors {
    std::unordered_map<int32_t, std::string> byActor;
    bool firstDrawn = false;
    int32_t lastIndex = 0;
};

NameColors& ProcessNameColors() {
    // One table for the whole process, so an actor keeps its colour when another log is created.
    static NameColors colors;
    return colors;
}

/// Decodes one UTF-8 code point at `index`, moving past it; U+FFFD for a broken sequence.
char32_t NextCodePoint(std::string_view text, size_t& index) {
    // The index must be inside the text. At least this one byte is consumed on each call, so a
    // loop over broken text still comes to an end.
    const auto lead = static_cast<unsigned char>(text[index++]);
    if (lead < 0x80) {
        return lead;
    }
    int32_t extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
    if (extra < 0) {
        return 0xFFFD;
    }
    // The shift leaves just the payload bits of the lead byte. For C3 A9 one byte follows: C3 & 1F
    // = 3, then (3 << 6) | 29 = E9, which is "é".
    char32_t value = lead & (0x3F >> extra);
    for (; extra > 0; --extra) {
        if (index >= text.size() || (static_cast<unsigned char>(text[index]) & 0xC0) != 0x80) {
            // The byte that broke the sequence is not consumed; the next call reads it as a new
            // lead byte.
            return 0xFFFD;
        }
        value = (value << 6) | (static_cast<unsigned char>(text[index++]) & 0x3F);
    }
    return value;
}

// Allows a few whitespace characters, printable ASCII except "@", and chosen letters and symbols.
// 0xE9 passes, 0xE3 is on the refused list, and an emoji falls through to the last test and fails.
// U+FFFD fails as well, so broken UTF-8 is refused.
bool IsAllowedCharacter(char32_t c) {
    static constexpr char32_t EXTRA_SYMBOLS[] = {0xA3, 0xA4, 0xA7, 0xA8, 0xB4, 0x2018, 0x2019, 0x20AC};
    static constexpr char32_t REFUSED_LATIN1[] = {0xC3, 0xCC, 0xD0, 0xD2, 0xD5, 0xD7, 0xDE,
                                                  0xE3, 0xEC, 0xF0, 0xF2, 0xF5, 0xF7, 0xFE};
    static constexpr char32_t EXTRA_LETTERS[] = {0x104, 0x105, 0x106, 0x107, 0x118, 0x119, 0x11E, 0x11F, 0x130, 0x131,
                                                 0x141, 0x142, 0x143, 0x144, 0x152, 0x153, 0x15A, 0x15B, 0x15E, 0x15F,
                                                 0x160, 0x161, 0x179, 0x17A, 0x17B, 0x17C, 0x17D, 0x17E};
    if (c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r') {
        return true;
    }
    if (c >= 0x21 && c <= 0x7E) {
        return c != '@';
    }
    auto contains = [c](const auto& list) {
        return std::find(std::begin(list), std::end(list), c) != std::end(list);
    };
    if (contains(EXTRA_SYMBOLS) || contains(EXTRA_LETTERS)) {
        return true;
    }
    return c >= 0xC0 && c <= 0xFF && !contains(REFUSED_LATIN1);
}

}  // namespace

ChatLogDisplayer::ChatLogDisplayer() {
    RegisterAliasClass(ChatLogItemRenderer::ALIAS, ClassOf<Object>::Of<ChatLogItemRenderer>());
}

const std::vector<std::string>& ChatLogDisplayer::DEPENDENCIES() {
    static const std::vector<std::string> dependencies = {LAYOUT, ChatLogItemRenderer::LAYOUT};
    return dependencies;
}

// Set-up.

void ChatLogDisplayer::readParameters() {
    const Ref<GameParametersDataCollection>& parameters = CatalogsModel::pGameParameters;
    // A limit of zero or less would leave no room for a line, so the default takes its place.
    mMaxLines = parameters->pChatLogMaxMessages > 0 ? parameters->pChatLogMaxMessages : DEFAULT_MAX_LINES;
    // A negative delay becomes 0, and with 0 the "too soon" test in RestrictionAt cannot hold; the
    // window length below works the same way.
    mDelayBetweenMessages = std::max(0.0, parameters->pChatLogDelayBetweenMessages);
    mMaxMessagesPerWindow = parameters->pChatLogMaxMessagesPerMinute;
    mWindowLength = std::max(0.0, parameters->pChatLogMaxMessagesTime);
    mSystemColor = BareColor(parameters->pChatLogSystemMessageColor.value_or(FALLBACK_COLOR));
    mWelcomeColor = BareColor(parameters->pChatLogWelcomeColor.value_or(FALLBACK_COLOR));
}

void ChatLogDisplayer::OnComponentsCreated() {
    readParameters();
    mList = GetComponentByName<ItemList>("messages_list");
    pInputContainer = GetComponentByName<DisplayObject>("chat_input_container");
    pChatButton = GetComponentByName<BaseButton>("chat_button");
    pCancelChatButton = GetComponentByName<BaseButton>("cancel_chat_button");
    mPendingButton = GetComponentByName<BaseButton>("pending_message_bubble_button");
    mBacking = GetComponentByName<DisplayObject>("chat_backing");
    if (mBacking) {
        // Taken before updateBacking first moves the backing, since its top and height are later
        // worked out from these two edges.
        mBackingTop = mBacking->y();
        mBackingBottom = mBackingTop + mBacking->height();
    }
    updateBacking();
    if (pChatButton) {
        pChatButton->setEnabled(false);
    }
    for (const Ref<DisplayObject>& hidden :
         {Ref<DisplayObject>(pCancelChatButton), Ref<DisplayObject>(mPendingButton), pInputContainer}) {
        if (hidden) {
            hidden->setVisible(false);
        }
    }
    if (mPendingButton) {
        mPendingButton->triggeredSignal()->add(Bind(this, &ChatLogDisplayer::onPendingPressed));
    }
    if (mList) {
        mListTap = New<TapGesture>(Ref<Object>(mList->container()));
        mListTap->gestureRecognizedSignal()->add(Bind(this, &ChatLogDisplayer::onListTapped));
    }
    mInputHandler = New<ChatLogInputHandler>(Ref<ChatLogDisplayer>(this));
    mInputHandler->InitComponents();
    if (GameModels::pSocialModel && GameModels::pSocialModel->pBlocking) {
        // Kept in a member so that OnDispose can remove the very callback that was added.
        mOnBlockChanged = Bind(this, &ChatLogDisplayer::OnUserBlocked);
        GameModels::pSocialModel->pBlocking->pBlockChanged->add(mOnBlockChanged);
    }
    Disable();
}

// Takes the present position as the open one and then moves to the collapsed one, so a second call
// would mistake the collapsed place for the open one. With y 0, a list 300 high, cells of 20 and
// four visible lines, the collapsed y is 0 - (300 - 80) = -220.
void ChatLogDisplayer::Setup() {
    mExpandedY = y();
    // The line layout's height is the list's cell height.
    mCollapsedY = mList ? mExpandedY - (listHeight() - VISIBLE_LINES_COLLAPSED * mList->itemHeight()) : mExpandedY;
    mExpanded = false;
    setY(mCollapsedY);
}

void ChatLogDisplayer::Enable() {
    mEnabled = true;
    if (const Ref<SmartInputText>& input = mInputHandler ? mInputHandler->pInputText : nullptr) {
        input->touchable = true;
    }
    if (pChatButton) {
        pChatButton->setEnabled(true);
    }
}

void ChatLogDisplayer::Disable() {
    mEnabled = false;
    if (const Ref<SmartInputText>& input = mInputHandler ? mInputHandler->pInputText : nullptr) {
        input->touchable = false;
    }
    if (mValidating) {
        // The answer of a send can no longer come: the connection that carried it is gone.
        onSendFailed();
    }
    if (mExpanded) {
        collapse();
    }
}

// Lines.

std::string ChatLogDisplayer::GetNameColorForActorId(int32_t actorId) {
    NameColors& colors = ProcessNameColors();
    // A known actor keeps its first colour, even if the parameters change later.
    if (auto found = colors.byActor.find(actorId); found != colors.byActor.end()) {
        return found->second;
    }
    const std::vector<std::string>& list = CatalogsModel::pGameParameters->pChatLogNameColors;
    // Nothing is stored here, so the actor can still get a colour of its own once the list is
    // filled.
    if (list.empty()) {
        return FALLBACK_COLOR;
    }
    const int32_t count = static_cast<int32_t>(list.size());
    if (!colors.firstDrawn) {
        colors.firstDrawn = true;
        colors.lastIndex = RandomCustom::Integer(count);
    } else {
        // After a random start the colours are dealt in turn: with three colours and a first index
        // of 2, the next actors get 0, 1 and 2. They repeat only when there are more actors than
        // colours.
        colors.lastIndex = (colors.lastIndex + 1) % count;
    }
    const std::string color = BareColor(list[static_cast<size_t>(std::clamp(colors.lastIndex, 0, count - 1))]);
    colors.byActor[actorId] = color;
    return color;
}

std::string ChatLogDisplayer::SafeName(const GameModeUserData& user) {
    // Names end up inside markup, so a user without a prepared escaped name has the raw one
    // escaped and shortened here.
    return user.EscapedName.empty() ? StringFormatter::EscapeLine(user.Name().value_or(""), MAX_USER_TEXT_UNITS)
                                    : user.EscapedName;
}

bool ChatLogDisplayer::HasOnlyAllowedCharacters(std::string_view text) {
    for (size_t index = 0; index < text.size();) {
        if (!IsAllowedCharacter(NextCodePoint(text, index))) {
            return false;
        }
    }
    return true;
}

std::string ChatLogDisplayer::systemLine(const std::string& text, const std::string& color, bool highlighted) const {
    // The colour goes in first and the text last, so a "{0}" or "{1}" inside the text stays as it
    // is. The text is inserted as markup, so player-made parts must be escaped beforehand.
    return Text::ReplaceFirst(Text::ReplaceFirst(highlighted ? HIGHLIGHTED_SYSTEM_LINE : SYSTEM_LINE, "{0}", color),
                              "{1}", text);
}

std::string ChatLogDisplayer::coloredName(const Ref<GameModeUserData>& user) const {
    return "<FONT COLOR=\"#" + GetNameColorForActorId(user->ActorId) + "\">" + SafeName(*user) + "</FONT>";
}

void ChatLogDisplayer::LogSystemMessage(const std::string& text, bool highlighted) {
    addLine(systemLine(localize(text), highlighted ? mWelcomeColor : mSystemColor, highlighted), std::nullopt);
}

void ChatLogDisplayer::LogSystemMessageColor(const std::string& text, const std::string& color, bool highlighted) {
    // Unlike LogSystemMessage, this takes text that is ready to show and does not look it up as a
    // key.
    addLine(systemLine(text, BareColor(color), highlighted), std::nullopt);
}

void ChatLogDisplayer::LogUserSystemMessage(const std::string& text, const Ref<GameModeUserData>& user,
                                            bool highlighted) {
    std::string line = localize(text);
    if (user) {
        // The name is put in after the lookup, with its own colour tag nested in that of the line.
        line = Text::ReplaceFirst(line, USERNAME_PLACEHOLDER, coloredName(user));
    }
    addLine(systemLine(line, highlighted ? mWelcomeColor : mSystemColor, highlighted), std::nullopt);
}

void ChatLogDisplayer::LogUserMessage(const Ref<GameModeUserData>& user, const std::string& message) {
    if (!user) {
        return;
    }
    const std::string line =
        "<FONT COLOR=\"#" + GetNameColorForActorId(user->ActorId) + "\">" + SafeName(*user) + ": </FONT>" + message;
    // The profile id lets OnUserBlocked find the line later; system lines carry none and so
    // survive a block. The message itself goes in unescaped, which is why showOwnMessageLocally
    // escapes it before calling.
    addLine(line, user->ProfileId.empty() ? std::nullopt : std::optional<std::string>(user->ProfileId));
}

double ChatLogDisplayer::scrollRatio() const {
    if (!mList || !mList->scrollProvider()) {
        return 0;
    }
    const double maximum = mList->maxScroll();
    const double ratio = mList->scrollProvider()->scroll_y() / maximum;
    // When the content fits, the maximum is 0 and the division gives NaN or infinity; both come
    // out as 0.
    return std::isnan(ratio) || maximum <= 0 ? 0 : std::clamp(ratio, 0.0, 1.0);
}

void ChatLogDisplayer::scrollToRatio(double ratio) {
    if (mList && mList->maxScroll() > 0) {
        mList->SetScrollPercent(ratio, true);
    }
}

double ChatLogDisplayer::freeSpace() const {
    if (!mList) {
        // Negative, so that addLine puts in no spacer when there is no list.
        return -1;
    }
    const Ref<ItemListDynamicSizeHelper>& sizes = mList->dynamicSizeHelper();
    // Lines of varying height are measured by the size helper; without it each line counts as one
    // cell.
    const double extent = sizes ? sizes->GetTotalOffset() : mList->itemHeight() * static_cast<double>(mLines.size());
    return listHeight() - extent - mList->itemPadding();
}

double ChatLogDisplayer::listHeight() const {
    return mList ? mList->pContainerHeight : 0;
}

void ChatLogDisplayer::refreshList() {
    if (!mList) {
        return;
    }
    const Ref<ItemListScrollProvider>& scroll = mList->scrollProvider();
    // Read before the refill and restored after it, capped at the new maximum, because the content
    // may have become shorter.
    const double kept = scroll ? scroll->scroll_y() : 0;
    Value items = Value::MakeList();
    for (const Ref<ChatMessageValueObject>& line : mLines) {
        items.push(Value(Ref<Object>(line)));
    }
    mList->FillWithData(items);
    if (scroll) {
        scroll->MoveToScrollPosition(std::min(kept, static_cast<double>(mList->maxScroll())), false);
    }
    updateBacking();
}

bool ChatLogDisplayer::HasLines() const {
    return std::any_of(mLines.begin(), mLines.end(),
                       [](const Ref<ChatMessageValueObject>& line) { return !line->isSpacer(); });
}

// A few lines at the foot of the list leave empty rows above them: the collapsed log tints only the lines, so that no
// empty dark panel hangs over the scene. Open, the whole panel shows, with its input row.
void ChatLogDisplayer::updateBacking() {
    if (!mBacking) {
        return;
    }
    mBacking->setVisible(mExpanded || HasLines());
    double top = mBackingTop;
    if (!mExpanded && mHasSpacer && mList && !mLines.empty()) {
        const double listTop = mList->container() ? mList->container()->y() : 0;
        // The spacer is the front line here, so its height tells where the first real line starts.
        // With the list at 10 and a spacer of 120, the top is 10 + 120 - 8 = 122, while the bottom
        // edge stays where it was.
        top = std::max(mBackingTop, listTop + mLines.front()->pFixedHeight - BACKING_MARGIN);
    }
    mBacking->setY(top);
    mBacking->setHeight(mBackingBottom - top);
}

void ChatLogDisplayer::addLine(const std::string& text, const std::optional<std::string>& profileId) {
    if (mGone) {
        return;
    }
    // Taken before the lines change, since adding or dropping one alters what the position means.
    double ratio = scrollRatio();
    bool spacerRemoved = false;
    // The spacer leaves first, so it neither counts towards the limit nor gets released like a
    // real line.
    if (!mLines.empty() && mLines.front()->isSpacer()) {
        mLines.erase(mLines.begin());
        spacerRemoved = true;
        mHasSpacer = false;
    }
    // Makes room for the line about to be added: with a limit of 50 and 50 lines held, one goes
    // and the new one brings the count back to 50.
    while (static_cast<int32_t>(mLines.size()) + 1 > mMaxLines && !mLines.empty()) {
        ChatMessageValueObject::Release(mLines.front());
        mLines.erase(mLines.begin());
    }
    mLines.push_back(ChatMessageValueObject::Take(text, profileId));
    refreshList();
    // Measured with the real lines alone. Space left over goes to the spacer, which pushes the
    // lines to the foot of the list and needs a second refill to appear.
    const double free = freeSpace();
    if (mList && free >= 0) {
        const Ref<ChatMessageValueObject>& spacer = ChatMessageValueObject::SharedSpacer();
        spacer->pFixedHeight = free;
        mLines.insert(mLines.begin(), spacer);
        mHasSpacer = true;
        refreshList();
    } else if (spacerRemoved) {
        // The lines have just outgrown the list. The old ratio belonged to the padded log, so the
        // view goes to the newest line.
        ratio = 1;
    }
    if (ratio < FULLY_SCROLLED && !spacerRemoved && !mHasSpacer) {
        // Capped at the line limit, as older unread lines have been dropped by then.
        mUnread = std::min(mUnread + 1, mMaxLines);
        showPending();
    } else {
        scrollToRatio(ratio);
        hidePending();
    }
}

void ChatLogDisplayer::Reset() {
    for (const Ref<ChatMessageValueObject>& line : mLines) {
        ChatMessageValueObject::Release(line);
    }
    mLines.clear();
    mHasSpacer = false;
    if (mList) {
        mList->Clean();
    }
    hidePending();
    updateBacking();
}

void ChatLogDisplayer::OnUserBlocked(const Ref<IFriend>& profile) {
    if (!profile) {
        return;
    }
    const std::string profileId = profile->profileId();
    const std::string own = GameModels::pUser ? GameModels::pUser->Halvane->ProfileId : std::string();
    // The player's own lines stay, whatever the signal reports.
    if (profileId.empty() || profileId == own) {
        return;
    }
    std::vector<Ref<ChatMessageValueObject>> kept;
    for (const Ref<ChatMessageValueObject>& line : mLines) {
        // Left out because addLine works out a new spacer for the lines that remain.
        if (line->isSpacer()) {
            continue;
        }
        if (line->pProfileId && *line->pProfileId == profileId) {
            ChatMessageValueObject::Release(line);
            continue;
        }
        kept.push_back(line);
    }
    // Emptied before the kept lines go back in from oldest to newest, so the limit in addLine does
    // not count them twice.
    mLines.clear();
    mHasSpacer = false;
    for (const Ref<ChatMessageValueObject>& line : kept) {
        addLine(line->pText, line->pProfileId);
        // Released only after addLine has read the text and id out of it.
        ChatMessageValueObject::Release(line);
    }
    mUnread = 0;
    hidePending();
    updateBacking();
}

// Unread lines and the panel's slide.

void ChatLogDisplayer::showPending() {
    if (!mPendingButton) {
        return;
    }
    const std::string key = mUnread == 1 ? "KT_CHATLOG_NEW_MESSAGE" : "KT_CHATLOG_NEW_MESSAGES";
    if (const Ref<TextField>& label = mPendingButton->textfield()) {
        label->setText(Text::ReplaceFirst(localize(key), "{0}", std::to_string(mUnread)));
    }
    mPendingButton->setVisible(true);
}

void ChatLogDisplayer::hidePending() {
    mUnread = 0;
    if (mPendingButton) {
        mPendingButton->setVisible(false);
    }
}

void ChatLogDisplayer::onPendingPressed(const Ref<BaseButton>&) {
    scrollToRatio(1);
    hidePending();
}

void ChatLogDisplayer::onListTapped(const Ref<Gesture>&) {
    ToggleExpanded();
}

void ChatLogDisplayer::ToggleExpanded() {
    if (mExpanded) {
        collapse();
    } else {
        expand();
    }
}

void ChatLogDisplayer::expand() {
    mExpanded = true;
    updateBacking();
    slideTo(mExpandedY);
}

void ChatLogDisplayer::collapse() {
    mExpanded = false;
    updateBacking();
    // Only the foot of the list stays in view when collapsed, so it goes to the newest line and
    // nothing counts as unread any more.
    scrollToRatio(1);
    hidePending();
    slideTo(mCollapsedY);
}

void ChatLogDisplayer::slideTo(double targetY) {
    // A slide still running is stopped first, or two tweens would set y at once. The new one
    // starts from the present y, so turning back half way does not jump.
    if (Ref<TweenY> running = std::exchange(mSlide, nullptr)) {
        running->Dispose();
    }
    mSlide = TweenY::Create();
    mSlide->Tween(Ref<Object>(this), y(), targetY, SLIDE_MS);
    // The tween belongs to this log, so a strong reference in its callbacks would make the two
    // keep each other alive.
    Weak<ChatLogDisplayer> weak(Ref<ChatLogDisplayer>(this));
    auto refresh = [weak] {
        if (Ref<ChatLogDisplayer> chatLog = weak.lock()) {
            if (chatLog->mInputHandler && chatLog->mInputHandler->pInputText) {
                chatLog->mInputHandler->pInputText->RefreshPosition();
            }
        }
    };
    mSlide->OnUpdate(Callback<void()>(refresh));
    mSlide->OnComplete(Callback<void(const Value&)>([refresh](const Value&) { refresh(); }));
    mSlide->Start();
}

// Sending.

int32_t ChatLogDisplayer::RestrictionAt(double now) const {
    // A line sent exactly mDelayBetweenMessages after the last one passes. The first line has no
    // earlier time and passes too.
    if (mLastMessageTime != UNSET_TIME && now - mLastMessageTime < mDelayBetweenMessages) {
        return RESTRICTION_TOO_SOON;
    }
    // With a limit of 5, the fifth line in a window passes (4 + 1 > 5 is false) and the sixth is
    // held back until the window has run out.
    if (mWindowStart != UNSET_TIME && now - mWindowStart < mWindowLength && mWindowCount + 1 > mMaxMessagesPerWindow) {
        return RESTRICTION_TOO_MANY;
    }
    return RESTRICTION_NONE;
}

void ChatLogDisplayer::CountAcceptedMessage(double now) {
    // The window is fixed and not sliding: it opens with an accepted line, and the first one
    // accepted after its end opens the next. The test is the exact opposite of the one in
    // RestrictionAt, so the two agree at the boundary.
    if (mWindowStart == UNSET_TIME || now - mWindowStart >= mWindowLength) {
        mWindowStart = now;
        mWindowCount = 1;
    } else {
        ++mWindowCount;
    }
    mLastMessageTime = now;
}

// The checks below return without calling the outcome; it runs from onSendSucceeded, or with null
// from onSendFailed. canSendCallback runs once the checks have passed and before anything is sent.
void ChatLogDisplayer::Send(const CanSend& canSendCallback, const Outcome& outcome) {
    mOutcome = outcome;
    mValidating = false;
    const Ref<SmartInputText> input = mInputHandler ? mInputHandler->pInputText : nullptr;
    if (!input) {
        return;
    }
    const std::string text = input->text().value_or("");
    if (text.find_first_not_of(" \t\n\r\f\v") == std::string::npos) {
        return;
    }
    if (GameModels::pSocialModel && !GameModels::pSocialModel->CanReceiveOrSendMessages(true)) {
        return;
    }
    const std::optional<std::string> password = GameModels::pUser ? GameModels::pUser->Password : std::nullopt;
    // Comes before the text is handed to the connection or to moderation, so a line that trips the
    // password check goes to neither.
    if (PasswordCheck::containsUserPassword(text, password) || PasswordCheck::containsWordPassword(text)) {
        return;
    }
    if (!HasOnlyAllowedCharacters(text)) {
        input->redify();
        SimpleTextPopup::ShowError(ServerError::NamingInvalidCharacters);
        return;
    }
    const double now = DeltaTime::pLastTime;
    switch (RestrictionAt(now)) {
    case RESTRICTION_TOO_SOON:
        LogInfo("chat: a line sent too soon after the last one is held back, {} ms after it",
                ToInt32(now - mLastMessageTime));
        LogSystemMessage("KT_CHATLOG_SYSTEM_MESSAGE_RULE_1");
        return;
    case RESTRICTION_TOO_MANY:
        LogInfo("chat: a line over the limit of lines a minute is held back");
        LogSystemMessage("KT_CHATLOG_SYSTEM_MESSAGE_RULE_2");
        return;
    default:
        break;
    }
    if (mLastMessageTime != UNSET_TIME) {
        LogInfo("chat: a line of the player's goes out {} ms after the last one", ToInt32(now - mLastMessageTime));
    }
    if (canSendCallback) {
        // Runs from a local copy, which stays alive even if the call replaces or clears the
        // caller's own callback.
        Callback<void()> held = canSendCallback;
        held();
    }
    // Set before the request starts, because onSendSucceeded ignores an answer that comes while
    // this is false.
    mValidating = true;
    // The answer may come after the log is gone; the weak reference then finds nothing and the
    // answer is dropped.
    Weak<ChatLogDisplayer> weak(Ref<ChatLogDisplayer>(this));
    if (isGameConnectionReady()) {
        activeGameConnection()->SendExchange(SFSCommand::SEND_CHAT_MESSAGE,
                                             ExchangeCallback([weak](const Value& result) {
                                                 if (Ref<ChatLogDisplayer> chatLog = weak.lock()) {
                                                     chatLog->onSendSucceeded(result);
                                                 }
                                             }),
                                             ExchangeErrorCallback([weak](const Ref<ServerError>&) {
                                                 if (Ref<ChatLogDisplayer> chatLog = weak.lock()) {
                                                     chatLog->onSendFailed();
                                                 }
                                             }),
                                             Value(text));
        return;
    }
    const Ref<GameScene> scene = GameScene::current();
    // Without a game connection the text goes through moderation alone, and its result is wrapped
    // in a Value so that both ways end in onSendSucceeded.
    auto moderation =
        New<ModerateChatMessageProcess>(input, text, scene ? scene->moderationLocation() : std::string("Unknown"));
    moderation->Execute(Callback<void(const Ref<UserBehaviorResult>&)>([weak](const Ref<UserBehaviorResult>& result) {
        if (Ref<ChatLogDisplayer> chatLog = weak.lock()) {
            chatLog->onSendSucceeded(Value(Ref<Object>(result)));
        }
    }));
}

void ChatLogDisplayer::onSendSucceeded(const Value& value) {
    // Drops an answer for an attempt that has already ended, for instance because Disable failed
    // it.
    if (mGone || !mValidating) {
        return;
    }
    mValidating = false;
    const Ref<UserBehaviorResult> result = As<UserBehaviorResult>(value.asObject());
    if (const Ref<SmartInputText> input = mInputHandler ? mInputHandler->pInputText : nullptr) {
        input->setText(std::string());
    }
    if (mInputHandler && mInputHandler->pSendButton) {
        mInputHandler->pSendButton->setEnabled(false);
    }
    LogInfo("chat: a line of the player's is through");
    // Counted on success only, so a failed attempt uses up neither the delay nor a place in the
    // window.
    CountAcceptedMessage(DeltaTime::pLastTime);
    if (!isGameConnectionReady()) {
        showOwnMessageLocally(result);
    }
    // Taken out of the member before it is called, so the outcome may start another Send without
    // its new callback being wiped afterwards.
    if (Outcome outcome = std::exchange(mOutcome, nullptr)) {
        outcome(result);
    }
}

void ChatLogDisplayer::onSendFailed() {
    if (!mValidating) {
        return;
    }
    // The input text is left alone, so the player can try again without typing it anew.
    mValidating = false;
    if (Outcome outcome = std::exchange(mOutcome, nullptr)) {
        outcome(nullptr);
    }
}

void ChatLogDisplayer::showOwnMessageLocally(const Ref<UserBehaviorResult>& result) {
    const Ref<GameScene> scene = GameScene::current();
    const Ref<RobotAvatar> own = scene ? scene->pMainUserRobot : nullptr;
    if (!own || !own->pGameModeData) {
        return;
    }
    // A missing result or text becomes an empty string, and the name is still logged with nothing
    // after it.
    const std::string message =
        StringFormatter::EscapeLine(result ? result->textToDisplay().value_or("") : std::string(), MAX_USER_TEXT_UNITS);
    LogUserMessage(own->pGameModeData, message);
    if (const auto activity =
            As<RobotAvatarActivityBehavior>(own->GetBehaviorByType(BehaviorType::BEHAVIOR_ACTIVITY))) {
        // The activity behaviour gets a single space in place of an empty text.
        activity->ShowMessage(message.empty() ? " " : message);
    }
}

// Frames and disposal.

void ChatLogDisplayer::handleEnterKey() {
    if (!mEnabled || mValidating || !Input3D::keyHit(KeyCode::ENTER) || !mInputHandler) {
        return;
    }
    // With a popup open or a text field focused, the key is not meant for the chat row.
    if (PopupManager::GetInstance()->GetCurrent() || TextEntryFocus::Focused()) {
        return;
    }
    const Ref<SmartInputText>& input = mInputHandler->pInputText;
    // Enter opens or closes the row only while the field is empty; typed text is not hidden by it.
    if (!input || !input->text().value_or("").empty()) {
        return;
    }
    if (mInputHandler->rowOpen()) {
        mInputHandler->Hide();
    } else {
        mInputHandler->Show();
    }
}

void ChatLogDisplayer::OnUpdate(double /*time*/, double /*deltaTime*/) {
    handleEnterKey();
    if (mInputHandler) {
        mInputHandler->Update();
    }
    // Covers the player scrolling down by hand, where no button press clears the unread count.
    if (mUnread > 0 && scrollRatio() >= 1) {
        hidePending();
    }
}

void ChatLogDisplayer::OnDispose() {
    // Set first, so that addLine and onSendSucceeded do nothing from here on.
    mGone = true;
    Reset();
    if (mOnBlockChanged && GameModels::pSocialModel && GameModels::pSocialModel->pBlocking) {
        GameModels::pSocialModel->pBlocking->pBlockChanged->remove(mOnBlockChanged);
    }
    mOnBlockChanged = nullptr;
    if (Ref<ChatLogInputHandler> handler = std::move(mInputHandler)) {
        handler->Dispose();
    }
    // Dropped without being called; a send still waiting ends silently when the log goes.
    mOutcome = nullptr;
    if (Ref<TapGesture> tap = std::move(mListTap)) {
        tap->dispose();
    }
    if (Ref<TweenY> slide = std::move(mSlide)) {
        slide->Dispose();
    }
    DynamicSprite::OnDispose();
}

}  // namespace tl
