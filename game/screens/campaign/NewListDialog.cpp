/*
 * Lists the battle's damage totals, one text item per entry of the battle manager's
 * mDpsParameters, when the dialog was opened with the "IsDps" parameter. Start fills the list once
 * through Init, and the rows are not updated afterwards.
 */
#include "screens/campaign/NewListDialog.h"

#include "battle/manager/BattleManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Template.h"
#include "screens/kit/ScreenLook.h"

const engine::FieldTable& NewListDialog::Fields() {
    using engine::Field;
    static const engine::FieldTable table = engine::FieldTable::Extend(
        BaseDialog::Fields(),
        {Field("mProfab", &NewListDialog::mProfab), Field("mProfabParent", &NewListDialog::mProfabParent),
         engine::Handler("ButtonClick", &NewListDialog::ButtonClick)});
    return table;
}

void NewListDialog::Start() {
    Init();
}

void NewListDialog::Init() {
    // Without the parameter the dialog stays an empty list that can still be closed.
    if (!HasParameter("IsDps")) return;
    engine::GameObject* parent = mProfabParent.Get();
    if (!parent) return;
    for (const auto& [name, total] : BattleManager::Instance().mDpsParameters) {
        // The row is one ready-made text: name "A" with an integer total of 120 reads "A:120".
        const BattleTextItem::Data data{
            {"Name", name + ":" + std::to_string(total)}, {"Type", std::string()}, {"Id", std::string()}};
        engine::GameObject* copy = engine::Template::Instantiate(mProfab, parent).root;
        BattleTextItem* item = copy ? copy->GetComponent<BattleTextItem>() : nullptr;
        // A copy without the item component is skipped and the remaining rows are still made.
        if (!item) continue;
        // The handle keeps a late click from reaching a dialog already destroyed.
        item->Init(data, [self = engine::Handle<NewListDialog>(this)](const BattleTextItem::Data& d) {
            if (NewListDialog* dialog = self.Get()) dialog->EvenClick(d);
        });
        mScriptList.emplace_back(item);
    }
}

void NewListDialog::ButtonClick(const std::string& parameter) {
    if (parameter != "Close") return;
    ScreenLook::PlayClick();
    ScreenLook::Close(this);
}

void NewListDialog::EvenClick(const BattleTextItem::Data& /*data*/) {}
