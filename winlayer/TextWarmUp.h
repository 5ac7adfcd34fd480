// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// Readies, on a worker thread, the fonts the main thread's first texts need: each text is
// laid out once in the font map the main thread draws with (Pango locks it itself), with
// the font options a window on the display draws with, so the main thread's first TextOut
// finds the face sorted, loaded and shaped instead of waiting for it. Nothing is drawn:
// what the main thread draws stays exactly what it was.
//
// Use: made on the main thread before the worker starts; the main thread calls
// DisplayReady once the toolkit has started (or Cancel when it will not), the worker
// calls Warm for each text, which waits until then.
#pragma once

#include <condition_variable>
#include <mutex>
#include <string_view>

typedef struct _cairo_font_options cairo_font_options_t;

namespace winlayer {

class TextWarmUp {
 public:
  TextWarmUp();  // on the main thread: its font map
  ~TextWarmUp();
  TextWarmUp(const TextWarmUp&) = delete;
  TextWarmUp& operator=(const TextWarmUp&) = delete;

  // Main thread, the toolkit started: the display's font options; the worker may go on.
  void DisplayReady();
  // Main thread: there will be no display (or no more time): Warm does nothing from now.
  void Cancel();

  // Lays text out in face at size (points, 1 pt = 1 px) as TextOut would; worker thread.
  void Warm(std::u16string_view text, const char* face, int size);

 private:
  void* m_fontMap = nullptr;  // the main thread's PangoFontMap
  std::mutex m_lock;
  std::condition_variable m_decided;
  bool m_ready = false;
  bool m_cancelled = false;
  cairo_font_options_t* m_options = nullptr;
};

}  // namespace winlayer
