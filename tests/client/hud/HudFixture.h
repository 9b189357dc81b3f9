#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "client/commonui/PlovetteRoot.h"
#include "client/layout/PackFixture.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/room/GameModeUserData.h"
#include "client/online/services/ServiceManager.h"
#include "client/online/services/SocialService.h"
#include "client/social/Friend.h"
#include "client/social/MingleronHandler.h"
#include "client/utils/tween/TweenManager.h"

namespace tl::test {

/// The pack at one screen size with the social platform's client in place (no platform answers, but a membership
/// already known answers at once), frames that run the shared tweens and the 2D root, and pictures of the stage.
class HudFixture : public PackFixture {
protected:
    void SetUp() override {
        PackFixture::SetUp();
        root->Init();
        GameModels::Create();
        ServiceManager::pSocialService = New<SocialService>(New<MingleronHandler>());
    }
    void TearDown() override {
        root->CleanAllNotifications();
        ServiceManager::pSocialService = nullptr;
        PackFixture::TearDown();
    }

    /// Frames of the whole update: the shared tweens, then the root with its toast lists.
    void run(int32_t frames) {
        for (int32_t index = 0; index < frames; ++index) {
            tick();
        }
    }
    bool runUntil(const std::function<bool()>& done, std::optional<int32_t> limit = std::nullopt) {
        return waitUntil(done, limit, [this] { tick(); });
    }
    /// The same for a wait after which a picture is taken as soon as `done`: each of its frames is rasterised.
    bool runUntilShown(const std::function<bool()>& done, std::optional<int32_t> limit = std::nullopt) {
        return StepUntil(done, limit, [this] { tick(); });
    }
    void tick() {
        TweenManager::GetInstance()->Update(sClock, FRAME_MS);
        root->Update(sClock, FRAME_MS);
        PollPlatformIo();
        frame();
    }
    void save(const std::string& name) {
        if (Ref<Bitmap> picture = context->drawToBitmap()) {
            SaveScreen(name + "_" + PackScreenText(GetParam()), *picture);
        }
    }

    /// A player of the room; `vip` gives their profile a known VIP membership, `false` a known plain one.
    static Ref<GameModeUserData> Player(int32_t actorId, const std::string& name, std::optional<bool> vip = {}) {
        auto record = New<GameModeUserData>();
        record->ActorId = actorId;
        record->SmartfoxUserId = actorId;
        record->setName(name);
        record->ProfileId = "profile-" + std::to_string(actorId);
        if (vip) {
            if (const Ref<IFriend> profile = record->profile()) {
                profile->membership().initializeWithData(
                    *vip ? std::optional<std::string>(VipTierConstants::REGULAR_VIP) : std::nullopt);
            }
        }
        return record;
    }
};

}  // namespace tl::test
