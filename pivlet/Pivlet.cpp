// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// The cursor plug-in a game loads into its own process: Windows cursor files go into sixteen
// numbered slots, and one slot's cursor shows over the game's content. This file is the GTK 3
// road, where the cursor is taken away while the pointer is outside the content's tracking
// rectangle; SDL and X11 games take the road in WindowCursors.
#include <memory>
#include <optional>
#include <string>

#include "pivlet/CursorImage.h"
#include "pivlet/GtkApi.h"
#include "pivlet/MainThread.h"
#include "pivlet/MainWindow.h"
#include "pivlet/PivletState.h"
#include "pivlet/SlotImage.h"
#include "pivlet/SystemLog.h"
#include "pivlet/ToolkitCalls.h"
#include "pivlet/TrackingRectObject.h"

namespace pivlet {

platform::GObjectPtr<GdkCursor> cursorsArray[kSlotCount];
platform::GObjectPtr<GdkPixbuf> imagesArray[kSlotCount];
HotSpot hotSpotsArray[kSlotCount];
platform::GObjectPtr<GdkCursor> currentCursor;
int32_t currentCursorId = 0;
TrackingRectObject* pTrackMgr = nullptr;
WeakRef<GtkWidget> view;

CursorStack& TheCursorStack() {
  static CursorStack* const stack = new CursorStack;  // lives as long as the game
  return *stack;
}

namespace {

GdkDisplay* DisplayFor(GtkWidget* widget) {
  return widget != nullptr ? Gtk().gtk_widget_get_display(widget) : Gtk().gdk_display_get_default();
}

// The slot keeps what it held when the file gives no cursor.
void LoadSlot(int32_t id, const char* path) {
  std::string problem;
  std::optional<SlotImage> loaded = LoadSlotImage(path, &problem);
  platform::GObjectPtr<GdkCursor> cursor;
  if (loaded) {
    cursor = MakeCursor(DisplayFor(view.get()), loaded->image.get(), loaded->hotSpot);
    if (!cursor) {
      problem = "gives no cursor on this display";
    }
  }
  if (!cursor) {
    ReportLoadFailure(path != nullptr ? path : "", id, problem);
    return;
  }
  // What the slot held goes, unless the stack still shows it.
  imagesArray[id] = std::move(loaded->image);
  hotSpotsArray[id] = loaded->hotSpot;
  cursorsArray[id] = std::move(cursor);
}

// Pictures loaded before GTK was found (a game loading its cursors before it starts GTK)
// get their cursors at the first call that runs on GTK's main loop.
void AdoptEarlyImages() {
  static bool adopted = false;
  if (adopted) {
    return;
  }
  adopted = true;
  for (int32_t id = 0; id < kSlotCount; ++id) {
    if (imagesArray[id] && !cursorsArray[id]) {
      cursorsArray[id] = MakeCursor(DisplayFor(nullptr), imagesArray[id].get(), hotSpotsArray[id]);
    }
  }
}

void InitializeCursorImpl(int32_t id, const char* path) {
  AdoptEarlyImages();
  LogLine("InitializeCursor called");
  view.Reset(ContentViewOf(FindMainWindow()));
  TheCursorStack().SetTarget(view.get());
  // The first call that finds a window installs the rectangle; it stays for good.
  if (pTrackMgr == nullptr && view.get() != nullptr) {
    pTrackMgr = new TrackingRectObject(view.get());
  }
  if (IsSlotId(id)) {
    LoadSlot(id, path);
  }
}

void SetCurrentCursorImpl(int32_t id) {
  AdoptEarlyImages();
  if (id != kNoCursor && !IsSlotId(id)) {
    return;
  }
  if (currentCursor) {
    TheCursorStack().Pop();
  }
  if (id == kNoCursor) {
    currentCursor.reset();
    currentCursorId = kNoCursor;
    return;
  }
  currentCursor = platform::NewReference(cursorsArray[id].get());
  currentCursorId = id;
  if (currentCursor) {
    TheCursorStack().Push(currentCursor.get());
  }
}

// No exception may cross into the game or the main loop: a failed allocation just leaves
// the state as it was.
template <typename Call>
void Guarded(const Call& call) noexcept {
  try {
    call();
  } catch (...) {
  }
}

}  // namespace
}  // namespace pivlet

// In a GTK game, a call on another thread than the toolkit's is handed to the main loop and
// the caller goes on at once. Other toolkits' rules are in ToolkitCalls.h. The path is copied
// for a call carried out later, since the caller keeps its string only for the call.
void InitializeCursor(int32_t id, const char* path) noexcept {
  pivlet::Guarded([&] {
    std::optional<std::string> copy;
    if (path != nullptr) {
      copy = path;
    }
    if (!pivlet::IsGtkGame() && pivlet::CallOutsideGtk([id, copy](pivlet::WindowCursors& cursors) {
          cursors.InitializeCursor(id, copy ? copy->c_str() : nullptr);
        })) {
      return;
    }
    if (pivlet::OnMainThread()) {
      pivlet::InitializeCursorImpl(id, path);
      return;
    }
    pivlet::RunOnMainThread([id, copy = std::move(copy)] {
      pivlet::Guarded([&] { pivlet::InitializeCursorImpl(id, copy ? copy->c_str() : nullptr); });
    });
  });
}

void SetCurrentCursor(int32_t id) noexcept {
  pivlet::Guarded([&] {
    if (!pivlet::IsGtkGame() && pivlet::CallOutsideGtk([id](pivlet::WindowCursors& cursors) {
          cursors.SetCurrentCursor(id);
        })) {
      return;
    }
    if (pivlet::OnMainThread()) {
      pivlet::SetCurrentCursorImpl(id);
      return;
    }
    pivlet::RunOnMainThread([id] { pivlet::Guarded([&] { pivlet::SetCurrentCursorImpl(id); }); });
  });
}
