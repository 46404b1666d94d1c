#pragma once

namespace Vorn::Combat {

// When a buff runs one of its scripts; HpP and DelayTime have no behaviour.
enum class EventExecType {
    Now = 0,
    Interval = 1,
    Event = 2,
    HpP = 3,
    DelayTime = 4,
};

}  // namespace Vorn::Combat
