// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// The two request URLs, built from their templates with every inserted value
// percent-encoded as Mac Roman bytes, so that text typed by the player (or a product name)
// can never add, end or change a parameter.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// Percent-encodes the Mac Roman bytes of value: A-Z a-z 0-9 - . _ ~ stay, a space becomes
// spaceAs, every other byte %XX (upper-case hex). nullopt when a character has no Mac Roman
// byte.
std::optional<std::u16string> PercentEncode(std::u16string_view value, std::u16string_view spaceAs);

// Tell a friend: the template takes the player's name, the product name, the player's
// address, the friend's name and the friend's address, in that order; spaces, those of the
// template included, go out as "+". An absent product name, or one without Mac Roman bytes,
// is the empty text. nullopt when another value has no Mac Roman form.
std::optional<std::u16string> BuildTellAFriendUrl(
    std::u16string_view templ, std::u16string_view playerName, const std::u16string* productName,
    std::u16string_view playerMail, std::u16string_view friendName, std::u16string_view friendMail);

// Newsletter: the template takes the product name and the address; spaces inside a value
// go out as "%20"; in the template's own text a space, a control, a non-ASCII character
// and "<>\^`{|} are percent-encoded (EncodeUrlLiteral), "%" and the rest stay. An absent product
// name is the empty text. nullopt when a value has no Mac Roman form.
std::optional<std::u16string> BuildSubscribeUrl(std::u16string_view templ,
                                                const std::u16string* productName,
                                                std::u16string_view mail);
