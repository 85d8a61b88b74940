#pragma once

class QWidget;

namespace Corevantis {

// Resizes the widget to the given fractions of the available screen size
// (Corevantis::available_screen_size_pixels); its minimum and maximum sizes apply.
void SetWindowSize(QWidget* widget, float widthFraction, float heightFraction);

}  // namespace Corevantis
