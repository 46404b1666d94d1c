/*
 * Gives dialogs lookup in their shared parameters and a delayed hide that can be called off. Hide,
 * Show and SetDestroy all go through CancelHide first, so at most one hide is pending.
 */
#include "framework/BaseDialog.h"

#include "engine/core/GameObject.h"

const engine::FieldTable& BaseDialog::Fields() {
    static const engine::FieldTable table{engine::Field("mHideLowerDialog", &BaseDialog::mHideLowerDialog),
                                          engine::Field("mHideEnable", &BaseDialog::mHideEnable)};
    return table;
}

// The pointer leads into the shared map, so it is good only while that entry and the dictionary
// remain.
const std::any* BaseDialog::Find(const std::string& key) const {
    if (!parameters) return nullptr;
    const auto it = parameters->find(key);
    return it == parameters->end() ? nullptr : &it->second;
}

std::optional<std::any> BaseDialog::GetParameter(const std::string& key) const {
    const std::any* value = Find(key);
    if (!value) return std::nullopt;
    return *value;
}

void BaseDialog::SetDestroy(bool destroy) {
    isDestroy = destroy;
    CancelHide();
}

void BaseDialog::CancelHide() {
    // An mHideTimer of -1 means no hide is pending.
    if (mHideTimer > 0) RemoveScheduler(mHideTimer);
    mHideTimer = -1;
}

void BaseDialog::Hide(float delay) {
    CancelHide();
    if (delay <= 0) return;
    mHideTimer = StartSchedulerOnce(
        [this] {
            // The timer has fired by now, so its id is forgotten before a later CancelHide could
            // try to remove it.
            mHideTimer = -1;
            GetGameObject()->SetActive(false);
        },
        delay);
}

void BaseDialog::Show() {
    CancelHide();
    GetGameObject()->SetActive(true);
}
