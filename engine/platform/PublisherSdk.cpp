/*
 * Holds the one current SDK, a StandInSdk until another is installed. A null install, which a
 * reset also makes, creates a fresh one, so references from Current must not be kept across it.
 */
#include "engine/platform/PublisherSdk.h"

#include "engine/core/Resettable.h"
#include "engine/platform/StandInSdk.h"

namespace engine {
namespace {

std::shared_ptr<PublisherSdk>& Slot() {
    static std::shared_ptr<PublisherSdk> sdk = std::make_shared<StandInSdk>();
    static const bool registered = (RegisterReset([] { PublisherSdk::Install(nullptr); }), true);
    (void)registered;
    return sdk;
}

}  // namespace

PublisherSdk& PublisherSdk::Current() {
    return *Slot();
}

void PublisherSdk::Install(std::shared_ptr<PublisherSdk> sdk) {
    Slot() = sdk ? std::move(sdk) : std::make_shared<StandInSdk>();
}

}  // namespace engine
