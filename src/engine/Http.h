// The HTTP client: libcurl's multi interface, polled once per frame by the engine
// loop, so nothing blocks and no thread is started. Only http and https URLs are
// accepted (also as redirect targets); every transfer has a time-out, a connection
// time-out and a limit on the body size.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Routine.h"

namespace engine {

struct HttpOptions {
  double timeout_seconds = 30.0;          // whole transfer
  double connect_timeout_seconds = 10.0;  // until the connection stands
  std::size_t max_body_bytes = 8u << 20;  // the transfer fails beyond this
  int max_redirects = 3;
};

struct HttpResult {
  bool completed = false;     // the request has finished, one way or another
  bool transport_ok = false;  // an HTTP answer arrived (any status)
  long status = 0;            // HTTP status code when transport_ok
  std::string body;           // the answer's body (also for error statuses)
  std::string error;          // what went wrong when !transport_ok
};

using HttpFields = std::vector<std::pair<std::string, std::string>>;

class HttpClient;

// One request; wait for it in a routine with `co_yield request;`.
class HttpRequest : public AsyncOperation {
 public:
  HttpRequest();
  ~HttpRequest() override;
  HttpRequest(const HttpRequest&) = delete;
  HttpRequest& operator=(const HttpRequest&) = delete;

  bool IsDone() const override { return result_.completed; }
  const HttpResult& result() const { return result_; }
  // Transport succeeded and the status is 200.
  bool Ok() const { return result_.transport_ok && result_.status == 200; }
  const std::string& url() const { return url_; }
  const std::string& method() const { return method_; }

 private:
  friend class HttpClient;
  struct Transfer;
  std::string url_;
  std::string method_;
  HttpResult result_;
  std::unique_ptr<Transfer> transfer_;
};

class HttpClient {
 public:
  HttpClient();
  ~HttpClient();  // aborts transfers still running (they complete with an error)
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // Used by the calls below that take no options.
  void SetDefaultOptions(const HttpOptions& options) { defaults_ = options; }
  const HttpOptions& DefaultOptions() const { return defaults_; }

  std::shared_ptr<HttpRequest> Get(std::string url);
  std::shared_ptr<HttpRequest> Get(std::string url, const HttpOptions& options);
  // POST of body text as it is, with the given content type.
  std::shared_ptr<HttpRequest> Post(std::string url, std::string body,
                                    std::string content_type = "application/x-www-form-urlencoded");
  std::shared_ptr<HttpRequest> Post(std::string url, std::string body, std::string content_type,
                                    const HttpOptions& options);
  // POST of named fields, form-encoded (application/x-www-form-urlencoded).
  std::shared_ptr<HttpRequest> PostForm(std::string url, const HttpFields& fields);
  std::shared_ptr<HttpRequest> PostForm(std::string url, const HttpFields& fields, const HttpOptions& options);

  // Moves the transfers on and completes those that have finished. wait_ms > 0 lets
  // it sleep until there is network activity (for tests and idle loops only; the
  // frame loop passes 0).
  void Poll(int wait_ms = 0);
  std::size_t ActiveCount() const { return active_.size(); }

  // UTF-8 percent-encoding: every byte except A-Z a-z 0-9 - . _ ~ becomes %XX.
  static std::string UrlEncode(std::string_view text);
  // name=value pairs joined with '&', both sides UrlEncode'd.
  static std::string FormEncode(const HttpFields& fields);
  // True for http:// and https:// URLs (case-insensitive scheme).
  static bool IsAllowedUrl(std::string_view url);

 private:
  std::shared_ptr<HttpRequest> Start(std::string method, std::string url, std::string body,
                                     std::string content_type, const HttpOptions& options);
  void Finish(HttpRequest& req, int code);

  void* multi_ = nullptr;
  HttpOptions defaults_;
  std::vector<std::shared_ptr<HttpRequest>> active_;
};

}  // namespace engine
