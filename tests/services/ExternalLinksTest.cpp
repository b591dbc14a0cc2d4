/*
 * Pins down the links that the game hands to the system: which texts count as a mail or a web
 * address, how a mail link and a store page are encoded, and what a support mail says. The
 * builders return an empty string when the address they are given or end up with does not qualify,
 * so an empty result means there is nothing to open.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/links/ExternalLinks.h"
#include "ui/home/SettingsViewController.h"

namespace {
using namespace Orvane::Links;

// Each text is put to both checks, and none passes both. A ? or & is refused in a mail address
// because it would start further fields in the link, and a web scheme with nothing after it is
// refused as well.
TEST(ExternalLinks, OnlyPlainMailAndWebAddressesPass) {
    struct Case {
        const char* address;
        bool mail;
        bool web;
    };
    for (const Case& c : {Case{"help@orvane.example", true, false}, Case{"first.last+quiz@mail.example", true, false},
                          Case{"help@orvane.example?cc=x@y.example", false, false}, Case{"help@orvane.example&body=x", false, false},
                          Case{"help @orvane.example", false, false}, Case{"@orvane.example", false, false}, Case{"help@", false, false},
                          Case{"a@b@c", false, false}, Case{"", false, false}, Case{"https://orvane.example/privacy", false, true},
                          Case{"http://127.0.0.1:8080/p", false, true}, Case{"https://", false, false},
                          Case{"file:///etc/passwd", false, false}, Case{"https://orvane.example/a b", false, false},
                          Case{"javascript:alert(1)", false, false}}) {
        EXPECT_EQ(IsMailAddress(c.address), c.mail) << c.address;
        EXPECT_EQ(IsWebAddress(c.address), c.web) << c.address;
    }
}

// Breaks stand between lines, so three lines give two; the empty first line makes the body begin
// with one.
TEST(ExternalLinks, AMailLinkEncodesItsSubjectAndLinesAndJoinsTheLinesWithEncodedBreaks) {
    EXPECT_EQ(MailLink("help@orvane.example", "Quiz Support", {"", "Level:3", "a&b=c?"}),
              "mailto:help@orvane.example?subject=Quiz%20Support&body=%0d%0aLevel%3A3%0d%0aa%26b%3Dc%3F");
    EXPECT_EQ(MailLink("help@orvane.example?bcc=all@x.example", "s", {"b"}), "") << "an address that would add fields";
    // The multiplication sign is two bytes in UTF-8, and each byte is encoded by itself.
    EXPECT_EQ(Encode("\u00D7"), "%C3%97");
}

TEST(ExternalLinks, TheStorePageTakesTheAppIdEncodedAndRefusesWhatIsNotAWebAddress) {
    EXPECT_EQ(StorePage("https://store.example/app?id={0}", "org.example.quiz"), "https://store.example/app?id=org.example.quiz");
    // The id is encoded before it replaces {0}: its slashes become %2F and cannot add path
    // segments.
    EXPECT_EQ(StorePage("https://store.example/{0}", "a/../b c&x=1"), "https://store.example/a%2F..%2Fb%20c%26x%3D1");
    EXPECT_EQ(StorePage("--help {0}", "x"), "");
}

TEST(SupportMail, TheBodyHasTenBreaksThenOneFactALineWithTheLevelFromOneAndTheLanguageByName) {
    Orvane::UI::View::SettingsViewController::SupportFacts facts{"Linux 6.1", "Desk", 1080, 1920, 12, "Polish", "1.0.3"};
    const std::vector<std::string> body = Orvane::UI::View::SettingsViewController::SupportBody(facts);
    // Ten empty lines and seven lines of text.
    ASSERT_EQ(body.size(), 17u);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(body[i], "");
    EXPECT_EQ(std::vector<std::string>(body.begin() + 10, body.end()),
              (std::vector<std::string>{"Please don't delete the important info below!", "System Version:Linux 6.1", "Model:Desk",
                                        "Screen:1080\u00D71920", "Level:12", "Level Language:Polish", "APP Version:1.0.3"}));
    const std::string link = MailLink("help@orvane.example", Orvane::UI::View::SettingsViewController::SupportSubject(), body);
    EXPECT_EQ(link.find("&body=%0d%0a%0d%0a%0d%0a%0d%0a%0d%0a%0d%0a%0d%0a%0d%0a%0d%0a%0d%0aPlease"), link.find("&body="));
}

}  // namespace
