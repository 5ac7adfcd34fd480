// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// The tracking rectangle on the game's content view and its owner. The rectangle is the
// content's size when it was installed and stays so; the pointer's enter, leave and motion on
// the content are tested against it, and crossing its edge calls mouseExited or mouseEntered.
// Like the platform's tracking rectangles it starts out assuming the pointer is inside, so the
// first notification is an exit.
#pragma once

#include <gtk/gtk.h>

#include <optional>

#include "pivlet/WeakRef.h"

namespace pivlet {

class TrackingRectObject {
 public:
  explicit TrackingRectObject(GtkWidget* content);
  TrackingRectObject(const TrackingRectObject&) = delete;
  TrackingRectObject& operator=(const TrackingRectObject&) = delete;

  // The pointer left the rectangle: the cursor goes, the chosen id stays.
  void mouseExited(const GdkEvent* event);
  // The pointer entered it: the chosen id's cursor comes back.
  void mouseEntered(const GdkEvent* event);

 private:
  struct Point {
    double x;
    double y;
  };

  static void OnContentRealized(GtkWidget* content, gpointer self);
  static gboolean OnEvent(GtkWidget* widget, GdkEvent* event, gpointer self);
  void Attach();
  void Track(const GdkEvent* event);
  std::optional<bool> PointerInside(const GdkEvent* event) const;
  std::optional<Point> ContentPoint(GdkWindow* eventWindow, Point point, Point root) const;
  bool Contains(Point point) const;

  WeakRef<GtkWidget> m_content;
  int m_width;
  int m_height;
  bool m_inside = true;
  gulong m_realizeHandler = 0;
};

}  // namespace pivlet
