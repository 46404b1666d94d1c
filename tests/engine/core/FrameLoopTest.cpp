/*
 * Runs the frame loop against a fake back end to check when a requested screenshot is saved and
 * what happens if saving fails. A component asks for the shot during an update, and the back end
 * notes how many frames were drawn when the save reached it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Backend.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "support/EngineTest.h"

namespace {

// A back end that runs a fixed number of frames and records what it is asked to draw and save.
class CountingBackend final : public engine::Backend {
  public:
    explicit CountingBackend(int frames) : mLeft(frames) {}
    // The count is tested before it drops, so 4 gives four frames and the fifth call ends the
    // loop.
    bool BeginFrame() override { return mLeft-- > 0; }
    float FrameDelta() override { return 1.0f / 60.0f; }
    void EndFrame() override { ++mDrawn; }
    bool SaveScreenshot(const std::string& path) override {
        // The number after the @ is the count of finished frames, which shows when the save came.
        mSaved.push_back(path + "@" + std::to_string(mDrawn));
        return mDraws;
    }

    int mLeft;
    int mDrawn = 0;
    bool mDraws = true;
    std::vector<std::string> mSaved;
};

// Asks for a screenshot in its second update.
class AsksForShot final : public engine::Component {
  public:
    void Update() override {
        // The equality makes this a single request, however many frames follow.
        if (++mFrames == 2) engine::RequestScreenshot("second.png");
    }
    int mFrames = 0;
};

class FrameLoopTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::World::Instance().GetActiveScene().CreateObject("Asker")->AddComponent<AsksForShot>();
    }
};

TEST_F(FrameLoopTest, AScreenshotAskedForInAFrameIsWrittenOnceThatFrameIsDrawn) {
    CountingBackend backend(4);
    engine::RunFrames(backend, 0);
    // The request comes before the second EndFrame raises the count to 2, so "@2" shows that the
    // save waited for it.
    EXPECT_EQ(backend.mSaved, (std::vector<std::string>{"second.png@2"}));
}

TEST_F(FrameLoopTest, AScreenshotABackEndCannotWriteIsAnError) {
    CountingBackend backend(3);
    backend.mDraws = false;
    engine::RunFrames(backend, 0);
    // A third frame follows the failed save, so a retry would show up as a second entry.
    EXPECT_EQ(backend.mSaved.size(), 1u);
    EXPECT_TRUE(LogContains("no screenshot written to second.png"));
}

}  // namespace
