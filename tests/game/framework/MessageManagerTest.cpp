/*
 * Checks the message bus through recorders that write what they hear into one shared journal, so a
 * single comparison covers who was called, in what order and how often. A recorder can also run an
 * action while a message is being delivered, which is how the tests change the listener lists,
 * throw, or emit again in the middle of a delivery. Together the cases fix one rule: a delivery
 * goes to the listeners registered when it began, leaving out those destroyed since.
 */
#include "framework/MessageManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/Constant.h"
#include "support/EngineTest.h"

namespace {

// A listener that records what it hears into a shared journal and then runs an optional action.
class Recorder : public IMessageHandler {
  public:
    Recorder(std::string name, std::vector<std::string>* journal)
        : mName(std::move(name)), mJournal(journal) {}
    void MessageCallbackHandler(const std::string& route, const std::any& msg) override {
        std::string entry = mName + ":" + route;
        // The pointer form of any_cast gives null for an empty or differently typed payload
        // instead of throwing, so such messages are recorded without a number.
        if (const int* n = std::any_cast<int>(&msg)) entry.append("=").append(std::to_string(*n));
        mJournal->push_back(entry);
        // Runs after the entry is written, so whatever the action causes appears later in the
        // journal.
        if (mOnMessage) mOnMessage();
    }
    std::function<void()> mOnMessage;

  private:
    std::string mName;
    std::vector<std::string>* mJournal;
};

class MessageManagerTest : public testing_support::EngineTest {
  protected:
    MessageManager& Bus() { return MessageManager::Instance(); }
    // Declared before the recorders, which keep a pointer to it, so it is destroyed after them.
    std::vector<std::string> mJournal;
    Recorder mA{"a", &mJournal};
    Recorder mB{"b", &mJournal};
    Recorder mC{"c", &mJournal};
};

using Journal = std::vector<std::string>;

TEST_F(MessageManagerTest, DeliversInRegistrationOrderWithPayload) {
    Bus().AddListener("R", &mB);
    Bus().AddListener("R", &mA);
    Bus().AddListener("Other", &mC);
    Bus().EmitMessage("R", 7);
    EXPECT_EQ(mJournal, (Journal{"b:R=7", "a:R=7"}));
}

// The second registration is dropped, not counted: one removal is enough to silence the listener.
TEST_F(MessageManagerTest, DuplicateRegistrationDeliversOnceAndOneRemovalSilencesIt) {
    Bus().AddListener("R", &mA);
    Bus().AddListener("R", &mA);
    Bus().EmitMessage("R");
    EXPECT_EQ(mJournal, Journal{"a:R"});
    Bus().RemoveListener("R", &mA);
    Bus().EmitMessage("R");
    EXPECT_EQ(mJournal.size(), 1u);
    EXPECT_EQ(Bus().handlerLists.count("R"), 1u);  // the route's list stays, empty
}

TEST_F(MessageManagerTest, UnknownRoutesAndHandlersDoNothing) {
    Bus().EmitMessage("Nobody");
    Bus().RemoveListener("Nobody", &mA);
    Bus().RemoveListenerAll(&mA);
    EXPECT_TRUE(mJournal.empty());
    // Emitting and removing must not create a list for a route that nobody registered on.
    EXPECT_TRUE(Bus().handlerLists.empty());
}

TEST_F(MessageManagerTest, RemoveListenerAllLeavesEveryRoute) {
    Bus().AddListener("R", &mA);
    Bus().AddListener("S", &mA);
    Bus().AddListener("S", &mB);
    Bus().RemoveListenerAll(&mA);
    Bus().EmitMessage("R");
    Bus().EmitMessage("S");
    EXPECT_EQ(mJournal, Journal{"b:S"});
}

// Removing itself must not shift the list under the running loop; otherwise b, next in line, would
// be skipped in the first delivery.
TEST_F(MessageManagerTest, SelfRemovalDuringDeliveryDoesNotStopTheOthers) {
    mA.mOnMessage = [&] { Bus().RemoveListener("R", &mA); };
    Bus().AddListener("R", &mA);
    Bus().AddListener("R", &mB);
    Bus().EmitMessage("R");
    Bus().EmitMessage("R");
    EXPECT_EQ(mJournal, (Journal{"a:R", "b:R", "b:R"}));
}

// The first emit still reaches b although a has just removed it. In the second, b is gone and a's
// repeated removal does nothing.
TEST_F(MessageManagerTest, ListenerRemovedByAnEarlierOneStillHearsTheCurrentMessage) {
    mA.mOnMessage = [&] { Bus().RemoveListener("R", &mB); };
    Bus().AddListener("R", &mA);
    Bus().AddListener("R", &mB);
    Bus().EmitMessage("R");
    Bus().EmitMessage("R");
    EXPECT_EQ(mJournal, (Journal{"a:R", "b:R", "a:R"}));
}

// c joins during the first emit and is left out of it. During the second, a adds c again, and as a
// duplicate this does not give c a second call.
TEST_F(MessageManagerTest, ListenerAddedDuringDeliveryFirstHearsTheNextEmit) {
    mA.mOnMessage = [&] { Bus().AddListener("R", &mC); };
    Bus().AddListener("R", &mA);
    Bus().EmitMessage("R");
    EXPECT_EQ(mJournal, Journal{"a:R"});
    Bus().EmitMessage("R");
    EXPECT_EQ(mJournal, (Journal{"a:R", "a:R", "c:R"}));
}

// The exception is caught for each listener separately: b still runs, and the log gets one entry
// holding the exception's message.
TEST_F(MessageManagerTest, ThrowingListenerIsLoggedAtErrorAndOthersStillRun) {
    mA.mOnMessage = [] { throw std::runtime_error("listener broke"); };
    Bus().AddListener("R", &mA);
    Bus().AddListener("R", &mB);
    Bus().EmitMessage("R");
    EXPECT_EQ(mJournal, (Journal{"a:R", "b:R"}));
    ASSERT_EQ(mLog.size(), 1u);
    EXPECT_EQ(mLog[0].level, engine::Log::Level::Error);
    EXPECT_EQ(mLog[0].text, "listener broke");
}

// Emitting is synchronous, so c hears "Inner" before the outer loop moves on to b.
TEST_F(MessageManagerTest, NestedEmitCompletesBeforeTheOuterDeliveryGoesOn) {
    mA.mOnMessage = [&] { Bus().EmitMessage("Inner"); };
    Bus().AddListener("Outer", &mA);
    Bus().AddListener("Outer", &mB);
    Bus().AddListener("Inner", &mC);
    Bus().EmitMessage("Outer");
    EXPECT_EQ(mJournal, (Journal{"a:Outer", "c:Inner", "b:Outer"}));
}

// Unlike a listener that is merely removed, a destroyed one must not be called in the delivery
// under way. Its destruction also takes it off the route, so two entries remain without a
// RemoveListener call.
TEST_F(MessageManagerTest, ListenerDestroyedDuringDeliveryIsLeftOut) {
    auto doomed = std::make_unique<Recorder>("d", &mJournal);
    mA.mOnMessage = [&] { doomed.reset(); };
    Bus().AddListener("R", &mA);
    Bus().AddListener("R", doomed.get());
    Bus().AddListener("R", &mB);
    Bus().EmitMessage("R");
    EXPECT_EQ(mJournal, (Journal{"a:R", "b:R"}));
    EXPECT_EQ(Bus().handlerLists["R"].size(), 2u);
}

// Both constants hold the same text, so each of the two emits reaches both listeners in
// registration order.
TEST_F(MessageManagerTest, HandbookAliasIsTheMainTaskRoute) {
    Bus().AddListener(Constant::MSG_NOTIFY_REFRESH_MAIN_TASK, &mA);
    Bus().AddListener(Constant::MSG_UPDATE_HANDBOOK, &mB);
    Bus().EmitMessage(Constant::MSG_UPDATE_HANDBOOK);
    Bus().EmitMessage(Constant::MSG_NOTIFY_REFRESH_MAIN_TASK);
    const std::string r = "MSG_NOTIFY_REFRESH_MAIN_TASK";
    EXPECT_EQ(mJournal, (Journal{"a:" + r, "b:" + r, "a:" + r, "b:" + r}));
}

}  // namespace
