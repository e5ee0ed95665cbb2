/*
 * Runs the curl-backed HTTP client against a small server inside the test process. A test
 * registers its handlers, starts the server, sends a request and then pulls the body through Read.
 * Failures surface at two points: a bad status, a refused connection or a silent server throws
 * from Send, while a connection lost midway throws from Read.
 */
#include "platform/HttpClient.h"

#include <gtest/gtest.h>

#include <atomic>

#include "support/LocalHttpServer.h"

using Nuvero::Engine::Platform::HttpClient;
using Nuvero::Engine::Platform::HttpError;
using Nuvero::Engine::Platform::HttpRequest;
using Nuvero::Engine::Platform::HttpResponse;
using Nuvero::Tests::LocalHttpServer;

namespace {

// Reads until Read returns 0, which marks the end of the body. Only the first n bytes of the
// buffer are fresh after a read, so only those are appended. An HttpError from Read passes through
// to the caller.
std::string ReadBody(HttpResponse& response, size_t chunk) {
  std::string body;
  std::vector<uint8_t> buffer(chunk);
  while (size_t n = response.Read(buffer.data(), buffer.size()))
    body.append(buffer.begin(), buffer.begin() + n);
  return body;
}

class HttpClientTest : public ::testing::Test {
 protected:
  HttpRequest Request(const std::string& path) {
    HttpRequest request;
    request.url = local.Url(path);
    request.connectTimeoutMs = 2000;
    request.readTimeoutMs = 2000;
    request.userAgent = "nuvero-test";
    return request;
  }
  LocalHttpServer local;
  std::shared_ptr<HttpClient> client = HttpClient::CreateCurl();
};

TEST_F(HttpClientTest, ReadsBodyInSmallPiecesWithHeadersAndRedirect) {
  std::string seenAgent, seenRange;
  local.server().Get("/file", [&](const httplib::Request& req, httplib::Response& res) {
    seenAgent = req.get_header_value("User-Agent");
    seenRange = req.get_header_value("Range");
    res.set_content(std::string(100000, 'x') + "end", "application/octet-stream");
  });
  local.server().Get("/moved",
                     [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/file"); });
  local.Start();

  auto response = client->Send(Request("/moved"));
  EXPECT_EQ(response->Status(), 200);
  // The body is 100003 bytes, which is not a multiple of 7, so at least one read has to come back
  // only partly filled.
  const std::string body = ReadBody(*response, 7);
  EXPECT_EQ(body.size(), 100003u);
  EXPECT_EQ(body.substr(body.size() - 3), "end");
  // The handler behind the redirect saw this, so the agent is sent on the followed request too.
  EXPECT_EQ(seenAgent, "nuvero-test");
  EXPECT_EQ(seenRange, "");

  HttpRequest ranged = Request("/file");
  // Offset 99990 leaves the last 10 of the 100000 x characters plus "end". The handler still sets
  // the whole body; httplib cuts out the range and answers 206.
  ranged.rangeFrom = 99990;
  auto partial = client->Send(ranged);
  EXPECT_EQ(partial->Status(), 206);
  EXPECT_EQ(ReadBody(*partial, 4096), std::string(10, 'x') + "end");
  EXPECT_EQ(seenRange, "bytes=99990-");
}

TEST_F(HttpClientTest, FailedStatusAndRefusedConnectionThrowBeforeTheBody) {
  local.server().Get("/missing", [](const httplib::Request&, httplib::Response& res) { res.status = 404; });
  local.Start();
  try {
    client->Send(Request("/missing"));
    FAIL() << "no error";
  } catch (const HttpError& e) {
    EXPECT_EQ(e.Status(), 404);
  }
  // Taken while the server runs; once it has stopped, connecting to this port is refused.
  const int port = local.port();
  local.Stop();
  HttpRequest closed = Request("/missing");
  closed.url = "http://127.0.0.1:" + std::to_string(port) + "/missing";
  try {
    client->Send(closed);
    FAIL() << "no error";
  } catch (const HttpError& e) {
    // No response arrived, so there is no HTTP status and the error carries 0.
    EXPECT_EQ(e.Status(), 0);
  }
}

TEST_F(HttpClientTest, BodyThatBreaksOffThrowsFromRead) {
  local.server().Get("/broken", [](const httplib::Request&, httplib::Response& res) {
    // Promises 1000 bytes but delivers 10. Send has succeeded by then, so the loss can only show
    // while reading; a plain 0 from Read would pass the short body off as complete.
    res.set_content_provider(1000, "application/octet-stream",
                             [](size_t offset, size_t, httplib::DataSink& sink) {
                               if (offset > 0) return false;  // drop the connection after the first part
                               sink.write("0123456789", 10);
                               return true;
                             });
  });
  local.Start();
  auto response = client->Send(Request("/broken"));
  EXPECT_THROW(ReadBody(*response, 4096), HttpError);
}

TEST_F(HttpClientTest, SilentServerTimesOut) {
  // Written by the test and polled by the handler on a server thread, hence atomic.
  std::atomic<bool> release{false};
  local.server().Get("/slow", [&](const httplib::Request&, httplib::Response& res) {
    while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    res.set_content("late", "text/plain");
  });
  local.Start();
  HttpRequest request = Request("/slow");
  request.connectTimeoutMs = 50;
  try {
    client->Send(request);
    // FAIL would return from the test at once and skip the release below, leaving the handler
    // looping on a dead local.
    ADD_FAILURE() << "no error";
  } catch (const HttpError& e) {
    EXPECT_TRUE(e.IsTimeout());
  }
  release = true;
  local.Stop();  // before `release` goes away
}

}  // namespace
