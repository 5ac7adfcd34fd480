// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// A cairo context's drawing state held for a scope: saved when the holder is made and
// restored when it goes, so no early return can leave a clip, a source, an operator or a
// transformation behind for the caller's drawing, and no restore is missed or doubled.
#pragma once

#include <cairo.h>

namespace platform {

class CairoSaved {
 public:
  explicit CairoSaved(cairo_t* cr) : m_cr(cr) { cairo_save(m_cr); }
  ~CairoSaved() { cairo_restore(m_cr); }
  CairoSaved(const CairoSaved&) = delete;
  CairoSaved& operator=(const CairoSaved&) = delete;

 private:
  cairo_t* m_cr;
};

}  // namespace platform
