/*
 * Changes single mantises (place, hunger, talents, aptitude, lock) and starts two farm helpers
 * that draw on food or accumulated time. The methods share one pattern: look up the mantis or the
 * resource, refuse with a tip text if a rule is broken, let UserModel make the change, then answer
 * done through api_reply. The lookup returns a pointer to the mantis, which the talent and
 * aptitude methods use to test limits before the model is called.
 */
#include "framework/Constant.h"
#include "framework/MessageManager.h"
#include "model/ApiHelper.h"
#include "model/ApiHelperReply.h"
#include "model/GameFunction.h"
#include "model/UserModel.h"
#include "tables/StaticDataInterface.h"

namespace {
constexpr const char* kUnknownMantis = "不存在的螳螂";

MyMantisInfo* Find(int64_t uid) {
    return UserModel::Instance().FindMyMantis(uid);
}

}  // namespace

// ---- mantis care ----------------------------------------------------------------------------------

void ApiHelper::UpdateMantisStatus(int64_t mantisUID, MantisPlace place, CodeCallback callBack) {
    if (!Find(mantisUID)) return api_reply::Refuse(callBack, kUnknownMantis);
    // Only the tree hole and the breeding area are tested for a free slot here; a move to any
    // other place goes straight to the model.
    if (place == MantisPlace::TreeHole && !GameFunction::TreeHoleAreaIsHasEmptySlot())
        return api_reply::Refuse(callBack, "树洞的螳螂太多了");
    if (place == MantisPlace::Breed && !GameFunction::BreedAreaIsHasEmptySlot())
        return api_reply::Refuse(callBack, "育场的螳螂太多了");
    UserModel::Instance().UpdateMantisStatus(mantisUID, place);
    // Sent after the model has the new place, so a listener that counts mantises sees the move.
    MessageManager::Instance().EmitMessage(Constant::MSG_UPDATE_REFRESH_MANTISCOUNT);
    api_reply::Done(callBack);
}

void ApiHelper::UpdateMyMantisHunger(int64_t myMantisUID, float hungerValue, CodeCallback callBack) {
    if (!Find(myMantisUID)) return api_reply::Refuse(callBack, "不存在的螳螂uid");
    UserModel::Instance().UpdateMyMantisHunger(myMantisUID, hungerValue);
    api_reply::Done(callBack);
}

void ApiHelper::AddMantisTalent(int64_t mantisUID, const std::string& talentID, int level,
                                CodeCallback callBack) {
    MyMantisInfo* mantis = Find(mantisUID);
    if (!mantis) return api_reply::Refuse(callBack, kUnknownMantis);
    // The size is cast to int to keep the comparison signed. With a maximum of 3, a mantis with
    // three talents is full, and this test comes first, so even a duplicate talent then gets the
    // "full" tip.
    if (static_cast<int>(mantis->talentInfos.size()) >= GameFunction::GetMantisMaxTalentCount(*mantis))
        return api_reply::Refuse(callBack, "螳螂天赋已满");
    if (mantis->talentInfos.contains(talentID)) return api_reply::Refuse(callBack, "螳螂已有该天赋");
    const size_t before = mantis->talentInfos.size();
    UserModel::Instance().AddMyMantisTalent(mantisUID, talentID, level);
    // The model call reports nothing back, so success is read from the talent count: unchanged
    // means nothing was added. This works because mantis refers to the model's entry; a copy would
    // never show the growth.
    if (mantis->talentInfos.size() == before) return api_reply::Refuse(callBack, "螳螂天赋已满");
    api_reply::Done(callBack);
}

void ApiHelper::RemoveMyMantisTalent(int64_t mantisUID, const std::string& talentID, CodeCallback callBack) {
    MyMantisInfo* mantis = Find(mantisUID);
    if (!mantis) return api_reply::Refuse(callBack, kUnknownMantis);
    if (!mantis->talentInfos.contains(talentID)) return api_reply::Refuse(callBack, "不存在的天赋");
    UserModel::Instance().RemoveMyMantisTalent(mantisUID, talentID);
    api_reply::Done(callBack);
}

void ApiHelper::UpLevelMyMantisTalent(int64_t mantisUID, const std::string& talentID, CodeCallback callBack) {
    MyMantisInfo* mantis = Find(mantisUID);
    if (!mantis) return api_reply::Refuse(callBack, kUnknownMantis);
    const auto talent = mantis->talentInfos.find(talentID);
    if (talent == mantis->talentInfos.end()) return api_reply::Refuse(callBack, "不存在的天赋");
    // With a maximum of 5, level 4 can still rise and level 5 is refused.
    if (talent->second.level >= StaticDataInterface::Configs.GetIntDataById("TalentMaxLevel"))
        return api_reply::Refuse(callBack, "天赋已满级");
    UserModel::Instance().UpLevelMyMantisTalent(mantisUID, talentID);
    api_reply::Done(callBack);
}

// The aptitude stops at its maximum; a raise that would add nothing is refused.
void ApiHelper::UpMyMantisZiZhi(int64_t mantisUID, float value, FloatCallback callBack) {
    MyMantisInfo* mantis = Find(mantisUID);
    if (!mantis) return api_reply::Refuse(callBack, kUnknownMantis);
    const float beyond = GameFunction::MantisExtraZiZhiIsMax(mantis);
    // A negative beyond is the room left and a positive one means the maximum is exceeded. With
    // beyond -3, a raise of 5 is cut to 3, while a raise of 2 is applied in full. At beyond 0 a
    // raise is cut to nothing and refused.
    const float applied = beyond + value > 0 ? -beyond : value;
    if (beyond > 0 || applied == 0) return api_reply::Refuse(callBack, "螳螂资质已达最大");
    UserModel::Instance().UpMyMantisZiZhi(mantisUID, applied);
    // Answers with the amount really added, which can be less than the value asked for.
    api_reply::Done(callBack, applied);
}

void ApiHelper::LockMantis(int64_t uid, bool isLock, CodeCallback callBack) {
    if (!Find(uid)) return api_reply::Refuse(callBack, kUnknownMantis);
    UserModel::Instance().LockMantis(uid, isLock);
    api_reply::Done(callBack);
}

// ---- farm helpers -----------------------------------------------------------------------------------

void ApiHelper::StartFooding(int count, CodeCallback callBack) {
    // Zero and negative counts must stop here, because the count is negated below: -5 would add 5
    // food instead of taking it.
    if (count <= 0 || UserModel::Instance().mFoodCount < count)
        return api_reply::Refuse(callBack, "食物数量不足");
    UserModel::Instance().UpdateFoodCount(-static_cast<int64_t>(count));
    api_reply::Done(callBack);
}

void ApiHelper::StartBreedBianYiDuring(CodeCallback callBack) {
    const UserModel& model = UserModel::Instance();
    const int64_t add = GameFunction::GetBreedHelperAddTime(model.mBreedHelperUseTimes);
    // The time this use would add is tested in advance, and landing exactly on the maximum is
    // allowed: with a maximum of 100 and 80 accumulated, 20 more passes and 21 is refused.
    if (StaticDataInterface::Configs.GetLongDataById("HelperMaxTime") < add + model.mBreedHelperTime)
        return api_reply::Refuse(callBack, "已达最大累计时间");
    UserModel::Instance().StartBreedBianYiDuring();
    api_reply::Done(callBack);
}
