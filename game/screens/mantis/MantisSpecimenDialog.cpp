/*
 * Drives the specimen screen: one tab per grade, the production benches, and the species of the
 * chosen grade laid out two to a row. Choosing a grade hides the rows and refills them, creating
 * new ones only when none is free. Benches and species cells never call each other; each reports
 * to the dialog through a callback, and the dialog redraws the other side. Bench state is read
 * afresh from UserModel on each redraw, so nothing here has to be kept in step with it.
 */
#include "screens/mantis/MantisSpecimenDialog.h"

#include <algorithm>
#include <set>

#include "engine/core/GameObject.h"
#include "engine/ui/Template.h"
#include "framework/SetShown.h"
#include "model/UserModel.h"
#include "screens/kit/ScreenLook.h"
#include "screens/mantis/MantisSpecimenItem.h"
#include "screens/mantis/ProductionStageItem.h"
#include "screens/mantis/SepcimentLineItem.h"
#include "screens/mantis/SpecimenQulityTab.h"
#include "tables/StaticDataInterface.h"

const engine::FieldTable& MantisSpecimenDialog::Fields() {
    using engine::Field;
    using S = MantisSpecimenDialog;
    // The table is built once, on the first call, and extends the base dialog's entries with this
    // screen's own.
    static const engine::FieldTable table = engine::FieldTable::Extend(
        BaseDialog::Fields(),
        {Field("mProductionStageItems", &S::mProductionStageItems), Field("mQulityTabs", &S::mQulityTabs),
         Field("mDefaultQualityType", &S::mDefaultQualityType), Field("mPrefab", &S::mPrefab),
         Field("mPrefabParent", &S::mPrefabParent), engine::Handler("CloseBtnClick", &S::CloseBtnClick)});
    return table;
}

namespace {
// The grades of the species waiting on a finished bench.
std::set<int> FinishedGrades() {
    std::set<int> grades;
    for (const auto& [index, slot] : UserModel::Instance().mSpecimentSlotInfos) {
        // A bench in use with no time left holds a finished specimen. The set folds duplicates, so
        // two finished benches of one grade give one entry.
        if (slot.statue != SpecimenSlotStatue::Use || slot.downTime != 0) continue;
        if (const Static_MantisType_t* species = StaticDataInterface::MantisType.GetMantisType(slot.mantisID))
            grades.insert(species->Quality);
    }
    return grades;
}
}  // namespace

void MantisSpecimenDialog::Start() {
    // The callbacks hold a handle instead of the bare pointer and check it on each call, so a call
    // that comes after the dialog is gone does nothing.
    engine::Handle<MantisSpecimenDialog> self(this);
    const std::set<int> finished = FinishedGrades();
    for (const auto& handle : mQulityTabs) {
        SpecimenQulityTab* tab = handle.Get();
        if (!tab) continue;
        tab->Init([self](int grade) {
            if (MantisSpecimenDialog* dialog = self.Get()) dialog->ShowGrade(grade);
        });
        SetShown(tab->mRewardSignObj, finished.contains(tab->mQulity));
        // Choosing comes after Init, so the tab already has its callback when the default grade is
        // picked.
        if (tab->mQulity == mDefaultQualityType) tab->Choose();
    }
    for (size_t i = 0; i < mProductionStageItems.size(); ++i) {
        ProductionStageItem* bench = mProductionStageItems[i].Get();
        if (!bench) continue;
        // Benches are numbered from 1 while the list counts from 0: entry 0 becomes bench 1.
        // RefreshBench undoes the shift.
        bench->mIndex = static_cast<int>(i) + 1;
        bench->mCallBack = [self](const std::string& mantisID) {
            if (MantisSpecimenDialog* dialog = self.Get()) dialog->RefreshMantis(mantisID);
        };
        bench->RefreshUI();
    }
}

void MantisSpecimenDialog::CloseBtnClick(const std::string& /*name*/) {
    ScreenLook::PlayClick();
    ScreenLook::Close(this);
}

SpecimenQulityTab* MantisSpecimenDialog::TabOf(int grade) const {
    for (const auto& handle : mQulityTabs)
        if (SpecimenQulityTab* tab = handle.Get(); tab && tab->mQulity == grade) return tab;
    return nullptr;
}

void MantisSpecimenDialog::ShowGrade(int grade) {
    // mDefaultQualityType starts as the default grade and from then on holds the current one.
    // Picking the same grade again skips the unchoosing, but the rows are still refilled.
    if (SpecimenQulityTab* previous = TabOf(mDefaultQualityType); previous && mDefaultQualityType != grade)
        previous->SetChoose(false);
    mDefaultQualityType = grade;
    if (SpecimenQulityTab* tab = TabOf(grade)) tab->SetChoose(true);
    // All rows must be hidden before refilling, because FreeRow takes an inactive row as free.
    // Otherwise the old grade's rows would stay and new ones would be added below them.
    for (const auto& row : mMantisSpecimentItems) SetShown(row, false);
    const auto species = StaticDataInterface::MantisType.GetMantisTypeByQulity(grade);
    // Takes the species in pairs: five of them give rows (0, 1), (2, 3) and (4, none), where the
    // empty second id hides that cell.
    for (size_t k = 0; 2 * k < species.size(); ++k) {
        SepcimentLineItem* row = FreeRow();
        if (!row) return;
        FillRow(*row, species[2 * k]->Id, 2 * k + 1 < species.size() ? species[2 * k + 1]->Id : "");
    }
}

// Hands out a hidden row or makes a new one from the template. A reused row is activated here, so
// the next call in the same fill passes over it. Returns null when the template yields no row
// component, which ends the fill in ShowGrade.
SepcimentLineItem* MantisSpecimenDialog::FreeRow() {
    for (const auto& handle : mMantisSpecimentItems)
        if (SepcimentLineItem* row = handle.Get(); row && !row->GetGameObject()->IsActiveSelf()) {
            row->GetGameObject()->SetActive(true);
            return row;
        }
    const engine::Template::Result made = engine::Template::Instantiate(mPrefab, mPrefabParent.Get());
    SepcimentLineItem* row = made.root ? made.root->GetComponent<SepcimentLineItem>() : nullptr;
    if (row) mMantisSpecimentItems.emplace_back(row);
    return row;
}

void MantisSpecimenDialog::FillRow(SepcimentLineItem& row, const std::string& first,
                                   const std::string& second) {
    engine::Handle<MantisSpecimenDialog> self(this);
    const MantisSpecimenItem::BenchCallBack start = [self](int bench) {
        if (MantisSpecimenDialog* dialog = self.Get()) dialog->RefreshBench(bench);
    };
    // Collecting can clear the last finished specimen of a grade, so the end callback redraws the
    // tab marks as well as the bench.
    const MantisSpecimenItem::BenchCallBack end = [self](int bench) {
        MantisSpecimenDialog* dialog = self.Get();
        if (!dialog) return;
        dialog->RefreshBench(bench);
        dialog->RefreshTabMarks();
    };
    if (MantisSpecimenItem* cell = row.mMantisSpecimentItem1.Get()) cell->Init(first, start, end);
    if (MantisSpecimenItem* cell = row.mMantisSpecimentItem2.Get()) cell->Init(second, start, end);
}

void MantisSpecimenDialog::RefreshBench(int slotIndex) {
    // Accepts 1 up to the number of benches. A cell whose species is on no bench reports 0, which
    // is dropped here.
    if (slotIndex < 1 || static_cast<size_t>(slotIndex) > mProductionStageItems.size()) return;
    if (ProductionStageItem* bench = mProductionStageItems[static_cast<size_t>(slotIndex) - 1].Get())
        bench->RefreshUI();
}

void MantisSpecimenDialog::RefreshMantis(const std::string& mantisID) {
    for (const auto& handle : mMantisSpecimentItems) {
        SepcimentLineItem* row = handle.Get();
        // Hidden rows still carry the ids of an earlier grade, so they are passed over.
        if (!row || !row->GetGameObject()->IsActiveSelf()) continue;
        for (const auto* cellHandle : {&row->mMantisSpecimentItem1, &row->mMantisSpecimentItem2}) {
            MantisSpecimenItem* cell = cellHandle->Get();
            if (!cell || cell->mMantisID != mantisID) continue;
            cell->Refresh();
            // Leaves only the loop over the row's two cells; the search goes on with the next row.
            break;
        }
    }
    RefreshTabMarks();
}

void MantisSpecimenDialog::RefreshTabMarks() {
    // Works out the marks anew instead of clearing one, since another bench may still hold a
    // finished specimen of the same grade.
    const std::set<int> finished = FinishedGrades();
    for (const auto& handle : mQulityTabs)
        if (SpecimenQulityTab* tab = handle.Get())
            SetShown(tab->mRewardSignObj, finished.contains(tab->mQulity));
}
