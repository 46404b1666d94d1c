/*
 * Builds the image paths and click records that reward cells use, and works out the number a prop
 * shows. The helpers hold no state: cells pass in their own handles and values, and a handle that
 * finds nothing is skipped. Record and OpenDetail form a pair: a cell makes the record when it is
 * set up and hands it back when it is clicked.
 */
#include "screens/main/GoodsArt.h"

#include <optional>

#include "engine/ui/Image.h"
#include "framework/AudioManager.h"
#include "framework/UnityHelper.h"
#include "model/GameFunction.h"
#include "tables/StaticDataInterface.h"

namespace {

// The summed count of the goods with the id; zero without a list.
int64_t CountOf(const std::optional<GoodsList>& goods, const std::string& id) {
    int64_t sum = 0;
    if (!goods) return sum;
    // A list may hold the id more than once, so every match is added.
    for (const GoodsInfo& g : *goods)
        if (g.ID == id) sum += g.count;
    return sum;
}

}  // namespace

void GoodsArt::SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.Get()) o->SetActive(active);
}

void GoodsArt::SetSprite(const engine::Handle<engine::Image>& image, const std::string& path) {
    if (image.Get()) UnityHelper::UpdateSprite(path, image, true);
}

std::string GoodsArt::Numbered(const char* path, int number) {
    return path + std::to_string(number) + ".png";
}

std::string GoodsArt::PropIcon(const std::string& icon) {
    return "Common/ImageRes/Props/" + icon + ".png";
}

std::string GoodsArt::HeroPicture(const std::string& icon) {
    return "Common/ImageRes/MantisHero/shenpin_pic_" + icon + ".png";
}

std::string GoodsArt::QualityLabel(int quality) {
    return Numbered("Common/ImageRes/MantisQuality/txt_tongyong_pinzhi", quality);
}

std::string GoodsArt::HeroQualityLabel(int heroQuality) {
    return Numbered("Common/ImageRes/MantisHeroQuality/img_hero_quality_", heroQuality);
}

// Type decides how the count is read: 3 timed gold props whose reward list holds 200 Gold show
// 600, while 3 of an ordinary prop show 3. If the reward call gives no list, the result is 0.
int64_t GoodsArt::ShownCount(const Static_Prop_t& prop, int64_t propCount) {
    switch (static_cast<PropType>(prop.Type)) {
        case PropType::TimeGold:
            return propCount * CountOf(GameFunction::GetGoldNotEnoughReward(prop.Parameter, false), "Gold");
        case PropType::TimeDiamond:
            return propCount *
                   CountOf(GameFunction::GetDiamondNotEnoughReward(prop.Parameter, false), "Diamond");
        default:
            return propCount;
    }
}

GoodsInfo GoodsArt::Record(GoodsType type, const std::string& id, std::optional<HeroMantisBaseInfo> hero) {
    GoodsInfo record;
    record.type = type;
    record.ID = id;
    record.heroMantisInfo = std::move(hero);
    return record;
}

void GoodsArt::OpenDetail(GoodsType type, const std::optional<GoodsInfo>& record) {
    // Checked before the sound, so a click on a cell with nothing to open stays silent.
    if (type == GoodsType::None || !record) return;
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayDefaultClickSound();
    GameFunction::OpenGoodsMsgDialog(*record);
}
