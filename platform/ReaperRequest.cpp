// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
#include "platform/ReaperRequest.h"

#include <cstring>

namespace platform {
namespace {

// Packs a program to start into one run of bytes and reads it back. Strings and lists carry a
// 32-bit count in native byte order in front, so the text "ab" takes six bytes. The writer and the
// reader must go through the fields in the same order, since nothing in the bytes names them.
void PutCount(std::vector<char>& out, size_t n) {
  const auto value = static_cast<uint32_t>(n);
  const char* bytes = reinterpret_cast<const char*>(&value);
  out.insert(out.end(), bytes, bytes + sizeof value);
}

void PutString(std::vector<char>& out, const std::string& s) {
  PutCount(out, s.size());
  out.insert(out.end(), s.begin(), s.end());
}

void PutStrings(std::vector<char>& out, const std::vector<std::string>& strings) {
  PutCount(out, strings.size());
  for (const std::string& s : strings) PutString(out, s);
}

class Reader {
 public:
  explicit Reader(std::span<const char> bytes) : m_bytes(bytes) {}

  bool Take(void* out, size_t n) {
    // m_at never passes the size, so the subtraction cannot wrap, as m_at + n could.
    if (n > m_bytes.size() - m_at) return false;
    std::memcpy(out, m_bytes.data() + m_at, n);
    m_at += n;
    return true;
  }
  bool Count(uint32_t* n) { return Take(n, sizeof *n); }
  bool String(std::string* s) {
    uint32_t n = 0;
    if (!Count(&n) || n > m_bytes.size() - m_at) return false;
    s->assign(m_bytes.data() + m_at, n);
    m_at += n;
    return true;
  }
  bool Strings(std::vector<std::string>* strings) {
    uint32_t n = 0;
    // Checked before resize, so a bad count cannot ask for more strings than bytes left. With 8
    // bytes left, a count of 9 stops here; 3 passes, but its third String fails.
    if (!Count(&n) || n > m_bytes.size() - m_at) return false;  // each takes 4 bytes at least
    strings->resize(n);
    for (std::string& s : *strings) {
      if (!String(&s)) return false;
    }
    return true;
  }
  bool AtEnd() const { return m_at == m_bytes.size(); }

 private:
  std::span<const char> m_bytes;
  size_t m_at = 0;
};

}  // namespace

std::vector<char> EncodeProgram(const ProgramToStart& program) {
  std::vector<char> out;
  PutString(out, program.executable);
  PutString(out, program.workingDirectory);
  PutStrings(out, program.arguments);
  PutStrings(out, program.environment);
  // Copied raw with no count, so both ends need the same SignalState layout.
  const char* signals = reinterpret_cast<const char*>(&program.signals);
  out.insert(out.end(), signals, signals + sizeof program.signals);
  PutString(out, program.lockPath);
  return out;
}

std::optional<ProgramToStart> DecodeProgram(std::span<const char> bytes) {
  Reader in(bytes);
  ProgramToStart program;
  // Stops at the first field that fails; leftover bytes also refuse the whole request.
  if (!in.String(&program.executable) || !in.String(&program.workingDirectory) ||
      !in.Strings(&program.arguments) || !in.Strings(&program.environment) ||
      !in.Take(&program.signals, sizeof program.signals) || !in.String(&program.lockPath) ||
      !in.AtEnd()) {
    return std::nullopt;
  }
  program.lockFd = -1;
  program.relayFd = -1;
  return program;
}

}  // namespace platform
