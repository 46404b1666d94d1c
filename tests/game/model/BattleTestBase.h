/*
 * Fills the shared static tables with small hand-made rows and records the tips shown, so that
 * model tests can choose their own numbers. The row builders write straight into
 * StaticDataInterface under the given id and set only some columns; a test adjusts the rest
 * itself. SetUp prepares the base model first, then hooks the tips and adds the basic props, so a
 * derived fixture has to run it before it adds rows or calls the model.
 */
#pragma once
#include <string>
#include <vector>

#include "ModelTestBase.h"
#include "model/GameUi.h"
#include "model/UserModel.h"
#include "tables/StaticDataInterface.h"

// The player model with small campaign, hero and mini-game tables, and a record of the tips shown.
class BattleTestBase : public ModelTestBase {
  protected:
    // The tip hook holds this fixture by pointer, so it is only good while the fixture lives.
    void SetUp() override {
        ModelTestBase::SetUp();
        GameUi::Current().addTip = [this](const std::string& tip) { mTips.push_back(tip); };
        for (const char* id : {"Gold", "Exp", "Diamond", "MantisSoul"}) Prop(id);
    }

    // Adding an id twice replaces its row instead of failing, so a test may name a prop that SetUp
    // already made.
    static void Prop(const std::string& id) {
        Static_Prop_t row;
        row.Id = id;
        StaticDataInterface::Props.mDatas.insert_or_assign(id, row);
    }

    // Replaces the whole row, so columns changed earlier for the same id are lost. The answer
    // refers to the stored row, which lets a test set further columns in place. The reward columns
    // are parallel lists: 100 Gold and 7 Exp.
    static Static_Chapter_t& Level(int id, BattleType kind, int preface = 0) {
        Static_Chapter_t row;
        row.LevelId = id;
        row.ChapterType = static_cast<int>(kind);
        row.Name = "Level" + std::to_string(id);
        row.PrefaceLevel = preface;
        row.RewardPropType = "Gold;Exp";
        row.RewardPropNum = "100;7";
        row.BattleMantisNum = 5;
        row.HeroMantisNum = 1;
        return StaticDataInterface::Chapter.mDatas.insert_or_assign(id, row).first->second;
    }
    static void Formation(const std::string& id, const std::string& cells) {
        StaticDataInterface::Formation.mDatas.insert_or_assign(id, Static_Formation_t{id, cells});
    }
    static void Career(int career, float bat, int mspd, const std::string& normalAttack) {
        Static_CareerAttrTemplate_t row;
        row.Career = career;
        row.BAT = bat;
        row.MSPD = mspd;
        row.NormalAttack = normalAttack;
        StaticDataInterface::CareerAttrTemplate.mDatas.insert_or_assign(career, row);
    }
    // Works on the row already stored under the id, if there is one, so columns not set here keep
    // their earlier values, unlike in Level.
    static Static_MantisType_t& Fighter(const std::string& id, int career, int hp, int atk) {
        Static_MantisType_t& row = StaticDataInterface::MantisType.mDatas[id];
        row.Id = id;
        row.Name = "Name" + id;
        row.CareerTendency = career;
        row.HP = hp;
        row.ATK = atk;
        row.AccessoryHead = id + "_H";
        row.AccessoryClaw = id + "_C";
        row.AccessoryBody = id + "_B";
        row.SuperSkill = id + "_Super";
        return row;
    }
    // Updates an existing row in place, as Fighter does. Material names come from the id: hero
    // "H1" needs 3 of "Star_H1" to gain a star.
    static Static_MantisHero_t& Hero(const std::string& id, int quality, int career = 1) {
        Static_MantisHero_t& row = StaticDataInterface::MantisHero.mDatas[id];
        row.Id = id;
        row.Quality = quality;
        row.CareerTendency = career;
        row.HP = 50;
        row.ATK = 5;
        row.SuperSkill = id + "_Super";
        row.StarUpMaterial = "Star_" + id;
        row.StarUpMaterialNum = 3;
        row.SkillUpMaterial = "Skill_" + id;
        row.SkillUpMaterialValue = 2;
        return row;
    }
    static void Talent(const std::string& id, int skillType = 1, int isRandom = 1) {
        Static_Talent_t row;
        row.ID = id;
        row.SkillType = skillType;
        row.IsRandom = isRandom;
        StaticDataInterface::Talent.mDatas.insert_or_assign(id, row);
    }
    static void TalentGroup(const std::string& id, const std::string& talents) {
        StaticDataInterface::TalentGroup.mDatas.insert_or_assign(id, Static_TalentGroup_t{id, talents});
    }

    static UserModel& Model() { return UserModel::Instance(); }
    // Looks the prop up without operator[], so asking for one the player lacks answers 0 and adds
    // no entry to the model.
    static int64_t Held(const std::string& prop) {
        const auto it = Model().mProps.find(prop);
        return it == Model().mProps.end() ? 0 : it->second;
    }
    static int64_t AddHero(const std::string& id) { return Model().AddHeroMantis(id); }
    // The uid of the first owned mantis (a new game owns two).
    static int64_t FirstMantis() { return Model().mMyMantisInfos.begin()->first; }

    // Matches the whole text, at any position in the record.
    bool Tipped(const std::string& tip) const {
        return std::find(mTips.begin(), mTips.end(), tip) != mTips.end();
    }

    // Kept in the order shown, so back() is the latest tip.
    std::vector<std::string> mTips;
};
