// The newsletter sign-up edit box: a single-line GtkEntry laid over the start screen's
// content view at exactly the bounds the screen gives it.
#pragma once

#include "winlayer/Window.h"

namespace screen {

// Creates the empty, visible edit box over window's content view (putting the view into
// an overlay when it is not in one yet) and gives it the keyboard focus. Null when the
// window has no content view. Destroyed with gtk_widget_destroy.
GtkWidget* CreateSignupEditBox(VurWindow* window);

}  // namespace screen
