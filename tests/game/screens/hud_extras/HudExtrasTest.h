#pragma once
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <utility>
#include <vector>

#include "../hud/HudScreenTest.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/SpriteRenderer.h"
#include "screens/hud/HeroMantisSceneUICtr.h"
#include "screens/hud/MainQuest.h"
#include "screens/hud/MainQuestDialog.h"
#include "screens/hud/MantisStatusItem.h"
#include "screens/hud/StatueCtr.h"

// The statue, the main quest and the hero area's buttons in the main scene as the game builds it.
// Dialog requests can be recorded instead of opened, for the screens other work builds.
class HudExtrasTest : public HudScreenTest {
  protected:
    struct Request {
        std::string path;
        GameUi::ParametersPtr parameters;
    };

    // Dialog requests are kept (and nothing opens) from now on.
    void RecordDialogs() {
        GameUi::Current().createDialog = [this](const std::string& path, GameUi::ParametersPtr parameters,
                                                GameUi::CompleteCallback) {
            mRequests.push_back({path, std::move(parameters)});
        };
    }
    int Requested(const std::string& path) const {
        int n = 0;
        for (const Request& r : mRequests) n += r.path == path;
        return n;
    }
    // The "isSpecail" of the last handbook request (false when none had one).
    bool LastHandbookIsSpecail() const {
        for (auto it = mRequests.rbegin(); it != mRequests.rend(); ++it) {
            if (it->path != Constant::MantisHandbookDialog || !it->parameters) continue;
            const auto found = it->parameters->find("isSpecail");
            const bool* value =
                found == it->parameters->end() ? nullptr : std::any_cast<bool>(&found->second);
            return value && *value;
        }
        return false;
    }

    template <typename T>
    static T* InHud() {
        engine::GameObject* root = HudRoot();
        return root ? root->GetComponentInChildren<T>(true) : nullptr;
    }
    static StatueCtr* Statue() { return InHud<StatueCtr>(); }
    static MainQuest* Quest() { return InHud<MainQuest>(); }
    static HeroMantisSceneUICtr* HeroControls() { return InHud<HeroMantisSceneUICtr>(); }
    static MantisStatusItem* StatueItem() {
        BreedScene* farm = BreedManager::Instance().mScene.Get();
        return farm ? farm->GetGameObject()->GetComponentInChildren<MantisStatusItem>(true) : nullptr;
    }
    static std::string SlotSprite(int slot) {
        MantisStatusItem* item = StatueItem();
        engine::SpriteRenderer* sprite = item ? item->mMantisStatusSpriteRenders.at(slot - 1).Get() : nullptr;
        return sprite ? sprite->sprite : "";
    }
    static engine::CanvasGroup* Light(int slot) {
        MantisStatusItem* item = StatueItem();
        return item ? item->mMantisStatusLightCanvasGs.at(slot - 1).Get() : nullptr;
    }
    static bool LightShown(int slot) { return Shown(Light(slot) ? Light(slot)->GetGameObject() : nullptr); }
    static void Hold(const std::string& shard) { Model().mProps[shard] = 1; }
    // The player holds no statue shard.
    static void DropShards() {
        engine::OrderedMap<std::string, int64_t> kept;
        for (const auto& [id, count] : Model().mProps)
            if (id.rfind(Constant::Statue_Shard_ID, 0) != 0) kept[id] = count;
        Model().mProps = kept;
    }

    std::vector<Request> mRequests;
};
