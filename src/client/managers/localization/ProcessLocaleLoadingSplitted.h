#pragma once

#include "client/managers/resources/IResourceListener.h"
#include "client/utils/process/BaseEnqueableProcess.h"

namespace tl {

class LocaleEntry;

/// The step that loads the two locale files of a locale ("locale." + locale and the ".halvane" part) and
/// installs them. A file that cannot be loaded finishes the step with what did load, so no queue waits for ever.
class ProcessLocaleLoadingSplitted final : public BaseEnqueableProcess, public IResourceListener {
public:
    static constexpr const char* LOADING_ID = "KT_LOADING_STEP_GETTING_LOCALIZATION_FILE";
    static constexpr const char* LOCALE_PREFIX = "locale.";
    static constexpr const char* SECOND_PART_SUFFIX = ".halvane";
    static constexpr const char* LOCALE_TYPE = "locale";
    static constexpr int32_t FILE_COUNT = 2;

    /// `locale` null: the start locale. `process` false: only load the files and let them go.
    explicit ProcessLocaleLoadingSplitted(Ref<LocaleEntry> locale = nullptr, bool process = true);

    void onResourceLoaded(const Ref<Resource>& resource) override;
    void onResourceError(const Ref<Resource>& resource) override;
    void dispose() override;

protected:
    void onExecute() override;

private:
    void OnFileSettled();
    void Install();
    void ReleaseFiles();

    Ref<LocaleEntry> mLocale;
    bool mProcess;
    Ref<Resource> mMain;
    Ref<Resource> mSecond;
    int32_t mSettled = 0;
};

}  // namespace tl
