// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// vurpack bundle: a manifest, a key text and a game in, a whole bundle folder out: the
// launcher, the interface file, the launch configuration, the container, the game, and a
// .desktop entry. The folder is made under a temporary name and renamed at the end, so a
// failed run leaves nothing behind.
#include <gdk-pixbuf/gdk-pixbuf.h>
#include <glib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/ApplicationPath.h"
#include "platform/BundlePath.h"
#include "platform/RegularFile.h"
#include "platform/TextCodec.h"
#include "platform/UniqueHandle.h"
#include "product/ApplicationId.h"
#include "product/ProductIdentity.h"
#include "tools/vurpack/Commands.h"
#include "tools/vurpack/DesktopEntry.h"
#include "tools/vurpack/DesktopIdentity.h"
#include "tools/vurpack/Findings.h"
#include "tools/vurpack/InstallModes.h"
#include "tools/vurpack/InstalledFiles.h"
#include "tools/vurpack/Manifest.h"
#include "tools/vurpack/PublisherCheck.h"

namespace vurpack {

namespace {

namespace fs = std::filesystem;

int Fail(const std::string& what) { return FailWith("bundle", what); }

struct Game {
  std::string source;    // as given, without trailing slashes
  std::string fileName;  // its last component: what goes into Contents/MacOS
  std::string name;      // the name the system reports (line 3)
  bool folder = false;
};

// stat follows links, so a link to a program passes. The regular-file test is needed because
// folders usually have the execute bit too. Access is judged for the user running vurpack.
bool IsExecutableFile(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && access(path.c_str(), X_OK) == 0;
}

// For values that go into .cfg.txt, where the line number gives a value its meaning: a break
// inside one would push the later values onto the wrong lines.
bool FitsOnALine(const std::string& text) {
  return text.find_first_of("\r\n") == std::string::npos;
}

// Turns the path given for the game into the names that CopyInto and ConfigurationText need.
// Trailing slashes go first, because the last component of "Foo.app/" would otherwise be empty and
// the game would have no file name.
std::optional<Game> ResolveGame(std::string path, std::string* error) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  struct stat given;
  // lstat asks whether the name itself exists, so a link that points nowhere gets past this test
  // and is left to ResolveApplication.
  if (lstat(path.c_str(), &given) != 0) {
    *error = "game " + path +
             (errno == ENOENT ? " does not exist" : ": " + std::string(std::strerror(errno)));
    return std::nullopt;
  }
  std::string why;
  const auto app = platform::ResolveApplication(path, &why);
  if (!app) {
    *error = "game " + path + ": " + why;
    return std::nullopt;
  }
  if (!IsExecutableFile(app->executable)) {
    *error = "game " + path + ": " + app->executable + " is not an executable file";
    return std::nullopt;
  }
  // From "/games/Foo.app" the file name is "Foo.app", while the name comes from what
  // ResolveApplication found and may differ from it.
  Game game{path, fs::path(path).filename().string(), app->name, false};
  game.folder = app->executable != path;
  if (!FitsOnALine(game.fileName)) {
    *error = "game " + path + ": its name holds a line break, which .cfg.txt cannot hold";
    return std::nullopt;
  }
  return game;
}

// Decodes the picture just to prove that it can be decoded; what it returns are the file's own
// bytes, which Assemble writes out unchanged.
std::optional<std::string> ReadIcon(const std::string& path, std::string* error) {
  platform::RegularFileError why = platform::RegularFileError::kNone;
  const auto bytes = platform::ReadRegularFile(path, kMaxIconBytes, &why);
  if (!bytes) {
    *error = "icon " + path + " " + platform::Describe(why);
    return std::nullopt;
  }
  std::string data(reinterpret_cast<const char*>(bytes->data()), bytes->size());
  const platform::GObjectPtr<GdkPixbufLoader> loader(
      gdk_pixbuf_loader_new_with_type("png", nullptr));
  // The loader takes data piecemeal, so a successful write does not prove a whole picture. Closing
  // it is what reports a file that breaks off early, so both results count.
  const bool decodes =
      loader != nullptr &&
      gdk_pixbuf_loader_write(loader.get(), reinterpret_cast<const guchar*>(data.data()),
                              data.size(), nullptr) &&
      gdk_pixbuf_loader_close(loader.get(), nullptr);
  // A loader is closed either way before it goes.
  if (loader != nullptr && !decodes) gdk_pixbuf_loader_close(loader.get(), nullptr);
  if (!decodes) {
    *error = "icon " + path + " is not a PNG picture that decodes";
    return std::nullopt;
  }
  return data;
}

// Replaces the file's content and then sets its mode outright, so the umask has no say in the
// result. The folder must already exist.
bool WriteFile(const fs::path& path, const std::string& data, fs::perms mode, std::string* error) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(data.data(), static_cast<std::streamsize>(data.size()));
  file.close();
  std::error_code code;
  fs::permissions(path, mode, code);
  // A failed open, write or close leaves the stream in a failed state, so one test after the close
  // covers all three.
  if (!file || code) {
    *error = "cannot write " + path.string();
    return false;
  }
  return true;
}

// Takes a file or a whole folder. Links inside a folder are copied as links with their targets as
// written, so a game's internal relative links still fit after the move.
bool CopyInto(const std::string& from, const fs::path& to, std::string* error) {
  std::error_code code;
  fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::copy_symlinks, code);
  if (code) {
    *error = "cannot copy " + from + " to " + to.string() + ": " + code.message();
    return false;
  }
  return true;
}

// Everything bundle needs, found and checked before the first file is written.
struct Parts {
  std::vector<uint8_t> container;
  Manifest manifest;
  Game game;
  std::string launcher;
  std::string interfaceFile;
  std::optional<std::string> icon;
  fs::path out;                // absolute
  product::Identity identity;  // the application id given, or one made from the name
  std::optional<DesktopIdentityFiles> desktop;  // only with an application id
};

// Falls back on the application id when the manifest has no name, so parts.identity must be filled
// in before this is called.
std::string ProductName(const Parts& parts) {
  return parts.manifest.productName.empty() ? parts.identity.applicationId
                                            : platform::Utf16ToUtf8(parts.manifest.productName);
}

// Reads and checks but writes nothing to disk, and stops at the first problem with its reason in
// *error. Later steps lean on earlier ones: the interface file is looked for from the launcher,
// and the identity needs the manifest that MakeContainer loads.
std::optional<Parts> GatherParts(const BundleRequest& request, std::string* error) {
  Parts parts;
  std::error_code code;
  // symlink_status looks at the name itself, so a link that points nowhere also counts as
  // existing.
  if (fs::exists(fs::symlink_status(request.out, code))) {
    *error = request.out + " already exists; bundle makes a new folder (remove it or name another)";
    return std::nullopt;
  }
  auto container =
      MakeContainer(request.manifest, request.keyText, request.maskHex, error, &parts.manifest);
  if (!container) return std::nullopt;
  parts.container = std::move(*container);
  if (!FitsOnALine(request.keyText)) {
    *error = "the key text holds a line break, which .cfg.txt cannot hold";
    return std::nullopt;
  }
  auto game = ResolveGame(request.game, error);
  if (!game) return std::nullopt;
  parts.game = *game;
  // A launcher named in the request is taken as it is and not searched for, but the executable
  // test below applies to both.
  const auto launcher =
      request.launcher ? std::optional<std::string>(*request.launcher) : FindLauncher(error);
  if (!launcher) return std::nullopt;
  if (!IsExecutableFile(*launcher)) {
    *error = "launcher " + *launcher + " is not an executable file";
    return std::nullopt;
  }
  parts.launcher = *launcher;
  const auto ui = request.interfaceFile ? std::optional<std::string>(*request.interfaceFile)
                                        : FindInterfaceFile(*launcher, error);
  if (!ui) return std::nullopt;
  parts.interfaceFile = *ui;
  if (request.icon) {
    parts.icon = ReadIcon(*request.icon, error);
    if (!parts.icon) return std::nullopt;
  }
  // Made absolute because the .desktop entry names the launcher and perhaps the icon by full path,
  // whatever folder vurpack was started in. The normalising works on the text alone and does not
  // follow links.
  parts.out = fs::absolute(request.out, code).lexically_normal();
  // "newb/" names the folder newb, as "newb" does.
  if (parts.out.filename().empty()) parts.out = parts.out.parent_path();
  // A null pointer tells IdentityOf that there is no product name.
  const std::u16string* name =
      parts.manifest.productName.empty() ? nullptr : &parts.manifest.productName;
  parts.identity = product::IdentityOf(name);
  if (request.applicationId) {
    std::string why;
    if (!product::IsApplicationId(*request.applicationId, &why)) {
      *error = "--app-id " + *request.applicationId + ": " + why;
      return std::nullopt;
    }
    // Must come before MakeDesktopIdentity: ProductName falls back on this id when the manifest
    // has no name.
    parts.identity.applicationId = *request.applicationId;
    parts.desktop = MakeDesktopIdentity({*request.applicationId, ProductName(parts),
                                         platform::Utf16ToUtf8(parts.manifest.linkUrl), parts.icon},
                                        error);
    if (!parts.desktop) return std::nullopt;
  }
  return parts;
}

std::string ConfigurationText(const BundleRequest& request, const Game& game) {
  // Line 2 is appended to the bundle's path as it stands, so it starts with "/".
  return request.keyText + "\n/" + platform::kProgramFolder + "/" + game.fileName + "\n" +
         game.name + "\n";
}

// The paths are built from parts.out, the final place, and not from the temporary folder that
// Assemble fills, because that name is gone after the rename.
std::optional<std::string> EntryFor(const Parts& parts, std::string* error) {
  DesktopEntryFields fields;
  fields.name = ProductName(parts);
  fields.executable = (parts.out / platform::kProgramFolder / platform::kLauncherName).string();
  // With the hicolor sizes made, the icon is named as a theme icon, the way app stores and
  // an installed entry find it; otherwise the entry points at the bundle's one picture.
  if (parts.desktop && parts.desktop->themedIcon)
    fields.icon = parts.identity.applicationId;
  else
    fields.icon = parts.icon
                      ? (parts.out / platform::kResourcesFolder / platform::kIconFile).string()
                      : std::string("applications-games");
  fields.windowClass = parts.identity.windowClass;
  return DesktopEntryText(fields, error);
}

// The file paths are relative to root, and their folders are made as needed. Without an
// application id there is nothing to write, and that counts as success.
bool WriteDesktopIdentity(const Parts& parts, const fs::path& root, fs::perms mode,
                          std::string* error) {
  if (!parts.desktop) return true;
  for (const BundleFile& file : parts.desktop->files) {
    const fs::path path = root / file.path;
    std::error_code code;
    fs::create_directories(path.parent_path(), code);
    if (code) {
      *error = "cannot make " + path.parent_path().string() + ": " + code.message();
      return false;
    }
    if (!WriteFile(path, file.data, mode, error)) return false;
  }
  return true;
}

// Fills root, which is the temporary folder, and stops at the first failure with the reason in
// *error. What was written by then stays there; Bundle removes it.
bool Assemble(const Parts& parts, const BundleRequest& request, const fs::path& root,
              std::string* error) {
  const fs::path macos = root / platform::kProgramFolder;
  const fs::path resources = root / platform::kResourcesFolder;
  std::error_code code;
  fs::create_directories(macos, code);
  fs::create_directories(resources / platform::kContainerFolder, code);
  if (code) {
    *error = "cannot make folders in " + root.string() + ": " + code.message();
    return false;
  }
  // Made before anything is copied, so a value the entry cannot hold is reported before the time
  // is spent on copying a large game.
  const auto entry = EntryFor(parts, error);
  if (!entry) return false;
  // Mode 0644 for data; program below adds the execute bits and makes 0755.
  const fs::perms file = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                         fs::perms::others_read;
  const fs::perms program =
      file | fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
  // WriteFile takes a string; building it from the iterators keeps zero bytes in the container.
  const std::string container(parts.container.begin(), parts.container.end());
  if (!CopyInto(parts.launcher, macos / platform::kLauncherName, error)) return false;
  fs::permissions(macos / platform::kLauncherName, program, code);
  // The && chain runs from left to right, so the first step that fails ends it and its error text
  // is not overwritten by a later one. A bundle without an icon skips that step and goes on.
  return CopyInto(parts.game.source, macos / parts.game.fileName, error) &&
         CopyInto(parts.interfaceFile, resources / platform::kInterfaceFile, error) &&
         WriteFile(resources / platform::kConfigurationFile, ConfigurationText(request, parts.game),
                   file, error) &&
         WriteFile(resources / platform::kContainerFile, container, file, error) &&
         (!parts.icon || WriteFile(resources / platform::kIconFile, *parts.icon, file, error)) &&
         WriteDesktopIdentity(parts, root, file, error) &&
         WriteFile(root / (parts.identity.applicationId + ".desktop"), *entry, program, error);
}

}  // namespace

// Gathers and checks first, then assembles in a temporary folder and renames it into place.
// Returns 0 when the bundle stands under its final name and 1 otherwise.
int Bundle(const BundleRequest& request) {
  std::string error;
  const auto parts = GatherParts(request, &error);
  if (!parts) return Fail(error);
  // Still before the first write: a manifest that does not pass leaves no temporary folder to
  // clear away.
  if (!ManifestPasses(parts->manifest, request.strict, "bundle", parts->launcher)) return 1;
  std::error_code code;
  // The temporary folder is made beside the final one, so the parent must exist. If it cannot be
  // made, g_mkdtemp fails next and that is what gets reported.
  fs::create_directories(parts->out.parent_path(), code);
  // Beside the target means on the same file system, where a rename moves the whole folder in one
  // step. g_mkdtemp needs the six X at the end and writes the chosen name over them in this
  // string.
  std::string temporary = parts->out.string() + ".part-XXXXXX";
  if (g_mkdtemp(temporary.data()) == nullptr) {
    return Fail("cannot make a folder beside " + parts->out.string());
  }
  // g_mkdtemp makes the folder with mode 0700. SetInstallModes runs once the tree is complete and
  // before the rename, so the bundle does not appear under its final name until both have
  // succeeded.
  bool made = Assemble(*parts, request, temporary, &error) && SetInstallModes(temporary, &error);
  if (made) {
    // GatherParts found the target name free, but that was earlier; if a folder with content has
    // appeared there since, the rename fails and nothing is overwritten.
    fs::rename(temporary, parts->out, code);
    made = !code;
    if (code)
      error = "cannot rename " + temporary + " to " + parts->out.string() + ": " + code.message();
  }
  if (!made) {
    // A failed clean-up is not reported, so the message stays about the error that led here.
    std::error_code ignored;
    fs::remove_all(temporary, ignored);
    return Fail(error);
  }
  std::printf("bundle: %s (game %s, entry %s.desktop)\n", parts->out.c_str(),
              parts->game.name.c_str(), parts->identity.applicationId.c_str());
  return 0;
}

}  // namespace vurpack
