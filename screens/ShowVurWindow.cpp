#include "screens/ShowVurWindow.h"

// Until the start screen is built, nothing is shown.
bool ShowVurWindow(Vur*) { return false; }
