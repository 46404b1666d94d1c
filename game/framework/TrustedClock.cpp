/*
 * Forwards time queries to the registered source, or falls back to the device time, reported as
 * not safe, when there is none. The source is not owned here, so it must be cleared before it is
 * destroyed.
 */
#include "framework/TrustedClock.h"

#include "framework/Utils.h"

namespace {

TrustedClock::Source*& Current() {
    static TrustedClock::Source* source = nullptr;
    return source;
}

}  // namespace

void TrustedClock::SetSource(Source* source) {
    Current() = source;
}

void TrustedClock::ClearSource(Source* source) {
    if (Current() == source) Current() = nullptr;
}

int64_t TrustedClock::TimestampNow() {
    Source* source = Current();
    return source ? source->TimestampNow() : Utils::TimestampNow();
}

bool TrustedClock::IsWorldTimeSafe() {
    Source* source = Current();
    return source && source->IsWorldTimeSafe();
}
