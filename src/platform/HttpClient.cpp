/*
 * Performs HTTP requests over libcurl as a blocking exchange that the caller pulls along. Send
 * builds a transfer with its own easy and multi handles and pumps it until the final response head
 * is in; later Read calls pump the same transfer for body bytes. The transfer advances only inside
 * Pump, so it stands still between those calls. The curl callbacks leave their findings in members
 * such as headDone_ and pending_, which the waiting loops test after each pump. The client in use
 * is shared by the whole process behind a mutex.
 */
#include "platform/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <mutex>
#include <vector>

namespace Nuvero::Engine::Platform {

namespace {

using Clock = std::chrono::steady_clock;

// Longest single wait inside curl, so that a deadline is noticed soon after it passes.
constexpr int kPollSliceMs = 50;
constexpr long kMaxRedirects = 10;

// libcurl's global set-up has to come before its handles are made; call_once also makes threads
// that send at the same time wait until it is finished.
void GlobalInit() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Only `data` is folded to lower case, so `prefix` must be lower case already: "HTTP/1.1" matches
// "http/". The size is needed because curl's header lines are not null-terminated.
bool StartsWithNoCase(const char* data, size_t size, const char* prefix) {
  const size_t n = std::strlen(prefix);
  if (size < n) return false;
  for (size_t i = 0; i < n; ++i) {
    char c = data[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != prefix[i]) return false;
  }
  return true;
}

// A transfer driven through a multi handle, so that the body can be pulled piece by
// piece by the caller instead of being pushed into a callback.
class CurlResponse final : public HttpResponse {
 public:
  explicit CurlResponse(const HttpRequest& request) : request_(request) {
    easy_ = curl_easy_init();
    multi_ = curl_multi_init();
    if (!easy_ || !multi_) throw HttpError("curl: cannot create a transfer", 0, false);
    curl_easy_setopt(easy_, CURLOPT_URL, request.url.c_str());
    // Keeps libcurl from using signals for its time-outs, which would not suit transfers on
    // several threads.
    curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
    // Limits the hops as well, so a redirect cannot lead to another scheme such as file.
    curl_easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, request.followRedirects ? 1L : 0L);
    curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, kMaxRedirects);
    // Keeps a proxy's reply to CONNECT away from OnHeader, which looks for the empty line that
    // ends a head.
    curl_easy_setopt(easy_, CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
    // At least 1, because libcurl takes 0 as its own default of 300 seconds.
    curl_easy_setopt(easy_, CURLOPT_CONNECTTIMEOUT_MS,
                     static_cast<long>(std::max(1, request.connectTimeoutMs)));
    if (!request.userAgent.empty()) curl_easy_setopt(easy_, CURLOPT_USERAGENT, request.userAgent.c_str());
    if (request.head) curl_easy_setopt(easy_, CURLOPT_NOBODY, 1L);
    // An offset of 500 becomes "500-". A server may ignore the range and send everything, which
    // Status() shows as 200 instead of 206.
    if (request.rangeFrom >= 0) {
      range_ = std::to_string(request.rangeFrom) + "-";
      curl_easy_setopt(easy_, CURLOPT_RANGE, range_.c_str());
    }
    curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &CurlResponse::OnBody);
    curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy_, CURLOPT_HEADERFUNCTION, &CurlResponse::OnHeader);
    curl_easy_setopt(easy_, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(easy_, CURLOPT_ERRORBUFFER, errorText_);
    curl_multi_add_handle(multi_, easy_);
  }

  ~CurlResponse() override {
    // The easy handle has to leave the multi handle before either of them is freed.
    if (multi_ && easy_) curl_multi_remove_handle(multi_, easy_);
    if (easy_) curl_easy_cleanup(easy_);
    if (multi_) curl_multi_cleanup(multi_);
  }

  CurlResponse(const CurlResponse&) = delete;
  CurlResponse& operator=(const CurlResponse&) = delete;

  // Runs the transfer until the final response head is in.
  void AwaitHead() {
    // One deadline covers name resolution, connection, every redirect hop and the final head.
    const auto deadline = Clock::now() + std::chrono::milliseconds(std::max(0, request_.connectTimeoutMs));
    while (!headDone_ && !done_) {
      if (Clock::now() >= deadline)
        throw HttpError("HTTP: no response in time from " + request_.url, 0, true);
      Pump(deadline, true);
    }
    // The transfer ended without a head. One that fails after its head passes here, and Read
    // reports the failure.
    if (!headDone_) ThrowTransferError();
    status_ = ResponseCode();
    // A 3xx status that was not followed is below the limit and goes back to the caller as a
    // normal response.
    if (status_ >= 400) {
      throw HttpError("HTTP " + std::to_string(status_) + " from " + request_.url, status_, false);
    }
  }

  int32_t Status() const override { return status_; }

  int64_t ContentLength() const override {
    curl_off_t length = -1;
    if (curl_easy_getinfo(easy_, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) != CURLE_OK) return -1;
    return static_cast<int64_t>(length);
  }

  size_t Read(uint8_t* buffer, size_t size) override {
    if (size == 0) return 0;
    // The deadline is set anew by each call, so it limits the wait for the next bytes and not the
    // time for the whole body.
    auto deadline = Clock::now() + std::chrono::milliseconds(std::max(0, request_.readTimeoutMs));
    while (pendingOffset_ >= pending_.size()) {
      pending_.clear();
      pendingOffset_ = 0;
      // Looked at only once the buffer is empty, so bytes that came before a failure are still
      // delivered ahead of the error.
      if (done_) {
        if (result_ != CURLE_OK) ThrowTransferError();
        return 0;
      }
      if (Clock::now() >= deadline) throw HttpError("HTTP: body stalled from " + request_.url, 0, true);
      Pump(deadline, false);
    }
    const size_t n = std::min(size, pending_.size() - pendingOffset_);
    std::memcpy(buffer, pending_.data() + pendingOffset_, n);
    pendingOffset_ += n;
    return n;
  }

 private:
  // May run several times within one pump, so it appends. Returning fewer bytes than were given
  // would make curl abort the transfer.
  static size_t OnBody(char* data, size_t size, size_t count, void* self) {
    auto* response = static_cast<CurlResponse*>(self);
    const size_t n = size * count;
    response->headDone_ = true;
    response->pending_.insert(response->pending_.end(), reinterpret_cast<uint8_t*>(data),
                              reinterpret_cast<uint8_t*>(data) + n);
    return n;
  }

  // A response head ends with an empty line; with redirects followed there is one head per
  // hop, and only the last one counts.
  static size_t OnHeader(char* data, size_t size, size_t count, void* self) {
    auto* response = static_cast<CurlResponse*>(self);
    const size_t n = size * count;
    if (StartsWithNoCase(data, n, "http/")) {
      // Each hop opens with a status line, so a Location from the previous head must not count for
      // this one.
      response->hasLocation_ = false;
    } else if (StartsWithNoCase(data, n, "location:")) {
      response->hasLocation_ = true;
    } else if ((n == 2 && data[0] == '\r' && data[1] == '\n') || (n == 1 && data[0] == '\n')) {
      const long code = response->ResponseCode();
      const bool redirected =
          code >= 300 && code < 400 && response->hasLocation_ && response->request_.followRedirects;
      // Codes below 200 are interim replies with the real head still to come. With redirects
      // followed, a 302 with a Location is passed over and the 200 after it ends the wait.
      if (code >= 200 && !redirected) response->headDone_ = true;
    }
    return n;
  }

  long ResponseCode() const {
    long code = 0;
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &code);
    return code;
  }

  // One step of the transfer; waits for the socket when nothing the caller waits for came.
  void Pump(Clock::time_point deadline, bool awaitingHead) {
    int running = 0;
    CURLMcode rc = curl_multi_perform(multi_, &running);
    if (rc != CURLM_OK) {
      // A failure of the multi handle is recorded as a finished, failed transfer, so the callers'
      // loops end and raise it.
      done_ = true;
      result_ = CURLE_RECV_ERROR;
      return;
    }
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi_, &left)) {
      if (msg->msg == CURLMSG_DONE) {
        done_ = true;
        result_ = msg->data.result;
      }
    }
    // `awaitingHead` matters because headDone_ stays true during Read; testing it alone would skip
    // the wait there and make the loop spin.
    if (done_ || pendingOffset_ < pending_.size() || (awaitingHead && headDone_)) return;
    const auto left_ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    // With 3000 ms left the wait is 50, with 20 left it is 20, and past the deadline it is 0.
    const int wait = static_cast<int>(std::clamp<long long>(left_ms, 0, kPollSliceMs));
    curl_multi_poll(multi_, nullptr, 0, wait, nullptr);
  }

  [[noreturn]] void ThrowTransferError() const {
    // curl's own message is more precise, but it is not filled in for every failure.
    const char* text = errorText_[0] ? errorText_ : curl_easy_strerror(result_);
    throw HttpError("HTTP: " + std::string(text) + " (" + request_.url + ")", 0,
                    result_ == CURLE_OPERATION_TIMEDOUT);
  }

  HttpRequest request_;
  CURL* easy_ = nullptr;
  CURLM* multi_ = nullptr;
  std::string range_;
  // curl writes here during the transfer, so the buffer has to live as long as the easy handle.
  char errorText_[CURL_ERROR_SIZE] = {};
  std::vector<uint8_t> pending_;
  // Bytes of pending_ before this offset have been handed out already; the two being equal means
  // that nothing is buffered.
  size_t pendingOffset_ = 0;
  bool headDone_ = false;
  bool hasLocation_ = false;
  bool done_ = false;
  CURLcode result_ = CURLE_OK;
  int32_t status_ = 0;
};

class CurlHttpClient final : public HttpClient {
 public:
  std::unique_ptr<HttpResponse> Send(const HttpRequest& request) override {
    GlobalInit();
    // Owned before the wait begins, so the handles are freed when AwaitHead throws.
    auto response = std::make_unique<CurlResponse>(request);
    response->AwaitHead();
    return response;
  }
};

std::mutex gClientMutex;
std::shared_ptr<HttpClient> gClient;

}  // namespace

std::shared_ptr<HttpClient> HttpClient::CreateCurl() {
  return std::make_shared<CurlHttpClient>();
}

std::shared_ptr<HttpClient> HttpClient::Current() {
  std::lock_guard lock(gClientMutex);
  if (!gClient) gClient = CreateCurl();
  // The caller shares ownership, so a request in progress keeps its client even if SetCurrent
  // replaces it.
  return gClient;
}

void HttpClient::SetCurrent(std::shared_ptr<HttpClient> client) {
  std::lock_guard lock(gClientMutex);
  gClient = std::move(client);
}

}  // namespace Nuvero::Engine::Platform
