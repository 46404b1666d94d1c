/*
 * Lets a test call a game rule and see everything it answered, changed and showed. It builds on
 * ModelTestBase: SetUp first gets the base tables, then FillRulesTables extends them, and this
 * order matters because SetSpecies and QualityRow edit rows in place. The interface callbacks are
 * replaced by ones that append to the vectors at the end of the class. A test typically passes
 * Into(answer) to an operation, then compares the Answer, the model and the recorded calls.
 */
#pragma once
#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include "ModelTestBase.h"
#include "engine/core/World.h"
#include "framework/Constant.h"
#include "model/ApiHelper.h"
#include "model/GameFunction.h"
#include "model/GameUi.h"
#include "services/SDKManager.h"

// What an operation answered: its code and the goods it yielded, if any.
struct Answer {
    // Stays at -1 until the callback has run.
    int code = -1;
    // Tells a missing list from an empty one; `goods` is empty in both cases.
    bool hasList = false;
    GoodsList goods;
};

// The callback holds a reference, so the Answer must live until the operation has answered. The
// goods are copied out of the pointer, and a second answer replaces the first entirely.
inline ApiHelper::GoodsCallback Into(Answer& answer) {
    return [&answer](int code, const GoodsList* goods) {
        answer = {code, goods != nullptr, goods ? *goods : GoodsList{}};
    };
}

// The player model on small tables, with every interface request recorded: dialogs (their
// completion answered at once), tips, reward and completion feedback, sounds, bus routes, and the
// analytics events in the log.
class RulesTestBase : public ModelTestBase {
  protected:
    struct DialogCall {
        std::string path;
        GameUi::ParametersPtr parameters;
    };
    struct Effect {
        std::string id;
        int64_t count;
        ShowRewardEffectType type;
        engine::Vector3 position;
    };

    void SetUp() override {
        ModelTestBase::SetUp();
        FillRulesTables();
        // The callbacks capture this fixture, so they may be called only while it exists.
        GameUi::Sink& sink = GameUi::Current();
        sink.createDialog = [this](const std::string& path, GameUi::ParametersPtr parameters,
                                   GameUi::CompleteCallback complete) {
            // Recorded before it is completed, so a dialog opened by the completion comes later in
            // the list and the order stays that of opening.
            mDialogs.push_back({path, parameters});
            if (complete) complete(true);
        };
        sink.destroyDialog = [this](const std::string& path) { mClosed.push_back(path); };
        sink.addTip = [this](const std::string& tip) { mTips.push_back(tip); };
        sink.showRewardEffect = [this](const std::string& id, int64_t count, ShowRewardEffectType type,
                                       engine::Vector3 position) {
            mEffects.push_back({id, count, type, position});
        };
        sink.showFinishedEffect = [this](const std::string& text) { mBanners.push_back(text); };
        // Only the path is kept; the other two arguments are dropped.
        sink.playSound = [this](const std::string& path, bool, float) { mSounds.push_back(path); };
        engine::World::Instance().GetActiveScene().CreateObject("Sdk")->AddComponent<SDKManager>();
        // RouteCount works for these routes without further setup. A test interested in another
        // route has to call Listen for it.
        for (const char* route :
             {Constant::MSG_UPDATE_PROPS, Constant::MSG_UPDATE_REFRESH_MANTISCOUNT,
              Constant::MSG_NOTIFY_EXEC_TASK, Constant::MSG_NOTIFY_REFRESH_MAIN_TASK,
              Constant::MSG_NOTIFY_REMOVE_MANTIS, Constant::MSG_NOTIFY_SHOW_BREED_GUIDE_TIP,
              Constant::MSG_NOTIFY_SHOW_SELL_GUIDE_TIP, Constant::MSG_REFRESH_SCENE_UI,
              Constant::MSG_NOTIFY_HEIGHT_SHOWDIAMONDGOD, Constant::MSG_NOTIFY_ADD_HERO_MANTIS})
            Listen(route);
    }

    static UserModel& Model() { return UserModel::Instance(); }
    // A prop without an entry counts as 0. Using find keeps the lookup from adding an entry, which
    // would change the model under test.
    static int64_t Held(const std::string& id) {
        const auto it = Model().mProps.find(id);
        return it == Model().mProps.end() ? 0 : it->second;
    }
    // Adds an owned mantis of the species through the model and answers its uid.
    static int64_t Own(const std::string& species, MantisPlace place = MantisPlace::Breed,
                       float extraZiZhi = 0) {
        MantisBaseInfo info;
        info.ID = species;
        info.extraZiZhi = extraZiZhi;
        return Model().AddMyMantis(info, place);
    }
    // Throws if the uid is not owned. The reference goes stale once that mantis is removed.
    static MyMantisInfo& Mantis(int64_t uid) { return Model().mMyMantisInfos.at(uid); }
    // Drops every owned mantis (the new game's two included).
    static void ClearCollection() { Model().mMyMantisInfos.clear(); }

    // Searches from the newest entry back and answers null if the path was never opened. The
    // pointer leads into mDialogs, so it must not be kept across an operation that may open
    // another dialog.
    const DialogCall* LastDialog(const std::string& path) const {
        for (auto it = mDialogs.rbegin(); it != mDialogs.rend(); ++it)
            if (it->path == path) return &*it;
        return nullptr;
    }
    // T must be exactly the type that was stored: asking for int where an int64_t was put in
    // throws, and so does a missing key.
    template <class T>
    static T Param(const DialogCall& call, const std::string& key) {
        return std::any_cast<T>(call.parameters->at(key));
    }

    static void SetSpecies(const std::string& id, const std::string& name, int quality, int atk, int hp,
                           int career = 1) {
        // Changes the row in place, or creates it if absent. M1 therefore keeps the talents
        // "T1;TX" that the base table gave it.
        Static_MantisType_t& row = StaticDataInterface::MantisType.mDatas[id];
        row.Id = id;
        row.Name = name;
        row.Quality = quality;
        row.ATK = atk;
        row.HP = hp;
        row.CareerTendency = career;
    }
    static void Prop(const std::string& id, const std::string& name, PropType type, int parameter = 0) {
        // Starts from a fresh row, so a repeated id loses its earlier columns.
        Static_Prop_t row;
        row.Id = id;
        row.Name = name;
        row.Type = static_cast<int>(type);
        row.Parameter = parameter;
        StaticDataInterface::Props.mDatas.insert_or_assign(id, row);
    }
    static void UpgradeRow(StrengthType type, int level, float value, const std::string& props = "",
                           const std::string& amounts = "", int chapterUnlock = 0, int page = 1) {
        Static_StrengthenLevel_t row;
        row.Id = static_cast<int>(type);
        row.Level = level;
        row.ATRValue = value;
        row.ConsumeProp = props;
        row.ConsumeNum = amounts;
        row.ChapterUnlock = chapterUnlock;
        row.PageType = page;
        // Appends like Upgrade, so a level given twice appears twice.
        StaticDataInterface::StrengthenLevel.EditRows([&](auto& rows) { rows.push_back(row); });
    }
    static void QualityRow(int quality, int aptitudeMax, int aptitude, const std::string& appraise,
                           int talents) {
        // Edits the base row: quality 100 keeps its LastAptitudeMin of 10 and gains a maximum of
        // 110.
        Static_Quality_t& row = StaticDataInterface::Quality.mDatas[quality];
        row.Quality = quality;
        row.LastAptitudeMax = aptitudeMax;
        row.QualityAptitude = aptitude;
        row.QualityAppraise = appraise;
        row.MaxTalentNum = talents;
    }
    static void ChapterRow(int id, const std::string& name) {
        Static_Chapter_t row;
        row.LevelId = id;
        row.Name = name;
        // Every chapter gets the same rewards and unlocked qualities; only the id and the name
        // differ.
        row.ADGoldReward = 600;
        row.ADDiamondReward = 60;
        row.ADExpReward = 120;
        row.ADSkipTime = 3;
        row.UnlockQuality = "100;101";
        StaticDataInterface::Chapter.mDatas.insert_or_assign(id, row);
    }

    // Restart calls FillTables but not this, so a test that restarts and needs these rows must
    // call it again.
    static void FillRulesTables() {
        Config("ATKAptitudeRatio", "2");
        Config("QualityAddition", "1");
        Config("MantisUnitsAddition", "1;0");
        Config("GrowsPowerBonus", "0.5;0.25");
        Config("TalentPowerBonus", "0.1;0.2;0.3");
        Config("ADHeroLookPower", "2");
        for (const char* key :
             {"ADGoldInadequate", "ADDiamondInadequate", "ADExpInadequate", "ADSkipTimeInadequate"})
            Config(key, "2");
        for (const char* key : {"ADGoldInadequateCount", "ADDiamondInadequateCount", "ADExpInadequateCount",
                                "ADSkipTimeInadequateCount"})
            Config(key, "2");
        Config("ADRewardGold", "30");
        Config("ADRewardDiamond", "10");
        Config("ADRewardTime", "600");
        Config("FreeSkipTime", "5");
        Config("HelperSingleTime", "60;120;300");
        Config("HelperMaxTime", "600");
        Config("TalentMaxLevel", "3");
        Config("BreedSceneGoldCount", "6");
        Config("SceneGoldImpairment", "0.5");
        // M1 and M2 have attack and health swapped, 10 and 20 against 20 and 10, and each species
        // has its own career.
        SetSpecies("M1", "甲", 100, 10, 20);
        SetSpecies("M2", "乙", 101, 20, 10, 2);
        SetSpecies("M3", "丙", 103, 30, 30, 3);
        // Must follow SetSpecies only in that the row exists by then. M2 and M3 get no sale
        // columns.
        StaticDataInterface::MantisType.mDatas["M1"].SellProp = "Exp;Gold";
        StaticDataInterface::MantisType.mDatas["M1"].PropValue = "10;5";
        QualityRow(100, 110, 10, "0.25;0.5;0.75;1", 2);
        QualityRow(101, 112, 12, "0.25;0.5;0.75;1", 2);
        QualityRow(103, 120, 20, "0.25;0.5;0.75;1", 3);
        Prop("Gold", "金币", PropType::Gold);
        Prop("Diamond", "钻石", PropType::Diamond);
        Prop("Exp", "经验", PropType::Exp);
        Prop("MantisSoul", "螳螂之魂", PropType::MantisSoul);
        Prop("Diamond_God", "神之钻石", PropType::DiamondGod);
        Prop("SkipTime", "加速", PropType::SkipBreedEgg);
        // The only prop here with a parameter; for the others it is 0.
        Prop("TimeGold30", "30分钟金币", PropType::TimeGold, 30);
        Prop("RandomMantis", "随机螳螂", PropType::RandomMantis);
        // StartGameLevelID in the base table is 1, so the first chapter has a successor and the
        // second has none.
        ChapterRow(1, "第一关");
        ChapterRow(2, "第二关");
        UpgradeRow(StrengthType::BreedSlot, 0, 5);
        // The price is a negative amount: "-100" of Gold is a cost of 100. Level 0 has no price.
        UpgradeRow(StrengthType::BreedSlot, 1, 6, "Gold", "-100");
        UpgradeRow(StrengthType::TreeHoleSlot, 0, 2);
        UpgradeRow(StrengthType::Attack, 0, 0);
        // The only row with a chapter condition, 1, and the only one on page 2; the others use the
        // defaults 0 and 1.
        UpgradeRow(StrengthType::Attack, 1, 1, "Gold", "-100", 1, 2);
    }

    // These lists are not emptied between operations. A test that looks at a second operation has
    // to clear them or compare sizes.
    std::vector<DialogCall> mDialogs;
    std::vector<std::string> mClosed;
    std::vector<std::string> mTips;
    std::vector<Effect> mEffects;
    std::vector<std::string> mBanners;
    std::vector<std::string> mSounds;
};
