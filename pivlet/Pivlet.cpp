// The cursor plug-in a game loads into its own process: Windows cursor files go into sixteen
// numbered slots, one slot's cursor shows over the game's content, and the cursor is taken
// away while the pointer is outside the content's tracking rectangle.
#include <cstddef>
#include <memory>
#include <optional>

#include "pivlet/CursorHeader.h"
#include "pivlet/CursorImage.h"
#include "pivlet/MainWindow.h"
#include "pivlet/PivletState.h"
#include "pivlet/SystemLog.h"
#include "pivlet/TrackingRectObject.h"

namespace pivlet {

GdkCursor* cursorsArray[kSlotCount] = {};
GdkPixbuf* imagesArray[kSlotCount] = {};
GdkCursor* currentCursor = nullptr;
int32_t currentCursorId = 0;
TrackingRectObject* pTrackMgr = nullptr;
WeakRef<GtkWidget> view;

CursorStack& TheCursorStack() {
  static CursorStack* const stack = new CursorStack;  // lives as long as the game
  return *stack;
}

namespace {

struct ObjectUnref {
  void operator()(gpointer object) const { g_object_unref(object); }
};

GdkDisplay* DisplayFor(GtkWidget* widget) {
  return widget != nullptr ? gtk_widget_get_display(widget) : gdk_display_get_default();
}

// The slot keeps what it held when the file gives no hot spot or no image.
void LoadSlot(int32_t id, const char* path) {
  std::byte buffer[kCursorHeaderBytes];
  const auto header = ReadCursorHeader(path, buffer);
  const std::optional<HotSpot> hotSpot = header ? ReadCursorHotSpot(*header) : std::nullopt;
  if (!hotSpot) {
    return;
  }
  std::unique_ptr<GdkPixbuf, ObjectUnref> image(LoadCursorImage(path));
  GdkCursor* cursor = MakeCursor(DisplayFor(view.get()), image.get(), *hotSpot);
  if (cursor == nullptr) {
    return;
  }
  imagesArray[id] = image.release();  // kept for good, like the cursor made from it
  cursorsArray[id] = cursor;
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
  if (currentCursor != nullptr) {
    TheCursorStack().Pop();
  }
  if (id == kNoCursor) {
    currentCursor = nullptr;
    currentCursorId = kNoCursor;
    return;
  }
  currentCursor = cursorsArray[id];
  currentCursorId = id;
  if (currentCursor != nullptr) {
    TheCursorStack().Push(currentCursor);
  }
}

}  // namespace
}  // namespace pivlet

// No exception may cross into the game: a failed allocation just leaves the state as it was.
void InitializeCursor(int32_t id, const char* path) noexcept {
  try {
    pivlet::InitializeCursorImpl(id, path);
  } catch (...) {
  }
}

void SetCurrentCursor(int32_t id) noexcept {
  try {
    pivlet::SetCurrentCursorImpl(id);
  } catch (...) {
  }
}
