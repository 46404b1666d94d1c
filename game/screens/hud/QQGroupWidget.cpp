/*
 * Shows the group number and, on a tap, copies it and hands number and key to PlatformHelper.
 * Start picks both values once and AddGroup reuses them.
 */
#include "screens/hud/QQGroupWidget.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/GameSettings.h"
#include "model/GameUi.h"
#include "services/NetConfigManager.h"
#include "services/PlatformHelper.h"

const engine::FieldTable& QQGroupWidget::Fields() {
    static const engine::FieldTable table{
        engine::Field("mQQNum", &QQGroupWidget::mQQNum),
        engine::Handler("AddGroup", &QQGroupWidget::AddGroup),
    };
    return table;
}

void QQGroupWidget::Start() {
    const GameSettings& settings = GameSettings::Instance();
    // Returning here leaves the number and key empty, which is harmless to the hidden button.
    if (!settings.QQEnable) {
        GetGameObject()->SetActive(false);
        return;
    }
    // The server configuration falls back to the settings asset; so does a game without it.
    const NetConfigManager* config = NetConfigManager::Instance();
    // Number and key come from the same source, so they stay a matching pair.
    mQQRealNum = config ? config->GetQQNum() : settings.QQNum;
    mQQRealKey = config ? config->GetQQKey() : settings.QQKey_Android;
    if (engine::Text* num = mQQNum.Get()) num->text = mQQRealNum;
}

void QQGroupWidget::AddGroup(const std::string& /*parameter*/) {
    GameUi::AddTipDialog("QQ群已复制");
    PlatformHelper::CopyText(mQQRealNum);
    PlatformHelper::AddQQClub(mQQRealNum, mQQRealKey);
}
