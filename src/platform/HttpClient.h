#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

namespace Nuvero::Engine::Platform {

// One HTTP request. Only GET and HEAD are needed by the client.
struct HttpRequest {
  std::string url;
  bool head = false;
  // Longest wait from sending until the response head has arrived.
  int32_t connectTimeoutMs = 30000;
  // Longest wait for the next bytes of the body.
  int32_t readTimeoutMs = 60000;
  std::string userAgent;
  // 0 or more: ask for the bytes from this offset to the end (Range header).
  int64_t rangeFrom = -1;
  bool followRedirects = true;
};

// A failed request. `Status()` is the HTTP status of a failed response (404...), 0 when
// no response came (name resolution, connection, time-out, broken body).
class HttpError : public std::runtime_error {
 public:
  HttpError(const std::string& what, int32_t status, bool timeout)
      : std::runtime_error(what), status_(status), timeout_(timeout) {}
  int32_t Status() const { return status_; }
  bool IsTimeout() const { return timeout_; }

 private:
  int32_t status_;
  bool timeout_;
};

// The body of a response whose head has arrived, read in pieces.
class HttpResponse {
 public:
  virtual ~HttpResponse() = default;
  virtual int32_t Status() const = 0;
  // The body length the response head announced; -1 when it announced none.
  virtual int64_t ContentLength() const { return -1; }
  // Reads at most `size` body bytes into `buffer`; 0 at the end of the body.
  // Throws HttpError when the body breaks off or its bytes stop coming in time.
  virtual size_t Read(uint8_t* buffer, size_t size) = 0;
};

// The HTTP client of the platform. The game reaches it only through `Current()`, so a
// test can put a fake in its place.
class HttpClient {
 public:
  virtual ~HttpClient() = default;

  // Sends the request and blocks until the response head has arrived. Throws HttpError
  // when the request fails or the status is 400 or above. Safe to call from any thread.
  virtual std::unique_ptr<HttpResponse> Send(const HttpRequest& request) = 0;

  // The client in use: libcurl unless a test installed another one.
  static std::shared_ptr<HttpClient> Current();
  // Installs a client (nullptr restores libcurl).
  static void SetCurrent(std::shared_ptr<HttpClient> client);
  static std::shared_ptr<HttpClient> CreateCurl();
};

}  // namespace Nuvero::Engine::Platform
