// SPDX-License-Identifier: MIT
#include "music/StreamAddress.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velto {
namespace {

using namespace std::string_literals;

TEST(StreamAddressTest, TakesEveryWrittenOutAddressOfTheWeb)
{
    const std::vector<std::string> addresses{"http://example.org", "https://example.org/", "HTTPS://Example.ORG/Radio",
        "http://example.org:8000/", "http://example.org:/stream", "http://127.0.0.1:1/;stream.mp3", "http://[::1]/",
        "http://[2001:db8::7]:8000/a", "http://[1:2:3:4:5:6:7:8]", "http://[::ffff:192.0.2.1]/",
        "http://user:secret@example.org/live", "http://user@example.org", "http://example.org?key=a&b=c",
        "http://example.org/a?b=/c?d#e", "http://localhost", "http://xn--bcher-kva.example/",
        "http://example.org/%C3%BC", "http://a.b/c:d@e", "http://a_b.example/", "http://example.org:65535",
        "http://example.org/" + std::string(8192 - 19, 'a')};
    for (const auto& address : addresses)
        EXPECT_TRUE(isStreamAddress(address)) << address;
}

TEST(StreamAddressTest, RefusesEverythingElse)
{
    const std::vector<std::string> addresses{"", " ", "radio", "example.org/stream", "//example.org/stream", "/stream",
        "://example.org", "http", "http:", "http:/", "http://", "http:///stream", "http:example.org", "https://:8000/",
        "http://user@/", " http://example.org", "http://example.org ", "http://exam ple.org/", "http://example.org/a b",
        "http://example.org/\tstream", "http://example.org/\nstream", "http://example.org/\x01",
        "http://example.org/\x7f", "http://example.org/\0"s, "\0http://example.org"s,
        "http://example.org/\r\nHost: other", "http://example.org:port/", "http://example.org:65536/",
        "http://example.org:0/", "http://example.org:-1/", "http://example.org:80:80/",
        "http://example.org:99999999999999999999/", "http://[::1/", "http://[]/", "http://[1:2]/", "http://[::1::]/",
        "http://[:::]/", "http://[1:2:3:4:5:6:7:8:9]/", "http://[12345::]/", "http://[::1]x/", "http://[::256.0.0.1]/",
        "http://[1:2:3:4:5:6:7:]/", "http://a@b@example.org/", "http://example.org/%", "http://example.org/%4",
        "http://example.org/%zz", "http://example.org/a#b#c", "http://example.org/<a>", "http://example.org/\"a\"",
        "http://example.org/a\\b", "http://example.org\\a", "http://example.org/{a}", "http://example.org/a|b",
        "http://example.org/^", "http://example.org/`", "http://example.org/\xc3\xbc",
        "http://b\xc3\xbc"
        "cher.example/",
        "http://example.org/\xff", "file:///etc/passwd", "ftp://example.org/a.mp3", "mms://example.org/",
        "rtsp://example.org/", "icy://example.org/", "data:audio/mpeg;base64,AAAA", "javascript:alert(1)",
        "httpx://example.org/", "http+unix://example.org/", "xhttp://example.org/",
        "http://example.org/" + std::string(8192 - 18, 'a'), "http://example.org/" + std::string(1 << 20, 'a'),
        std::string(1 << 20, ' ')};
    for (const auto& address : addresses)
        EXPECT_FALSE(isStreamAddress(address)) << address.substr(0, 100);
}

} // namespace
} // namespace velto
