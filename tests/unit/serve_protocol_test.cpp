// What a page may say to the server: every good message reads as meant, and anything else is refused.
#include <gtest/gtest.h>

#include <string>

#include "host/serve/protocol.h"
#include "host/serve/view.h"

namespace {

using serve::Quantity;
using serve::read_message;
using serve::Verb;

TEST(ServeProtocol, GoodMessagesReadAsMeant) {
    const auto down = read_message("down 33 120 -4 right");
    ASSERT_TRUE(down);
    EXPECT_EQ(down->verb, Verb::kDown);
    EXPECT_EQ(down->window, 33u);
    EXPECT_EQ(down->x, 120);
    EXPECT_EQ(down->y, -4);
    EXPECT_TRUE(down->right);

    const auto key = read_message("key 65 down");
    ASSERT_TRUE(key);
    EXPECT_EQ(key->verb, Verb::kKey);
    EXPECT_EQ(key->vk, 65);
    EXPECT_TRUE(key->key_down);

    const auto set = read_message("set altitude 4500.5");
    ASSERT_TRUE(set);
    EXPECT_EQ(set->quantity, Quantity::kAltitude);
    EXPECT_DOUBLE_EQ(set->value, 4500.5);

    struct Case {
        const char* text;
        Verb verb;
    };
    for (const Case& c : {Case{"drag 0 1 2", Verb::kDrag}, Case{"hover 0 1 2", Verb::kHover}, Case{"up", Verb::kUp},
                          Case{"fly", Verb::kFly}, Case{"land", Verb::kLand}, Case{"pause", Verb::kPause},
                          Case{"resume", Verb::kResume}, Case{"set bus 1", Verb::kSet}}) {
        const auto m = read_message(c.text);
        ASSERT_TRUE(m) << c.text;
        EXPECT_EQ(m->verb, c.verb) << c.text;
    }
}

TEST(ServeProtocol, AnythingElseIsRefused) {
    const std::string kBad[] = {
             "", " up", "up ", "up  ", "UP", "down 0 1 2", "down 0 1 2 middle", "down 0 1 2 left extra",
             "down 65536 1 2 left", "down 0 1.5 2 left", "down 0 100001 2 left", "down 0 0x10 2 left",
             "drag 0 1", "key 0 down", "key 256 up", "key 65 pressed", "set airspeed", "set airspeed nan",
             "set airspeed inf", "set airspeed 401", "set altitude 1e9", "set nosuch 1", "set bus 2",
             "fly now", std::string("up\0", 3), "up\n", "d\xC3\xA9own 0 1 2 left", std::string(201, 'a'),
             "hover 0 1 2 3"};
    for (const std::string& bad : kBad) {
        EXPECT_FALSE(read_message(bad)) << '"' << bad << '"';
    }
}

TEST(ServeProtocol, ReadoutTextsBecomeJsonStrings) {
    struct Case {
        std::string text, json;
    };
    for (const Case& c : {Case{"12:30", "\"12:30\""}, Case{"a\"b\\c", "\"a\\\"b\\\\c\""},
                          Case{"\x01", "\"\\u0001\""}, Case{"15\xB0", "\"15\xC2\xB0\""},
                          Case{"\x80", "\"\xE2\x82\xAC\""}}) {
        std::string out;
        serve::append_json_string(out, c.text);
        EXPECT_EQ(out, c.json);
    }
}

}  // namespace
