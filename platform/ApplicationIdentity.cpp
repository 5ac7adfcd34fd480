// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
#include "platform/ApplicationIdentity.h"

#include <gtk/gtk.h>
#include <sys/stat.h>
#ifdef GDK_WINDOWING_X11
#include <X11/Xutil.h>
#include <gdk/gdkx.h>
#endif

#include "platform/UniqueHandle.h"

namespace platform {

namespace {

// The toolkit gives the client leader (the hidden window every one of ours names as its
// group) its WM_CLASS when the display opens, before the product is known; task bars that
// group by the leader would put every game under one name, so it gets the product's too.
void SetClientLeaderClass(const std::string& applicationId, const std::string& windowClass) {
#ifdef GDK_WINDOWING_X11
  GdkDisplay* display = gdk_display_get_default();
  if (display == nullptr || !GDK_IS_X11_DISPLAY(display)) return;
  GdkWindow* leader = gdk_display_get_default_group(display);
  if (leader == nullptr) return;
  XClassHint hint;
  hint.res_name = const_cast<char*>(applicationId.c_str());
  hint.res_class = const_cast<char*>(windowClass.c_str());
  XSetClassHint(GDK_DISPLAY_XDISPLAY(display), GDK_WINDOW_XID(leader), &hint);
#else
  (void)applicationId;
  (void)windowClass;
#endif
}

}  // namespace

void SetApplicationIdentity(const std::string& applicationId, const std::string& windowClass) {
  g_set_prgname(applicationId.c_str());
  gdk_set_program_class(windowClass.c_str());
  SetClientLeaderClass(applicationId, windowClass);
}

bool SetDefaultWindowIcon(const std::string& path) {
  struct stat info;
  // Most bundles have no icon: no file is the common case, not a warning.
  if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
  ErrorSlot error;
  return gtk_window_set_default_icon_from_file(path.c_str(), error.out());
}

}  // namespace platform
