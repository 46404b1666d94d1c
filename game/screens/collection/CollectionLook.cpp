/*
 * Shared static helpers that put texts, sprites, stars and talents on screen widgets. The basic
 * setters resolve the handle at the moment of use and skip a missing widget, so their callers need
 * no check of their own. SetKind, ShowTalents and ShowStars build on them to fill whole groups of
 * widgets, while Whole and RoundedUp turn floats into display numbers.
 */
#include "screens/collection/CollectionLook.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/AudioManager.h"
#include "framework/DialogManager.h"
#include "framework/UnityHelper.h"
#include "model/SafeMath.h"
#include "screens/mantis/SkillItemUI.h"

std::string CollectionLook::Numbered(const char* path, int number) {
    return path + std::to_string(number) + ".png";
}

void CollectionLook::SetObjectActive(engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

void CollectionLook::SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
    SetObjectActive(object.Get(), active);
}

void CollectionLook::SetText(const engine::Handle<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.Get()) t->text = value;
}

void CollectionLook::SetTextColor(const engine::Handle<engine::Text>& text, engine::Color color) {
    if (engine::Text* t = text.Get()) t->color = color;
}

void CollectionLook::SetSprite(const engine::Handle<engine::Image>& image, const std::string& path) {
    if (image.Get()) UnityHelper::UpdateSprite(path, image, true);
}

std::string CollectionLook::Whole(float value) {
    return GameFunction::GetScienceNumber(SafeMath::ToLong(value));
}

std::string CollectionLook::RoundedUp(float value) {
    return GameFunction::GetScienceNumber(SafeMath::ToLong(std::ceil(value)));
}

// For a kind without a case, resetOthers decides: false changes the stand and leaves the badge as
// it was, true hides the badge and sets the stand a second time, to slot 0.
void CollectionLook::SetKind(const engine::Handle<engine::Image>& stand,
                             const engine::Handle<engine::Image>& badge, int kind, bool resetOthers) {
    SetSprite(stand, Numbered(kAreaSlot, kind));
    switch (kind) {
        case 0:
            SetActiveOf(badge, false);
            return;
        case 1:
        case 2:
        case 10:
            SetActiveOf(badge, true);
            SetSprite(badge, Numbered(kKindBadge, kind));
            return;
        default:
            if (!resetOthers) return;
            SetActiveOf(badge, false);
            SetSprite(stand, Numbered(kAreaSlot, 0));
    }
}

// The value is shown with its sign flipped and only when negative: -2 reads "2", while 0 or more
// hides the text's parent object.
void CollectionLook::SetStarQuality(const engine::Handle<engine::Text>& text, int starQuality) {
    engine::Text* t = text.Get();
    if (!t) return;
    t->text = std::to_string(-starQuality);
    SetObjectActive(t->GetGameObject()->GetParent(), starQuality < 0);
}

// Walks icons and talents in step, in the map's order. Three talents on five icons fill three,
// hide two and return 3; talents beyond the last icon are not shown. An empty icon handle still
// uses up a talent and counts as shown.
size_t CollectionLook::ShowTalents(const std::vector<engine::Handle<SkillItemUI>>& icons,
                                   const TalentMap& talents,
                                   const engine::Handle<engine::GameObject>& noTalentObj) {
    SetActive(noTalentObj, talents.empty());
    auto talent = talents.begin();
    size_t shown = 0;
    for (const engine::Handle<SkillItemUI>& icon : icons) {
        const bool show = talent != talents.end();
        SetActiveOf(icon, show);
        if (!show) continue;
        if (SkillItemUI* ui = icon.Get()) ui->Init(talent->second, true);
        ++talent;
        ++shown;
    }
    return shown;
}

void CollectionLook::PlayClick() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayDefaultClickSound();
}

void CollectionLook::Close(BaseDialog* dialog) {
    if (DialogManager* dialogs = DialogManager::Instance()) dialogs->DestroyDialog(dialog);
}

// Stars run in groups of five. For star 7 the remainder is 2, so images 0 and 1 take the tier and
// later ones the tier below; star 10 counts as remainder 5, so the first five all take the tier.
int CollectionLook::StarTierAt(int star, size_t i) {
    const int tier = GameFunction::GetStarImageIndex(star);
    const int remainder = star % 5 == 0 ? 5 : star % 5;
    return remainder < static_cast<int>(i) + 1 ? tier - 1 : tier;
}

void CollectionLook::ShowStars(const std::vector<engine::Handle<engine::Image>>& images, int star,
                               bool hideBeyondCount) {
    constexpr int kStarsInGroup = 4;
    for (size_t i = 0; i < images.size(); ++i) {
        SetActiveOf(images[i], true);
        SetSprite(images[i], Numbered(kHeroStar, StarTierAt(star, i)));
        // With star 3, images 0 to 2 stay and the rest are hidden; from star 5 on, every image
        // stays visible and the tier sprites alone tell the count.
        if (hideBeyondCount && star <= kStarsInGroup) SetActiveOf(images[i], static_cast<int>(i) < star);
    }
}

float CollectionLook::Attribute(const engine::OrderedMap<AttributeType, float>& attributes,
                                AttributeType type) {
    const auto it = attributes.find(type);
    return it == attributes.end() ? 0 : it->second;
}

// A null level matches on the ID alone. Inactive icons are passed over because ShowTalents hides
// spare icons without initialising them again, so they could still carry an earlier skill.
SkillItemUI* CollectionLook::ShownIcon(const std::vector<engine::Handle<SkillItemUI>>& icons,
                                       const std::string& id, const int* level) {
    for (const engine::Handle<SkillItemUI>& handle : icons) {
        SkillItemUI* icon = handle.Get();
        if (!icon || !icon->GetGameObject()->IsActiveSelf() || icon->CurSkillID() != id) continue;
        if (!level || icon->CurLevel() == *level) return icon;
    }
    return nullptr;
}
