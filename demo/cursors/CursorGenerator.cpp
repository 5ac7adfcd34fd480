// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// Draws the demo game's two cursors and writes them as Windows cursor (.cur) files:
//   arrow.cur      a white arrow with a black outline, hot spot at its tip (1, 1)
//   crosshair.cur  a red crosshair in a ring, hot spot at its centre (15, 15)
// Usage: demo_cursorgen OUTPUT_FOLDER
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int kSize = 32;

struct Pixel {
  uint8_t r = 0, g = 0, b = 0, a = 0;
};

struct Cursor {
  std::vector<Pixel> pixels = std::vector<Pixel>(kSize * kSize);  // top row first
  uint16_t hotX = 0;
  uint16_t hotY = 0;
  Pixel& at(int x, int y) { return pixels[static_cast<size_t>(y * kSize + x)]; }
};

constexpr Pixel kWhite{255, 255, 255, 255};
constexpr Pixel kBlack{0, 0, 0, 255};
constexpr Pixel kRed{224, 32, 32, 255};

// The arrow: a tall triangle from the tip, with a slanted tail below it.
bool InArrow(int x, int y) {
  const bool head = y >= 1 && y <= 19 && x >= 1 && (x - 1) * 3 <= (y - 1) * 2;
  const int tailLeft = 5 + (y - 14) / 3;
  const bool tail = y >= 14 && y <= 26 && x >= tailLeft && x <= tailLeft + 3;
  return head || tail;
}

bool InShape(bool (*shape)(int, int), int x, int y) {
  return x >= 0 && y >= 0 && x < kSize && y < kSize && shape(x, y);
}

Cursor DrawArrow() {
  Cursor cursor;
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      if (!InArrow(x, y)) {
        continue;
      }
      const bool edge = !InShape(InArrow, x - 1, y) || !InShape(InArrow, x + 1, y) ||
                        !InShape(InArrow, x, y - 1) || !InShape(InArrow, x, y + 1);
      cursor.at(x, y) = edge ? kBlack : kWhite;
    }
  }
  cursor.hotX = 1;
  cursor.hotY = 1;
  return cursor;
}

// The crosshair: two bars through the centre pixel and a ring around it.
bool InCrosshair(int x, int y) {
  const bool bars =
      (x >= 14 && x <= 16 && y >= 2 && y <= 28) || (y >= 14 && y <= 16 && x >= 2 && x <= 28);
  const double distance = std::hypot(x - 15, y - 15);
  return bars || (distance >= 9.0 && distance <= 11.0);
}

Cursor DrawCrosshair() {
  Cursor cursor;
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      if (InCrosshair(x, y)) {
        cursor.at(x, y) = kRed;
      }
    }
  }
  cursor.hotX = 15;
  cursor.hotY = 15;
  return cursor;
}

void PutU16(std::string& out, uint32_t value) {
  out += static_cast<char>(value & 0xFF);
  out += static_cast<char>((value >> 8) & 0xFF);
}

void PutU32(std::string& out, uint32_t value) {
  PutU16(out, value & 0xFFFF);
  PutU16(out, value >> 16);
}

// One 32-bit image with its AND mask, rows bottom-up as the format keeps them.
std::string EncodeCursor(Cursor& cursor) {
  constexpr uint32_t kMaskRowBytes = ((kSize + 31) / 32) * 4;
  constexpr uint32_t kImageBytes = 40 + kSize * kSize * 4 + kMaskRowBytes * kSize;
  std::string out;
  PutU16(out, 0);  // reserved
  PutU16(out, 2);  // type: cursor
  PutU16(out, 1);  // one image
  out += static_cast<char>(kSize);
  out += static_cast<char>(kSize);
  out += '\0';  // no palette
  out += '\0';  // reserved
  PutU16(out, cursor.hotX);
  PutU16(out, cursor.hotY);
  PutU32(out, kImageBytes);
  PutU32(out, 6 + 16);  // the image follows the one directory entry
  PutU32(out, 40);      // BITMAPINFOHEADER
  PutU32(out, kSize);
  PutU32(out, kSize * 2);  // height counts the image and its mask
  PutU16(out, 1);
  PutU16(out, 32);
  PutU32(out, 0);  // uncompressed
  PutU32(out, kImageBytes - 40);
  for (int i = 0; i < 4; ++i) {
    PutU32(out, 0);
  }
  for (int y = kSize - 1; y >= 0; --y) {
    for (int x = 0; x < kSize; ++x) {
      const Pixel& p = cursor.at(x, y);
      out += static_cast<char>(p.b);
      out += static_cast<char>(p.g);
      out += static_cast<char>(p.r);
      out += static_cast<char>(p.a);
    }
  }
  for (int y = kSize - 1; y >= 0; --y) {
    std::string row(kMaskRowBytes, '\0');
    for (int x = 0; x < kSize; ++x) {
      if (cursor.at(x, y).a == 0) {
        row[static_cast<size_t>(x / 8)] |= static_cast<char>(0x80 >> (x % 8));
      }
    }
    out += row;
  }
  return out;
}

bool WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  file.close();
  if (!file) {
    std::fprintf(stderr, "demo_cursorgen: cannot write %s\n", path.c_str());
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: demo_cursorgen OUTPUT_FOLDER\n");
    return 2;
  }
  const std::string folder = argv[1];
  Cursor arrow = DrawArrow();
  Cursor crosshair = DrawCrosshair();
  const bool ok = WriteFile(folder + "/arrow.cur", EncodeCursor(arrow)) &&
                  WriteFile(folder + "/crosshair.cur", EncodeCursor(crosshair));
  return ok ? 0 : 1;
}
