#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <typeindex>

#include "engine/assets/AssetLoader.h"

// One entry of the asset cache: the loaded content of a key (null when its load failed), and the
// typed assets made from it on request, each made once.
class ResouceItem {
  public:
    uint32_t m_Crc = 0;
    std::string m_Path;
    engine::AssetContent m_Obj;

    // The asset as T (made by T::FromContent), or null when the load failed or the content is not a T.
    template <typename T>
    std::shared_ptr<T> As() {
        if (!m_Obj) return nullptr;
        auto& made = mTyped[std::type_index(typeid(T))];
        if (!made) made = T::FromContent(m_Path, *m_Obj);
        return std::static_pointer_cast<T>(made);
    }

  private:
    std::map<std::type_index, std::shared_ptr<void>> mTyped;
};
