#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/services/services.h"

namespace engine {
namespace {

TEST(UrlOpener, OnlyHttpsAddressesReachTheOpener) {
    std::vector<std::string> opened;
    // Holds a reference to the local list, so the Reset below also keeps it from outliving that
    // list.
    Services::SetUrlOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    struct Case {
        const char* url;
        bool opens;
    };
    const Case cases[] = {
        {"https://play.google.com/store/apps/details?id=com.blockblade.game", true},
        {"http://play.google.com/store", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"HTTPS://example.com", false},  // the setting is written in lower case
        {"https://", false},
        {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Services::OpenUrl(c.url), c.opens) << c.url;
    // A single entry shows that the refused addresses were stopped before the opener.
    EXPECT_EQ(opened, std::vector<std::string>{cases[0].url});

    // Without an opener (headless, tests) nothing opens.
    Services::Reset();
    EXPECT_FALSE(Services::OpenUrl(cases[0].url));
    EXPECT_EQ(opened.size(), 1u);
}

}  // namespace
}  // namespace engine
