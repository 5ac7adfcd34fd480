#include "winlayer/AccessibleView.h"

namespace winlayer {

void AttachAccessibleItems(WindowRef) {}
void NoteAccessibleFocus(WindowRef) {}

}  // namespace winlayer
