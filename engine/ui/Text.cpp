/*
 * Emits one text command per draw, its string held as coloured runs.
 */
#include "engine/ui/Text.h"

#include "engine/ui/RichText.h"

namespace engine {

void Text::Draw(const RectTransform& rect, const UiState& state, DrawList& out) {
    if (text.empty()) return;
    DrawCommand& c = out.Next();
    MakeQuad(c, rect, state, rect.GetRect());
    c.kind = DrawCommand::Kind::Text;
    if (richText) {
        c.runs = ParseRichText(text, c.color);
    } else {
        c.runs.push_back({text, c.color});
    }
    c.fontSize = fontSize * state.fontScale;
    c.align = alignment;
    c.hasOutline = outline;
    // The outline has a colour of its own, so the fade is applied to it separately.
    c.outlineColor = Faded(outlineColor, state.alpha);
}

}  // namespace engine
