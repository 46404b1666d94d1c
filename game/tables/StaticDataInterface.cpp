/*
 * Defines the shared table objects and loads them from text delivered by two replaceable
 * callbacks, one naming the folder and one returning the text of an asset path. Init makes the
 * tables load in turn, while LoadCSV picks the folder, fetches the text and fills a reader with
 * it. The text source has to be set before Init, since without it each read logs an error and
 * comes back empty; the folder source may stay unset.
 */
#include "tables/StaticDataInterface.h"

#include "engine/core/Log.h"
#include "engine/core/Resettable.h"

StaticConfig StaticDataInterface::Configs;
StaticGuide StaticDataInterface::Guide;
StaticProp StaticDataInterface::Props;
StaticStrengthenLevel StaticDataInterface::StrengthenLevel;
StaticTask StaticDataInterface::Task;
StaticChapter StaticDataInterface::Chapter;
StaticMantisBodyParts StaticDataInterface::MantisBodyParts;
StaticMantisEgg StaticDataInterface::ManTisEgg;
StaticMantisType StaticDataInterface::MantisType;
StaticQuality StaticDataInterface::Quality;
StaticCareerAttrTemplate StaticDataInterface::CareerAttrTemplate;
StaticSignIn StaticDataInterface::SignIn;
StaticSevenDayTaskReward StaticDataInterface::SevenDayTaskReward;
StaticTalent StaticDataInterface::Talent;
StaticFormation StaticDataInterface::Formation;
StaticIntruder StaticDataInterface::Intruder;
StaticIntruderLevel StaticDataInterface::IntruderLevel;
StaticAdsCountReward StaticDataInterface::AdsCountReward;
StaticEnemy StaticDataInterface::Enemy;
StaticUnlock StaticDataInterface::Unlock;
StaticMantisBreed StaticDataInterface::MantisBreed;
StaticMantisEvent StaticDataInterface::MantisEvent;
StaticChapterParagraph StaticDataInterface::ChapterParagraph;
StaticTalentGroup StaticDataInterface::TalentGroup;
StaticPublicAttribute StaticDataInterface::PublicAttribute;
StaticMantisHero StaticDataInterface::MantisHero;
StaticMantisHeroLevel StaticDataInterface::MantisHeroLevel;
StaticMantisHeroStar StaticDataInterface::MantisHeroStar;
StaticDrawCard StaticDataInterface::DrawCard;
StaticMiniGameSanXian StaticDataInterface::MiniGameSanXian;
StaticMantisGrows StaticDataInterface::MantisGrows;
StaticDrawCardList StaticDataInterface::DrawCardList;
StaticRestrictions StaticDataInterface::Restrictions;

namespace {

constexpr const char* kDefaultFolder = "CSV";

// A function-local static is built on first use, so the setter works even if it is called while
// other files' globals are still being initialised.
StaticDataInterface::TextSource& Source() {
    static StaticDataInterface::TextSource source;
    return source;
}

StaticDataInterface::FolderSource& Folder() {
    static StaticDataInterface::FolderSource folder;
    return folder;
}

// Until the start sequence sets a source, every table asset reads as missing.
std::string ReadText(const std::string& path) {
    if (Source()) return Source()(path);
    engine::Log::Error("资源加载失败 key：" + path);
    return "";
}

void EmptyAllTables() {
    StaticDataInterface::ForEachTable([](auto& table) { table.DeInit(); });
}

// The initialiser runs for its side effect: it registers a reset that returns this class to its
// state before start-up, with empty tables, no chapter provider and no callbacks.
const bool kRegistered = [] {
    engine::RegisterReset([] {
        EmptyAllTables();
        StaticDataInterface::Unlock.SetChapterProvider(nullptr);
        Source() = nullptr;
        Folder() = nullptr;
    });
    return true;
}();

}  // namespace

CSVReader LoadTableReader(const std::string& csvName) {
    return StaticDataInterface::LoadCSV(csvName);
}

void StaticDataInterface::SetTextSource(TextSource source) {
    Source() = std::move(source);
}

void StaticDataInterface::SetFolderSource(FolderSource folder) {
    Folder() = std::move(folder);
}

CSVReader StaticDataInterface::LoadCSV(const std::string& csvName) {
    engine::Log::Info("csvName === " + csvName);
    // The folder is asked for again at each load, so a changed group affects only tables read
    // afterwards.
    const std::string folder = Folder() ? Folder()() : kDefaultFolder;
    std::string path = folder + "/" + csvName;
    std::string text = ReadText(path);
    // With folder "CSV_B" and table "Chapter", an empty "CSV_B/Chapter" leads to a second read
    // from "CSV/Chapter". When the folder already is "CSV", the retry would only repeat the same
    // path, so it is skipped.
    if (text.empty() && folder != kDefaultFolder) {
        path = std::string(kDefaultFolder) + "/" + csvName;
        text = ReadText(path);
    }
    // The reader gets the path tried last, so after a fallback it carries the default folder's
    // path, not the group's.
    CSVReader reader(path);
    reader.LoadCSVFile(text);
    return reader;
}

void StaticDataInterface::Init() {
    (void)kRegistered;
    try {
        // The generic lambda sees a different table type on each call, and pointers to unrelated
        // types cannot be compared, hence the cast to a plain address to recognise the guide
        // table.
        ForEachTable([](auto& table) {
            // A guide table without rows holds no start group, which counts as finished.
            if (table.Init() || static_cast<const void*>(&table) == &Guide) return;
            // Throwing the dereferenced error copies it, so the exception does not depend on the
            // table that the handler below empties.
            throw *table.GetNoRowsError();
        });
    } catch (...) {
        // Tables that loaded before the failing one are emptied as well; the bare throw then
        // passes on the original exception with its type intact.
        EmptyAllTables();
        throw;
    }
    engine::Log::Info("Common Static Data Init");
}
