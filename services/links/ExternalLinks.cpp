/*
 * Builds the mail and web links the game opens, from environment settings with built-in defaults.
 * The link builders check the address they are given or have produced and return an empty string
 * when it does not pass, so callers test for empty before opening anything. Encode keeps inserted
 * text from being read as link syntax.
 */
#include "services/links/ExternalLinks.h"

#include <cstdlib>

namespace Orvane::Links {
namespace {

std::string Setting(const char* name, const char* fallback) {
    const char* value = std::getenv(name);
    return value && *value ? value : fallback;
}

bool IsAddressChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '_' || c == '+';
}

}  // namespace

std::string SupportMail() { return Setting("ORVANE_SUPPORT_MAIL", DefaultSupportMail); }
std::string PrivacyPolicyUrl() { return Setting("ORVANE_PRIVACY_POLICY_URL", DefaultPrivacyPolicyUrl); }
std::string StoreUrlPattern() { return Setting("ORVANE_STORE_URL", DefaultStoreUrl); }

std::string Encode(std::string_view text) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    // Bytes are taken as unsigned so that the shift gives an index from 0 to 15 for non-ASCII text
    // too: the UTF-8 bytes of "é" become "%C3%A9".
    for (unsigned char c : text) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

bool IsMailAddress(std::string_view address) {
    const std::size_t at = address.find('@');
    if (at == std::string_view::npos || at == 0 || at + 1 >= address.size()) return false;
    // Only the first "@" is skipped, so a second one fails the character test and "a@b@c" is
    // refused.
    for (std::size_t i = 0; i < address.size(); ++i)
        if (i != at && !IsAddressChar(address[i])) return false;
    return true;
}

bool IsWebAddress(std::string_view address) {
    if (!(address.starts_with("https://") || address.starts_with("http://"))) return false;
    for (unsigned char c : address)
        if (c <= ' ' || c == 127) return false;
    return address.find("://") + 3 < address.size();
}

std::string MailLink(std::string_view address, std::string_view subject, const std::vector<std::string>& bodyLines) {
    if (!IsMailAddress(address)) return {};
    std::string body;
    for (std::size_t i = 0; i < bodyLines.size(); ++i) {
        if (i) body += "%0d%0a";
        body += Encode(bodyLines[i]);
    }
    return "mailto:" + std::string(address) + "?subject=" + Encode(subject) + "&body=" + body;
}

std::string StorePage(std::string_view pattern, std::string_view appId) {
    std::string page(pattern);
    const std::size_t at = page.find("{0}");
    // Only the first "{0}" is replaced; a pattern without one is used as it stands.
    if (at != std::string::npos) page.replace(at, 3, Encode(appId));
    return IsWebAddress(page) ? page : std::string();
}

}  // namespace Orvane::Links
