// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// The cursor plug-in a game loads into its own process: Windows cursor files go into sixteen
// numbered slots, one slot's cursor shows over the game's content, and the cursor is taken
// away while the pointer is outside the content's tracking rectangle.
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "pivlet/CursorHeader.h"
#include "pivlet/CursorImage.h"
#include "pivlet/MainThread.h"
#include "pivlet/MainWindow.h"
#include "pivlet/PivletState.h"
#include "pivlet/SystemLog.h"
#include "pivlet/TrackingRectObject.h"

namespace pivlet {

platform::GObjectPtr<GdkCursor> cursorsArray[kSlotCount];
platform::GObjectPtr<GdkPixbuf> imagesArray[kSlotCount];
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
  return widget != nullptr ? gtk_widget_get_display(widget) : gdk_display_get_default();
}

// The cursor from the file at path, with the image it was made from; nothing when the file
// gives no hot spot or no image, with *problem saying why.
struct LoadedCursor {
  platform::GObjectPtr<GdkCursor> cursor;
  platform::GObjectPtr<GdkPixbuf> image;
};

std::optional<LoadedCursor> LoadCursorFile(const char* path, std::string* problem) {
  const std::optional<std::vector<std::byte>> bytes = ReadCursorFile(path, problem);
  if (!bytes) {
    return std::nullopt;
  }
  const std::optional<HotSpot> hotSpot = ReadCursorHotSpot(*bytes);
  if (!hotSpot) {
    *problem = "is too short to hold a cursor header";
    return std::nullopt;
  }
  LoadedCursor loaded;
  loaded.image = DecodeCursorImage(*bytes, problem);
  if (!loaded.image) {
    return std::nullopt;
  }
  loaded.cursor = MakeCursor(DisplayFor(view.get()), loaded.image.get(), *hotSpot);
  if (!loaded.cursor) {
    *problem = "gives no cursor on this display";
    return std::nullopt;
  }
  return loaded;
}

// The slot keeps what it held when the file gives no cursor.
void LoadSlot(int32_t id, const char* path) {
  std::string problem;
  std::optional<LoadedCursor> loaded = LoadCursorFile(path, &problem);
  if (!loaded) {
    ReportLoadFailure(path != nullptr ? path : "", id, problem);
    return;
  }
  // What the slot held goes, unless the stack still shows it.
  imagesArray[id] = std::move(loaded->image);
  cursorsArray[id] = std::move(loaded->cursor);
}

void InitializeCursorImpl(int32_t id, const char* path) {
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

// On another thread than the toolkit's, a call is handed to the main loop and the caller
// goes on at once; the path is copied, since the caller keeps its string only for the call.
void InitializeCursor(int32_t id, const char* path) noexcept {
  pivlet::Guarded([&] {
    if (pivlet::OnMainThread()) {
      pivlet::InitializeCursorImpl(id, path);
      return;
    }
    std::optional<std::string> copy;
    if (path != nullptr) {
      copy = path;
    }
    pivlet::RunOnMainThread([id, copy = std::move(copy)] {
      pivlet::Guarded([&] { pivlet::InitializeCursorImpl(id, copy ? copy->c_str() : nullptr); });
    });
  });
}

void SetCurrentCursor(int32_t id) noexcept {
  pivlet::Guarded([&] {
    if (pivlet::OnMainThread()) {
      pivlet::SetCurrentCursorImpl(id);
      return;
    }
    pivlet::RunOnMainThread([id] { pivlet::Guarded([&] { pivlet::SetCurrentCursorImpl(id); }); });
  });
}
