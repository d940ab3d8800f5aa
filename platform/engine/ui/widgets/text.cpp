#include "platform/engine/ui/widgets/text.h"

namespace keyfall::ui {

bool Text::describe(engine::DrawCommand& command, float pixelScale) const {
    if (text.empty() && !caret) return false;
    command.shape = engine::Shape::Text;
    command.text = text;
    command.fontSize = fontSize * pixelScale;
    command.bold = bold;
    command.wrap = wrap;
    command.minFontSize = minFontSize.value_or(fontSize * engine::defaultMinFontShare) * pixelScale;
    command.horizontalAlign = horizontalAlign;
    command.verticalAlign = verticalAlign;
    command.caret = caret;
    return true;
}

}  // namespace keyfall::ui
