/*
 * Shows an empty screen before closing the wrapped device, once only, because the destructor calls
 * close again.
 */
#include "picker_screen.hpp"

#include "text_screen.hpp"

namespace launcher {

void PickerScreen::close() {
  if (closed_) return;
  closed_ = true;
  const console::TextScreen empty;
  console::ScreenState nothing;
  nothing.text = &empty;
  device_->show(nothing, console::ShowReason::ended);
  device_->close();
}

}  // namespace launcher
