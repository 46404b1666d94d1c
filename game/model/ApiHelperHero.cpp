/*
 * Raises heroes in level, star and talent, and draws new ones from the card pool. Each operation
 * follows one path: find the hero or pool, test what can refuse, pay through ApiHelper, change
 * UserModel, answer the callback, then report to tasks or analytics. Talents take two calls:
 * HeroMantisStartUpTalent draws candidates and stores them as the hero's offer, and
 * HeroMantisReplaceTalent goes on only if the model accepts the chosen talent from that offer.
 */
#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/Constant.h"
#include "framework/RandomHelper.h"
#include "framework/Utils.h"
#include "model/ApiHelper.h"
#include "model/GameFunction.h"
#include "model/GameUi.h"
#include "model/UserModel.h"
#include "services/DataAnalyticsManager.h"
#include "tables/StaticDataInterface.h"

namespace {

constexpr int kCandidateCount = 3;
constexpr int kCardPool = 1;
// A drawn hero takes the place of one prop draw: one hero and two draws, or three draws without a
// hero.
constexpr int kPropsWithHero = 2;
constexpr int kPropsWithoutHero = 3;

using TalentList = std::vector<TalentInfo>;

// Points at the stored hero, so values read through it after a model change are the new ones; the
// level and star reports below rely on that.
MyHeroMantisInfo* FindHero(int64_t uid) {
    auto& heroes = UserModel::Instance().mMyHeroMantisInfos;
    const auto it = heroes.find(uid);
    return it == heroes.end() ? nullptr : &it->second;
}

void Answer(const ApiHelper::CodeCallback& callBack, int code) {
    if (callBack) callBack(code);
}

void RefuseUnknownHero(const ApiHelper::CodeCallback& callBack) {
    GameUi::AddTipDialog("不存在的螳螂");
    Answer(callBack, ApiHelper::kRefused);
}

// A level above the held one (0 when not held), drawn with the parallel weights; none when no
// level of the list lies above it.
std::optional<int> CandidateLevel(int heldLevel, bool isAds) {
    const StaticConfig& config = StaticDataInterface::Configs;
    const std::vector<int32_t> levels = config.GetIntArrayDataById("HeroSkillLevel");
    const std::vector<int32_t> weights =
        config.GetIntArrayDataById(isAds ? "ADHeroSkillLevelWeight" : "HeroSkillLevelWeight");
    std::vector<int32_t> higher;
    std::vector<int32_t> higherWeights;
    // Stops at the shorter list, so a level without a weight is never drawn.
    for (size_t i = 0; i < levels.size() && i < weights.size(); ++i) {
        if (levels[i] <= heldLevel) continue;
        higher.push_back(levels[i]);
        higherWeights.push_back(weights[i]);
    }
    if (higher.empty()) return std::nullopt;
    return RandomHelper::RandomItemByWeights(higher, higherWeights);
}

// Rollable talents the hero can still gain or raise.
std::vector<const Static_Talent_t*> EligibleTalents(const MyHeroMantisInfo& hero) {
    const int maxLevel = StaticDataInterface::Configs.GetIntDataById("TalentMaxLevel");
    std::vector<const Static_Talent_t*> eligible;
    for (const Static_Talent_t* talent : StaticDataInterface::Talent.GetAllTalent()) {
        // Only talents marked random and of skill type 1 or 2 may be offered.
        if (talent->IsRandom != 1 || (talent->SkillType != 1 && talent->SkillType != 2)) continue;
        const auto held = hero.talentInfos.find(talent->ID);
        // A held talent drops out at the top level; one not held has no entry and stays eligible.
        if (held != hero.talentInfos.end() && held->second.level >= maxLevel) continue;
        eligible.push_back(talent);
    }
    return eligible;
}

// Up to three different talents, each drawn uniformly among those still eligible, at a level above
// the held one; fewer when fewer qualify, so the draw always ends.
TalentList DrawCandidates(const MyHeroMantisInfo& hero, bool isAds) {
    // A local copy of the pool that shrinks with each pick, which both prevents duplicates and
    // guarantees the end of the loop.
    std::vector<const Static_Talent_t*> pool = EligibleTalents(hero);
    TalentList candidates;
    while (static_cast<int>(candidates.size()) < kCandidateCount && !pool.empty()) {
        // The clamp keeps the index valid whether or not the upper bound can be returned: with
        // five talents a result of 5 becomes 4. The pool is not empty here, so the upper limit is
        // at least 0.
        const size_t index =
            static_cast<size_t>(std::clamp(RandomHelper::RandomRange(0, static_cast<int32_t>(pool.size())), 0,
                                           static_cast<int32_t>(pool.size()) - 1));
        const Static_Talent_t* talent = pool[index];
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(index));
        const auto held = hero.talentInfos.find(talent->ID);
        const int heldLevel = held == hero.talentInfos.end() ? 0 : held->second.level;
        // A talent with no level above the held one is dropped without using up a candidate place,
        // and the loop goes on with the rest of the pool.
        if (const std::optional<int> level = CandidateLevel(heldLevel, isAds))
            candidates.push_back({talent->ID, *level});
    }
    return candidates;
}

void AppendAll(GoodsList& into, const GoodsList& goods) {
    into.insert(into.end(), goods.begin(), goods.end());
}

// Every price is tested before any is paid.
bool PayDrawPrice(const Static_DrawCard_t& pool) {
    const std::vector<std::string> props = Utils::ParseStrings(pool.MoneyProp, ';');
    const std::vector<int64_t> prices = Utils::ParseLongStrings(pool.Price, ';');
    const size_t n = std::min(props.size(), prices.size());
    for (size_t i = 0; i < n; ++i)
        if (!ApiHelper::PropsIsEnough(props[i], -prices[i], true)) return false;
    for (size_t i = 0; i < n; ++i) ApiHelper::UpdateProps(props[i], -prices[i], ShowRewardEffectType::Fly);
    return true;
}

// The drawn hero with its goods; quality 0 without a hero.
int GrantDrawnHero(const std::string& heroID, GoodsList& result) {
    if (heroID.empty()) return 0;
    ApiHelper::AddHeroMantis(heroID, [&](int, const GoodsList* goods) {
        if (goods) AppendAll(result, *goods);
    });
    const Static_MantisHero_t* row = StaticDataInterface::MantisHero.GetMantisHero(heroID);
    const int quality = row ? row->Quality : 0;
    UserModel::Instance().ClearDrawCardHeroMantisTimes(quality);
    return quality;
}

void GrantDrawProps(const Static_DrawCard_t& pool, int count, GoodsList& result) {
    const std::vector<std::string> props = Utils::ParseStrings(pool.Prop, ';');
    const std::vector<int64_t> amounts = Utils::ParseLongStrings(pool.PropNum, ';');
    const std::vector<int32_t> weights = Utils::ParseIntStrings(pool.PropWeight, ';');
    for (int i = 0; i < count; ++i) {
        // The cast turns a negative index into a huge one, so the bounds test below catches both
        // ends. Such a draw is skipped and not repeated, which can leave fewer than count props.
        const size_t pick = static_cast<size_t>(RandomHelper::RandomWeightsIndex(weights));
        if (pick >= props.size() || pick >= amounts.size()) continue;
        AppendAll(result, ApiHelper::UpdateProps(props[pick], amounts[pick], ShowRewardEffectType::None));
    }
}

}  // namespace

// The row of the current level holds the price and chapter needed to leave it. Tests run from hero
// to top level to chapter to experience, and the payment comes only after the last of them.
void ApiHelper::HeroMantisUpLevel(int64_t myHeroMantisUID, CodeCallback callBack) {
    MyHeroMantisInfo* hero = FindHero(myHeroMantisUID);
    if (!hero) return RefuseUnknownHero(callBack);
    const Static_MantisHeroLevel_t* row =
        StaticDataInterface::MantisHeroLevel.GetMantisHeroLevelData(hero->level);
    if (!row || StaticDataInterface::MantisHeroLevel.HeroMantisIsMaxLevel(hero->level)) {
        GameUi::AddTipDialog("螳螂已达最大等级");
        return Answer(callBack, kRefused);
    }
    UserModel& model = UserModel::Instance();
    // Reaching the chapter is enough: with ChapterUnlock 5 the upgrade opens at mChapterID 5.
    if (model.mChapterID < row->ChapterUnlock) {
        const Static_Chapter_t* chapter = StaticDataInterface::Chapter.GetChapter(row->ChapterUnlock);
        GameUi::AddTipDialog("需解锁" + (chapter ? chapter->Name : std::string()));
        return Answer(callBack, kRefused);
    }
    if (!PropsIsEnough(Constant::Exp_ID, -row->BasicsExp, true)) return Answer(callBack, kRefused);
    UpdateProps(Constant::Exp_ID, -row->BasicsExp, ShowRewardEffectType::Fly);
    model.HeroMantisUpLevel(myHeroMantisUID);
    Answer(callBack, kDone);
    GameFunction::ExecTaskEvent(TaskType::HasHeroManitsLvCount, 1, -1);
    // Reads the level through the stored hero after the upgrade, so the level after the model
    // change is reported, not the one that was paid for.
    DataAnalyticsManager::HeroMantisLevelUp(hero->ID, hero->level);
}

void ApiHelper::HeroMantisUpStar(int64_t myHeroMantisUID, CodeCallback callBack) {
    MyHeroMantisInfo* hero = FindHero(myHeroMantisUID);
    if (!hero) return RefuseUnknownHero(callBack);
    const Static_MantisHeroStar_t* row = StaticDataInterface::MantisHeroStar.GetMantisHeroStar(hero->star);
    const Static_MantisHero_t* heroRow = StaticDataInterface::MantisHero.GetMantisHero(hero->ID);
    // Both rows are needed, the star row for the amount and the hero row for the material, so a
    // missing one is refused in the same way as the top star.
    if (!row || !heroRow || StaticDataInterface::MantisHeroStar.HeroMantisIsMaxStar(hero->star)) {
        GameUi::AddTipDialog("螳螂已达最大星级");
        return Answer(callBack, kRefused);
    }
    if (!PropsIsEnough(heroRow->StarUpMaterial, -row->PropValue, true)) return Answer(callBack, kRefused);
    UpdateProps(heroRow->StarUpMaterial, -row->PropValue, ShowRewardEffectType::Fly);
    UserModel::Instance().HeroMantisUpStar(myHeroMantisUID);
    Answer(callBack, kDone);
    DataAnalyticsManager::HeroMantisStarUp(hero->ID, hero->star);
}

// Draws a set of talents to choose from, paid with material or by an ad. The hero gains nothing
// yet; the choice is made in HeroMantisReplaceTalent.
void ApiHelper::HeroMantisStartUpTalent(int64_t myHeroMantisUID, bool isAds, TalentsCallback callBack) {
    const auto refuse = [&] {
        if (callBack) callBack(kRefused, nullptr);
    };
    MyHeroMantisInfo* hero = FindHero(myHeroMantisUID);
    // The row stays null when the hero is missing, so the one test below covers both cases and
    // hero can be used after it.
    const Static_MantisHero_t* row = hero ? StaticDataInterface::MantisHero.GetMantisHero(hero->ID) : nullptr;
    if (!row) {
        GameUi::AddTipDialog("不存在的螳螂");
        return refuse();
    }
    if (!isAds) {
        if (!PropsIsEnough(row->SkillUpMaterial, -row->SkillUpMaterialValue, true)) return refuse();
        UpdateProps(row->SkillUpMaterial, -row->SkillUpMaterialValue, ShowRewardEffectType::Fly);
    }
    const TalentList offer = DrawCandidates(*hero, isAds);
    // Stored before the callback runs, so that a choice made inside the callback already finds the
    // offer. The callback's pointer leads to a local list and must not be kept.
    UserModel::Instance().SetHeroTalentOffer(myHeroMantisUID, offer);
    if (callBack) callBack(kDone, &offer);
    GameFunction::ExecTaskEvent(TaskType::StrengthMantisTalentCount, 1, -1);
}

void ApiHelper::HeroMantisReplaceTalent(int64_t myHeroMantisUID, const TalentInfo& AddTalentInfo,
                                        const std::string& removeTalentID, CodeCallback callBack) {
    MyHeroMantisInfo* hero = FindHero(myHeroMantisUID);
    if (!hero) return RefuseUnknownHero(callBack);
    // Only a talent and level the model accepts as offered get through, so a caller cannot pass in
    // a talent of its own making.
    if (!UserModel::Instance().TakeHeroTalentOffer(myHeroMantisUID, AddTalentInfo)) {
        GameUi::AddTipDialog("请先选择天赋");
        return Answer(callBack, kRefused);
    }
    UserModel::Instance().HeroMantisReplaceTalent(myHeroMantisUID, AddTalentInfo, removeTalentID);
    Answer(callBack, kDone);
    DataAnalyticsManager::HeroMantisTalentUp(hero->ID, AddTalentInfo.Id, AddTalentInfo.level,
                                             static_cast<int>(hero->talentInfos.size()));
}

void ApiHelper::DrawCardByHeroMantis(bool isAds, GoodsCallback callBack) {
    // Refusals pass this empty list instead of a null pointer. It is static, so the pointer stays
    // valid after the call.
    static const GoodsList kNoGoods;
    const auto refuse = [&](const std::string& tip) {
        if (callBack) callBack(kRefused, &kNoGoods);
        if (!tip.empty()) GameUi::AddTipDialog(tip);
    };
    const Static_DrawCard_t* pool = StaticDataInterface::DrawCard.GetDrawCardData(kCardPool);
    if (!pool) return refuse("不存在的卡池" + std::to_string(kCardPool));
    UserModel& model = UserModel::Instance();
    // An ad draw uses one of the remaining ad draws, a normal one pays the pool price. Either way
    // the draw is settled before the hero is chosen.
    if (isAds) {
        if (model.mDrawCardHeroMantisAdsTimes <= 0) return refuse("请等待广告次数恢复");
        model.DrawCardHeroMantisAdsOnce();
    } else if (!PayDrawPrice(*pool)) {
        // The empty text suppresses a second tip, since the shortage check has already shown its
        // own.
        return refuse("");
    }
    model.DrawCardHeroMantisAddTimes();
    const std::string heroID = GameFunction::GetDrawCardHeroMantisID();
    GoodsList result;
    const int quality = GrantDrawnHero(heroID, result);
    // The drawn quality has just been cleared in GrantDrawnHero, so it is left out here. With
    // "3;4;5" listed and a hero of quality 4, the call is made for 3 and 5; without a hero the
    // quality is 0 and all three get it.
    for (int32_t listed : Utils::ParseIntStrings(pool->HeroQuality, ';'))
        if (listed != quality) model.DrawCardHeroMantisOnce(listed);
    GrantDrawProps(*pool, heroID.empty() ? kPropsWithoutHero : kPropsWithHero, result);
    if (callBack) callBack(kDone, &result);
    GameFunction::ExecTaskEvent(TaskType::OpenDardCardCount, 1, -1);
    DataAnalyticsManager::DrawCardFinished(isAds, heroID.empty() ? "-1" : heroID);
}
