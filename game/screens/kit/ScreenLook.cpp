/*
 * Gathers stateless helpers that screens call to build picture paths, format numbers and fill
 * widgets. The widget setters take handles and do nothing for an empty one, so a screen may leave
 * a widget unassigned. Questions about grades, specimens and the handbook are answered from
 * UserModel and the static tables at the time of the call, with nothing cached here.
 */
#include "screens/kit/ScreenLook.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/AudioManager.h"
#include "framework/DialogManager.h"
#include "framework/SetShown.h"
#include "framework/UnityHelper.h"
#include "model/GameFunction.h"
#include "model/MantisAttributes.h"
#include "model/SafeMath.h"
#include "model/UserModel.h"
#include "screens/kit/SkillItemUI.h"
#include "tables/StaticDataInterface.h"

std::string ScreenLook::Numbered(const char* path, int number) {
    // Numbered(kKindBadge, 10) ends in "img_liebiao_10.png"; the number is not padded.
    return path + std::to_string(number) + ".png";
}

void ScreenLook::SetText(const engine::Handle<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.Get()) t->text = value;
}

void ScreenLook::SetTextColor(const engine::Handle<engine::Text>& text, engine::Color color) {
    if (engine::Text* t = text.Get()) t->color = color;
}

void ScreenLook::SetSprite(const engine::Handle<engine::Image>& image, const std::string& path) {
    if (image.Get()) UnityHelper::UpdateSprite(path, image, true);
}

std::string ScreenLook::Whole(float value) {
    // 12.7 is formatted as 12.
    return GameFunction::GetScienceNumber(SafeMath::ToLong(value));
}

std::string ScreenLook::RoundedUp(float value) {
    // The ceiling is taken before the conversion, which would otherwise drop the fraction: 12.1 is
    // formatted as 13.
    return GameFunction::GetScienceNumber(SafeMath::ToLong(std::ceil(value)));
}

void ScreenLook::SetKind(const engine::Handle<engine::Image>& stand,
                         const engine::Handle<engine::Image>& badge, int kind, bool resetOthers) {
    // Written first for any kind; the last case replaces it with stand 0 when resetOthers is set.
    // Kind 5 without resetOthers therefore keeps stand 5 and whatever badge state was there.
    SetSprite(stand, Numbered(kAreaSlot, kind));
    switch (kind) {
        case 0:
            SetShown(badge, false);
            return;
        case 1:
        case 2:
        case 10:
            SetShown(badge, true);
            SetSprite(badge, Numbered(kKindBadge, kind));
            return;
        default:
            if (!resetOthers) return;
            SetShown(badge, false);
            SetSprite(stand, Numbered(kAreaSlot, 0));
    }
}

void ScreenLook::SetStarQuality(const engine::Handle<engine::Text>& text, int starQuality) {
    engine::Text* t = text.Get();
    if (!t) return;
    // -3 reads "3" on a visible badge, while 0 writes "0" on a hidden one.
    t->text = std::to_string(-starQuality);
    if (engine::GameObject* badge = t->GetGameObject()->GetParent()) badge->SetActive(starQuality < 0);
}

size_t ScreenLook::ShowTalents(const std::vector<engine::Handle<SkillItemUI>>& icons,
                               const TalentMap& talents,
                               const engine::Handle<engine::GameObject>& noTalentObj) {
    SetShown(noTalentObj, talents.empty());
    // Talents follow the map's own order and advance together with the icons. Five icons and three
    // talents fill three, hide two and return 3; talents beyond the last icon are not shown.
    auto talent = talents.begin();
    size_t shown = 0;
    for (const engine::Handle<SkillItemUI>& icon : icons) {
        const bool show = talent != talents.end();
        SetShown(icon, show);
        // Goes on rather than stopping, so that icons left over from a longer list are hidden as
        // well.
        if (!show) continue;
        if (SkillItemUI* ui = icon.Get()) ui->Init(talent->second, true);
        ++talent;
        ++shown;
    }
    return shown;
}

void ScreenLook::PlayClick() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayDefaultClickSound();
}

void ScreenLook::Close(BaseDialog* dialog) {
    if (DialogManager* dialogs = DialogManager::Instance()) dialogs->DestroyDialog(dialog);
}

int ScreenLook::StarTierAt(int star, size_t i) {
    const int tier = GameFunction::GetStarImageIndex(star);
    // Runs from 1 to 5, because a multiple of five counts as a full group. For 7 stars it is 2:
    // images 0 and 1 get the tier, images 2 to 4 one less. For 5 stars, images 0 to 4 get the same
    // tier.
    const int remainder = star % 5 == 0 ? 5 : star % 5;
    return remainder < static_cast<int>(i) + 1 ? tier - 1 : tier;
}

void ScreenLook::ShowStars(const std::vector<engine::Handle<engine::Image>>& images, int star,
                           bool hideBeyondCount) {
    constexpr int kStarsInGroup = 4;
    for (size_t i = 0; i < images.size(); ++i) {
        // Shown again first, since an earlier call with a small count may have hidden it.
        SetShown(images[i], true);
        SetSprite(images[i], Numbered(kHeroStar, StarTierAt(star, i)));
        // With 3 stars, images 0 to 2 stay and the rest disappear; from 5 stars on nothing is
        // hidden, and the tiers alone tell the count.
        if (hideBeyondCount && star <= kStarsInGroup) SetShown(images[i], static_cast<int>(i) < star);
    }
}

float ScreenLook::Attribute(const engine::OrderedMap<AttributeType, float>& attributes, AttributeType type) {
    const auto it = attributes.find(type);
    return it == attributes.end() ? 0 : it->second;
}

SkillItemUI* ScreenLook::ShownIcon(const std::vector<engine::Handle<SkillItemUI>>& icons,
                                   const std::string& id, const int* level) {
    for (const engine::Handle<SkillItemUI>& handle : icons) {
        SkillItemUI* icon = handle.Get();
        // Hidden icons are passed over because ShowTalents hides them without clearing the id they
        // last held. The object's own active flag is tested, so an inactive parent does not
        // matter.
        if (!icon || !icon->GetGameObject()->IsActiveSelf() || icon->CurSkillID() != id) continue;
        // On a level mismatch the search continues, as a later icon may hold the same talent at
        // the wanted level.
        if (!level || icon->CurLevel() == *level) return icon;
    }
    return nullptr;
}

std::string ScreenLook::Progress(int64_t done, int64_t target) {
    return std::to_string(done) + "/" + std::to_string(target);
}

// Changes the width and leaves the height: full 300 with 2 of 5 done gives 120, and 7 of 5 stays
// at 300.
void ScreenLook::SetBar(const engine::Handle<engine::GameObject>& bar, float full, float done, float target) {
    if (engine::GameObject* object = bar.Get())
        engine::RectTransform::Of(object)->sizeDelta.x =
            full * std::clamp(SafeMath::Div(done, target), 0.0f, 1.0f);
}

void ScreenLook::JumpThen(const std::string& taskID, std::function<void()> then) {
    // The callback is moved into the lambda, which then owns it for as long as the jump needs it.
    // Code 0 is taken as success, and an empty callback is allowed.
    GameFunction::TaskJump(taskID, [then = std::move(then)](int code) {
        if (code == 0 && then) then();
    });
}

std::string ScreenLook::TabIcon(const std::string& prefix, int grade, bool chosen) {
    return prefix + std::to_string(grade) + "_" + (chosen ? "1" : "0") + ".png";
}

bool ScreenLook::IsGradeUnlocked(int grade) {
    // Asks which grades the player's current chapter unlocks, then looks for this one.
    const std::vector<int32_t> unlocked =
        StaticDataInterface::Chapter.GetUnlockQuality(UserModel::Instance().mChapterID);
    return std::find(unlocked.begin(), unlocked.end(), grade) != unlocked.end();
}

std::string ScreenLook::LockedGradeTip(int grade) {
    const int chapter = StaticDataInterface::Chapter.GetUnlockQualityChapter(static_cast<QualityType>(grade));
    // If chapter 4 is the first to unlock the grade, the tip names chapter 3, the one to finish.
    const Static_Chapter_t* before = StaticDataInterface::Chapter.Find(chapter - 1);
    return before ? "通过" + before->Name + "解锁" : "敬请期待";
}

namespace {
// The fraction in ten-thousandths, as a whole number of hundredths to round.
double Hundredths(float fraction) {
    // Rounding at four decimals removes float noise before ceil or floor can magnify it: 0.29f is
    // slightly below 0.29 and would floor to 28, but becomes 2900, then 29.0.
    return static_cast<double>(std::llround(static_cast<double>(fraction) * 10000.0)) / 100.0;
}
}  // namespace

int ScreenLook::PercentUp(float fraction) {
    // A real fraction survives the rounding: 0.0712 becomes 7.12, which gives 8 here and 7 in
    // PercentDown.
    return static_cast<int>(std::ceil(Hundredths(fraction)));
}

int ScreenLook::PercentDown(float fraction) {
    return static_cast<int>(std::floor(Hundredths(fraction)));
}

// Built by appending: GCC 12 warns falsely on "+" + std::to_string(...).
std::string ScreenLook::PercentText(int percent) {
    std::string text = "+";
    text += std::to_string(percent);
    text += '%';
    return text;
}

std::string ScreenLook::PartPicture(const Static_MantisType_t& species, MantisPartType part, int suffix) {
    // A part type other than Head or Claw falls through to the body id.
    const std::string& id = part == MantisPartType::Head   ? species.AccessoryHead
                            : part == MantisPartType::Claw ? species.AccessoryClaw
                                                           : species.AccessoryBody;
    const Static_MantisBodyParts_t* row = StaticDataInterface::MantisBodyParts.GetMantisPart(id);
    // The empty path fits SetSpriteAtRectSize, which ignores it and keeps the image's current
    // sprite.
    if (!row) return {};
    return std::string(kPartPath) + "TL_" + row->Mod + "_" + std::to_string(suffix) + ".png";
}

void ScreenLook::SetSpriteAtRectSize(const engine::Handle<engine::Image>& image, const std::string& path) {
    if (image.Get() && !path.empty()) UnityHelper::UpdateSprite(path, image, false);
}

bool ScreenLook::HasPart(const std::string& species, MantisPartType part) {
    const auto& infos = UserModel::Instance().mSpecimenInfos;
    const auto it = infos.find(species);
    // A species without an entry has no parts made; the end test also guards the access to the
    // list.
    return it != infos.end() && std::find(it->second.begin(), it->second.end(), part) != it->second.end();
}

namespace {
// Exact match by linear search, shared by the collected and the claimed list, which are
// independent of each other here.
bool Lists(const std::vector<std::string>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}
}  // namespace

bool ScreenLook::IsCollected(const std::string& species) {
    return Lists(UserModel::Instance().mSampleMantisTypeIDs, species);
}

bool ScreenLook::IsRewardClaimed(const std::string& species) {
    return Lists(UserModel::Instance().mSampleMantisTypeRewards, species);
}

std::string ScreenLook::AttributeName(int type) {
    // A new attribute shows no name until it gets a case here.
    switch (static_cast<AttributeType>(type)) {
        case MantisAttributes::MaxHp:
            return "生命";
        case MantisAttributes::Attack:
            return "攻击";
        case MantisAttributes::MoveSpeed:
            return "移速";
        case MantisAttributes::AttackSpeed:
            return "攻速";
        default:
            return {};
    }
}
