// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// Writing the likenesses: one PNG each, and preview.json listing what each one shows, in
// the order it shows it.
#include "tools/vurpack/PreviewLikeness.h"

#include <glib.h>

#include <filesystem>

#include "screens/paint/ScreenLayout.h"
#include "screens/paint/TellAFriendLayout.h"
#include "tools/skins/SkinDrawing.h"
#include "tools/vurpack/Json.h"

namespace vurpack {
namespace {

namespace fs = std::filesystem;

// Draws each likeness to a PNG through a callback, then writes the same in-memory data out as
// preview.json. WriteLikenesses reads the title, the dialog and the boxes from Vur once each and
// hands the same objects to the drawing functions and to the JSON helpers, so picture and listing
// cannot differ in their texts. The helpers append to one JsonWriter, and each Key call comes
// directly before the value it names. The JSON is written last, so a picture that fails leaves the
// run without a new preview.json.
void Strings(JsonWriter* json, const char* key, const std::vector<std::u16string>& texts) {
  json->Key(key);
  json->BeginArray();
  for (const std::u16string& text : texts) json->String(text);
  json->EndArray();
}

// Widens byte by byte, which is right for ASCII only: a UTF-8 letter of two bytes would come out
// as two wrong characters. Texts from the string table are UTF-16 already and go straight to
// String.
void Ascii(JsonWriter* json, const char* key, const std::string& value) {
  json->Key(key);
  json->String(std::u16string(value.begin(), value.end()));
}

void BoxJson(JsonWriter* json, const BoxLikeness& box) {
  json->BeginObject();
  Ascii(json, "file", box.file);
  Ascii(json, "when", box.when);
  Ascii(json, "icon", box.icon);
  json->Key("caption");
  json->String(box.caption);
  json->Key("text");
  json->String(box.text);
  Strings(json, "buttons", box.buttons);
  json->EndObject();
}

void DialogJson(JsonWriter* json, const DialogLikeness& dialog) {
  json->BeginObject();
  Ascii(json, "file", "dialog-whole.png");
  json->Key("title");
  json->String(dialog.title);
  json->Key("fields");
  json->BeginArray();
  for (const FieldLikeness& f : dialog.fields) {
    json->BeginObject();
    json->Key("label");
    json->String(f.label);
    json->Key("control");
    json->Number(f.control);
    json->Key("bounds");  // in the dialog's content, below the title bar
    json->BeginArray();
    // The order is x, y, width, height. Control 4 gives 10, 28, 200, 16, and shows in
    // dialog-whole.png at y = 28 + 30 = 58, because the bounds leave out the title bar.
    for (const int v : {f.x, f.y, f.width, f.height}) json->Number(v);
    json->EndArray();
    json->EndObject();
  }
  json->EndArray();
  Strings(json, "buttons", dialog.buttons);
  json->EndObject();
}

// Sets *error only on failure, so error must not be null; pictures written earlier stay in the
// folder.
bool Write(const std::string& folder, const std::string& file, int width, int height,
           const std::function<void(cairo_t*)>& draw, std::string* error) {
  const std::string path = (fs::path(folder) / file).string();
  if (skins::WritePicture(width, height, draw, path)) return true;
  *error = "cannot write " + path;
  return false;
}

}  // namespace

int WriteLikenesses(const std::string& folder, const Vur& vur,
                    const std::function<void(cairo_t*)>& paintDialog, std::string* error) {
  const std::u16string title = ScreenTitle(vur);
  if (!Write(
          folder, "window-title.png", screen::kWidth, kTitleBarHeight,
          [&title](cairo_t* cr) { DrawTitleBar(cr, title, screen::kWidth); }, error)) {
    return -1;
  }
  const DialogLikeness dialog = TellAFriendLikeness(vur);
  if (!Write(
          folder, "dialog-whole.png", taf::kWidth, kTitleBarHeight + taf::kHeight,
          [&](cairo_t* cr) { DrawDialogWhole(cr, dialog, paintDialog); }, error)) {
    return -1;
  }
  const std::vector<BoxLikeness> boxes = MessageBoxes(vur);
  for (const BoxLikeness& box : boxes) {
    int width = 0;
    int height = 0;
    // Each box has its own size, taken from its texts, and the picture needs it before DrawBox can
    // run.
    BoxSize(box, &width, &height);
    if (!Write(
            folder, box.file, width, height, [&box](cairo_t* cr) { DrawBox(cr, box); }, error)) {
      return -1;
    }
  }

  JsonWriter json;
  json.BeginObject();
  json.Key("window_title");
  json.BeginObject();
  Ascii(&json, "file", "window-title.png");
  json.Key("title");
  json.String(title);
  json.EndObject();
  json.Key("dialog");
  DialogJson(&json, dialog);
  json.Key("boxes");
  json.BeginArray();
  for (const BoxLikeness& box : boxes) BoxJson(&json, box);
  json.EndArray();
  json.EndObject();
  const std::string path = (fs::path(folder) / "preview.json").string();
  const std::string text = json.Text() + "\n";
  // The length is passed in bytes, so the whole text is written whatever it holds.
  if (!g_file_set_contents(path.c_str(), text.c_str(), static_cast<gssize>(text.size()), nullptr)) {
    *error = "cannot write " + path;
    return -1;
  }
  // Zero is a valid result when there are no boxes; a failure is -1.
  return static_cast<int>(boxes.size());
}

}  // namespace vurpack
