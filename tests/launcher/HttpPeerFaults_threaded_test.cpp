// The loopback HTTP peer's fault switches, seen from a plain HTTP client.
#include "HttpPeer.h"
#include "support/TestFolder.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <fstream>

namespace {

std::string ServedBody() {
    std::string body(10000, 'x');
    body.append("end");
    return body;
}

struct PeerTest : ::testing::Test {
    enginetest::TestFolder folder;
    zortest::HttpPeer peer{folder.path()};
    httplib::Client client{"127.0.0.1", peer.port()};
    std::string body = ServedBody();

    void SetUp() override {
        client.set_read_timeout(30, 0);
        std::ofstream(folder.path() / "file.bin", std::ios::binary) << body;
    }
};

TEST_F(PeerTest, ServesFilesWithTheirLengthIgnoringTheQueryAndRecordsTargetsInOrder) {
    auto res = client.Get("/file.bin?random=-123");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200);
    EXPECT_EQ(res->body, body);
    EXPECT_EQ(res->get_header_value("Content-Length"), std::to_string(body.size()));
    auto missing = client.Get("/none.txt");
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->status, 404);
    EXPECT_EQ(peer.Requests(), (std::vector<std::string>{"/file.bin", "/none.txt"}));
    EXPECT_EQ(peer.Targets(), (std::vector<std::string>{"/file.bin?random=-123", "/none.txt"}));
}

TEST_F(PeerTest, StatusSwitchesAnswerTheNextRequestsOfThatPathOnly) {
    peer.FailWith("/file.bin", 500, 1);
    EXPECT_EQ(client.Get("/file.bin")->status, 500);
    EXPECT_EQ(client.Get("/file.bin")->status, 200);
    peer.FailWith("/file.bin", 404);
    EXPECT_EQ(client.Get("/file.bin")->status, 404);
    EXPECT_EQ(client.Get("/file.bin")->status, 404);
    peer.ClearRule("/file.bin");
    EXPECT_EQ(client.Get("/file.bin")->body, body);
}

TEST_F(PeerTest, ACutAfterHalfTheBodyEndsTheConnectionShort) {
    peer.CutHalf("/file.bin");
    std::string received;
    auto res = client.Get("/file.bin", [&](const char* data, size_t n) {
        received.append(data, n);
        return true;
    });
    EXPECT_FALSE(res) << "the client sees the connection end before the announced length";
    EXPECT_EQ(received.size(), body.size() / 2);
    EXPECT_EQ(received, body.substr(0, body.size() / 2));
}

TEST_F(PeerTest, AThrottledBodyArrivesWholeInManyPieces) {
    peer.Drip("/file.bin", 1000, 2);
    int pieces = 0;
    std::string received;
    auto res = client.Get("/file.bin", [&](const char* data, size_t n) {
        received.append(data, n);
        ++pieces;
        return true;
    });
    ASSERT_TRUE(res);
    EXPECT_EQ(received, body);
    EXPECT_GE(pieces, 10);
}

TEST_F(PeerTest, ADelayBeforeTheHeadersStillAnswers) {
    peer.DelayHeaders("/file.bin", 50);
    auto res = client.Get("/file.bin");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->body, body);
}

TEST_F(PeerTest, PostsAreRecordedPerPath) {
    client.Post("/report/report_client.php", "event=102", "application/x-www-form-urlencoded");
    client.Post("/other", "x", "text/plain");
    client.Post("/report/report_client.php", "event=103", "application/x-www-form-urlencoded");
    EXPECT_EQ(peer.Bodies("/report/report_client.php"), (std::vector<std::string>{"event=102", "event=103"}));
}

} // namespace
