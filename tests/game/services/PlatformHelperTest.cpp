/*
 * Checks the static platform helpers against a recorder that keeps clipboard text and opened links
 * in memory instead of acting on them. SetUp installs a new recorder once the base fixture is
 * ready, so a test reads back just what its own calls left there. The ad cache test works on real
 * files below the fixture's data directory, and the notification test creates its component in the
 * active scene.
 */
#include "services/PlatformHelper.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/platform/Platform.h"
#include "game/services/ServicesTest.h"
#include "services/LocalNotificationManager.h"

namespace {

class RecordingPlatform : public engine::Platform {
  public:
    bool SetClipboardText(const std::string& text) override {
        clipboard = text;
        return true;
    }
    float SafeAreaHeight() const override { return safeArea; }
    std::string clipboard;
    std::vector<std::string> opened;
    float safeArea = 1920;

  protected:
    bool OpenUrl(const std::string& url) override {
        opened.push_back(url);
        return true;
    }
};

class PlatformHelperTest : public testing_support::ServicesTest {
  protected:
    void SetUp() override {
        ServicesTest::SetUp();
        platform = std::make_shared<RecordingPlatform>();
        engine::Platform::Install(platform);
    }
    std::shared_ptr<RecordingPlatform> platform;
};

TEST_F(PlatformHelperTest, QQGroupLinkEndsWithTheKeyUnencoded) {
    const std::string prefix = ServiceHost::Instance().settings.QQJoinLink;
    ASSERT_FALSE(prefix.empty());
    // The prefix ends in the percent-encoded form of "&k=", so a key appended straight after it
    // becomes the value of k. A prefix shorter than seven characters would wrap the unsigned
    // subtraction and make substr throw.
    EXPECT_EQ(prefix.substr(prefix.size() - 7), "%26k%3D");
    PlatformHelper::AddQQClub("123", "Ab-9_z");
    // An empty key still opens a link, which is then the bare prefix.
    PlatformHelper::AddQQClub("123", "");
    EXPECT_EQ(platform->opened, (std::vector<std::string>{prefix + "Ab-9_z", prefix}));
}

TEST_F(PlatformHelperTest, LinksWithOtherSchemesAreRefused) {
    // The https entry shows that the scheme alone is not enough: a line break inside the link is
    // refused too, as is an empty string.
    for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "sh -c ls", "https://a\n.b", ""})
        PlatformHelper::GotoOtherApp(url);
    EXPECT_TRUE(platform->opened.empty());
    PlatformHelper::GotoOtherApp("https://qm.qq.com/");
    EXPECT_EQ(platform->opened.size(), 1u);
}

TEST_F(PlatformHelperTest, ClipboardAndNotch) {
    PlatformHelper::CopyText("12345");
    EXPECT_EQ(platform->clipboard, "12345");
    EXPECT_FALSE(PlatformHelper::IsNotch());
    // The second answer differs from the first, so the height has to be read at each call and not
    // remembered.
    platform->safeArea = 1800;
    EXPECT_TRUE(PlatformHelper::IsNotch());
}

TEST_F(PlatformHelperTest, AdCacheCleanUpDeletesOnlyApks) {
    namespace fs = std::filesystem;
    const fs::path cache = fs::path(mDataDir) / "cache" / "sub";
    fs::create_directories(cache);
    // Each temporary stream closes at the end of its statement, so the files are on disk before
    // the clean-up runs.
    std::ofstream(cache / "ad.apk") << "x";
    std::ofstream(cache / "keep.txt") << "x";
    std::ofstream(fs::path(mDataDir) / "top.apk") << "x";
    // The first directory is searched below its top level, as ad.apk lies in "sub"; top.apk lies
    // directly in the second.
    PlatformHelper::ClearAdCache((fs::path(mDataDir) / "cache").string(), mDataDir);
    EXPECT_FALSE(fs::exists(cache / "ad.apk"));
    EXPECT_FALSE(fs::exists(fs::path(mDataDir) / "top.apk"));
    EXPECT_TRUE(fs::exists(cache / "keep.txt"));
}

TEST_F(PlatformHelperTest, NotificationsScheduleNothing) {
    auto* n = Make<LocalNotificationManager>("LocalNotificationManager");
    EXPECT_EQ(LocalNotificationManager::Instance(), n);
    EXPECT_FALSE(n->IsHasPermission());
    EXPECT_TRUE(n->IsRequestedPermission());
    EXPECT_FALSE(n->IsHasScheduled());
    n->RequestNotificationPermission();
    EXPECT_TRUE(LogContains("请求权限"));
    EXPECT_EQ(LocalNotificationManager::Texts(), std::vector<std::string>{"喵喵喵"});
}

}  // namespace
