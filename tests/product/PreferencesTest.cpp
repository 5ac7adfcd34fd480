// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// The stored preferences: reversible key encoding, values on disk when the call returns,
// products kept apart, any value counting as subscribed, an unparsable file kept, nothing
// at the temporary name written through, and a save that fails leaving the file as it was.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <glib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/Preferences.h"
#include "platform/UniqueHandle.h"
#include "product/Vur.h"

namespace {

namespace fs = std::filesystem;

std::string ReadText(const std::string& path) {
  // A file that cannot be opened reads as empty text.
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteText(const std::string& path, const std::string& text) {
  fs::create_directories(fs::path(path).parent_path());
  // The stream is a temporary that closes at the end of this statement, so the text is in the file
  // before the caller goes on.
  std::ofstream(path, std::ios::binary) << text;
}

// Keys as a fresh key-file parser reads them back from the file on disk.
std::set<std::u16string> KeysOnDisk() {
  // GLib parses the file directly here, so the result does not depend on the reading code under
  // test. A file that is missing or does not parse gives an empty set, and a key that does not
  // decode shows up as a marker no test expects.
  const platform::KeyFile file(g_key_file_new());
  std::set<std::u16string> keys;
  if (g_key_file_load_from_file(file.get(), platform::PreferencesPath().c_str(), G_KEY_FILE_NONE,
                                nullptr)) {
    const platform::GStrv names(g_key_file_get_keys(file.get(), "Preferences", nullptr, nullptr));
    // The list is null when the file has no Preferences group, hence the check before the first
    // name.
    for (gchar** name = names.get(); name != nullptr && *name != nullptr; ++name) {
      keys.insert(platform::DecodePreferenceKey(*name).value_or(u"<undecodable>"));
    }
  }
  return keys;
}

// Each test begins without the preferences folder, so no test may count on values another one
// stored.
class PreferencesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The next line deletes a whole folder. Leaving here when the variable is unset keeps that
    // from reaching the settings of the user who runs the tests.
    ASSERT_NE(std::getenv("XDG_CONFIG_HOME"), nullptr);
    fs::remove_all(fs::path(platform::PreferencesPath()).parent_path());
  }
};

// These keys clash with key-file syntax (equals sign, brackets, comment sign, line ends, outer
// spaces), look like the encoding's own escapes, or hold what UTF-8 text cannot carry, such as
// half a surrogate pair. The zero character is built by count, since a plain literal would end
// before it and repeat the empty key.
const std::vector<std::u16string> kAwkwardKeys = {
    u"VUR__subscribed",
    u"a=b",
    u"[group]",
    u"key[de]",
    u" spaces  around ",
    u"line\nfeed",
    u"cr\r",
    u"caf\u00e9",
    u"\u65e5\u672c",
    u"",
    u"%",
    u"%0041",
    u"A",
    u"#comment",
    u"tab\t",
    u"back\\slash",
    std::u16string(1, u'\xD800'),
    u"\U0001F600",
    u";semi",
    std::u16string(1, u'\0'),
};

TEST_F(PreferencesTest, KeyEncodingIsReversibleAndDistinct) {
  std::set<std::string> encoded;
  for (const auto& key : kAwkwardKeys) {
    const std::string stored = platform::EncodePreferenceKey(key);
    EXPECT_EQ(platform::DecodePreferenceKey(stored), key) << stored;
    // The insert fails when two keys share one stored form. "%0041" and "A" would be such a pair
    // if the percent sign were not escaped itself.
    EXPECT_TRUE(encoded.insert(stored).second) << stored;
  }
  EXPECT_EQ(platform::EncodePreferenceKey(u"VUR_Plain-1.0_subscribed"), "VUR_Plain-1.0_subscribed");
  // Refused are empty text, escapes with fewer than four digits or with one that is not
  // hexadecimal, and characters the encoder would have escaped. As the empty key makes the round
  // trip above, its stored form cannot be empty.
  for (const char* bad : {"", "%12", "%00G1", "a b", "a=b", "%004"}) {
    EXPECT_EQ(platform::DecodePreferenceKey(bad), std::nullopt) << bad;
  }
}

TEST_F(PreferencesTest, AwkwardKeysSurviveTheFile) {
  // All keys are stored before any is read, so one that overwrote another would be noticed.
  for (const auto& key : kAwkwardKeys) {
    ASSERT_TRUE(platform::SetPreference(key, u"1"));
  }
  const std::set<std::u16string> expected(kAwkwardKeys.begin(), kAwkwardKeys.end());
  EXPECT_EQ(KeysOnDisk(), expected);
  for (const auto& key : kAwkwardKeys) {
    EXPECT_TRUE(platform::HasPreference(key));
    EXPECT_EQ(platform::GetPreference(key), u"1");
  }
  // If a key were cut at its equals sign, the stored "a=b" would make this one seem present.
  EXPECT_FALSE(platform::HasPreference(u"a=c"));
}

TEST_F(PreferencesTest, SubscriptionKeysAndValues) {
  const std::u16string plain = u"Plain Game";
  const std::u16string other = u"Other Game";
  EXPECT_FALSE(GetSubscribed(&plain));
  SetSubscribed(&plain);
  // On disk before the call returned, under the exact key text.
  EXPECT_EQ(KeysOnDisk(), std::set<std::u16string>{u"VUR_Plain Game_subscribed"});
  EXPECT_EQ(platform::GetPreference(u"VUR_Plain Game_subscribed"), u"1");
  EXPECT_TRUE(GetSubscribed(&plain));
  EXPECT_FALSE(GetSubscribed(&other));

  // The empty name and the null name are the same key.
  const std::u16string empty;
  EXPECT_FALSE(GetSubscribed(nullptr));
  // Stored through the null name and read back through the empty one. The key's two underscores in
  // a row are the empty name between prefix and suffix.
  SetSubscribed(nullptr);
  EXPECT_TRUE(GetSubscribed(&empty));
  EXPECT_TRUE(platform::HasPreference(u"VUR__subscribed"));
  // The raw text is searched, with the line feed in front tying the match to the start of a line.
  EXPECT_NE(ReadText(platform::PreferencesPath()).find("\nVUR__subscribed=1\n"), std::string::npos);
}

TEST_F(PreferencesTest, ValuesComeBackAsTheyWereStored) {
  const std::u16string values[] = {u"1",
                                   u" leading and trailing ",
                                   u"back\\slash",
                                   u"two\nlines",
                                   u"tab\tand;semi",
                                   u"caf\u00e9",
                                   u""};
  for (const auto& value : values) {
    ASSERT_TRUE(platform::SetPreference(u"k", value));
    EXPECT_EQ(platform::GetPreference(u"k"), value);
  }
  // Backslash and q form no escape that key files know, so GLib reports the value as invalid. The
  // text must then come back as it stands in the file, backslash included.
  WriteText(platform::PreferencesPath(), "[Preferences]\nk=bad\\qescape\n");
  EXPECT_EQ(platform::GetPreference(u"k"), u"bad\\qescape");
}

TEST_F(PreferencesTest, AnyStoredValueCounts) {
  // Neither 0 nor an empty value means unsubscribed: the presence of the key decides.
  WriteText(platform::PreferencesPath(),
            "[Preferences]\nVUR_Zero_subscribed=0\nVUR_Blank_subscribed=\n");
  for (const std::u16string name : {u"Zero", u"Blank"}) {
    EXPECT_TRUE(GetSubscribed(&name));
  }
  const std::u16string absent = u"Absent";
  EXPECT_FALSE(GetSubscribed(&absent));
}

TEST_F(PreferencesTest, WritingKeepsOtherValues) {
  // A save has to carry over the whole file, not just its own group. GLib drops comments on
  // loading unless asked to keep them, which is why one is included.
  WriteText(platform::PreferencesPath(), "# mine\n[Preferences]\nkept=yes\n[Other]\nx=1\n");
  const std::u16string name = u"New";
  SetSubscribed(&name);
  const std::string text = ReadText(platform::PreferencesPath());
  EXPECT_NE(text.find("kept=yes"), std::string::npos);
  EXPECT_NE(text.find("[Other]\nx=1"), std::string::npos);
  EXPECT_NE(text.find("# mine"), std::string::npos);
}

TEST_F(PreferencesTest, UnparsableFileIsKeptBesideTheNewOne) {
  const std::string path = platform::PreferencesPath();
  const std::string first = "this is [not a key file\n\xff\xfe\n";
  const std::string second = "neither = is [this\n[[[\n";
  const std::u16string name = u"Broken";
  WriteText(path, first);
  EXPECT_FALSE(GetSubscribed(&name));
  SetSubscribed(&name);
  EXPECT_TRUE(GetSubscribed(&name));
  EXPECT_EQ(ReadText(path + ".unreadable"), first);

  WriteText(path, second);
  EXPECT_FALSE(GetSubscribed(&name));  // reads as holding nothing
  SetSubscribed(&name);
  // The name for a file set aside is the first free one: the plain suffix is taken by the first
  // file, so the second gets ".1".
  EXPECT_EQ(ReadText(path + ".unreadable"), first);  // never replaced
  EXPECT_EQ(ReadText(path + ".unreadable.1"), second);
  EXPECT_TRUE(GetSubscribed(&name));
}

TEST_F(PreferencesTest, FifoOrFolderInThePlaceOfTheFileHoldsNothingAndIsKept) {
  const std::string path = platform::PreferencesPath();
  const std::u16string name = u"Odd";
  fs::create_directories(fs::path(path).parent_path());
  ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
  EXPECT_FALSE(GetSubscribed(&name));  // without blocking on the FIFO
  SetSubscribed(&name);
  EXPECT_TRUE(GetSubscribed(&name));
  // It is still a FIFO, so the entry itself was moved aside and not copied by its content.
  EXPECT_TRUE(fs::is_fifo(path + ".unreadable"));

  // The save above left a regular file here, which must go before a folder can take the name. The
  // FIFO still holds the plain suffix, so the folder ends up under ".1".
  fs::remove(path);
  fs::create_directory(path);
  EXPECT_FALSE(GetSubscribed(&name));
  SetSubscribed(&name);
  EXPECT_TRUE(GetSubscribed(&name));
  EXPECT_TRUE(fs::is_directory(path + ".unreadable.1"));
}

TEST_F(PreferencesTest, UnwritableFolderReportsFailure) {
  const fs::path folder = fs::path(platform::PreferencesPath()).parent_path();
  fs::create_directories(folder.parent_path());
  // A regular file where the folder belongs makes the save fail for root as well, whom missing
  // write permission would not stop.
  WriteText(folder.string(), "a file where the folder should be");
  std::string error;
  EXPECT_FALSE(platform::SetPreference(u"k", u"1", &error));
  // Searching backwards from position 0 matches only at the start, so the system's own reason
  // after the colon is left open.
  EXPECT_EQ(error.rfind("cannot make the folder " + folder.string() + ": ", 0), 0u) << error;
  EXPECT_FALSE(platform::HasPreference(u"k"));
  fs::remove(folder);
}

// Every save goes through one temporary name: what a killed save left there is taken over,
// never read, and gone once the save is done. Whatever else stands at that name is not
// written through.
TEST_F(PreferencesTest, LeftoverTemporaryFileIsTakenOver) {
  const std::string path = platform::PreferencesPath();
  const std::string temporary = path + ".new";
  // This lies beside the preferences folder, not in it, so SetUp does not clear it and the test
  // removes it at its end.
  const std::string outside = fs::path(path).parent_path().parent_path() / "outside";
  WriteText(outside, "not to be touched");
  // Far longer than the file a save writes: if the leftover were reused without being cut to zero
  // length, x's would remain after the new text and be found below.
  const std::string junk = std::string(100000, 'x') + "\n[[[";
  for (const bool link : {false, true}) {
    SCOPED_TRACE(link ? "symbolic link" : "file left by a killed save");
    if (link) {
      fs::create_symlink(outside, temporary);
    } else {
      WriteText(temporary, junk);
    }
    // The value differs in each round, so the second cannot pass on what the first one stored.
    ASSERT_TRUE(platform::SetPreference(u"k", link ? u"2" : u"1"));
    // symlink_status looks at the name itself; following a link would answer for its target
    // instead.
    EXPECT_FALSE(fs::exists(fs::symlink_status(temporary)));
    EXPECT_EQ(platform::GetPreference(u"k"), link ? u"2" : u"1");
    EXPECT_EQ(ReadText(path).find("xxx"), std::string::npos);
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
  }
  EXPECT_EQ(ReadText(outside), "not to be touched");
  EXPECT_FALSE(fs::exists(path + ".unreadable"));
  fs::remove(outside);
}

// What someone put at the temporary name is removed, never opened, followed or written
// through: a save neither blocks on a FIFO nor writes into the file a hard link names, and
// a folder there does not make every later save fail.
TEST_F(PreferencesTest, NothingAtTheTemporaryNameIsWrittenThrough) {
  const std::string path = platform::PreferencesPath();
  const std::string temporary = path + ".new";
  const fs::path outside = fs::path(path).parent_path().parent_path() / "outside";
  struct Case {
    const char* what;
    // Run only after the folder was cleared and a first save has made it again, because the
    // temporary name lies inside it.
    std::function<void()> plant;
    const char* keptAside;  // what the save keeps beside the file, if anything
  };
  const Case cases[] = {
      {"FIFO", [&] { ASSERT_EQ(mkfifo(temporary.c_str(), 0600), 0); }, nullptr},
      {"hard link", [&] { fs::create_hard_link(outside, temporary); }, nullptr},
      {"symbolic link to a FIFO",
       [&] {
         // Following this link to write would wait for a reader just as opening the FIFO itself
         // would.
         ASSERT_EQ(mkfifo((outside.string() + ".fifo").c_str(), 0600), 0);
         fs::create_symlink(outside.string() + ".fifo", temporary);
       },
       nullptr},
      {"empty folder", [&] { fs::create_directory(temporary); }, nullptr},
      {"folder holding a file", [&] { WriteText(temporary + "/inside", "kept"); },
       ".new.unreadable/inside"},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(fs::path(path).parent_path());
    fs::remove(outside.string() + ".fifo");
    WriteText(outside, "not to be touched");
    // Mode 0644 differs from the 0600 a saved file gets, so a save that changed permissions
    // through the hard link would show in the check below, even with the text intact.
    fs::permissions(outside, fs::perms::owner_read | fs::perms::owner_write |
                                 fs::perms::group_read | fs::perms::others_read);
    // This creates the folder and leaves a value that the save under test has to carry over.
    ASSERT_TRUE(platform::SetPreference(u"before", u"1"));
    c.plant();
    // Gives v0, v1 and so on, a different value for each case.
    const std::u16string value = u"v" + std::u16string(1, static_cast<char16_t>(u'0' + n++));
    // The save runs on a thread of its own so that one stuck on a FIFO becomes a failure after 30
    // seconds, not a test that never ends.
    auto saved =
        std::async(std::launch::async, [&] { return platform::SetPreference(u"k", value); });
    if (saved.wait_for(std::chrono::seconds(30)) != std::future_status::ready) {
      // Let the blocked save go, so the test can end and say so.
      close(open(temporary.c_str(), O_RDONLY | O_NONBLOCK));
      close(open((outside.string() + ".fifo").c_str(), O_RDONLY | O_NONBLOCK));
      saved.wait();
      ADD_FAILURE() << "the save blocked";
      continue;
    }
    EXPECT_TRUE(saved.get());
    EXPECT_EQ(platform::GetPreference(u"k"), value);
    EXPECT_EQ(platform::GetPreference(u"before"), u"1");
    EXPECT_FALSE(fs::exists(fs::symlink_status(temporary)));
    EXPECT_EQ(ReadText(outside), "not to be touched");
    EXPECT_EQ(fs::status(outside).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                  fs::perms::others_read);
    if (c.keptAside != nullptr) {
      EXPECT_EQ(ReadText(path + c.keptAside), "kept");
    }
    ASSERT_TRUE(platform::SetPreference(u"after", u"1"));  // and the next save too
    EXPECT_FALSE(fs::exists(fs::symlink_status(temporary)));
  }
  fs::remove(outside);
  fs::remove(outside.string() + ".fifo");
}

// Saves racing for the one temporary file take turns: none fails, and the file they leave
// parses (interleaved writes would leave a mix of two files).
TEST_F(PreferencesTest, SimultaneousSavesNeverMixTheirFiles) {
  constexpr int kThreads = 6;
  constexpr int kSaves = 30;
  std::vector<std::thread> savers;
  for (int t = 0; t < kThreads; ++t) {
    savers.emplace_back([t] {
      // Each thread repeats its own letter 4000 times, a to f, so its saves are long enough to
      // overlap with others.
      const std::u16string value(4000, static_cast<char16_t>(u'a' + t));
      for (int n = 0; n < kSaves; ++n) {
        const std::string key = "t" + std::to_string(t);
        EXPECT_TRUE(platform::SetPreference(std::u16string(key.begin(), key.end()), value));
      }
    });
  }
  for (auto& saver : savers) {
    saver.join();
  }
  // A file that does not parse yields no keys, so this is the check that the final file is whole.
  EXPECT_FALSE(KeysOnDisk().empty());
  const std::string path = platform::PreferencesPath();
  // It would exist if any of the 180 saves had met a file it could not parse.
  EXPECT_FALSE(fs::exists(path + ".unreadable"));
  EXPECT_FALSE(fs::exists(path + ".new"));
  // One more save shows that the race left nothing behind that holds up later ones.
  ASSERT_TRUE(platform::SetPreference(u"last", u"1"));
  EXPECT_TRUE(KeysOnDisk().count(u"last"));
}

}  // namespace
