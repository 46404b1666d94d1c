// campaign-save-maker DATA_DIR LEVELS [DUELS] [--strong]
// campaign-save-maker DATA_DIR --guide-group GROUP [--more-levels N] [--full-farm]
// campaign-save-maker DATA_DIR --show
// Writes a data folder holding a new game whose tutorial groups are all finished and whose player has
// won the first LEVELS main-line levels and then the first DUELS duels (with its first mantis)
// through the player service, as a real run would have; the campaign screens behind progress (the
// occupy land from level 4, the market from level 10) can then be shown from it. With --strong the
// collection also holds the tests' strong fixture collection and the duels are won with its
// strongest mantis, so the recorded fighter can win the next duel in a real fight.
// With --guide-group it writes the game at the point where that tutorial group unlocks: levels won
// until its unlock key opens (and N more, for a group whose screen opens later), and the other
// groups unlocked by then finished, as playing them ends them; the group itself is left to be
// played. --full-farm also fills the breed area and stores a hatched egg, so opening it brings
// the sell tip.
// A folder that already holds a save is played on from it; --show prints its progress and writes
// nothing.
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/DataFolder.h"
#include "framework/Constant.h"
#include "framework/PlayerPrefsEx.h"
#include "model/ApiHelper.h"
#include "model/GameFunction.h"
#include "model/UserModel.h"
#include "support/ShippedTables.h"
#include "support/StrongCollection.h"
#include "tables/StaticDataInterface.h"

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

// Whether a group's steps may show at the player's level (its unlock key open, if it has one).
bool IsUnlocked(const Static_Guide_t& row) {
    return row.OpenMod.empty() || StaticDataInterface::Unlock.IsUnlcokKey(row.OpenMod);
}

// Wins levels until the group's unlock key opens and then `more` levels (a group whose screen is
// reached later than its key opens), then finishes every other group unlocked by then.
bool ReachGuideGroup(int group, int more) {
    const std::vector<const Static_Guide_t*> rows = StaticDataInterface::Guide.GetGuideGroup(group);
    if (rows.empty()) {
        std::fprintf(stderr, "campaign-save-maker: the Guide table has no group %d\n", group);
        return false;
    }
    while (!IsUnlocked(*rows.front()))
        if (!WinCurrentLevel()) return false;
    for (int i = 0; i < more; ++i)
        if (!WinCurrentLevel()) return false;
    std::set<int> played;
    for (const auto& [id, row] : StaticDataInterface::Guide.mDatas)
        if (row.ID != group && IsUnlocked(row)) played.insert(row.ID);
    for (int other : played) ApiHelper::AddFinishedGuideGroupID(other);
    return true;
}

void Show(const UserModel& model) {
    std::string finished;
    for (int group : model.mFinishedGuideGroupList) finished.append(" ").append(std::to_string(group));
    const auto gold = model.mProps.find(Constant::Gold_ID);
    std::printf("campaign save: level %d, duel %d, gold %lld, mantises %zu, guide %d/%d, finished%s\n",
                model.mChapterID, model.mOneByOneLevelID,
                static_cast<long long>(gold == model.mProps.end() ? 0 : gold->second),
                model.mMyMantisInfos.size(), model.mGuideGroupID, model.mGuideIndexID, finished.c_str());
}

bool Save(UserModel& model, const char* folder) {
    model.SaveData();
    if (PlayerPrefsEx::HasKey(Constant::KEY_USER_SAVE_DATA)) return true;
    std::fprintf(stderr, "campaign-save-maker: nothing was saved in %s\n", folder);
    return false;
}

// Fills the farm's breed area with reward mantises and stores a hatched egg of two of them, laid
// and hurried by the player service as the automatic breeding and its skip advert would: opening
// that egg then finds no room.
bool FillFarmWithAStoredEgg(UserModel& model) {
    ApiHelper::OpenAutoBreed(true);
    while (GameFunction::BreedAreaIsHasEmptySlot())
        if (!ApiHelper::AddMyMantisByReward("Mantis1", MantisPlace::Breed)) return false;
    auto parent = model.mMyMantisInfos.begin();
    const int64_t father = parent->first, mother = (++parent)->first;
    int laid = -1;
    ApiHelper::GenerateEgg(father, mother, 0, [&laid](int code, const MantisEggInfo*) { laid = code; });
    if (laid == 0) {
        ApiHelper::ReceiveSkipBreedEggAdsReward();
        ApiHelper::ClearMantisEggDownTime(0);
    }
    if (!model.mWareHouseEggInfos.empty()) return true;
    std::fprintf(stderr, "campaign-save-maker: no egg was stored (laid %d)\n", laid);
    return false;
}

// The modes that name their work with options after the folder: --show, or --guide-group GROUP
// with --more-levels N and --full-farm.
int RunOptions(const char* folder, const std::vector<std::string_view>& options) {
    engine::DataFolder::SetOverride(folder);
    testing_support::UseShippedTables();
    UserModel& model = UserModel::Instance();
    int group = 0, more = 0;
    bool show = false, fullFarm = false;
    for (size_t i = 0; i < options.size(); ++i) {
        const bool valued = i + 1 < options.size();
        if (options[i] == "--show")
            show = true;
        else if (options[i] == "--full-farm")
            fullFarm = true;
        else if (options[i] == "--guide-group" && valued)
            group = std::atoi(options[++i].data());
        else if (options[i] == "--more-levels" && valued)
            more = std::atoi(options[++i].data());
        else
            group = -1;
    }
    if (show == (group != 0) || group < 0) {
        std::fprintf(stderr,
                     "usage: campaign-save-maker DATA_DIR --guide-group GROUP [--more-levels N] [--full-farm]"
                     " | --show\n");
        return 2;
    }
    if (!show && (!ReachGuideGroup(group, more) || (fullFarm && !FillFarmWithAStoredEgg(model)) ||
                  !Save(model, folder)))
        return 1;
    Show(model);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 3 && std::string_view(argv[2]).starts_with("--"))
        return RunOptions(argv[1], std::vector<std::string_view>(argv + 2, argv + argc));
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
    if (!Save(model, argv[1])) return 1;
    std::printf("campaign save: level %d, duel %d in %s\n", model.mChapterID, model.mOneByOneLevelID,
                argv[1]);
    return 0;
}
