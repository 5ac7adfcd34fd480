// Opening a URL through GIO's default handler for its scheme.
#include "platform/UriOpener.h"

#include <gtk/gtk.h>

#include <memory>

#include "platform/TextCodec.h"

namespace platform {

namespace {

struct ErrorFree {
  void operator()(GError* e) const { g_error_free(e); }
};

}  // namespace

bool IsAbsoluteUri(const std::u16string& text) {
  if (text.empty()) return false;
  const std::string utf8 = Utf16ToUtf8(text);
  // Strict parsing refuses spaces and other characters a URL cannot hold, as the
  // platform's URL maker does; a relative reference has no scheme and is refused too.
  return g_uri_is_valid(utf8.c_str(), G_URI_FLAGS_NONE, nullptr) != FALSE;
}

bool OpenUri(const std::u16string* uri, GtkWindow* parent) {
  if (uri == nullptr || !IsAbsoluteUri(*uri)) return false;
  const std::string utf8 = Utf16ToUtf8(*uri);
  GError* raw = nullptr;
  // The handler is spawned and left to run; nothing here waits for it to end.
  const gboolean ok = gtk_show_uri_on_window(parent, utf8.c_str(), GDK_CURRENT_TIME, &raw);
  std::unique_ptr<GError, ErrorFree> error(raw);
  return ok != FALSE;
}

}  // namespace platform
