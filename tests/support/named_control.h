// A control of the window as the tests find it: by its object name (ui/form_description.h
// names every control), and of the type the test drives it as.
#pragma once

#include <QObject>
#include <QString>
#include <QWidget>
#include <string_view>

namespace vellicor::testing {

// The child of `window` named `name` that is a `Control`, or null when there is none.
template <typename Control = QWidget>
Control* NamedControl(const QObject& window, std::string_view name) {
  return window.findChild<Control*>(
      QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
}

}  // namespace vellicor::testing
