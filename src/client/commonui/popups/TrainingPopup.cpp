#include "client/commonui/popups/TrainingPopup.h"

#include "client/commonui/choiceoverlay/ChoiceOverlayBasePopup.h"
#include "client/commonui/popups/SimpleYesNoPopup.h"
#include "client/managers/scene/SceneManager.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameModesCatalogItemCollection.h"
#include "client/valueobjects/catalog/GameModeCatalogItemValueObject.h"

namespace tl {

bool TrainingPopup::OpenWith(int32_t gameMode, const Ref<ChoiceOverlayConfiguration>& configuration,
                             const Callback<void()>& callback, const Callback<void()>& cancel) {
    const Ref<GameModeCatalogItemValueObject> mode =
        CatalogsModel::pGameModeCatalog ? CatalogsModel::pGameModeCatalog->GetValueObject(gameMode) : nullptr;
    if (!mode || mode->TrainingResId.empty()) {
        return false;
    }
    const int32_t trainingScene = mode->SceneId;
    SimpleYesNoPopup::OpenWith(mode->TrainingResId + QUESTION_SUFFIX, mode->TrainingResId + HEADER_SUFFIX,
                               [trainingScene, configuration, callback, cancel](int32_t answer) {
                                   if (answer == SimpleYesNoPopup::RESPONSE_YES) {
                                       SceneManager::GetInstance()->ChangeScene(trainingScene);
                                   } else if (answer == SimpleYesNoPopup::RESPONSE_NO) {
                                       if (configuration) {
                                           ChoiceOverlayBasePopup::OpenWith(configuration);
                                       } else if (callback) {
                                           callback();
                                       }
                                   } else if (cancel) {
                                       cancel();
                                   }
                               });
    return true;
}

}  // namespace tl
