// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// A variable given a value for a scope and put back as it was when the scope ends, by an
// early return too: a global that a call reads (the loop a wait is to quit, a drawing
// setting) never keeps the value of a run that is over, and a nested run gives back the
// outer run's value rather than a blank one.
#pragma once

#include <type_traits>
#include <utility>

namespace platform {

template <typename T>
class ScopedValue {
 public:
  ScopedValue(T& variable, std::type_identity_t<T> value)
      : m_variable(variable), m_old(std::exchange(variable, std::move(value))) {}
  ~ScopedValue() { m_variable = std::move(m_old); }
  ScopedValue(const ScopedValue&) = delete;
  ScopedValue& operator=(const ScopedValue&) = delete;

 private:
  T& m_variable;
  T m_old;
};

}  // namespace platform
