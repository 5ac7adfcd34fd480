/*
 * Reads the text of a GTK entry and converts it from UTF-8 to UTF-16, giving nullopt for any other
 * control.
 */
#include "social/ControlText.h"

#include <gtk/gtk.h>

#include "platform/TextCodec.h"

std::optional<std::u16string> ReadControlText(ControlRef control) {
  if (control == nullptr || !GTK_IS_ENTRY(control)) {
    return std::nullopt;
  }
  const gchar* text = gtk_entry_get_text(GTK_ENTRY(control));
  if (text == nullptr) {
    return std::nullopt;
  }
  return platform::Utf8ToUtf16(text);
}
