/*
 * Hands out view objects by key, reusing a free one before making another. A fetch goes through
 * FindFree, which restores the object's recorded look, and falls back to MakeEntry, which
 * instantiates a copy and records its look while it is still untouched. Entries, looks and the
 * per-key index lists are tied together by the entry's position, so the three must grow together.
 */
#include "battle/units/BattleObjectPool.h"

#include <algorithm>

#include "engine/anim/Skeleton.h"
#include "engine/assets/Asset.h"
#include "engine/core/Log.h"
#include "engine/ui/Template.h"
#include "framework/ResourceManager.h"

namespace {

using engine::Material;

// Whether the asset at key is in the resource cache; an asset not there is sent for, so that a later
// fetch finds it, but never waited for.
bool IsLoaded(const std::string& key) {
    // The answer lives in shared state because the callback may run after this function has
    // returned. If it runs within the call, the result is known at once; otherwise answered is
    // still false here and the key counts as not loaded for this fetch.
    auto answer = std::make_shared<std::shared_ptr<engine::TextAsset>>();
    auto answered = std::make_shared<bool>(false);
    ResourceManager::LoadResourceAsync<engine::TextAsset>(key, [answer, answered](auto asset) {
        *answer = std::move(asset);
        *answered = true;
    });
    if (!*answered) engine::Log::Warning("pool fetch of " + key + " would wait for its asset; nothing made");
    if (*answered && !*answer) engine::Log::Error("pool fetch of " + key + ": the asset did not load");
    return *answer != nullptr;
}

}  // namespace

BattleObjectPool::BattleObjectPool(engine::Handle<engine::GameObject> parent) : mParent(std::move(parent)) {}

ObjectPoolData* BattleObjectPool::GetObjectByKeyInPool(const std::string& key,
                                                       const std::string& prefabObject) {
    // Reuse is decided by key alone: when a free entry exists, prefabObject is not looked at.
    ObjectPoolData* entry = FindFree(key);
    if (!entry) entry = MakeEntry(key, prefabObject);
    if (!entry) return nullptr;
    entry->mIsUse = true;
    entry->mObject->SetActive(true);
    return entry;
}

// An entry whose object was destroyed after all (with its scene, say) has nothing to hand out.
ObjectPoolData* BattleObjectPool::FindFree(const std::string& key) {
    const auto found = mEntriesByKey.find(key);
    if (found == mEntriesByKey.end()) return nullptr;
    for (const size_t index : found->second) {
        ObjectPoolData& entry = *mObjectPoolDataList[index];
        // The handed-out flag is set by the caller, GetObjectByKeyInPool, not here.
        if (entry.mIsUse || !entry.mObject) continue;
        // The look is restored on reuse, not on return, so a free object may still carry its last
        // user's scale and material values.
        PutBack(*entry.mObject, mLooks[index]);
        return &entry;
    }
    return nullptr;
}

ObjectPoolData* BattleObjectPool::MakeEntry(const std::string& key, const std::string& prefabObject) {
    engine::GameObject* object = MakeObject(key, prefabObject);
    if (!object) return nullptr;
    auto entry = std::make_unique<ObjectPoolData>();
    entry->mKey = key;
    entry->mUniqueKey = mUniquePoolKey++;
    entry->mObject = object;
    // The look must be taken before the caller receives the object and changes it.
    mLooks.push_back(LookOf(*object));
    // The size before the push is the new entry's index: with 3 entries present, 3 is stored and
    // the entry lands at position 3. Swapping this line with the next would make the index one too
    // high.
    mEntriesByKey[key].push_back(mObjectPoolDataList.size());
    mObjectPoolDataList.push_back(std::move(entry));
    // The vector holds pointers, so this address stays valid when the vector later reallocates.
    return mObjectPoolDataList.back().get();
}

engine::GameObject* BattleObjectPool::MakeObject(const std::string& key,
                                                 const std::string& prefabObject) const {
    // Only a fetch without prefabObject has to find its asset in the cache; a given template goes
    // straight to Instantiate.
    if (prefabObject.empty() && !IsLoaded(key)) return nullptr;
    const std::string& templateKey = prefabObject.empty() ? key : prefabObject;
    return engine::Template::Instantiate(templateKey, mParent.Get()).root;
}

BattleObjectPool::TemplateLook BattleObjectPool::LookOf(engine::GameObject& object) {
    TemplateLook look{object.GetTransform().localScale, {}};
    std::vector<engine::Renderer*> renderers;
    object.GetComponentsInChildren(renderers, true);
    for (engine::Renderer* renderer : renderers) {
        TemplateLook::RendererLook& saved = look.renderers.emplace_back();
        saved.renderer = renderer;
        for (const Material& material : renderer->GetMaterials()) {
            saved.materials.push_back({material.GetFloat(Material::kFadeAmount),
                                       material.GetFloat(Material::kNegativeAmount),
                                       material.GetFloat(Material::kHitEffectBlend)});
        }
    }
    return look;
}

void BattleObjectPool::PutBack(engine::GameObject& object, const TemplateLook& look) {
    object.GetTransform().localScale = look.localScale;
    for (const TemplateLook::RendererLook& saved : look.renderers) {
        engine::Renderer* renderer = saved.renderer.Get();
        if (!renderer) continue;
        const auto materials = renderer->GetMaterials();
        // The material count may differ from the recorded one, so only the positions both lists
        // share are restored.
        const size_t count = std::min(materials.size(), saved.materials.size());
        for (size_t i = 0; i < count; ++i) {
            materials[i].SetFloat(Material::kFadeAmount, saved.materials[i].fade);
            materials[i].SetFloat(Material::kNegativeAmount, saved.materials[i].negative);
            materials[i].SetFloat(Material::kHitEffectBlend, saved.materials[i].hitBlend);
        }
    }
    std::vector<engine::SkeletonAnimation*> skeletons;
    object.GetComponentsInChildren(skeletons, true);
    for (engine::SkeletonAnimation* skeleton : skeletons) skeleton->timeScale = 1;
}
