/*
 * Shows the environment upgrades on tabbed pages. A tab click has to pass the page's unlock gate;
 * UpdatePage then repaints the tab buttons, fills the pooled rows from PageTypes and makes the
 * page current. JudgeIsRed recomputes lock marks and red dots for all pages on opening, on a
 * passed tab click and on the refresh message. The panel slides in from an origin point and back
 * to it before closing, and both moves share mSequeue, so a new slide replaces a running one.
 * Pages count from 1, lists from 0.
 */
#include "screens/daily/EnvironmentalUPDialog.h"

#include <algorithm>

#include "engine/anim/Skeleton.h"
#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/SkeletonGraphic.h"
#include "engine/ui/Template.h"
#include "framework/AudioManager.h"
#include "framework/Constant.h"
#include "framework/MessageManager.h"
#include "framework/UnityHelper.h"
#include "model/ApiHelper.h"
#include "model/GameFunction.h"
#include "model/UserModel.h"
#include "screens/daily/EnvironmentalUPItem.h"
#include "screens/kit/ScreenLook.h"
#include "tables/StaticDataInterface.h"

namespace {

// In page order: entry 0 belongs to page 1, and the stems in PageStem must follow the same order.
const char* const kTabs[] = {"payBack", "fight", "mantis", "other"};

std::string Gate(int page) {
    return "StrengthenLevelTab_" + std::to_string(page);
}

template <class T>
T* At(const std::vector<engine::Handle<T>>& list, int page) {
    // For page 0 the cast wraps to a huge index, so the test for page >= 1 comes before the list
    // is read. A list shorter than the page number gives null.
    const size_t i = static_cast<size_t>(page - 1);
    return page >= 1 && i < list.size() ? list[i].Get() : nullptr;
}

}  // namespace

const engine::FieldTable& EnvironmentalUPDialog::Fields() {
    using engine::Field;
    using E = EnvironmentalUPDialog;
    static const engine::FieldTable table = engine::FieldTable::Extend(
        BaseDialog::Fields(),
        {Field("mBgTran", &E::mBgTran), Field("mBgOrigonTran", &E::mBgOrigonTran),
         Field("_EnvironmentaPrefab", &E::_EnvironmentaPrefab),
         Field("_PrefabTransform", &E::_PrefabTransform), Field("mSkeletonGraphic", &E::mSkeletonGraphic),
         Field("mButtonImageList", &E::mButtonImageList),
         Field("mButtonTextImageList", &E::mButtonTextImageList), Field("mUnlockObjs", &E::mUnlockObjs),
         Field("mRedObjs", &E::mRedObjs), engine::Handler("ButtonClick", &E::ButtonClick),
         engine::Handler("CloseButtonClick", &E::CloseButtonClick)});
    return table;
}

std::string EnvironmentalUPDialog::PageStem(int page) {
    static const char* const kStems[] = {"shouyi", "zhandou", "chongwu", "qita"};
    return page >= 1 && page <= kPages ? kStems[page - 1] : "";
}

std::vector<StrengthType> EnvironmentalUPDialog::PageTypes(int page) {
    const StaticStrengthenLevel& table = StaticDataInterface::StrengthenLevel;
    std::vector<StrengthType> types;
    for (const auto& [type, level] : UserModel::Instance().mStrengthInfos)
        if (table.GetPageType(type) == page) types.push_back(type);
    // Types are ordered by the Sort of their level 1 entry, so upgrading one does not move its
    // row. A type without that entry sorts as 0, and the stable sort keeps ties in the model's
    // order.
    const auto sort = [&table](StrengthType type) {
        const Static_StrengthenLevel_t* first = table.GetStrength(type, 1);
        return first ? first->Sort : 0;
    };
    std::stable_sort(types.begin(), types.end(),
                     [&sort](StrengthType a, StrengthType b) { return sort(a) < sort(b); });
    return types;
}

// Something to do on a page: new content, or an upgrade whose next level is open and affordable.
bool EnvironmentalUPDialog::PageIsRed(int page) {
    const UserModel& model = UserModel::Instance();
    const auto flag = model.mStrengthPageGroups.find(static_cast<StrengthPageGroupType>(page));
    if (flag != model.mStrengthPageGroups.end() && flag->second) return true;
    const StaticStrengthenLevel& table = StaticDataInterface::StrengthenLevel;
    for (const auto& [type, level] : model.mStrengthInfos) {
        const Static_StrengthenLevel_t* current = table.GetStrength(type, level);
        // A type at its highest level has no next one to buy; below that, a type at level 4 is
        // judged by the entry of level 5.
        if (!current || current->PageType != page || level >= table.GetMAxLevel(type)) continue;
        const Static_StrengthenLevel_t* next = table.GetStrength(type, level + 1);
        // An upgrade that names no cost prop does not light the dot, even when its chapter is
        // passed.
        if (next && EnvironmentalUPItem::ChapterPassed(*next) && !next->ConsumeProp.empty() &&
            EnvironmentalUPItem::Affordable(*next))
            return true;
    }
    return false;
}

void EnvironmentalUPDialog::Start() {
    MessageManager::Instance().AddListener(Constant::MSG_NOTIFY_REFRESH_UPENVIRONMENTUP, this);
    InitPage();
}

void EnvironmentalUPDialog::OnDestroy() {
    if (mSequeue) mSequeue->Kill();
    MessageManager::Instance().RemoveListenerAll(this);
    BaseDialog::OnDestroy();
}

void EnvironmentalUPDialog::MessageCallbackHandler(const std::string& route, const std::any& /*msg*/) {
    if (route != Constant::MSG_NOTIFY_REFRESH_UPENVIRONMENTUP) return;
    JudgeIsRed();
    // Goes over the whole pool, so rows hidden on the current page are updated as well.
    for (const auto& row : mEnvironmentalUpItems)
        if (row) row->UpdataInit();
}

void EnvironmentalUPDialog::Slide(engine::Vector3 to, engine::Ease ease, std::function<void()> done) {
    if (mSequeue) mSequeue->Kill();
    engine::GameObject* panel = mBgTran.Get();
    mSequeue = engine::Tweens::NewSequence();
    // Without a panel there is no move, but done is still appended, so closing does not depend on
    // the animation.
    if (panel) mSequeue->Append(engine::Tweens::LocalMove(panel, to, kSlideTime)->SetEase(ease));
    if (done) mSequeue->AppendCallback(std::move(done));
    mSequeue->SetTarget(GetGameObject());
}

void EnvironmentalUPDialog::InitPage() {
    engine::GameObject* panel = mBgTran.Get();
    engine::GameObject* origin = mBgOrigonTran.Get();
    if (panel && origin) {
        // The panel's laid-out place is the target of the slide, so it is saved before the panel
        // is put at the origin.
        const engine::Vector3 place = panel->GetTransform().localPosition;
        panel->GetTransform().localPosition = origin->GetTransform().localPosition;
        Slide(place, engine::Ease::OutCirc, nullptr);
    }
    // A missing parameter opens page 1, and a value out of range moves to the nearest page, so 0
    // becomes 1.
    mChoosePage = std::clamp(GetParameter<int>("page").value_or(1), 1, kPages);
    ImageName = PageStem(mChoosePage);
    // Old and new page are the same here: the tab is painted unselected first and selected after,
    // so it ends selected.
    UpdateButtonImage(mChoosePage);
    ShowRows(mChoosePage);
    ApiHelper::RemoveStrengthPageIndex(static_cast<StrengthPageGroupType>(mChoosePage));
    JudgeIsRed();
}

void EnvironmentalUPDialog::UpdateButtonImage(int index) {
    const std::string label = "Dialog/EnvironmentalUP/Image/txt_shengji_";
    const auto show = [](engine::Image* image, const std::string& path) {
        if (image) UnityHelper::UpdateSprite(path, engine::Handle<engine::Image>(image), false);
    };
    // mChoosePage must still be the page being left, as its tab gets the plain look here before
    // index gets the chosen one. If UpdatePage set mChoosePage earlier, the old tab would stay
    // highlighted.
    show(At(mButtonImageList, mChoosePage), "Common/ImageBest/btn_tongyong_anniu3.png");
    show(At(mButtonTextImageList, mChoosePage), label + PageStem(mChoosePage) + "zi2.png");
    show(At(mButtonImageList, index), "Common/ImageBest/btn_tongyong_anniu2.png");
    show(At(mButtonTextImageList, index), label + PageStem(index) + "zi.png");
}

// Rows are pooled: each page reuses the rows from the first on and hides the rest.
void EnvironmentalUPDialog::ShowRows(int page) {
    const std::vector<StrengthType> types = PageTypes(page);
    engine::Handle<EnvironmentalUPDialog> self(this);
    const auto effect = [self](engine::GameObject* transform) {
        if (EnvironmentalUPDialog* dialog = self.Get()) dialog->UplvAnimation(transform);
    };
    for (size_t k = 0; k < types.size(); ++k) {
        if (k >= mEnvironmentalUpItems.size()) {
            engine::GameObject* row =
                engine::Template::Instantiate(_EnvironmentaPrefab, _PrefabTransform.Get()).root;
            EnvironmentalUPItem* item = row ? row->GetComponent<EnvironmentalUPItem>() : nullptr;
            // Stopping here leaves no old row visible: a row is created only when the whole pool
            // is already in use for this page.
            if (!item) return;
            mEnvironmentalUpItems.emplace_back(item);
        }
        EnvironmentalUPItem* item = mEnvironmentalUpItems[k].Get();
        if (!item) continue;
        item->GetGameObject()->SetActive(true);
        item->Init(types[k], effect);
    }
    for (size_t k = types.size(); k < mEnvironmentalUpItems.size(); ++k)
        if (EnvironmentalUPItem* item = mEnvironmentalUpItems[k].Get())
            item->GetGameObject()->SetActive(false);
}

void EnvironmentalUPDialog::UpdatePage(int index) {
    // Comes before the check below so that a click on the current tab still refreshes the dots.
    JudgeIsRed();
    if (index == mChoosePage) return;
    UpdateButtonImage(index);
    ShowRows(index);
    mChoosePage = index;
    ImageName = PageStem(index);
}

void EnvironmentalUPDialog::JudgeIsRed() {
    for (int page = 1; page <= kPages; ++page) {
        const bool unlocked = GameFunction::IsUnlockFunctionByChapterID(Gate(page), false);
        if (engine::GameObject* lock = At(mUnlockObjs, page)) lock->SetActive(!unlocked);
        // A locked page shows its lock and no dot, even if an upgrade on it is affordable.
        if (engine::GameObject* red = At(mRedObjs, page)) red->SetActive(unlocked && PageIsRed(page));
    }
}

void EnvironmentalUPDialog::UplvAnimation(engine::GameObject* transform) {
    if (!transform) return;
    engine::GameObject* effect = nullptr;
    // A finished effect is inactive and can be used again; the loop does not stop early, so the
    // last idle one is taken. A new one is made only when none is idle.
    for (const auto& pooled : mSkeletonGraphics)
        if (pooled && !pooled->IsActiveSelf()) effect = pooled.Get();
    if (effect) {
        effect->SetActive(true);
    } else {
        effect = engine::Template::Instantiate(mSkeletonGraphic, transform).root;
        if (!effect) return;
        mSkeletonGraphics.emplace_back(effect);
    }
    // A reused effect may still hang under the row it last played on, so it is moved to this one
    // and centred.
    effect->SetParent(transform);
    effect->GetTransform().localPosition = {0, 0, 0};
    engine::SkeletonAnimation* animation = effect->GetComponent<engine::SkeletonAnimation>();
    if (!animation) return;
    engine::Handle<engine::GameObject> handle(effect);
    // Switching the effect off on completion is what makes it idle for the search above; the
    // handle covers an effect destroyed while it plays.
    if (engine::TrackEntryPtr entry = animation->GetState().SetAnimation(0, "animation", false))
        entry->onComplete = [handle](engine::TrackEntry&) {
            if (handle) handle->SetActive(false);
        };
}

void EnvironmentalUPDialog::ButtonClick(const std::string& parameter) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound("Sound/UI_ClickTab.mp3", true, 1);
    for (int page = 1; page <= kPages; ++page) {
        if (parameter != kTabs[page - 1]) continue;
        // A locked tab stops here, with the current page unchanged.
        if (!GameFunction::IsUnlockFunctionByChapterID(Gate(page), true)) return;
        ApiHelper::RemoveStrengthPageIndex(static_cast<StrengthPageGroupType>(page));
        return UpdatePage(page);
    }
}

void EnvironmentalUPDialog::CloseButtonClick(const std::string& /*name*/) {
    ScreenLook::PlayClick();
    // The caller's callback runs before the panel slides out, while the dialog still exists.
    if (const auto callBack = GetParameter<std::function<void()>>("callBack"); callBack && *callBack)
        (*callBack)();
    engine::GameObject* origin = mBgOrigonTran.Get();
    engine::Handle<EnvironmentalUPDialog> self(this);
    const auto close = [self] {
        if (EnvironmentalUPDialog* dialog = self.Get()) ScreenLook::Close(dialog);
    };
    // Without an origin there is nowhere to slide to, so the dialog closes at once.
    if (!origin) return close();
    Slide(origin->GetTransform().localPosition, engine::Ease::InCirc, close);
}
