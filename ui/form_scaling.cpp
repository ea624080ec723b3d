#include "ui/form_scaling.h"

namespace vellicor::ui {

namespace {

// value * numerator / denominator, rounded to the nearest whole number, halves away from zero.
int MulDivRounded(int value, int numerator, int denominator) {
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
  return {left, top, scale(rect.left + rect.width) - left, scale(rect.top + rect.height) - top};
}

bool KeepsOwnHeight(ControlKind kind) {
  return kind == ControlKind::kDriveSelector || kind == ControlKind::kEdit;
}

int FontFollowingHeight(const FormDescription& form, const DesignRect& rect, int text_height) {
  return rect.height - form.text_height + text_height;
}

}  // namespace vellicor::ui
