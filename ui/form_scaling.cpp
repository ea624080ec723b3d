/*
 * Converts design pixels to screen pixels in two stages: the screen's density gives a font height,
 * and the height of one line of text in that font scales the rectangles. FormExtent measures the
 * scaled controls together, and FittingFontHeight calls it for smaller and smaller fonts until
 * they fit. GrownRect works apart from this, sharing out a window's extra space.
 */
#include "ui/form_scaling.h"

#include <algorithm>

namespace vellicor::ui {

namespace {

// value * numerator / denominator, rounded to the nearest whole number, halves away from zero.
int MulDivRounded(int value, int numerator, int denominator) {
  // Widened first, so the product cannot overflow an int. 13 * 96 / 120: 1248 plus half of 120 is
  // 1308, which divides down to 10.
  const long long product = static_cast<long long>(value) * numerator;
  const long long half = denominator / 2;
  const long long rounded =
      product >= 0 ? (product + half) / denominator : -((-product + half) / denominator);
  return static_cast<int>(rounded);
}

}  // namespace

int ScaledFontHeight(const FormDescription& form, int screen_dpi) {
  if (screen_dpi == form.pixels_per_inch) return form.font_height;
  return MulDivRounded(form.font_height, screen_dpi, form.pixels_per_inch);
}

DesignRect ScaledRect(const FormDescription& form, const DesignRect& rect, int text_height) {
  if (text_height == form.text_height) return rect;
  const auto scale = [&](int edge) { return MulDivRounded(edge, text_height, form.text_height); };
  const int left = scale(rect.left);
  const int top = scale(rect.top);
  // The size is the difference of rounded edges. With 15-pixel text the edges 536 and 601 become
  // 503 and 563, so 60 wide; scaling the width 65 alone gives 61, one pixel past the lists' right
  // edge.
  return {left, top, scale(rect.left + rect.width) - left, scale(rect.top + rect.height) - top};
}

bool KeepsOwnHeight(ControlKind kind) {
  return kind == ControlKind::kDriveSelector || kind == ControlKind::kEdit;
}

int FontFollowingHeight(const FormDescription& form, const DesignRect& rect, int text_height) {
  return rect.height - form.text_height + text_height;
}

DesignRect GrownRect(const DesignRect& rect, const Growth& growth, int extra_width,
                     int extra_height) {
  const auto share = [](int extra, int shares) { return extra * shares / kGrowthShares; };
  const int left = rect.left + share(extra_width, growth.left);
  // The shares are added before the division, which drops fractions. Of 101 extra pixels, 3 shares
  // give 50 but 3 + 3 give all 101.
  const int right = rect.left + rect.width + share(extra_width, growth.left + growth.width);
  const int top = rect.top + share(extra_height, growth.top);
  const int bottom = rect.top + rect.height + share(extra_height, growth.top + growth.height);
  return {left, top, right - left, bottom - top};
}

DesignRect FormExtent(const FormDescription& form, int text_height) {
  int right = 0;
  int bottom = 0;
  for (const ControlDescription& control : kMainWindowControls) {
    DesignRect rect = ScaledRect(form, control.rect, text_height);
    if (KeepsOwnHeight(control.kind)) {
      // Starts from the design height, not the scaled one: 24 with 13-pixel text gives 21.
      rect.height = FontFollowingHeight(form, control.rect, text_height);
    }
    right = std::max(right, rect.left + rect.width);
    bottom = std::max(bottom, rect.top + rect.height);
  }
  return {0, 0, right, bottom};
}

int FittingFontHeight(const FormDescription& form, int font_height, int width, int height,
                      const std::function<int(int font_height)>& text_height_of) {
  // Below this no caption can be read any more; the window then scrolls.
  constexpr int kSmallestFontHeight = 6;
  int tried = font_height;
  // Stops at the smallest height without measuring it.
  for (; tried > kSmallestFontHeight; --tried) {
    const DesignRect extent = FormExtent(form, text_height_of(tried));
    if (extent.width <= width && extent.height <= height) break;
  }
  return tried;
}

}  // namespace vellicor::ui
