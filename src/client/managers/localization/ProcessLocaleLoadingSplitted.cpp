/*
 * Loads the two files of a locale side by side and goes on once both are settled, whether by
 * success, failure or absence. onExecute starts the loads, the two resource callbacks raise the
 * count, and OnFileSettled installs the texts if asked to and finishes the step.
 */
#include "client/managers/localization/ProcessLocaleLoadingSplitted.h"

#include <utility>
#include <vector>

#include "base/Log.h"
#include "client/managers/localization/LocaleEntry.h"
#include "client/managers/localization/LocalizationManager.h"
#include "client/managers/localization/OSLocale.h"
#include "client/managers/resources/Resource.h"
#include "client/managers/resources/ResourceManager.h"

namespace tl {

ProcessLocaleLoadingSplitted::ProcessLocaleLoadingSplitted(Ref<LocaleEntry> locale, bool process)
    : BaseEnqueableProcess(LOADING_ID), mLocale(std::move(locale)), mProcess(process) {}

void ProcessLocaleLoadingSplitted::onExecute() {
    Ref<ProcessLocaleLoadingSplitted> self(this);
    if (!mLocale) {
        OSLocale::CheckLocale();
        mLocale = OSLocale::GetLocale();
    }
    // With no locale, or with one that is installed already, the step finishes at once.
    if (!mLocale || mLocale == LocalizationManager::GetInstance()->pCurrentLocale) {
        Finish();
        return;
    }
    const std::string mainId = LOCALE_PREFIX + mLocale->pLocale;
    ResourceManager& resources = *ResourceManager::GetInstance();
    mMain = resources.GetResource(mainId, LOCALE_TYPE);
    mSecond = resources.GetResource(mainId + SECOND_PART_SUFFIX, LOCALE_TYPE);
    // A file without a resource counts as settled at once: there is nothing to wait for.
    mSettled = (mMain ? 0 : 1) + (mSecond ? 0 : 1);
    if (!mMain || !mSecond) {
        LogWarn("locale \"{}\": a locale file has no resource", mLocale->pLocale);
    }
    // With neither resource there, no callback will come, so the step is settled by hand. With one
    // missing the count starts at 1 and the other file's callback brings it to 2.
    if (mSettled == FILE_COUNT) {
        OnFileSettled();
        return;
    }
    // The braced list holds its own Refs, so the loop is not disturbed if a callback leads to
    // ReleaseFiles and clears the members. A disposed step starts no further load.
    for (const Ref<Resource>& file : {mMain, mSecond}) {
        if (file && !mDisposed) {
            file->LoadAndPointee(self);
        }
    }
}

void ProcessLocaleLoadingSplitted::onResourceLoaded(const Ref<Resource>& resource) {
    if (resource == mMain || resource == mSecond) {
        ++mSettled;
        OnFileSettled();
    }
}

void ProcessLocaleLoadingSplitted::onResourceError(const Ref<Resource>& resource) {
    if (resource == mMain || resource == mSecond) {
        LogWarn("locale file \"{}\" could not be loaded; the locale goes on without it", resource->pId);
        ++mSettled;
        OnFileSettled();
    }
}

void ProcessLocaleLoadingSplitted::OnFileSettled() {
    // Besides waiting for both files, this keeps a late callback from installing or finishing a
    // second time.
    if (mSettled < FILE_COUNT || mDone || mDisposed) {
        return;
    }
    Ref<ProcessLocaleLoadingSplitted> self(this);
    if (mProcess) {
        Install();
    }
    Finish();
}

void ProcessLocaleLoadingSplitted::Install() {
    std::vector<Value> pieces;
    // The order matters: the second file is read last, so its text wins for a key found in both. A
    // file that failed is left out.
    for (const Ref<Resource>& file : {mMain, mSecond}) {
        if (file && file->isLoaded()) {
            pieces.push_back(file->content());
        }
    }
    LocalizationManager::GetInstance()->InitMultiple(mLocale, std::move(pieces));
    ReleaseFiles();
}

void ProcessLocaleLoadingSplitted::ReleaseFiles() {
    Ref<ProcessLocaleLoadingSplitted> self(this);
    // The member is emptied before Unload, so a repeated call, such as dispose after Install,
    // finds nothing left to release. When mProcess is false Install does not run, and the release
    // comes from dispose.
    if (Ref<Resource> main = std::exchange(mMain, nullptr)) {
        main->Unload(self);
    }
    if (Ref<Resource> second = std::exchange(mSecond, nullptr)) {
        second->Unload(self);
    }
}

void ProcessLocaleLoadingSplitted::dispose() {
    ReleaseFiles();
    mLocale = nullptr;
    BaseEnqueableProcess::dispose();
}

}  // namespace tl
