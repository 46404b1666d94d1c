// campaign-save-maker DATA_DIR LEVELS [DUELS] [--strong]
// Writes a data folder holding a new game whose tutorial groups are all finished and whose player has
// won the first LEVELS main-line levels and then the first DUELS duels (with its first mantis)
// through the player service, as a real run would have; the campaign screens behind progress (the
// occupy land from level 4, the market from level 10) can then be shown from it. With --strong the
// collection also holds the tests' strong fixture collection and the duels are won with its
// strongest mantis, so the recorded fighter can win the next duel in a real fight.
// A folder that already holds a save is played on from it, so LEVELS 0 on a folder a run has played
// prints the progress that run saved.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/storage/DataFolder.h"
#include "framework/Constant.h"
#include "framework/PlayerPrefsEx.h"
#include "model/ApiHelper.h"
#include "model/UserModel.h"
#include "support/ShippedTables.h"
#include "support/StrongCollection.h"

namespace {

bool WinCurrentLevel() {
    UserModel& model = UserModel::Instance();
    int started = -1;
    ApiHelper::StartBattle(model.mChapterID,
                           [&started](int code, const BattleChapterData*) { started = code; });
    int ended = -1;
    if (started == 0) ApiHelper::EndBattle(true, 1, [&ended](int code, const GoodsList*) { ended = code; });
    if (ended == 0) return true;
    std::fprintf(stderr, "campaign-save-maker: level %d was not won (start %d, end %d)\n", model.mChapterID,
                 started, ended);
    return false;
}

// The owned mantis of the highest fight power (the first of equals); -1 with none.
int64_t StrongestMantis(UserModel& model) {
    int64_t strongest = -1;
    float best = 0.0f;
    for (auto& [uid, mantis] : model.mMyMantisInfos) {
        const float power = mantis.GetRealData().fightPower;
        if (strongest != -1 && power <= best) continue;
        strongest = uid;
        best = power;
    }
    return strongest;
}

int64_t FirstMantis(const UserModel& model) {
    return model.mMyMantisInfos.empty() ? -1 : model.mMyMantisInfos.begin()->first;
}

bool WinCurrentDuel(bool strongest) {
    UserModel& model = UserModel::Instance();
    const int level = model.mOneByOneLevelID;
    const int64_t fighter = strongest ? StrongestMantis(model) : FirstMantis(model);
    int started = -1;
    ApiHelper::StartOneByOne(level, fighter,
                             [&started](int code, const BattleChapterData*) { started = code; });
    int ended = -1;
    if (started == 0)
        ApiHelper::EndOneByOne(level, true, 1, [&ended](int code, const GoodsList*) { ended = code; });
    if (ended == 0) return true;
    std::fprintf(stderr, "campaign-save-maker: duel %d was not won (start %d, end %d)\n", level, started,
                 ended);
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    const bool strong = argc > 3 && std::string_view(argv[argc - 1]) == "--strong";
    const int counts = argc - (strong ? 1 : 0);
    if (counts != 3 && counts != 4) {
        std::fprintf(stderr, "usage: campaign-save-maker DATA_DIR LEVELS [DUELS] [--strong]\n");
        return 2;
    }
    const int levels = std::atoi(argv[2]);
    const int duels = counts == 4 ? std::atoi(argv[3]) : 0;
    engine::DataFolder::SetOverride(argv[1]);
    testing_support::UseShippedTables();
    UserModel& model = UserModel::Instance();
    testing_support::FinishEveryGuideGroup();
    if (strong) testing_support::AddStrongCollection(model);
    for (int i = 0; i < levels; ++i)
        if (!WinCurrentLevel()) return 1;
    for (int i = 0; i < duels; ++i)
        if (!WinCurrentDuel(strong)) return 1;
    model.SaveData();
    if (!PlayerPrefsEx::HasKey(Constant::KEY_USER_SAVE_DATA)) {
        std::fprintf(stderr, "campaign-save-maker: nothing was saved in %s\n", argv[1]);
        return 1;
    }
    std::printf("campaign save: level %d, duel %d in %s\n", model.mChapterID, model.mOneByOneLevelID,
                argv[1]);
    return 0;
}
