/*
 * Stands in for the publisher SDK and its rewarded video, so a test decides when and how each
 * answer arrives. Starts, events, hooks and loads are recorded in public members, and the answers
 * go out through the stored callbacks. The SDK creates the video and hands over its ownership,
 * keeping a plain pointer for the test.
 */
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/PublisherSdk.h"

namespace testing_support {

// A rewarded video whose answers the test sends by hand.
class FakeVideo final : public engine::RewardVideo {
  public:
    // Only records the request. The load stays open until the test calls Loaded or LoadError.
    void Load(const LoadRequest& request) override {
        ++loads;
        lastRequest = request;
    }
    bool IsReady() const override { return ready; }
    void Show() override { ++shows; }

    void Loaded() {
        // Set before the callback, so code that asks IsReady from inside it already sees true.
        ready = true;
        callbacks.onLoaded();
    }
    void LoadError(int code, const std::string& message) { callbacks.onLoadError(code, message); }
    // What the SDK sends for an ad watched to the end.
    void WatchToEnd() {
        // The ad counts as used up before the first callback. The reward is sent before the close.
        ready = false;
        callbacks.onShown();
        callbacks.onVideoComplete();
        callbacks.onRewardVerify(true, 5, "金币");
        callbacks.onClosed();
    }

    int loads = 0;
    int shows = 0;
    bool ready = false;
    LoadRequest lastRequest;
};

// A publisher SDK scripted by the test: failing starts, a late or missing A/B answer, events kept.
class FakePublisherSdk final : public engine::PublisherSdk {
  public:
    void StartCore(StartSuccess success, StartFailure failure) override {
        ++starts;
        // With failStarts at 2, starts 1 and 2 fail and the third succeeds. The default of 0 never
        // fails.
        if (starts <= failStarts) {
            failure(-1, "no network");
            return;
        }
        success({deviceId, "ssid-1"});
        // The A/B answer follows the success callback. With answerAbOnStart false it waits until
        // the test calls AnswerAb.
        if (answerAbOnStart) AnswerAb();
    }
    void SetAbListener(AbListener listener) override { abListener = std::move(listener); }
    std::string GetAbValue(const std::string& key, const std::string& defaultValue) override {
        // Only this key with a non-empty value is answered from the script; anything else gets the
        // caller's default.
        return key == "shuzhi" && !abValue.empty() ? abValue : defaultValue;
    }
    void ReportEvent(const std::string& name, const std::string& json) override {
        events.emplace_back(name, json);
    }
    std::string GetDeviceId() override { return deviceId; }
    void SetAntiAddictionHook(std::function<void()> hook) override { antiAddiction = std::move(hook); }
    void SetRealNameHook(std::function<void(bool, const std::string&)> hook) override {
        realName = std::move(hook);
    }
    void OpenPrivacySettings() override { ++privacyOpened; }
    void OpenUserAgreement() override { ++agreementOpened; }
    std::string GetAgeTip() override { return "适龄提示"; }
    void CheckSensitiveWords(const std::string& text,
                             std::function<void(const std::string&)> result) override {
        ++sensitiveChecks;
        result(text == "ok" ? "PASS" : "REJECT");
    }
    std::unique_ptr<engine::RewardVideo> CreateRewardVideo() override {
        auto v = std::make_unique<FakeVideo>();
        // Valid only while the new owner keeps the video, and replaced when another one is
        // created.
        video = v.get();
        return v;
    }

    void AnswerAb() {
        // The value is put into the JSON unescaped, so a test must not use quotes or backslashes
        // in it. Without a listener nothing happens.
        if (abListener) abListener(true, "{\"shuzhi\":\"" + abValue + "\"}");
    }
    int CountEvents(const std::string& name) const {
        int n = 0;
        // The comparison counts as 1 or 0 when added.
        for (auto& e : events) n += e.first == name;
        return n;
    }
    std::string LastJson(const std::string& name) const {
        // Searches from the newest event back. If none has the name, the result is an empty
        // string.
        for (auto it = events.rbegin(); it != events.rend(); ++it)
            if (it->first == name) return it->second;
        return {};
    }

    int failStarts = 0;
    int starts = 0;
    bool answerAbOnStart = true;
    std::string abValue;
    std::string deviceId = "sdk-device";
    AbListener abListener;
    std::function<void()> antiAddiction;
    std::function<void(bool, const std::string&)> realName;
    std::vector<std::pair<std::string, std::string>> events;
    FakeVideo* video = nullptr;
    int privacyOpened = 0;
    int agreementOpened = 0;
    int sensitiveChecks = 0;
};

}  // namespace testing_support
