/*
 * Turns a species id into a layered portrait: the species row names three part rows, and a part
 * row's Position and Mod decide which images change and which sprites they take. SetMantiParts and
 * SetMantisSpecimentParts store whose wings are meant before they draw, because drawing the body
 * already applies the wing rule. The body row is kept, so wings can be switched later without
 * another lookup. Colouring is a separate pass that writes image colours by part group and leaves
 * the sprites alone.
 */
#include "screens/kit/MantisUIRoot.h"

#include <algorithm>

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "framework/Log.h"
#include "framework/UnityHelper.h"
#include "model/GameFunction.h"
#include "model/UserModel.h"
#include "tables/StaticDataInterface.h"

namespace {

// Both specimen tone loops walk this list, so a part type missing here would keep its old colour
// in both.
constexpr MantisPartType kSpecimenParts[] = {MantisPartType::Head, MantisPartType::Claw,
                                             MantisPartType::Body};

const Static_MantisBodyParts_t* PartRow(const std::string& id) {
    return StaticDataInterface::MantisBodyParts.GetMantisPart(id);
}

}  // namespace

const engine::FieldTable& MantisUIRoot::Fields() {
    using engine::Field;
    static const engine::FieldTable table{Field("mColor32s", &MantisUIRoot::mColor32s),
                                          Field("mHeadLightImg", &MantisUIRoot::mHeadLightImg),
                                          Field("mBodyLightImg", &MantisUIRoot::mBodyLightImg),
                                          Field("mZhuaLightImg", &MantisUIRoot::mZhuaLightImg),
                                          Field("mTui1Img", &MantisUIRoot::mTui1Img),
                                          Field("mTui2Img", &MantisUIRoot::mTui2Img),
                                          Field("mQianZhua1Img", &MantisUIRoot::mQianZhua1Img),
                                          Field("mQianZhua2Img", &MantisUIRoot::mQianZhua2Img),
                                          Field("mChiBang1Img", &MantisUIRoot::mChiBang1Img),
                                          Field("mChiBang2Img", &MantisUIRoot::mChiBang2Img),
                                          Field("mShenTiImg", &MantisUIRoot::mShenTiImg),
                                          Field("mTouImg", &MantisUIRoot::mTouImg),
                                          Field("mPath", &MantisUIRoot::mPath)};
    return table;
}

// ---- drawing --------------------------------------------------------------------------------------

void MantisUIRoot::SetSprite(const engine::Handle<engine::Image>& image, const std::string& mod,
                             int number) const {
    // With the default mPath, Mod "a" and number 8 give
    // "Common/ImageRes/MantisMinParts/TL_a_8.png".
    UnityHelper::UpdateSprite(mPath + "TL_" + mod + "_" + std::to_string(number) + ".png", image, true);
}

void MantisUIRoot::DrawLegs(const Static_MantisBodyParts_t& body) {
    SetSprite(mTui1Img, body.Mod, 8);
    SetSprite(mTui2Img, body.Mod, 3);
}

void MantisUIRoot::DrawBody(const Static_MantisBodyParts_t& body) {
    // Must be stored before ApplyWingRule, which hides the wings while no body row is held and
    // takes their sprites from its Mod.
    mMantisBodyPartData = body;
    SetSprite(mShenTiImg, body.Mod, 5);
    ApplyWingRule();
}

void MantisUIRoot::DrawClaw(const Static_MantisBodyParts_t& claw) {
    SetSprite(mQianZhua1Img, claw.Mod, 7);
    SetSprite(mQianZhua2Img, claw.Mod, 2);
}

void MantisUIRoot::DrawSpecies(const std::string& mantisTypeID, bool forSpecimen) {
    const Static_MantisType_t* species = StaticDataInterface::MantisType.GetMantisType(mantisTypeID);
    // An unknown species leaves the previous portrait and the stored body row as they were.
    if (!species) return;
    for (const std::string* id :
         {&species->AccessoryHead, &species->AccessoryBody, &species->AccessoryClaw}) {
        const Static_MantisBodyParts_t* part = PartRow(*id);
        if (!part) continue;
        // The row's own Position picks the images, not the species column the id was read from.
        switch (static_cast<MantisPartType>(part->Position)) {
            case MantisPartType::Body:
                if (!forSpecimen) DrawLegs(*part);
                DrawBody(*part);
                break;
            case MantisPartType::Claw:
                DrawClaw(*part);
                if (!forSpecimen) break;
                // A missing body row leaves the leg sprites unchanged; a missing claw row skips
                // the legs too, since this step is then never reached.
                if (const Static_MantisBodyParts_t* body = PartRow(species->AccessoryBody)) DrawLegs(*body);
                break;
            case MantisPartType::Head:
                SetSprite(mTouImg, part->Mod, 1);
                break;
            default:
                break;
        }
    }
}

void MantisUIRoot::SetMantiParts(const std::string& mantisTypeID, const MantisBaseInfo* mantisBaseInfo) {
    // The record is copied, so the caller's pointer need not outlive the call; null clears an
    // earlier record.
    mMantisBaseInfo = mantisBaseInfo ? std::optional<MantisBaseInfo>(*mantisBaseInfo) : std::nullopt;
    // Set before drawing, because the wing rule inside DrawBody reads both the uid and the record.
    mMantisUid = kRecordUid;
    DrawSpecies(mantisTypeID, false);
}

void MantisUIRoot::SetMantisSpecimentParts(const std::string& mantisTypeID, int64_t mantisUid) {
    // The record of an earlier SetMantiParts call stays stored but is ignored as long as this uid
    // differs from kRecordUid.
    mMantisUid = mantisUid;
    DrawSpecies(mantisTypeID, true);
}

void MantisUIRoot::ApplyWingRule() {
    // The record decides only when the uid is kRecordUid and a record is held: moltTimes 0 hides
    // the wings, 2 shows them. In the other cases, such as a null record, GameFunction is asked
    // with the uid.
    const bool show = mMantisUid == kRecordUid && mMantisBaseInfo
                          ? mMantisBaseInfo->moltTimes != 0
                          : GameFunction::GetMantisIsShowWing(mMantisUid);
    ShowWings(show && mMantisBodyPartData.has_value());
}

// Hiding stops after the deactivation, so the wings keep their last sprites. Showing them again
// rebuilds the sprites from the stored body row, which may have changed meanwhile.
void MantisUIRoot::ShowWings(bool show) {
    for (const auto* wing : {&mChiBang1Img, &mChiBang2Img})
        if (engine::Image* image = wing->Get()) image->GetGameObject()->SetActive(show);
    if (!show || !mMantisBodyPartData) return;
    SetSprite(mChiBang1Img, mMantisBodyPartData->Mod, 6);
    SetSprite(mChiBang2Img, mMantisBodyPartData->Mod, 4);
}

void MantisUIRoot::SetShowOrHide(bool isShow) {
    GetGameObject()->SetActive(isShow);
}

// Overrides the wing rule until the next body is drawn, when ApplyWingRule decides again.
void MantisUIRoot::CtrIsShowMantisWing(bool isShow) {
    ShowWings(isShow);
}

// ---- tones ----------------------------------------------------------------------------------------

MantisUIRoot::Group MantisUIRoot::HandbookGroup(MantisPartType part) const {
    switch (part) {
        case MantisPartType::Head:
            return {mTouImg};
        case MantisPartType::Claw:
            return {mQianZhua1Img, mQianZhua2Img};
        case MantisPartType::Body:
            return {mTui1Img, mTui2Img, mShenTiImg, mChiBang1Img, mChiBang2Img};
        default:
            return {};
    }
}

// Splits the same eight images as HandbookGroup, with the two legs moved from body to claw: 1, 4
// and 3 images instead of 1, 2 and 5.
MantisUIRoot::Group MantisUIRoot::SpecimenGroup(MantisPartType part) const {
    switch (part) {
        case MantisPartType::Head:
            return {mTouImg};
        case MantisPartType::Claw:
            return {mQianZhua1Img, mQianZhua2Img, mTui1Img, mTui2Img};
        case MantisPartType::Body:
            return {mShenTiImg, mChiBang1Img, mChiBang2Img};
        default:
            return {};
    }
}

engine::Handle<engine::Image> MantisUIRoot::LightOf(MantisPartType part) const {
    switch (part) {
        case MantisPartType::Head:
            return mHeadLightImg;
        case MantisPartType::Claw:
            return mZhuaLightImg;
        case MantisPartType::Body:
            return mBodyLightImg;
        default:
            return {};
    }
}

engine::Color MantisUIRoot::Tone(bool lit) const {
    const size_t index = lit ? 0 : 1;
    // A colour list that is too short yields a default colour instead of reading past its end:
    // with one entry, lit still works and dim falls back.
    return index < mColor32s.size() ? mColor32s[index] : engine::Color{};
}

// Inactive wings are coloured as well, so they already have the right tone when they are shown
// later.
void MantisUIRoot::Paint(const Group& group, engine::Color color) {
    for (const auto& handle : group)
        if (engine::Image* image = handle.Get()) image->color = color;
}

void MantisUIRoot::SetMantisLight(const std::string& mantisID) {
    const Static_MantisType_t* species = StaticDataInterface::MantisType.GetMantisType(mantisID);
    if (!species) {
        Log::Error("不存在" + mantisID);
        return;
    }
    const std::vector<std::string>& collected = UserModel::Instance().mSampleMantisTypeIDs;
    // One answer serves the whole species: its id is either in the collected list or not, so the
    // parts found below share a tone.
    const bool lit = std::find(collected.begin(), collected.end(), mantisID) != collected.end();
    for (const std::string* id :
         {&species->AccessoryHead, &species->AccessoryClaw, &species->AccessoryBody}) {
        const Static_MantisBodyParts_t* part = PartRow(*id);
        if (!part) {
            Log::Error("不存在" + *id);
            // A missing part row is logged and skipped, and the remaining parts are still
            // coloured.
            continue;
        }
        Paint(HandbookGroup(static_cast<MantisPartType>(part->Position)), Tone(lit));
    }
}

void MantisUIRoot::SetHandBookSpecimentLightOrMark(bool isHave) {
    for (MantisPartType part : kSpecimenParts) Paint(SpecimenGroup(part), Tone(isHave));
}

void MantisUIRoot::SetMantisSpecimentLightOrMark(const std::string& mantisID) {
    // The row is used only to prove that the id exists; the tones come from the player's specimen
    // data.
    if (!StaticDataInterface::MantisType.GetMantisType(mantisID)) {
        Log::Error("不存在" + mantisID);
        return;
    }
    const auto& specimens = UserModel::Instance().mSpecimenInfos;
    const auto made = specimens.find(mantisID);
    for (MantisPartType part : kSpecimenParts) {
        // The end test must come first, since a species without an entry has no part list to
        // search, and its parts are then dim. A list holding just Claw lights the claws and legs
        // and dims the head, body and wings.
        const bool lit = made != specimens.end() &&
                         std::find(made->second.begin(), made->second.end(), part) != made->second.end();
        Paint(SpecimenGroup(part), Tone(lit));
    }
}

void MantisUIRoot::SetMantisSpecimentOnePartLight(MantisPartType mantisPartType, bool isLight) {
    Paint(SpecimenGroup(mantisPartType), Tone(isLight));
}

void MantisUIRoot::SetMantisSpecimentOnePartDoLight(MantisPartType mantisPartType) {
    const engine::Handle<engine::Image> light = LightOf(mantisPartType);
    // Without a light image the group is not repainted either.
    if (!light) return;
    // Plain white, not the lit tone of mColor32s, and it stays after the flash until another call
    // paints the group.
    Paint(SpecimenGroup(mantisPartType), engine::Color{1, 1, 1, 1});
    light->GetGameObject()->SetActive(true);
    // The callbacks run after this method has returned, so they hold the handle by value and test
    // it before each use, in case the image is gone by then.
    engine::Tweens::Fade(
        light.Get(), [light] { return light ? light->color : engine::Color{}; },
        [light](engine::Color c) {
            if (light) light->color = c;
        },
        1, kFlashTime)
        ->OnComplete([light] {
            if (light) light->GetGameObject()->SetActive(false);
        });
}

void MantisUIRoot::SetMantisPartsLigth(bool /*isShowLight*/) {}
