// How the form description meets the screen: the font follows the screen's
// density, the controls follow the font.
#pragma once

#include <functional>

#include "ui/form_description.h"

namespace vellicor::ui {

// The window font's character height in pixels on a screen of `screen_dpi`.
int ScaledFontHeight(const FormDescription& form, int screen_dpi);

// A control's rectangle for a font whose line of text is `text_height` pixels
// high. Each edge is scaled and rounded on its own, so neighbours stay
// neighbours.
DesignRect ScaledRect(const FormDescription& form, const DesignRect& rect, int text_height);

// True for the controls whose height follows their font (the volume selector
// and the edit box): their edges scale, their height does not.
bool KeepsOwnHeight(ControlKind kind);

// The height of such a control: its frame as designed around one line of
// text in the window's font.
int FontFollowingHeight(const FormDescription& form, const DesignRect& rect, int text_height);

// A control's rectangle in a window `extra_width` and `extra_height` pixels larger than
// the form: each edge moves by its share of the extra, so neighbours stay neighbours.
DesignRect GrownRect(const DesignRect& rect, const Growth& growth, int extra_width,
                     int extra_height);

// The largest font height, at most `font_height`, at which the form's controls fit into
// `width` by `height` pixels, given the height of a line of text at each font height;
// the smallest height tried when even that does not fit.
int FittingFontHeight(const FormDescription& form, int font_height, int width, int height,
                      const std::function<int(int font_height)>& text_height_of);

// The outer size of all controls for a font whose line of text is `text_height` high.
DesignRect FormExtent(const FormDescription& form, int text_height);

}  // namespace vellicor::ui
