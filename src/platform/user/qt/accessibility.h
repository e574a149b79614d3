#pragma once
// What assistive technology (screen readers, AT-SPI) is told about our
// windows: a form is a window, not a filler, and holds, beside its controls,
// the picture the program draws into its client area as a graphic of its own.

namespace user::detail {

// Makes the toolkit describe every form so, from now on.
void install_form_accessibility();

}  // namespace user::detail
