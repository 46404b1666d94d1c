/*
 * Turns game data into what the player sees: reward and detail dialogs, rewarded ads, short number
 * and time texts, and flat distances and angles. The dialog methods choose a dialog by goods type
 * and pack its arguments under string keys. Callbacks are handed on to a dialog, or run here once
 * an ad has finished. The text and geometry helpers keep no state and depend only on their
 * arguments.
 */
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <vector>

#include "engine/platform/Platform.h"
#include "framework/Constant.h"
#include "framework/GameSettings.h"
#include "model/GameFunction.h"
#include "model/GameUi.h"
#include "model/UserModel.h"
#include "services/AdManager.h"
#include "services/DataAnalyticsManager.h"
#include "tables/StaticDataInterface.h"

namespace {
constexpr const char* kCatchMantisSound = "Sound/CatchManti.mp3";

GameUi::ParametersPtr Params(GameUi::Parameters values) {
    return std::make_shared<GameUi::Parameters>(std::move(values));
}

void OpenMantisReward(const GoodsInfo& first, const std::function<void()>& callBack) {
    GameUi::CreateDialog(Constant::ShowRewardMantisDialog,
                         Params({{"mantisInfo", first}, {"isBreed", false}, {"callBack", callBack}}));
}

bool WasShown(const std::string& mantisTypeID) {
    const std::vector<std::string>& shown = UserModel::Instance().mSampleMantisTypeShows;
    return std::find(shown.begin(), shown.end(), mantisTypeID) != shown.end();
}

// The shortest general form of a float, up to 7 significant digits.
std::string ShortFloat(float value) {
    char text[32];
    // At seven digits even a negative value with an exponent fits the buffer, and %g drops
    // trailing zeros, so 2.0 prints as 2.
    std::snprintf(text, sizeof text, "%.7g", static_cast<double>(value));
    return text;
}

std::string ScienceNumber(int64_t number, const char* tenThousands, const char* hundredMillions) {
    // Negative numbers also leave here, printed in full without a unit.
    if (number <= 9999) return std::to_string(number);
    const bool small = number <= 99999999;
    const float unit = small ? 10000.0f : 100000000.0f;
    // Cuts to one decimal instead of rounding: 19999 becomes 1.9999, 19.999, 19 and then 1.9,
    // where rounding would show 2.
    const float x = std::trunc(static_cast<float>(number) / unit * 10.0f) / 10.0f;
    return ShortFloat(x) + (small ? tenThousands : hundredMillions);
}
}  // namespace

// ---- reward display ------------------------------------------------------------------------------

void GameFunction::OpenRewardDialog(const GoodsList* goods, std::function<void()> callBack) {
    // With nothing to show, no dialog opens and callBack is not run.
    if (!goods || goods->empty()) return;
    // The first item alone picks the dialog. The props dialog receives the whole list, the mantis
    // dialogs just this item.
    const GoodsInfo& first = goods->front();
    if (first.type == GoodsType::Props || first.type == GoodsType::HeroMantis) {
        GameUi::DestroyDialog(Constant::ShowRewardPropsDialog);
        GameUi::CreateDialog(Constant::ShowRewardPropsDialog,
                             Params({{"goodlist", *goods}, {"callBack", callBack}}));
        return;
    }
    if (first.type != GoodsType::Mantis) return;
    GameUi::DestroyDialog(Constant::ShowRewardMantisDialog);
    if (WasShown(first.ID)) {
        OpenMantisReward(first, callBack);
    } else {
        const int64_t uid = first.mantisInfo ? first.mantisInfo->uid : 0;
        // Captures copies of the item and callback, because the dialog may call this after the
        // caller's list is gone. The reward dialog thus follows the first-sight dialog, and
        // callBack goes to the second one.
        const std::function<void()> afterFirstSight = [first, callBack] {
            OpenMantisReward(first, callBack);
        };
        GameUi::CreateDialog(Constant::NewGetMantisDialog,
                             Params({{"mantisUid", uid}, {"callBack", afterFirstSight}}));
    }
    // Reached on both mantis paths, whether or not the type was shown before.
    GameUi::PlaySound(kCatchMantisSound, true, 1.0f);
}

void GameFunction::OpenGoodsMsgDialog(const GoodsInfo& goods) {
    switch (goods.type) {
        case GoodsType::Props:
            GameUi::CreateDialog(Constant::PropMsgDialog,
                                 Params({{"propID", goods.ID}, {"goodType", GoodsType::Props}}));
            return;
        case GoodsType::MantisPart:
            GameUi::CreateDialog(Constant::MantisHandbookPartDialog, Params({{"MantisPartID", goods.ID}}));
            return;
        case GoodsType::Mantis: {
            std::optional<MantisBaseInfo> mantis = goods.mantisInfo;
            // Goods without their own mantis data get a freshly built one at grade 3; an unknown
            // type yields none, and no dialog opens.
            if (!mantis) mantis = GetRewardMantisInfo(goods.ID, 3);
            if (mantis)
                GameUi::CreateDialog(Constant::MantisMsgDialog, Params({{"MantisBaseInfo", *mantis}}));
            return;
        }
        case GoodsType::HeroMantis:
            if (goods.heroMantisInfo)
                GameUi::CreateDialog(Constant::MantisHeroMsgDialog,
                                     Params({{"heroMantisBaseInfo", *goods.heroMantisInfo}}));
            return;
        default:
            return;
    }
}

void GameFunction::OpenPropIsNotEnough(const std::string& propID, std::function<void()> confirm,
                                       std::function<void()> /*cancel*/, std::function<void()> /*reset*/) {
    GameUi::CreateDialog(Constant::PropNoEnoughDialog, Params({{"propID", propID}, {"callBack", confirm}}));
}

// ---- rewarded ads --------------------------------------------------------------------------------

void GameFunction::ShowRewardAd(const std::string& adPosition, std::function<void()> callBack) {
    // Logged before the manager check, so a click counts even when no ad can be requested.
    DataAnalyticsManager::OnRewardVideoButtonClick(adPosition);
    AdManager* ads = AdManager::Instance();
    if (!ads) return;
    ads->ShowRewardAd(adPosition, [callBack](AdCloseType closeType) {
        // An ad closed in any other way gives neither the reward nor the task progress.
        if (closeType != AdCloseType::FINISHED) return;
        if (callBack) callBack();
        ExecTaskEvent(TaskType::AdsOnce, 1, -1);
    });
}

bool GameFunction::AdsIsOpen() {
    return GameSettings::Instance().AdShowType != Vorn::Settings::AD_SHOW_TYPE::Close;
}

void GameFunction::OpenUrl(const std::string& url) {
    if (!url.empty()) engine::Platform::Current().OpenLink(url);
}

// ---- text formats ----------------------------------------------------------------------------------

std::string GameFunction::GetScienceNumber(int64_t number) {
    return ScienceNumber(number, "m", "b");
}

std::string GameFunction::GetScienceNumberNormalFont(int64_t number) {
    return ScienceNumber(number, "万", "亿");
}

std::string GameFunction::GetTimeHM(int64_t seconds) {
    // Leftover seconds are dropped and hours do not roll over into days: 90061 gives 25 hours and
    // 1 minute.
    return std::to_string(seconds / 3600) + "小时" + std::to_string(seconds % 3600 / 60) + "分钟";
}

std::string GameFunction::GetCarrerString(int career) {
    switch (static_cast<MantisCareerType>(career)) {
        case MantisCareerType::Warrior:
            return "近战";
        case MantisCareerType::Guard:
            return "护卫";
        case MantisCareerType::Shooter:
            return "远程";
        default:
            return {};
    }
}

int GameFunction::GetStarImageIndex(int star) {
    // Divides by five, rounding up: 0 gives 0, 5 gives 1 and 6 gives 2.
    return star / 5 + (star % 5 != 0 ? 1 : 0);
}

float GameFunction::getDistanceByPoint(engine::Vector3 p1, engine::Vector3 p2) {
    // Only x and y count; a difference in z does not change the distance.
    return engine::Vector2{p1.x - p2.x, p1.y - p2.y}.Length();
}

// Angle in degrees of the direction from p2 to p1, measured from the positive x axis; negative
// when p1 has the smaller y.
float GameFunction::GetAngleByPoint(engine::Vector3 p1, engine::Vector3 p2) {
    const engine::Vector2 d{p1.x - p2.x, p1.y - p2.y};
    float length = d.Length();
    // Avoids dividing by zero for points equal in x and y, which then give acos(0), or 90 degrees.
    if (length == 0) length = 1;
    // The clamp keeps rounding error from pushing the ratio past 1, where acos returns NaN.
    const float radians = std::acos(std::clamp(d.x / length, -1.0f, 1.0f));
    const float degrees = radians == 0 ? 0.0f : radians * 180.0f / std::numbers::pi_v<float>;
    // acos covers just 0 to 180, so the sign of y picks the half: an offset of (0, -2) gives 90,
    // then -90.
    if (d.y < 0) return -degrees;
    if (d.y == 0 && d.x < 0) return 180;
    return degrees;
}
