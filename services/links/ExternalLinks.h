#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Orvane::Links {

// The addresses the game sends the player to, as settings:
//  - ORVANE_SUPPORT_MAIL: the support mail address;
//  - ORVANE_PRIVACY_POLICY_URL: the privacy policy page;
//  - ORVANE_STORE_URL: the store page of an app, "{0}" standing for the app identifier.
// Unset or empty, each has the default below.
inline constexpr const char* DefaultSupportMail = "support@orvane.example";
inline constexpr const char* DefaultPrivacyPolicyUrl = "https://orvane.example/privacy";
inline constexpr const char* DefaultStoreUrl = "https://orvane.example/store/{0}";

std::string SupportMail();
std::string PrivacyPolicyUrl();
std::string StoreUrlPattern();

// Percent-encodes every byte but the unreserved ones (letters, digits, "-._~").
std::string Encode(std::string_view text);
// An address of the form local@domain with only letters, digits and ".-_+" on either side.
bool IsMailAddress(std::string_view address);
// An http or https address with no space or control character.
bool IsWebAddress(std::string_view address);

// "mailto:" address "?subject=" subject "&body=" lines joined by "%0d%0a"; the subject and each
// line are percent-encoded. Empty when the address is not a mail address.
std::string MailLink(std::string_view address, std::string_view subject, const std::vector<std::string>& bodyLines);
// The store page of `appId` (percent-encoded into the pattern); empty when the result is not
// a web address.
std::string StorePage(std::string_view pattern, std::string_view appId);

}  // namespace Orvane::Links
