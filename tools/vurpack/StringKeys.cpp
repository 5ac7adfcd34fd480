// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
#include "tools/vurpack/StringKeys.h"

#include <array>

namespace vurpack {

namespace {

// Holds the table of string keys that the checks compare a publisher's entries with. Each row says
// where a text shows and what it is, and gives an English wording for it. The checks go through
// all rows with StringKeys() or look up one key with FindStringKey(), and build their messages
// from the row's texts. An edit to a wording here therefore changes what the publisher reads.
constexpr std::string_view kScreen = "start screen";
// These names stand before the meaning in a finding: a missing "thx" is reported as no entry for
// "thx" (box after a click on the already-subscribed text: caption).
constexpr std::string_view kJoinedBox = "box after a click on the already-subscribed text";
constexpr std::string_view kNotAvailableBox =
    "box in place of the tell-a-friend dialog (no_tell_a_friend=true)";
// Shared by the rows for sign-up only; "congrats" names its place itself because it also serves
// the tell-a-friend boxes.
constexpr std::string_view kSignupBox =
    "newsletter sign-up box (the panel button while the edit box is there)";
// The positions in the label rows are those of the labels, not of the fields: "ynmae" is at (10,
// 20) and its field, control 4, starts at (10, 28), 8 pixels lower. The other three pairs keep the
// same distance.
constexpr std::string_view kDialog = "tell-a-friend dialog";
// For boxes that open while the dialog is up. The boxes shown after a send appear over the start
// screen, so their rows name another place.
constexpr std::string_view kDialogBox = "box over the tell-a-friend dialog";
// The word "optional" is only part of the message; what the checks go by is the flag at the end of
// the row.
constexpr std::string_view kReader = "screen readers, start screen (optional)";
constexpr std::string_view kReaderDialog = "screen readers, tell-a-friend dialog (optional)";

// A row gives, in order, the key, the place, the meaning, a note on a placeholder or "", an
// English text and, for optional keys only, true. Keys are spelled exactly as the program looks
// them up, as with "ynmae" in the dialog's field list, so a tidied spelling would no longer match.
// In the English texts "\\n" is a backslash and the letter n, not a line break, so each stays on
// one line. The array counts its own rows, so a new one needs no other change here.
constexpr std::array kKeys = {
    StringKey{"clifyhalsub", kScreen,
              "the clickable text under the e-mail box, shown until the player has subscribed; a "
              "click marks them subscribed",
              "", "Click here if you have already subscribed"},
    StringKey{"thxfjnew", kJoinedBox, "text", "", "Thank you for being on our newsletter list!"},
    StringKey{"thx", kJoinedBox, "caption", "", "Thank you"},
    StringKey{"wesorryfnavb", kNotAvailableBox, "text",
              "%%s (or %s): the fixed name \"Tessa Marlo\"",
              "Sorry, %%s: telling a friend is not available in this game."},
    StringKey{"fnaval", kNotAvailableBox, "caption", "", "Not available"},
    StringKey{"cannsu", kSignupBox, "caption when the sign-up cannot be sent", "",
              "Cannot subscribe"},
    StringKey{"funav", kSignupBox, "text when the manifest has no subscribe_url", "",
              "The newsletter is not available for this game."},
    StringKey{"validemail", kSignupBox, "text when the typed address is not valid", "",
              "Please type a valid e-mail address into the box."},
    StringKey{"congrats", "sign-up and tell-a-friend boxes",
              "caption when the request went through", "", "Congratulations!"},
    StringKey{"succsub", kSignupBox, "text when the sign-up went through", "",
              "You have joined the newsletter."},
    StringKey{"cnsm", kSignupBox, "caption when the sign-up request failed", "",
              "Could not subscribe"},
    StringKey{"cnrcmms", kSignupBox, "text when the sign-up request failed", "",
              "The newsletter server could not be reached.\\nPlease try again later."},
    StringKey{"tellafabg", kDialog, "window title", "%s: the product name",
              "Tell a friend about %s"},
    StringKey{"ynmae", kDialog, "label above the player's name (10, 20)", "", "Your name:"},
    StringKey{"yemail", kDialog, "label above the player's address (10, 70)", "",
              "Your e-mail address:"},
    StringKey{"fname", kDialog, "label above the friend's name (10, 120)", "",
              "Your friend's name:"},
    StringKey{"femail", kDialog, "label above the friend's address (10, 170)", "",
              "Your friend's e-mail address:"},
    StringKey{"tellafrdetti", kDialogBox, "caption of the details box (the i button)", "",
              "About telling a friend"},
    StringKey{"tellafrexp", kDialogBox, "text of the details box", "",
              "We send your friend one e-mail about this game, signed with your name.\\nNeither "
              "address is kept."},
    StringKey{"unabltosen", kDialogBox, "caption when the form is not complete", "",
              "Unable to send"},
    StringKey{"thfiunav", kDialogBox, "text when the manifest has no tell_a_friend_url", "",
              "Telling a friend is not available for this game."},
    StringKey{"plzprvynam", kDialogBox, "text when the player's name is empty", "",
              "Please type your name."},
    StringKey{"plzprovalem", kDialogBox, "text when an address is not valid", "",
              "Please type a valid e-mail address."},
    StringKey{"plzprvurfnam", kDialogBox, "text when the friend's name is empty", "",
              "Please type your friend's name."},
    StringKey{"telafok", "box over the start screen after a send",
              "text when the recommendation went through (caption \"congrats\")", "",
              "Your friend will hear about the game soon."},
    StringKey{"cnotsubem", "box over the start screen after a send",
              "caption when the recommendation failed", "", "Could not send the e-mail"},
    StringKey{"cnrcminser", "box over the start screen after a send",
              "text when the recommendation failed", "",
              "The mail server could not be reached.\\nPlease try again later."},
    // Optional: the names screen readers give the picture buttons; without one the
    // English text here is used.
    StringKey{"accplay", kReader, "name of the Play button", "", "Play", true},
    StringKey{"acclink", kReader, "name of the link button", "", "Visit the web site", true},
    StringKey{"accsignup", kReader, "name of the sign-up box", "", "Your e-mail address", true},
    StringKey{"accsubscribe", kReader, "name of the panel button while the sign-up box is there",
              "", "Subscribe", true},
    StringKey{"acctellafriend", kReader, "name of the panel button once subscribed", "",
              "Tell a friend", true},
    StringKey{"accsend", kReaderDialog, "name of the send button", "", "Send", true},
    StringKey{"accdetails", kReaderDialog, "name of the details button", "", "Details", true},
    StringKey{"accclose", kReaderDialog, "name of the close button", "", "Close", true},
};

}  // namespace

// The span refers to a constant that lives as long as the program, so callers may keep it and the
// texts it leads to. Row order matters to them: CheckRequiredKeys reports missing keys in it.
std::span<const StringKey> StringKeys() { return kKeys; }

// Compares whole keys, case included: "Thx" does not find "thx", and neither does "thx " with its
// blank. An unknown key gives nullptr, which callers must test for before reading the row.
const StringKey* FindStringKey(std::string_view key) {
  for (const StringKey& entry : kKeys) {
    // The pointer leads into the constant table, so it stays valid and must not be freed. If two
    // rows had the same key, only the first would be found.
    if (entry.key == key) return &entry;
  }
  return nullptr;
}

}  // namespace vurpack
