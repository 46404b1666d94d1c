#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "model/GoodsInfo.h"

namespace engine {
class Image;
}
struct Static_Prop_t;

// What the reward cells share: showing and hiding their parts, the sprite paths of goods and the
// count a prop shows.
class GoodsArt {
  public:
    static constexpr int kHeroFrameBase = 104;  // hero qualities run the other way from goods qualities

    static void SetActive(const engine::Handle<engine::GameObject>& object, bool active);
    template <typename T>
    static void SetActiveOf(const engine::Handle<T>& component, bool active) {
        if (T* c = component.Get()) c->GetGameObject()->SetActive(active);
    }
    // Loads the sprite into the image at its native size, when there is an image.
    static void SetSprite(const engine::Handle<engine::Image>& image, const std::string& path);
    // path + number + ".png".
    static std::string Numbered(const char* path, int number);
    static std::string PropIcon(const std::string& icon);
    static std::string HeroPicture(const std::string& icon);
    static std::string QualityLabel(int quality);
    static std::string HeroQualityLabel(int heroQuality);
    // The count a prop shows for propCount of it: time-worth gold and diamonds show the gold or
    // diamonds of their minutes of the current chapter (not by ad); other props their count.
    static int64_t ShownCount(const Static_Prop_t& prop, int64_t propCount);
    // The minimal record a click opens: the kind, the id and, for a hero, its record; never the
    // count or an individual mantis.
    static GoodsInfo Record(GoodsType type, const std::string& id, std::optional<HeroMantisBaseInfo> hero);
    // A click on a clickable cell: the detail popup of its record, with the click sound; nothing
    // for a cell without a kind or a record.
    static void OpenDetail(GoodsType type, const std::optional<GoodsInfo>& record);
};
