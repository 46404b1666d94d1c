#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/FieldTable.h"
#include "model/MantisBaseInfo.h"
#include "tables/StaticMantisBodyParts.h"
#include "tables/TableTypes.h"

namespace engine {
class Image;
}

// The still portrait of a mantis from eight part images, with wings by the record or an owned
// mantis, two tone sets (handbook: by part position; specimens: head, claws with legs, body with
// wings) and a short flash of one specimen group.
class MantisUIRoot : public engine::Component {
  public:
    // A record's portrait; otherwise mMantisUid holds an owned mantis's uid (or -1).
    static constexpr int64_t kRecordUid = -10;
    static constexpr float kFlashTime = 0.2f;

    static const engine::FieldTable& Fields();

    void SetMantiParts(const std::string& mantisTypeID, const MantisBaseInfo* mantisBaseInfo);
    void SetMantisSpecimentParts(const std::string& mantisTypeID, int64_t mantisUid);
    void SetShowOrHide(bool isShow);
    void CtrIsShowMantisWing(bool isShow);
    void SetMantisLight(const std::string& mantisID);
    void SetHandBookSpecimentLightOrMark(bool isHave);
    void SetMantisSpecimentLightOrMark(const std::string& mantisID);
    void SetMantisSpecimentOnePartLight(MantisPartType mantisPartType, bool isLight);
    void SetMantisSpecimentOnePartDoLight(MantisPartType mantisPartType);
    void SetMantisPartsLigth(bool isShowLight);

    std::vector<engine::Color> mColor32s;  // [0] lit, [1] dim
    engine::Handle<engine::Image> mHeadLightImg, mBodyLightImg, mZhuaLightImg;
    engine::Handle<engine::Image> mTui1Img, mTui2Img;
    engine::Handle<engine::Image> mQianZhua1Img, mQianZhua2Img;
    engine::Handle<engine::Image> mChiBang1Img, mChiBang2Img;
    engine::Handle<engine::Image> mShenTiImg;
    engine::Handle<engine::Image> mTouImg;
    std::string mPath = "Common/ImageRes/MantisMinParts/";
    std::optional<Static_MantisBodyParts_t> mMantisBodyPartData;
    int64_t mMantisUid = -1;
    std::optional<MantisBaseInfo> mMantisBaseInfo;

  private:
    using Group = std::vector<engine::Handle<engine::Image>>;
    Group HandbookGroup(MantisPartType part) const;
    Group SpecimenGroup(MantisPartType part) const;
    engine::Handle<engine::Image> LightOf(MantisPartType part) const;
    // The tone [0] when lit, else [1].
    engine::Color Tone(bool lit) const;
    static void Paint(const Group& group, engine::Color color);
    void SetSprite(const engine::Handle<engine::Image>& image, const std::string& mod, int number) const;
    // The species' parts; a specimen's legs come with the claw, from the species' body row.
    void DrawSpecies(const std::string& mantisTypeID, bool forSpecimen);
    void DrawBody(const Static_MantisBodyParts_t& body);
    void DrawLegs(const Static_MantisBodyParts_t& body);
    void DrawClaw(const Static_MantisBodyParts_t& claw);
    void ApplyWingRule();
    // Activates or deactivates both wing images; shown, they take the last body part's sprites.
    void ShowWings(bool show);
};
