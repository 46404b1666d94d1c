/*
 * Builds the analytics events and passes them on to SDKManager. Each reporter fills an
 * AnalyticsParams and ends in ReportEvent, the one place that checks whether the manager exists.
 * Ad events share the opening fields from AdParams and AdPositionParams, while the start-up and
 * ordinary battle reporters also call SDK hooks directly and check for the manager themselves.
 * Nothing is kept between calls except constant lookup tables, so a reporter depends only on its
 * arguments, the settings, the network state and the manager being awake.
 */
#include "services/DataAnalyticsManager.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "framework/GameSettings.h"
#include "services/SDKManager.h"

namespace {

// These two texts are sent as ad_type and ad_position_type. kPositionType is also a key in
// GetRitSceneDescribe, so change both together.
const char* const kAdType = "激励视频";
const char* const kPositionType = "多倍奖励";
const int32_t kGrowthDeepEvent = 1;

std::string InitName(int step) {
    static const std::map<int, std::string> kNames = {{1, "打开App"},      {2, "初始化时间"},
                                                      {3, "加载配置文件"}, {4, "加载资源"},
                                                      {5, "加载用户存档"}, {6, "进入主界面"}};
    // find leaves the table untouched for an unknown step, which gets an empty name; step 4 gives
    // 加载资源.
    auto it = kNames.find(step);
    return it == kNames.end() ? std::string() : it->second;
}

std::string NetworkName() {
    switch (engine::Platform::Current().GetReachability()) {
        case engine::Platform::Reachability::NotReachable:
            return "无网络";
        case engine::Platform::Reachability::Carrier:
            return "移动网络";
        case engine::Platform::Reachability::LocalArea:
            return "WiFi";
    }
    // Reached only for a value outside the three cases above.
    return "";
}

// ad_type and rit_id, which every ad event opens with.
AnalyticsParams AdParams() {
    AnalyticsParams p;
    p.Add("ad_type", kAdType).Add("rit_id", DataAnalyticsManager::AD_ID());
    return p;
}

// Adds the placement behind the common ad fields, giving the order ad_type, rit_id, ad_position,
// ad_position_type. The type is the same for every placement.
AnalyticsParams AdPositionParams(const std::string& adPosition) {
    AnalyticsParams p = AdParams();
    p.Add("ad_position", adPosition).Add("ad_position_type", kPositionType);
    return p;
}

const char* WinText(bool isWin) {
    return isWin ? "胜利" : "失败";
}

}  // namespace

DataAnalyticsManager& DataAnalyticsManager::Instance() {
    // Built on first use. The class has no fields and its reporters are static, so reporting does
    // not need this object.
    static DataAnalyticsManager instance;
    return instance;
}

std::string DataAnalyticsManager::AD_ID() {
    // Read from the settings on each call, so a changed id shows up in the next ad event.
    return GameSettings::Instance().AdId_Android;
}

void DataAnalyticsManager::ReportEvent(const std::string& eventName, const AnalyticsParams& data) {
    SDKManager* sdk = SDKManager::Instance();
    // Events reported before the manager wakes or after it is destroyed are logged and dropped;
    // they are not queued for later.
    if (!sdk) {
        engine::Log::Error("数据接口未初始化");
        return;
    }
    sdk->ReportEvent(eventName, data);
}

void DataAnalyticsManager::OnGameInit(int step) {
    SDKManager* sdk = SDKManager::Instance();
    // Steps 1 and 6 also fire an SDK hook, before the event itself goes out. Without a manager the
    // hooks are skipped silently and ReportEvent logs the error.
    if (sdk && step == int(DataGameInitSetp::Open)) sdk->OnGameLoadingShow();
    if (sdk && step == int(DataGameInitSetp::EnterMain)) sdk->OnGameAppShow();
    AnalyticsParams p;
    p.Add("initid", int32_t(step)).Add("initname", InitName(step)).Add("network", NetworkName());
    ReportEvent("tavrin_game_init", p);
}

void DataAnalyticsManager::OnGuideEvent(int groupId, int index, const std::string& desc) {
    AnalyticsParams p;
    // Packs group and index into one number: group 3, index 12 gives 3012. The index must stay
    // within 0 to 999, or it runs into the next group's ids.
    p.Add("guideid", int32_t(groupId * 1000 + index)).Add("guidedesc", desc);
    ReportEvent("tavrin_game_guide", p);
}

void DataAnalyticsManager::OnRewardVideoRequest() {
    // Sent before any placement is known, so it carries only the common ad fields.
    ReportEvent("tavrin_game_request", AdParams());
}

void DataAnalyticsManager::OnRewardVideoSend(const std::string& errCode, bool isSuccess) {
    AnalyticsParams p = AdParams();
    // On success the code is always 2000 and errCode is ignored; on failure errCode is passed on
    // as given.
    p.Add("ad_code", isSuccess ? std::string("2000") : errCode).Add("result", isSuccess ? "成功" : "失败");
    ReportEvent("tavrin_game_send", p);
}

void DataAnalyticsManager::OnRewardVideoButtonShow(const std::string& adPosition) {
    ReportEvent("tavrin_game_button_show", AdPositionParams(adPosition));
}

void DataAnalyticsManager::OnRewardVideoButtonClick(const std::string& adPosition) {
    AnalyticsParams p = AdPositionParams(adPosition);
    // Added to click, show and show-end events but not to the button-show event.
    p.Add("growth_deepevent", kGrowthDeepEvent);
    ReportEvent("tavrin_game_button_click", p);
}

void DataAnalyticsManager::OnRewardVideoShow(const std::string& adPosition) {
    AnalyticsParams p = AdPositionParams(adPosition);
    // The description is looked up from the fixed position type, so with the present table it is
    // always "3".
    p.Add("rit_scene", "0").Add("rit_scene_describe", GetRitSceneDescribe(kPositionType));
    p.Add("growth_deepevent", kGrowthDeepEvent);
    ReportEvent("tavrin_game_show", p);
}

void DataAnalyticsManager::OnRewardVideoShowEnd(const std::string& adPosition, AdCloseType closeType) {
    // Only LOAD_FAILED and CLOSE have their own text; everything else, NONE included, is reported
    // as 成功.
    const char* result = closeType == AdCloseType::LOAD_FAILED ? "失败"
                         : closeType == AdCloseType::CLOSE     ? "跳过"
                                                               : "成功";
    AnalyticsParams p = AdPositionParams(adPosition);
    p.Add("result", result).Add("growth_deepevent", kGrowthDeepEvent);
    ReportEvent("tavrin_game_show_end", p);
}

void DataAnalyticsManager::Task(const std::string& taskId, const std::string& taskName,
                                const std::string& taskType) {
    AnalyticsParams p;
    // The result is a constant 1, so this event can only stand for a completed task. The two
    // wrappers below differ from it just in fixing tasktype.
    p.Add("tasktype", taskType).Add("taskid", taskId).Add("taskname", taskName).Add("result", int32_t(1));
    ReportEvent("tavrin_game_task", p);
}

void DataAnalyticsManager::TaskMainThread(const std::string& taskId, const std::string& taskName) {
    Task(taskId, taskName, "主线任务");
}

void DataAnalyticsManager::TaskDaliy(const std::string& taskId, const std::string& taskName) {
    Task(taskId, taskName, "每日任务");
}

void DataAnalyticsManager::Upgrade(const std::string& type, int level) {
    AnalyticsParams p;
    p.Add("type", type).Add("level", int32_t(level));
    ReportEvent("custom_event_upgrade", p);
}

void DataAnalyticsManager::StartBattle(int levelId, int64_t curPower) {
    AnalyticsParams p;
    // The int32_t conversion picks the variant's 32-bit alternative, while curPower keeps its full
    // 64 bits.
    p.Add("levelid", int32_t(levelId)).Add("curPower", curPower);
    ReportEvent("custom_event_start_battle", p);
    // The level hook follows the event and takes the level id as text. If no manager exists the
    // hook is skipped.
    if (SDKManager* sdk = SDKManager::Instance()) sdk->OnGameLevelStart(std::to_string(levelId));
}

// Reports the full 64-bit power in the event, then passes a 32-bit score to the finished or failed
// hook. The narrowing wraps: a power of 4294967301 gives the score 5, and 3000000000 gives
// -1294967296.
void DataAnalyticsManager::EndBattle(int levelId, int64_t curPower, bool isWin) {
    AnalyticsParams p;
    p.Add("levelid", int32_t(levelId)).Add("curPower", curPower).Add("win", WinText(isWin));
    ReportEvent("custom_event_end_battle", p);
    // The level hooks take the power's low 32 bits as the score.
    const int score = static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(curPower)));
    SDKManager* sdk = SDKManager::Instance();
    // The event above has already been handled by ReportEvent, so only the hooks are lost here.
    if (!sdk) return;
    if (isWin)
        sdk->OnGameLevelFinished(std::to_string(levelId), score);
    else
        sdk->OnGameLevelFail(std::to_string(levelId), score);
}

void DataAnalyticsManager::TrainEvent(const std::string& eventId, bool selectedTrue, bool isAd) {
    AnalyticsParams p;
    // Both flags go out as words here. SanXianGuiDong and DrawCardFinished send isAd as a
    // true/false value, so the same name has two types across events.
    p.Add("eventid", eventId).Add("selected", selectedTrue ? "是" : "否").Add("isAd", isAd ? "广告" : "免费");
    ReportEvent("custom_event_train_event", p);
}

void DataAnalyticsManager::BreederFinished(const std::string& parenttype1, const std::string& parenttype2,
                                           float parentzizhi1, float parentzizhi2,
                                           const std::string& childtype, float childzizhi) {
    AnalyticsParams p;
    p.Add("parenttype1", parenttype1).Add("parenttype2", parenttype2);
    // Stored as floats, so ToJson writes a whole value such as 2 as 2.0.
    p.Add("parentzizhi1", parentzizhi1).Add("parentzizhi2", parentzizhi2);
    p.Add("childtype", childtype).Add("childzizhi", childzizhi);
    ReportEvent("custom_event_breeder_finished", p);
}

void DataAnalyticsManager::SampleCollectionFinished(const std::string& type, int finishedCount) {
    AnalyticsParams p;
    p.Add("type", type).Add("finishedCount", int32_t(finishedCount));
    ReportEvent("custom_event_sample_collection", p);
}

void DataAnalyticsManager::TunShiFinished(const std::string& zhutype, const std::string& futype,
                                          bool isAddTalent, bool isYuhua) {
    AnalyticsParams p;
    // The two flags stay booleans and become true or false in JSON, not words as in TrainEvent.
    p.Add("zhutype", zhutype).Add("futype", futype).Add("isAddTalent", isAddTalent).Add("isYuhua", isYuhua);
    ReportEvent("custom_event_tunshi_finished", p);
}

void DataAnalyticsManager::SanXianGuiDong(bool isAd) {
    AnalyticsParams p;
    p.Add("isAd", isAd);
    ReportEvent("custom_event_sanxianguidong", p);
}

void DataAnalyticsManager::BiaoBenFinsihed(const std::string& type, bool isFinsiedAll) {
    AnalyticsParams p;
    p.Add("type", type).Add("isFinsiedAll", isFinsiedAll);
    ReportEvent("custom_event_biaoben_finished", p);
}

// Unlike StartBattle this sends no power and calls no level hook; the matching end event does the
// same.
void DataAnalyticsManager::StartOccupyLandBattle(int levelId) {
    AnalyticsParams p;
    p.Add("levelid", int32_t(levelId));
    ReportEvent("custom_event_start_occupylandbattle", p);
}

void DataAnalyticsManager::EndOccupyLandBattle(int levelId, bool isWin) {
    AnalyticsParams p;
    p.Add("levelid", int32_t(levelId)).Add("win", WinText(isWin));
    ReportEvent("custom_event_end_occupylandbattle", p);
}

void DataAnalyticsManager::StartOneByOneBattle(int levelId, int64_t curPower) {
    AnalyticsParams p;
    p.Add("levelid", int32_t(levelId)).Add("curPower", curPower);
    ReportEvent("custom_event_start_onebyonebattle", p);
}

// Has the fields of EndBattle but does not touch the SDK's level hooks, so these fights do not
// count as levels there.
void DataAnalyticsManager::EndOneByOneBattle(int levelId, int64_t curPower, bool isWin) {
    AnalyticsParams p;
    p.Add("levelid", int32_t(levelId)).Add("curPower", curPower).Add("win", WinText(isWin));
    ReportEvent("custom_event_end_onebyonebattle", p);
}

void DataAnalyticsManager::DrawCardFinished(bool isAd, const std::string& mantisType) {
    AnalyticsParams p;
    // Parameters are written in the order of these calls, not of the arguments: mantisType comes
    // first.
    p.Add("mantisType", mantisType).Add("isAd", isAd);
    ReportEvent("custom_event_drawcard_finished", p);
}

void DataAnalyticsManager::HeroMantisStarUp(const std::string& mantisType, int star) {
    AnalyticsParams p;
    p.Add("mantisType", mantisType).Add("star", int32_t(star));
    ReportEvent("custom_event_heromantisstarup", p);
}

void DataAnalyticsManager::HeroMantisLevelUp(const std::string& mantisType, int level) {
    AnalyticsParams p;
    p.Add("mantisType", mantisType).Add("level", int32_t(level));
    ReportEvent("custom_event_heromantislevelup", p);
}

void DataAnalyticsManager::HeroMantisTalentUp(const std::string& mantisType, const std::string& talentType,
                                              int talentLevel, int talentCount) {
    AnalyticsParams p;
    p.Add("mantisType", mantisType).Add("talentType", talentType);
    // Level and count are separate numbers, sent as given without a range check.
    p.Add("talentLevel", int32_t(talentLevel)).Add("talentCount", int32_t(talentCount));
    ReportEvent("custom_event_heromantistalentup", p);
}

std::string DataAnalyticsManager::GetRitSceneDescribe(const std::string& adPositionType) {
    static const std::map<std::string, std::string> kScenes = {
        {"抽奖", "1"},     {"复活", "2"},      {"多倍奖励", "3"},  {"体力获取", "4"},
        {"解锁物品", "5"}, {"解锁关卡", "6"},  {"加速", "7"},      {"升级物品", "8"},
        {"跳过", "9"},     {"保留进度", "10"}, {"每日任务", "11"}, {"分享", "12"}};
    // A type missing from the table falls back to "3", the same number as 多倍奖励; 复活 gives "2".
    auto it = kScenes.find(adPositionType);
    return it == kScenes.end() ? "3" : it->second;
}

std::string DataAnalyticsManager::GetPositionType(const std::string& /*adPosition*/) {
    // The placement is ignored: every one counts as the same type, matching what AdPositionParams
    // sends.
    return kPositionType;
}
