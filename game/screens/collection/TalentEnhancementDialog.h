#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/core/Handle.h"
#include "framework/BaseDialog.h"
#include "model/TalentInfo.h"

namespace engine {
class Image;
}
class TalentTypeItem;

// The three candidates of a hero talent draw ("mantisUid", "talentInfos", "callBack" the card's
// refresh): a pick raises a held talent or adds a new one, or asks which of six to drop; one swap
// for a new set after a rewarded ad.
class TalentEnhancementDialog : public BaseDialog {
  public:
    static constexpr float kScaleInTime = 0.3f;
    static constexpr float kScaleInStagger = 0.1f;

    static const engine::FieldTable& Fields();

    void Start() override;
    void OnDestroy() override;
    void ButtonClick(const std::string& param);
    void RefreshTalents(const std::vector<TalentInfo>& list, bool isAdRefresh);
    void ChooseCallBack1(const TalentInfo* talentInfo);

    std::vector<engine::Handle<TalentTypeItem>> mTalentTypeItems;
    std::vector<std::string> mBtnSprites, mAdSprites;
    engine::Handle<engine::Image> mAdBtnBgImg, mAdIconImg;
    int64_t mMantisUid = -1;
    std::vector<TalentInfo> mTalentInfos;
    std::function<void()> mRefreshUpLayerCallBack;
    bool mIsRefreshTalents = false;

  private:
    void Replace(const TalentInfo& candidate, const std::string& removeTalentID);
    void AdChange();
    void OnAdWatched();
    void RefreshCard() const;
    engine::SequencePtr mSequence;
};
