/*
 * Switches a row between its two looks: the lit flag becomes index 1 or 0 into the sprite, text
 * colour and outline colour lists.
 */
#include "screens/mantis/BodyItem.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/kit/ScreenLook.h"

const engine::FieldTable& BodyItem::Fields() {
    using engine::Field;
    using S = BodyItem;
    static const engine::FieldTable table = {Field("mDesTxt", &S::mDesTxt),
                                             Field("mLabelImg", &S::mLabelImg),
                                             Field("mLabelSprites", &S::mLabelSprites),
                                             Field("mTxtColors", &S::mTxtColors),
                                             Field("mTxtOutlineColors", &S::mTxtOutlineColors),
                                             Field("mOutline", &S::mOutline)};
    return table;
}

void BodyItem::Show(const std::string& text, bool isLight) {
    const size_t look = isLight ? 1 : 0;
    // Each list is checked on its own, so a short one only skips its own change: with a single
    // sprite, index 1 keeps the present label while the text and colours are still set.
    if (look < mLabelSprites.size()) ScreenLook::SetSpriteAtRectSize(mLabelImg, mLabelSprites[look]);
    if (engine::Text* des = mDesTxt.Get()) {
        des->text = text;
        if (look < mTxtColors.size()) des->color = mTxtColors[look];
    }
    if (engine::Text* outline = mOutline.Get(); outline && look < mTxtOutlineColors.size())
        outline->outlineColor = mTxtOutlineColors[look];
}
