#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <typeindex>

#include "engine/assets/AssetLoader.h"

// One entry of the asset cache: the loaded content of a key (null when its load failed, or for an
// asset made elsewhere), and the typed assets made from it on request, each made once.
class ResouceItem {
  public:
    uint32_t m_Crc = 0;
    std::string m_Path;
    engine::AssetContent m_Obj;

    // The asset as T: the one held, else one made by T::FromContent; null when the load failed or
    // the entry is not a T.
    template <typename T>
    std::shared_ptr<T> As() {
        auto& made = mTyped[std::type_index(typeid(T))];
        if (!made && m_Obj) made = T::FromContent(m_Path, *m_Obj);
        return std::static_pointer_cast<T>(made);
    }
    // Holds an asset made elsewhere (a sprite from its atlas), answered by As<T>.
    template <typename T>
    void Hold(std::shared_ptr<T> asset) {
        mTyped[std::type_index(typeid(T))] = std::move(asset);
    }

  private:
    std::map<std::type_index, std::shared_ptr<void>> mTyped;
};
