/*
 * Draws a promotion as pages of a list and keeps the title, button, dots, arrows and logo in step
 * with the page on show. Enter reads the promotion from the parameters, fills the list with its
 * entries and shows page 0. Arrows, swipes, the action button and the timer in OnUpdate move
 * mPreviousPage and mCurrentPage, then call ChangePage, which refreshes the rest and sets the next
 * timed turn. Page renderers draw their entries themselves and leave the promotion's own page to a
 * highlights sprite.
 */
#include "client/commonui/ui/timebased/ContentPromotionPopup.h"

#include <algorithm>
#include <string_view>

#include "client/app/DeltaTime.h"
#include "client/commonui/itemlist/ItemList.h"
#include "client/commonui/jsonsprite/plovette/images/DynamicImage.h"
#include "client/managers/localization/Localize.h"
#include "client/managers/popups/PopupManager.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/liveops/ContentPromotionsCatalogItemCollection.h"
#include "client/utils/easing/Easing.h"
#include "client/utils/shortcuts/GameShortcut.h"
#include "client/utils/tween/PropertyTweens.h"
#include "client/valueobjects/catalog/liveops/ContentPromotionCatalogItemValueObject.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "fingrelcustom/gestures/SwipeGesture.h"
#include "platform/system/SystemBrowser.h"
#include "plovettecustom/display/DisplayObjectContainer.h"
#include "plovettecustom/text/TextField.h"

namespace tl {

namespace {

using Promotion = ContentPromotionCatalogItemValueObject;

// Tells OnAction whether an own page's action goes to the system browser. The prefix must match in
// lower case; any other action is run as a game shortcut.
bool IsWebAddress(std::string_view action) {
    return action.starts_with("http://") || action.starts_with("https://");
}

bool IsStory(const Promotion& promotion) {
    return promotion.PromotionType == Promotion::PROMOTION_TYPE_STORY;
}

bool IsTheme(const Promotion& promotion) {
    return promotion.PromotionType == Promotion::PROMOTION_TYPE_THEME;
}

// Lets callers pass the result of a component lookup directly, as a layout may lack the field.
void SetText(const Ref<TextField>& field, const std::string& text) {
    if (field) {
        field->setText(text);
    }
}

}  // namespace

// The promotion's own page.

void ContentPromotionHighlightsDisplayer::ShowPromotion(const Ref<ContentPromotionCatalogItemValueObject>& promotion) {
    // Stored first, because the layout may not exist yet; OnComponentsCreated then fills the page
    // from the stored promotion.
    mPromotion = promotion;
    if (hasBeenCreated()) {
        fill();
    }
}

void ContentPromotionHighlightsDisplayer::OnComponentsCreated() {
    fill();
}

void ContentPromotionHighlightsDisplayer::fill() {
    if (!mPromotion) {
        return;
    }
    // With more pages the carousel shows the promotion's medium logo over this page; alone, the page has its big one.
    if (const Ref<DynamicImage> logo = GetComponentByName<DynamicImage>("promotion_big_logo")) {
        const bool alone = mPromotion->Entries().size() <= 1;
        logo->setVisible(alone);
        if (alone) {
            logo->Load(mPromotion->BigViewId());
        }
    }
    // The title steps in only when MainScreenText is absent; a text that is present but empty is
    // used as it is.
    const std::string line = localize(mPromotion->MainScreenText.value_or(mPromotion->Title.value_or("")));
    SetText(GetComponentByName<TextField>("promotion_text"), line);
}

void ContentPromotionHighlightsDisplayer::OnDispose() {
    mPromotion = nullptr;
    DynamicSprite::OnDispose();
}

// A page.

void ContentPromotionPageRenderer::OnInnerComponentsCreated() {
    mHighlights = New<ContentPromotionHighlightsDisplayer>();
    if (const Ref<DisplayObjectContainer> holder = GetComponentByName<DisplayObjectContainer>("highlights_container")) {
        holder->addChild(mHighlights);
    }
    // An entry set before the components existed was only stored by showEntry's early return, so
    // it is drawn now.
    showEntry();
}

void ContentPromotionPageRenderer::OnSetData(const Value& data) {
    mEntry = data.asObjectOf<ContentPromotionEntry>();
    showEntry();
}

// Reached both when data arrives and when the components are ready; it waits until both are there,
// so their order doesn't matter. Visibility is set both ways for each part, since a renderer may
// be given a different kind of entry later.
void ContentPromotionPageRenderer::showEntry() {
    if (!mEntry || !hasBeenCreated()) {
        return;
    }
    const Ref<BaseCatalogItemValueObject> content = mEntry->GetContent();
    // The promotion's own page is the one whose content is a promotion: it advertises nothing but itself.
    const auto promotion = As<ContentPromotionCatalogItemValueObject>(content);
    const bool ownPage = static_cast<bool>(promotion);
    const Ref<DynamicImage> picture = GetComponentByName<DynamicImage>("page_picture");
    const Ref<DisplayObject> nameBand = GetComponentByName<DisplayObject>("page_name_band");
    if (mHighlights) {
        mHighlights->setVisible(ownPage);
        if (ownPage) {
            mHighlights->ShowPromotion(promotion);
        }
    }
    if (picture) {
        picture->setVisible(!ownPage);
        // An image of the entry's own wins over the advertised item's big picture.
        if (mEntry->HasImage()) {
            picture->Load(*mEntry->GetImagePath());
        } else if (content && !ownPage) {
            // An item's big picture, drawn for the promotion under its prefix.
            picture->Load(content->GetBigPreviewViewId());
        }
    }
    const bool named = content && !ownPage;
    if (nameBand) {
        nameBand->setVisible(named);
    }
    // A page without an advertised item gets an empty name, so that none remains from an earlier
    // entry.
    SetText(GetComponentByName<TextField>("page_name"), named ? localize(content->Name) : "");
}

void ContentPromotionPageRenderer::OnClean() {
    mEntry = nullptr;
}

void ContentPromotionPageRenderer::OnInnerDispose() {
    mEntry = nullptr;
    mHighlights = nullptr;
}

// The carousel.

ContentPromotionPopup::ContentPromotionPopup() {
    RegisterAliasClass(ContentPromotionPageRenderer::ALIAS, ClassOf<Object>::Of<ContentPromotionPageRenderer>());
}

// The key used here is the one that dynamicDependencies and Enter read; a popup queued without it
// closes itself on entering.
Value ContentPromotionPopup::ParamsFor(const Ref<ContentPromotionCatalogItemValueObject>& promotion) {
    return Value::MakeMap({{PARAM_PROMOTION, Value(Ref<Object>(promotion))}});
}

void ContentPromotionPopup::OpenWithId(const std::string& promoId) {
    const Ref<ContentPromotionCatalogItemValueObject> promotion =
        CatalogsModel::pContentPromotionsCatalog->GetValueObject(promoId);
    // Enter makes the same check again, because openers that use ParamsFor directly don't pass
    // through here.
    if (!promotion || promotion->Entries().empty()) {
        return;
    }
    PopupManager::GetInstance()->EnqueuePopup(ClassOf<BasePopup>::Of<ContentPromotionPopup>(),
                                              ClassOf<BasePopupTransition>(), ParamsFor(promotion),
                                              PopupManager::TOP_LAYER, PopupManager::DOCK_CENTER);
}

std::vector<std::string> ContentPromotionPopup::dynamicDependencies() const {
    std::vector<std::string> dependencies = {ContentPromotionHighlightsDisplayer::LAYOUT,
                                             ContentPromotionPageRenderer::LAYOUT, VIP_BADGE};
    // Read from the parameters, since mPromotion stays null until Enter.
    const auto promotion = pParams.get(PARAM_PROMOTION).asObjectOf<ContentPromotionCatalogItemValueObject>();
    if (promotion) {
        // The loop runs over pointers to optionals: *picture is the optional and **picture its
        // string. Absent and empty ids are left out.
        for (const std::optional<std::string>* picture :
             {&promotion->BackDecorationViewId, &promotion->BackgroundViewId, &promotion->ForegroundViewId}) {
            if (*picture && !(*picture)->empty()) {
                dependencies.push_back(**picture);
            }
        }
    }
    return dependencies;
}

// Any of these lookups may give null, so the later uses check first. Nothing is filled in here, as
// the promotion is read in Enter.
void ContentPromotionPopup::OnComponentsCreated() {
    mList = GetComponentByName<ItemList>("item_list");
    mTitle = GetComponentByName<TextField>("title_text");
    mActionButton = GetComponentByName<BaseButton>("action_button");
    mActionButtonText = GetComponentByName<TextField>("action_button_text");
    mLeftArrow = GetComponentByName<BaseButton>("left_arrow_button");
    mRightArrow = GetComponentByName<BaseButton>("right_arrow_button");
    mDotsList = GetComponentByName<DisplayObject>("dots_list");
    mContentBackground = GetComponentByName<DisplayObject>("content_background");
    mMainTitleImage = GetComponentByName<DynamicImage>("content_main_title_image");
    mLogoContainer = GetComponentByName<DisplayObject>("item_promo_logo_container");
    if (const Ref<DisplayObject> gestureQuad = GetComponentByName<DisplayObject>("gesture_quad")) {
        mSwipe = New<SwipeGesture>(Ref<Object>(gestureQuad));
        mSwipe->direction = SwipeGesture::DIRECTION_HORIZONTAL;
        mSwipe->minVelocity = SWIPE_MIN_VELOCITY;
        mSwipe->gestureRecognizedSignal()->add(Bind(this, &ContentPromotionPopup::onSwipeRecognized));
    }
    if (mActionButton) {
        mActionButton->triggeredSignal()->add(Bind(this, &ContentPromotionPopup::onActionButton));
    }
    if (mLeftArrow) {
        mLeftArrow->triggeredSignal()->add(Bind(this, &ContentPromotionPopup::onLeftArrow));
    }
    if (mRightArrow) {
        mRightArrow->triggeredSignal()->add(Bind(this, &ContentPromotionPopup::onRightArrow));
    }
    if (mMainTitleImage) {
        // The title picture is centred when it reports that it has loaded, because centring
        // depends on its width.
        mMainTitleImage->loaded()->add(Bind(this, &ContentPromotionPopup::onTitleImageLoaded));
    }
}

void ContentPromotionPopup::Enter() {
    mPromotion = pParams.get(PARAM_PROMOTION).asObjectOf<ContentPromotionCatalogItemValueObject>();
    // The code below relies on at least one entry: entries.front() and the indexing in ChangePage
    // have no check of their own.
    if (!mPromotion || mPromotion->Entries().empty()) {
        CloseMe(true);
        return;
    }
    // Comes after the check, so a promotion with no pages to show isn't marked as read.
    CatalogsModel::pContentPromotionsCatalog->MarkAsRead(*mPromotion);
    loadPicture("background_image", mPromotion->BackgroundViewId);
    loadPicture("foreground_image", mPromotion->ForegroundViewId);
    loadPicture("back_decoration_image", mPromotion->BackDecorationViewId);
    if (const Ref<DynamicImage> logo = GetComponentByName<DynamicImage>("item_promo_logo")) {
        logo->Load(mPromotion->SmallViewId());
    }
    if (mLogoContainer) {
        mLogoContainer->setAlpha(0);
    }
    if (const Ref<DisplayObject> top = GetComponentByName<DisplayObject>("background_top_part")) {
        top->setVertexColorValues(mPromotion->HeaderColors());
    }
    const std::vector<Ref<ContentPromotionEntry>>& entries = mPromotion->Entries();
    // Emptied first, so entering again doesn't add the same dots twice.
    mActiveDots.clear();
    // Dot names count from 1 and pages from 0: with three entries the names are set_dot_1 to
    // set_dot_3, and set_dot_1 stands for page 0.
    for (size_t index = 1; index <= entries.size(); ++index) {
        if (const Ref<DisplayObject> dot = GetComponentByName<DisplayObject>(DOTS_PREFIX + std::to_string(index))) {
            mActiveDots.push_back(dot);
        }
    }
    if (mList) {
        Value pages = Value::MakeList();
        for (const Ref<ContentPromotionEntry>& entry : entries) {
            pages.push(Value(Ref<Object>(entry)));
        }
        mList->FillWithData(pages);
    }
    // -1 means that no page was shown before. The page state must be set before ChangePage, which
    // reads it.
    mPreviousPage = -1;
    mCurrentPage = 0;
    mCurrentEntry = entries.front();
    showDots();
    // Uses the default delay, so the first page gets the longer stay of a page turned by the
    // player.
    ChangePage();
}

int32_t ContentPromotionPopup::pageCount() const {
    return mPromotion ? static_cast<int32_t>(mPromotion->Entries().size()) : 0;
}

// Also false without a promotion: pageCount is then 0, and 0 + 1 < 0 fails.
bool ContentPromotionPopup::hasNextPage() const {
    return mCurrentPage + 1 < pageCount();
}

bool ContentPromotionPopup::hasPreviousPage() const {
    return mCurrentPage > 0;
}

void ContentPromotionPopup::loadPicture(const char* component, const std::optional<std::string>& viewId) {
    const Ref<DynamicImage> picture = GetComponentByName<DynamicImage>(component);
    if (!picture || !viewId || viewId->empty()) {
        return;
    }
    picture->Load(*viewId);
    // Centres with the width the picture has right after Load. The ids that Enter passes are the
    // same three that dynamicDependencies lists.
    centreOnContent(picture);
}

// Sets x alone and leaves the height as laid out. With the background at x 100 and 600 wide, an
// object 200 wide goes to 100 + (600 - 200) / 2 = 300. The sum holds where both share one
// coordinate space.
void ContentPromotionPopup::centreOnContent(const Ref<DisplayObject>& object) const {
    if (object && mContentBackground) {
        object->setX(mContentBackground->x() + (mContentBackground->width() - object->width()) / 2);
    }
}

void ContentPromotionPopup::showDots() {
    if (!mDotsList) {
        return;
    }
    mDotsList->setVisible(pageCount() > 1);
    if (pageCount() <= 1) {
        return;
    }
    if (const Ref<DisplayObjectContainer> dots = As<DisplayObjectContainer>(mDotsList)) {
        // The layout may hold more dots than there are pages, so all children are hidden and then
        // those in mActiveDots are shown again.
        for (int32_t index = 0; index < dots->pNumChildren; ++index) {
            dots->getChildAt(index)->setVisible(false);
        }
    }
    // The row is measured by the right edge of its shown dots, so hidden ones don't push it off
    // centre. Dots 20 wide at x 0, 30 and 60 give 80; on a background at x 100 and 600 wide, the
    // row goes to 100 + (600 - 80) / 2 = 360.
    double right = 0;
    for (const Ref<DisplayObject>& dot : mActiveDots) {
        dot->setVisible(true);
        right = std::max(right, dot->x() + dot->width());
    }
    if (mContentBackground) {
        mDotsList->setX(mContentBackground->x() + (mContentBackground->width() - right) / 2);
    }
}

// Brings everything in step with mCurrentPage. Callers set mPreviousPage and mCurrentPage first,
// because the logo fade depends on both, and mCurrentPage must lie between 0 and pageCount() - 1,
// as the entries are indexed unchecked.
void ContentPromotionPopup::ChangePage(bool force, double delayTime) {
    if (!mPromotion) {
        return;
    }
    if (mList) {
        mList->GoToPage(mCurrentPage, force);
    }
    const std::vector<Ref<ContentPromotionEntry>>& entries = mPromotion->Entries();
    // Must come before SetCurrentPromotionEntry, which dereferences mCurrentEntry and compares its
    // content with the promotion.
    mCurrentEntry = entries[static_cast<size_t>(mCurrentPage)];
    SetCurrentPromotionEntry();
    HandleActiveDots();
    if (mLeftArrow) {
        mLeftArrow->setVisible(hasPreviousPage());
    }
    if (mRightArrow) {
        mRightArrow->setVisible(hasNextPage());
    }
    // This is the moment the page's period starts, not the moment of the turn. With a
    // ChangePageDelay of 5000 and the clock at 10000, a page turned by the player stores 13000 and
    // turns after 18000; one turned by GoToNextPage stores 10000 and turns after 15000. A period
    // of 0 or less stores -1, which switches timed turns off.
    mNextChangeTime = mPromotion->ChangePageDelay > 0 ? DeltaTime::pLastTime + delayTime : -1;
}

void ContentPromotionPopup::HandleActiveDots() {
    for (size_t index = 0; index < mActiveDots.size(); ++index) {
        mActiveDots[index]->setColor(static_cast<int32_t>(index) == mCurrentPage ? ACTIVE_DOT_COLOR : DOT_COLOR);
    }
}

// Compares identity: the content must be the very promotion object that this popup shows. An entry
// without content is never the own page.
bool ContentPromotionPopup::onOwnPage() const {
    const Ref<BaseCatalogItemValueObject> content = mCurrentEntry ? mCurrentEntry->GetContent() : nullptr;
    return content && content.get() == mPromotion.get();
}

// Picks the title and button label from one of three kinds of page: the promotion's own, one with
// an advertised item, or one with no content, which falls back on the promotion's texts. Needs
// mCurrentEntry to be set.
void ContentPromotionPopup::SetCurrentPromotionEntry() {
    const Ref<BaseCatalogItemValueObject> content = mCurrentEntry->GetContent();
    if (content && onOwnPage()) {
        SetText(mTitle, localize(mPromotion->Title.value_or("")));
        setActionText(localize(mPromotion->ShortcutText.value_or("")));
        if (mMainTitleImage) {
            mMainTitleImage->setVisible(pageCount() > 1);
            if (pageCount() > 1) {
                mMainTitleImage->Load(mPromotion->MediumViewId());
            }
        }
    } else if (content) {
        SetText(mTitle, localize(content->Name));
        setActionText(localize(content->GetGoToShopLocale()));
        if (mMainTitleImage) {
            mMainTitleImage->setVisible(false);
        }
    } else {
        SetText(mTitle, localize(mPromotion->Title.value_or("")));
        // This label has to agree with OnAction: on a story page with another after it the button
        // moves on, and on the last it runs the promotion's shortcut.
        const bool storyGoesOn = IsStory(*mPromotion) && hasNextPage();
        setActionText(storyGoesOn ? localize(STORY_NEXT_TEXT) : localize(mPromotion->ShortcutText.value_or("")));
    }
    if (mCurrentPage == 0) {
        // The fade must be dropped before alpha is set to 0, or a running one would go on raising
        // it.
        dropLogoFade();
        if (mLogoContainer) {
            mLogoContainer->setAlpha(0);
        }
    } else if (mCurrentPage == 1 && mPreviousPage == 0) {
        // Fades in only on the step from page 0 to page 1. Coming back from page 2 to page 1
        // leaves the logo as it is, since it is already showing or still fading in.
        fadeLogoIn();
    }
}

// A layout may give the button a label of its own; otherwise the button shows the text itself.
void ContentPromotionPopup::setActionText(const std::string& text) {
    if (mActionButtonText) {
        mActionButtonText->setText(text);
    } else if (mActionButton) {
        mActionButton->setText(text);
    }
}

// Any earlier fade is dropped first, so two tweens never drive the same alpha.
void ContentPromotionPopup::fadeLogoIn() {
    dropLogoFade();
    if (!mLogoContainer) {
        return;
    }
    mLogoFade = TweenAlpha::Create()->Tween(Ref<Object>(mLogoContainer), 0, 1, LOGO_FADE_MS, &Easing::Quintic.Out,
                                            LOGO_FADE_DELAY_MS);
    mLogoFade->Start();
}

// Disposes the tween as well as releasing it, so that it stops changing the logo's alpha. Does
// nothing when no fade is held.
void ContentPromotionPopup::dropLogoFade() {
    if (mLogoFade) {
        mLogoFade->Dispose();
        mLogoFade = nullptr;
    }
}

// The negative value also covers the time before Enter has shown a page, as mNextChangeTime starts
// at -1.
void ContentPromotionPopup::OnUpdate(double time, double deltaTime) {
    BasePopup::OnUpdate(time, deltaTime);
    if (!mPromotion || mNextChangeTime < 0) {
        return;
    }
    // The turn happens on the first update past the period; GoToNextPage then stores a new start
    // time through ChangePage.
    if (DeltaTime::pLastTime - mNextChangeTime > mPromotion->ChangePageDelay) {
        GoToNextPage();
    }
}

// The step for the timer and the action button. Unlike ShowNextPage it wraps from the last page to
// the first and passes a delay of 0, so the new page gets the plain period. With a single page it
// shows page 0 again and restarts the period.
void ContentPromotionPopup::GoToNextPage() {
    if (hasNextPage()) {
        mPreviousPage = mCurrentPage;
        ++mCurrentPage;
        ChangePage(false, 0);
        return;
    }
    mPreviousPage = mCurrentPage;
    mCurrentPage = 0;
    ChangePage(true, 0);
}

// The step for the player's arrows and swipes: it stops at the last page and gives the new page
// the longer stay. At the end nothing changes, and the running period isn't restarted.
void ContentPromotionPopup::ShowNextPage() {
    if (hasNextPage()) {
        mPreviousPage = mCurrentPage;
        ++mCurrentPage;
        ChangePage();
    }
}

void ContentPromotionPopup::ShowPreviousPage() {
    if (hasPreviousPage()) {
        mPreviousPage = mCurrentPage;
        --mCurrentPage;
        ChangePage();
    }
}

// A drag to the right brings back the page on the left. An offset of exactly 0 counts as a step
// forward.
void ContentPromotionPopup::OnSwipe(double offsetX) {
    if (offsetX > 0) {
        ShowPreviousPage();
    } else {
        ShowNextPage();
    }
}

void ContentPromotionPopup::onSwipeRecognized(const Ref<Gesture>& /*gesture*/, const GestureState& /*state*/,
                                              const GestureState& /*old*/) {
    if (mSwipe) {
        OnSwipe(mSwipe->offsetX());
    }
}

// The own page is tested first, so its action applies whatever the promotion's type: a web
// address, a game shortcut, or the next page when there is no action. Other pages go by type: a
// theme opens the browser for the page's item, a story moves on until its last page, and the rest
// run the shortcut if there is one.
void ContentPromotionPopup::OnAction() {
    if (!mPromotion || !mCurrentEntry) {
        return;
    }
    const std::optional<std::string>& action = mPromotion->ShortcutAction;
    const bool hasAction = action && !action->empty();
    if (onOwnPage()) {
        if (hasAction && IsWebAddress(*action)) {
            SystemBrowser::Open(*action);
        } else if (hasAction) {
            GameShortcut::ExecuteShortcutAction(*action);
        } else {
            GoToNextPage();
        }
        return;
    }
    if (IsTheme(*mPromotion)) {
        // A theme page without content has nothing to open, so the button does nothing there.
        if (const Ref<BaseCatalogItemValueObject> content = mCurrentEntry->GetContent()) {
            GameShortcut::OpenBrowserFor(content);
        }
    } else if (IsStory(*mPromotion)) {
        if (hasNextPage()) {
            GoToNextPage();
        } else {
            GameShortcut::ExecuteShortcutAction(action.value_or(""));
        }
    } else if (hasAction) {
        GameShortcut::ExecuteShortcutAction(*action);
    }
}

void ContentPromotionPopup::onActionButton(const Ref<BaseButton>& /*button*/) {
    OnAction();
}

void ContentPromotionPopup::onLeftArrow(const Ref<BaseButton>& /*button*/) {
    ShowPreviousPage();
}

void ContentPromotionPopup::onRightArrow(const Ref<BaseButton>& /*button*/) {
    ShowNextPage();
}

// The picture's width may differ from one load to the next, so it is centred anew each time.
void ContentPromotionPopup::onTitleImageLoaded(const Ref<DynamicImage>& image) {
    centreOnContent(image);
}

void ContentPromotionPopup::OnInnerDispose() {
    if (mSwipe) {
        // The handler is taken off before the gesture is disposed. Bind is given the same object
        // and method as when it was added, so that remove can find it.
        mSwipe->gestureRecognizedSignal()->remove(Bind(this, &ContentPromotionPopup::onSwipeRecognized));
        mSwipe->dispose();
        mSwipe = nullptr;
    }
    // Stopped here, so that no fade goes on writing to the logo container of a disposed popup.
    dropLogoFade();
    mActiveDots.clear();
    mCurrentEntry = nullptr;
    // With no promotion, OnUpdate, OnAction and ChangePage return at once and pageCount gives 0,
    // so a late call does nothing.
    mPromotion = nullptr;
}

}  // namespace tl
