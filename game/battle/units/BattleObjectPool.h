#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "battle/units/ObjectPoolData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Renderer.h"

// The object pool of one battle scene (chapter, duel or farm): reusable view objects made from
// templates, keyed by the template's asset path or by its object name (both kinds share the pool).
// Entries are never removed and never move, so views may keep a pointer to theirs; a view that its
// scene destroys hands its entry back with ObjectPoolData::Destory instead of destroying the object.
// A reused object is put back as its template left it (active, local scale, the fade, negative and
// hit-blend material values, skeleton time scale 1) before its next user sets it up.
class BattleObjectPool {
  public:
    // New objects are made under parent (none: at the top of the active scene).
    explicit BattleObjectPool(engine::Handle<engine::GameObject> parent = nullptr);

    // The first free entry of key in pool order, else a new one whose object is a copy of the
    // template prefabObject (a template key) or, without one, of the asset at key, which must already
    // be in the resource cache: a fetch never waits. The entry is in use and its object active.
    // Null (logged) when no object can be made.
    ObjectPoolData* GetObjectByKeyInPool(const std::string& key, const std::string& prefabObject = "");

    // The pool in creation order.
    const std::vector<std::unique_ptr<ObjectPoolData>>& Entries() const { return mObjectPoolDataList; }

  private:
    // The values a reused object gets back: those of the fresh copy.
    struct TemplateLook {
        struct MaterialLook {
            float fade = 0;
            float negative = 0;
            float hitBlend = 0;
        };
        struct RendererLook {
            engine::Handle<engine::Renderer> renderer;
            std::vector<MaterialLook> materials;
        };
        engine::Vector3 localScale;
        std::vector<RendererLook> renderers;
    };

    ObjectPoolData* FindFree(const std::string& key);
    ObjectPoolData* MakeEntry(const std::string& key, const std::string& prefabObject);
    engine::GameObject* MakeObject(const std::string& key, const std::string& prefabObject) const;
    static TemplateLook LookOf(engine::GameObject& object);
    static void PutBack(engine::GameObject& object, const TemplateLook& look);

    std::vector<std::unique_ptr<ObjectPoolData>> mObjectPoolDataList;
    std::vector<TemplateLook> mLooks;  // by entry index
    std::unordered_map<std::string, std::vector<size_t>> mEntriesByKey;
    int mUniquePoolKey = 1;
    engine::Handle<engine::GameObject> mParent;
};
