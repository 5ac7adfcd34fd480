// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// The plug-in's process-wide state: one set per game process, zero at load. The tables and
// the stack hold references of their own, so a replaced cursor and its image go as soon as
// nothing shows them any more.
#pragma once

#include <gtk/gtk.h>

#include <cstdint>

#include "pivlet/CursorHeader.h"
#include "pivlet/CursorStack.h"
#include "pivlet/WeakRef.h"
#include "pivlet/include/Pivlet.h"
#include "platform/UniqueHandle.h"

namespace pivlet {

class TrackingRectObject;

inline constexpr int32_t kSlotCount = 16;
inline constexpr int32_t kNoCursor = -1;

inline bool IsSlotId(int32_t id) { return id >= 0 && id < kSlotCount; }

// slot i: the cursor loaded for id i, or none (a GTK game's; WindowCursors keeps other toolkits')
extern platform::GObjectPtr<GdkCursor> cursorsArray[kSlotCount];
// the image each slot's cursor was made from
extern platform::GObjectPtr<GdkPixbuf> imagesArray[kSlotCount];
// the hot spot each slot's image came with, for a cursor made from it later
extern HotSpot hotSpotsArray[kSlotCount];
// our cursor now pushed on the stack, or none; kept alive while pushed, even once replaced
extern platform::GObjectPtr<GdkCursor> currentCursor;
extern int32_t currentCursorId;        // the selected id; -1 for none; starts at 0
extern TrackingRectObject* pTrackMgr;  // owner of the tracking rectangle, once installed
extern WeakRef<GtkWidget> view;        // content view found by the last InitializeCursor

CursorStack& TheCursorStack();

}  // namespace pivlet
