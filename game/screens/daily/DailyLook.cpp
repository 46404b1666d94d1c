/*
 * Formats progress texts, sizes progress bars and starts task jumps, with no state of its own.
 */
#include "screens/daily/DailyLook.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "model/GameFunction.h"
#include "model/SafeMath.h"

std::string DailyLook::Progress(int64_t done, int64_t target) {
    return std::to_string(done) + "/" + std::to_string(target);
}

void DailyLook::SetBar(const engine::Handle<engine::GameObject>& bar, float full, float done, float target) {
    // With full 200, done 5 and target 20 the width is 200 × 0.25 = 50; done 30 is held at 200.
    if (engine::GameObject* object = bar.Get())
        engine::RectTransform::Of(object)->sizeDelta.x =
            full * std::clamp(SafeMath::Div(done, target), 0.0f, 1.0f);
}

void DailyLook::JumpThen(const std::string& taskID, std::function<void()> then) {
    GameFunction::TaskJump(taskID, [then = std::move(then)](int code) {
        if (code == 0 && then) then();
    });
}
