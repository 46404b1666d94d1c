/*
 * Builds a tester's dialog from two static tables: a cell is instantiated for a prop or a hero and
 * given a callback that leads back into the dialog, which then calls ApiHelper. The save slots
 * pair a preference key with an input field; Start reads the stored records into mSaveDataInfos,
 * and from then on that map decides whether a slot counts as occupied. Button handlers receive
 * their choice as a string parameter. Callbacks hold handles to the dialog, since a pop-up or a
 * cell may call back after it has gone.
 */
#include "screens/hud/GMPropsListDialog.h"

#include "engine/core/GameObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Template.h"
#include "engine/ui/Text.h"
#include "framework/DialogManager.h"
#include "framework/PlayerPrefsEx.h"
#include "framework/Utils.h"
#include "model/ApiHelper.h"
#include "model/GameUi.h"
#include "screens/hud/GMHeroMantisItemCtrl.h"
#include "screens/hud/GMpropItemCtrl.h"
#include "services/WorldTimeManager.h"
#include "tables/StaticDataInterface.h"

namespace {

struct GmTimeStep {
    const char* parameter;
    int seconds;
};
// Maps a time button's parameter to the seconds it adds, so "addTime10" adds 600, which is ten
// minutes. The strings have to match the parameters sent by the buttons.
constexpr GmTimeStep kGmTimeSteps[] = {
    {"addTime1", 60}, {"addTime10", 600}, {"addTime60", 3600}, {"addTimeDay", 86400}};

// Instantiates a cell template under the parent and answers its control.
template <typename T>
T* MakeCell(const std::string& key, const engine::Handle<engine::GameObject>& parent) {
    engine::GameObject* cell = engine::Template::Instantiate(key, parent.Get()).root;
    // A template that yields no root gives nullptr here, and GetComponent may give the same below,
    // so the callers test the result before they initialise the cell.
    if (!cell) return nullptr;
    cell->GetTransform().localScale = {1, 1, 1};
    return cell->GetComponent<T>();
}

}  // namespace

const engine::FieldTable& GMPropsListDialog::Fields() {
    using engine::Field;
    using D = GMPropsListDialog;
    static const engine::FieldTable table = engine::FieldTable::Extend(
        BaseDialog::Fields(),
        {Field("mPropsItem", &D::mPropsItem), Field("mPropsItemRoot", &D::mPropsItemRoot),
         Field("mHeroMantisItem", &D::mHeroMantisItem), Field("mHeroMantisItemRoot", &D::mHeroMantisItemRoot),
         Field("mOffTimeText", &D::mOffTimeText), Field("mInputFields", &D::mInputFields),
         engine::Handler("AddGMTime", &D::AddGMTime), engine::Handler("AddSaveKey", &D::AddSaveKey),
         engine::Handler("RemoveSaveKey", &D::RemoveSaveKey),
         engine::Handler("ButtonClick", &D::ButtonClick)});
    return table;
}

void GMPropsListDialog::Start() {
    RefreshOffTime();
    // The cells keep their callbacks for as long as they live, so these capture a handle and
    // resolve it at the press instead of holding a raw pointer to the dialog.
    engine::Handle<GMPropsListDialog> self(this);
    for (const auto& [id, prop] : StaticDataInterface::Props.mDatas) {
        if (auto* cell = MakeCell<GMpropItemCtrl>(mPropsItem, mPropsItemRoot))
            cell->InitPropItem(id, [self](const std::string& propID) {
                if (GMPropsListDialog* dialog = self.Get()) dialog->ItemClick(propID);
            });
    }
    for (const auto& [id, hero] : StaticDataInterface::MantisHero.mDatas) {
        if (auto* cell = MakeCell<GMHeroMantisItemCtrl>(mHeroMantisItem, mHeroMantisItemRoot))
            cell->InitHeroMantisItem(id, [self](const std::string& heroID) {
                if (GMPropsListDialog* dialog = self.Get()) dialog->HeroMantisItemClick(heroID);
            });
    }
    // Slot refuses any number while mkeyNames is empty, so saving and removing work only once this
    // call has built the names.
    ReadSlots();
}

void GMPropsListDialog::ReadSlots() {
    // Clearing first keeps the list at exactly kSlots names if the slots are read again; Slot
    // relies on name n standing at index n - 1.
    mkeyNames.clear();
    for (int n = 1; n <= kSlots; ++n) mkeyNames.push_back("Key_" + std::to_string(n));
    for (int n = 1; n <= kSlots; ++n) {
        // The full key is the shared prefix followed by the slot name: slot 1 is stored under
        // "KEY_USER_SAVE_DATA_MANTISKey_1".
        const std::string key = mDefaultSaveDataKey + mkeyNames[n - 1];
        auto stored = PlayerPrefsEx::GetObject<UserModelRecord>(key).value;
        if (!stored) continue;
        // A stored slot without an input field still enters the map below; it merely has nowhere
        // to show its description.
        if (n - 1 < static_cast<int>(mInputFields.size()) && mInputFields[n - 1])
            mInputFields[n - 1]->SetText(stored->mSaveDataDes);
        // The record is moved out of the optional here, so its description has to be read before
        // this line.
        mSaveDataInfos[key] = SaveDataInfo{key, key, std::move(*stored)};
    }
}

void GMPropsListDialog::RefreshOffTime() {
    const WorldTimeManager* time = WorldTimeManager::Instance();
    // Without a time manager the text shows a zero duration instead of keeping its old content.
    if (engine::Text* text = mOffTimeText.Get())
        text->text = Utils::GetTimeHMS(time ? time->GetGMOffLineTime() : 0);
}

void GMPropsListDialog::ItemClick(const std::string& propID) {
    ApiHelper::UpdateProps(propID, kPropCount, ShowRewardEffectType::Fly);
    const Static_Prop_t* prop = StaticDataInterface::Props.GetProps(propID);
    // An id that is missing from the prop table is shown as the raw id in place of a name.
    GameUi::AddTipDialog("获得" + std::to_string(kPropCount) + "个" + (prop ? prop->Name : propID));
}

void GMPropsListDialog::HeroMantisItemClick(const std::string& heroMantis) {
    ApiHelper::AddHeroMantis(heroMantis);
    GameUi::AddTipDialog("获得英雄螳螂");
}

void GMPropsListDialog::AddGMTime(const std::string& parameter) {
    int seconds = 0;
    // A parameter that is not in the table leaves seconds at 0, so the offline time is then
    // advanced by nothing.
    for (const GmTimeStep& step : kGmTimeSteps)
        if (parameter == step.parameter) seconds = step.seconds;
    if (WorldTimeManager* time = WorldTimeManager::Instance()) time->AddGMOffLineTime(seconds);
    RefreshOffTime();
}

bool GMPropsListDialog::Slot(const std::string& parameter, std::string& key,
                             engine::InputField*& input) const {
    const int n = Utils::IntParseByString(parameter);
    // Slot numbers count from 1 while both vectors count from 0: parameter "3" reads index 2, and
    // "0" or "10" is refused. The size test also covers a call made before ReadSlots.
    if (n < 1 || n > kSlots || n > static_cast<int>(mkeyNames.size())) return false;
    key = mDefaultSaveDataKey + mkeyNames[n - 1];
    input = n - 1 < static_cast<int>(mInputFields.size()) ? mInputFields[n - 1].Get() : nullptr;
    // The key is already filled in when the input is missing, so callers have to go by the result
    // and not by the key.
    return input != nullptr;
}

void GMPropsListDialog::AddSaveKey(const std::string& parameter) {
    std::string key;
    engine::InputField* input = nullptr;
    if (!Slot(parameter, key, input)) return;
    if (input->GetText().empty()) return GameUi::AddTipDialog("请输入存档描述");
    // An empty slot is written at once; only an occupied one goes through the confirmation below,
    // because storing replaces its record.
    if (!mSaveDataInfos.contains(key)) return Store(key, *input);
    DialogManager* dialogs = DialogManager::Instance();
    if (!dialogs) return;
    engine::Handle<GMPropsListDialog> self(this);
    engine::Handle<engine::InputField> field(input);
    // With a cancel action the pop-up shows its Cancel button, which leaves the slot.
    dialogs->AddPopDialog(
        "确定要覆盖此档位吗?",
        [self, field, key] {
            // The text is read by Store at the moment of confirming, so edits made while the
            // pop-up is open are included. If the dialog or the field has gone by then, nothing is
            // written.
            if (GMPropsListDialog* dialog = self.Get(); dialog && field) dialog->Store(key, *field.Get());
        },
        [] {});
}

void GMPropsListDialog::Store(const std::string& key, engine::InputField& input) {
    UserModel& model = UserModel::Instance();
    // The description is set on the live model before the copy is taken, so that it travels inside
    // the saved record, from which ReadSlots later shows it. The live model keeps it as well.
    model.mSaveDataDes = input.GetText();
    const UserModelRecord& record = model;
    PlayerPrefsEx::SetObject(key, record);
    // Keeps the map in step with the preferences, so the next save to this key asks before
    // overwriting and a removal finds the slot occupied.
    mSaveDataInfos[key] = SaveDataInfo{key, key, record};
    GameUi::AddTipDialog("存档成功");
}

void GMPropsListDialog::RemoveSaveKey(const std::string& parameter) {
    std::string key;
    engine::InputField* input = nullptr;
    if (!Slot(parameter, key, input)) return;
    // Occupancy is judged by the map, which ReadSlots and Store fill, and not by a fresh look at
    // the preferences.
    if (!mSaveDataInfos.contains(key)) return GameUi::AddTipDialog("该档位没有数据 ! ! !");
    DialogManager* dialogs = DialogManager::Instance();
    if (!dialogs) return;
    engine::Handle<GMPropsListDialog> self(this);
    engine::Handle<engine::InputField> field(input);
    dialogs->AddPopDialog(
        "确定要清除当前存档吗?",
        [self, field, key] {
            GMPropsListDialog* dialog = self.Get();
            if (!dialog) return;
            // The stored record and its map entry have to go together: an entry left behind would
            // make the slot still look occupied. The field is optional here, as the removal does
            // not depend on it.
            PlayerPrefsEx::DeleteKey(key);
            dialog->mSaveDataInfos.erase(key);
            if (field) field->SetText("");
            GameUi::AddTipDialog("当前存档已清除");
        },
        [] {});
}

void GMPropsListDialog::ButtonClick(const std::string& /*parameter*/) {
    Close();
}
