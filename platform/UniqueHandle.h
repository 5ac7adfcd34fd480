// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// Owners for the C handles the tree uses: GLib memory and errors, GObjects, cairo objects and
// POSIX file descriptors. One place, so no file grows its own one-off deleter.
#pragma once

#include <cairo.h>
#include <glib-object.h>
#include <glib.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <utility>

namespace platform {

// A deleter that calls the C function F; unique_ptr skips it for a null pointer.
template <auto F>
struct CallDeleter {
  template <typename T>
  void operator()(T* pointer) const {
    F(pointer);
  }
};

template <typename T, auto F>
using UniqueHandle = std::unique_ptr<T, CallDeleter<F>>;

using GText = UniqueHandle<char, g_free>;
using GStrv = UniqueHandle<char*, g_strfreev>;
using GErrorPtr = UniqueHandle<GError, g_error_free>;
using KeyFile = UniqueHandle<GKeyFile, g_key_file_free>;
using MainLoop = UniqueHandle<GMainLoop, g_main_loop_unref>;
using CairoContext = UniqueHandle<cairo_t, cairo_destroy>;
using StdioFile = UniqueHandle<FILE, fclose>;
using CairoSurface = UniqueHandle<cairo_surface_t, cairo_surface_destroy>;

// Any GObject type: releases the one reference it holds.
template <typename T>
using GObjectPtr = UniqueHandle<T, g_object_unref>;

// A reference of its own to an object someone else holds; null stays null.
template <typename T>
GObjectPtr<T> NewReference(T* object) {
  return GObjectPtr<T>(object != nullptr ? static_cast<T*>(g_object_ref(object)) : nullptr);
}

// Takes ownership of a GError that a call filled through a GError** out-parameter.
class ErrorSlot {
 public:
  ErrorSlot() = default;
  ErrorSlot(const ErrorSlot&) = delete;
  ErrorSlot& operator=(const ErrorSlot&) = delete;
  ~ErrorSlot() {
    if (m_error != nullptr) g_error_free(m_error);
  }
  GError** out() { return &m_error; }
  const GError* get() const { return m_error; }
  explicit operator bool() const { return m_error != nullptr; }
  const char* message() const { return m_error != nullptr ? m_error->message : ""; }

 private:
  GError* m_error = nullptr;
};

// A POSIX file descriptor, closed when its owner goes; -1 holds nothing.
class FileDescriptor {
 public:
  FileDescriptor() = default;
  explicit FileDescriptor(int fd) : m_fd(fd) {}
  FileDescriptor(FileDescriptor&& other) noexcept : m_fd(std::exchange(other.m_fd, -1)) {}
  FileDescriptor& operator=(FileDescriptor&& other) noexcept {
    if (this != &other) {
      Reset();
      m_fd = std::exchange(other.m_fd, -1);
    }
    return *this;
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() { Reset(); }

  int get() const { return m_fd; }
  bool valid() const { return m_fd >= 0; }
  int release() { return std::exchange(m_fd, -1); }

  // Closes now and says whether close succeeded: a delayed write error shows only there.
  bool Close() {
    const int fd = std::exchange(m_fd, -1);
    return fd < 0 || close(fd) == 0;
  }

 private:
  void Reset() {
    if (m_fd >= 0) close(m_fd);
    m_fd = -1;
  }

  int m_fd = -1;
};

}  // namespace platform
