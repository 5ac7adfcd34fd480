#include "platform/ApplicationIdentity.h"

#include <gtk/gtk.h>
#include <sys/stat.h>

#include "platform/UniqueHandle.h"

namespace platform {

void SetApplicationIdentity(const std::string& applicationId, const std::string& windowClass) {
  g_set_prgname(applicationId.c_str());
  gdk_set_program_class(windowClass.c_str());
}

bool SetDefaultWindowIcon(const std::string& path) {
  struct stat info;
  // Most bundles have no icon: no file is the common case, not a warning.
  if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
  ErrorSlot error;
  return gtk_window_set_default_icon_from_file(path.c_str(), error.out());
}

}  // namespace platform
