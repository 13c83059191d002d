#pragma once

#include <QString>

#include <optional>

// Whether a graphical session can be reached, asked before the application object is made
// (Qt aborts when its platform cannot connect). Pellidor is an X client: under Wayland it runs
// through XWayland.
namespace DisplayAvailability {

// Chooses the X platform unless the user chose one (QT_QPA_PLATFORM), and checks that the X
// display answers. Nothing when all is well; otherwise the one line to tell the user.
std::optional<QString> prepare();

} // namespace DisplayAvailability
