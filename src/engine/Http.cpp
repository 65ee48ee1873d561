/*
 * Runs HTTP requests through one libcurl multi handle. Get, Post and PostForm all lead to Start,
 * which checks the URL, sets up an easy handle and puts the request in active_. Nothing moves
 * until Poll is called: it drives curl, whose write callback fills the request's body, and hands
 * finished transfers to Finish, which records the outcome and frees the curl side. A request that
 * cannot start comes back already completed with an error and never enters active_. The shared
 * ownership in active_ keeps the raw request pointers given to curl valid.
 */
#include "engine/Http.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <mutex>

namespace engine {

// Curl keeps pointers into this struct (post_body, headers, error), so it stays at one heap
// address behind transfer_ for as long as the easy handle is in use.
struct HttpRequest::Transfer {
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  std::string post_body;
  std::size_t max_body = 0;
  bool too_large = false;
  char error[CURL_ERROR_SIZE] = {};

  static size_t OnData(char* data, size_t size, size_t count, void* user) {
    auto* req = static_cast<HttpRequest*>(user);
    Transfer& t = *req->transfer_;
    size_t len = size * count;
    // Counts what has already arrived, so the limit holds even when the server announces no
    // length: with a limit of 100 and 90 bytes stored, a chunk of 10 is kept and one of 11 fails
    // the transfer.
    if (req->result_.body.size() + len > t.max_body) {
      t.too_large = true;
      return 0;  // makes curl fail the transfer
    }
    req->result_.body.append(data, len);
    return len;
  }

  ~Transfer() {
    // The easy handle goes first because it still refers to the header list.
    if (easy) curl_easy_cleanup(easy);
    if (headers) curl_slist_free_all(headers);
  }
};

HttpRequest::HttpRequest() = default;
HttpRequest::~HttpRequest() = default;

namespace {

void GlobalInit() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::string SchemeOf(std::string_view url) {
  std::size_t colon = url.find("://");
  if (colon == std::string_view::npos) return {};
  std::string scheme(url.substr(0, colon));
  for (char& ch : scheme) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return scheme;
}

// Converts to whole milliseconds from 1 to 1000000000. Zero must not reach curl, where it means no
// time-out or the default one: 0.0004 s is 0.4 ms, which the cast cuts to 0 and max lifts to 1.
// The negated test also sends NaN to 1, and the cap keeps the cast within a 32-bit long.
long Millis(double seconds) {
  if (!(seconds > 0.0)) return 1;
  double ms = seconds * 1000.0;
  return ms > 1e9 ? 1000000000L : std::max(1L, static_cast<long>(ms));
}

}  // namespace

HttpClient::HttpClient() {
  GlobalInit();
  multi_ = curl_multi_init();
}

HttpClient::~HttpClient() {
  CURLM* multi = static_cast<CURLM*>(multi_);
  // Callers may still hold these requests, so they are completed with an error rather than left
  // pending. The easy handle has to leave the multi handle before reset frees it.
  for (auto& req : active_) {
    if (req->transfer_ && multi) curl_multi_remove_handle(multi, req->transfer_->easy);
    req->transfer_.reset();
    req->result_.body.clear();
    req->result_.error = "request cancelled: the HTTP client was shut down";
    req->result_.completed = true;
  }
  active_.clear();
  if (multi) curl_multi_cleanup(multi);
}

bool HttpClient::IsAllowedUrl(std::string_view url) {
  std::string scheme = SchemeOf(url);
  return (scheme == "http" || scheme == "https") && url.size() > scheme.size() + 3;
}

std::string HttpClient::UrlEncode(std::string_view text) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size() * 3);
  // unsigned char keeps bytes above 127 from going negative in isalnum and the shift. '/' is 0x2F,
  // so kHex[2] and kHex[15] give %2F.
  for (unsigned char ch : text) {
    if (std::isalnum(ch) || ch == '-' || ch == '.' || ch == '_' || ch == '~') {
      out.push_back(static_cast<char>(ch));
    } else {
      out.push_back('%');
      out.push_back(kHex[ch >> 4]);
      out.push_back(kHex[ch & 15]);
    }
  }
  return out;
}

std::string HttpClient::FormEncode(const HttpFields& fields) {
  std::string out;
  for (const auto& [name, value] : fields) {
    // Works after an empty name too, since a pair leaves at least "=" in out. {a, "1 2"} and {b,
    // ""} give a=1%202&b=.
    if (!out.empty()) out.push_back('&');
    out += UrlEncode(name);
    out.push_back('=');
    out += UrlEncode(value);
  }
  return out;
}

std::shared_ptr<HttpRequest> HttpClient::Get(std::string url) { return Get(std::move(url), defaults_); }

std::shared_ptr<HttpRequest> HttpClient::Get(std::string url, const HttpOptions& options) {
  return Start("GET", std::move(url), {}, {}, options);
}

std::shared_ptr<HttpRequest> HttpClient::Post(std::string url, std::string body, std::string content_type) {
  return Post(std::move(url), std::move(body), std::move(content_type), defaults_);
}

std::shared_ptr<HttpRequest> HttpClient::Post(std::string url, std::string body, std::string content_type,
                                              const HttpOptions& options) {
  return Start("POST", std::move(url), std::move(body), std::move(content_type), options);
}

std::shared_ptr<HttpRequest> HttpClient::PostForm(std::string url, const HttpFields& fields) {
  return PostForm(std::move(url), fields, defaults_);
}

std::shared_ptr<HttpRequest> HttpClient::PostForm(std::string url, const HttpFields& fields,
                                                  const HttpOptions& options) {
  return Start("POST", std::move(url), FormEncode(fields), "application/x-www-form-urlencoded", options);
}

std::shared_ptr<HttpRequest> HttpClient::Start(std::string method, std::string url, std::string body,
                                               std::string content_type, const HttpOptions& options) {
  auto req = std::make_shared<HttpRequest>();
  req->method_ = std::move(method);
  req->url_ = std::move(url);
  auto fail = [&](std::string error) {
    req->result_.error = std::move(error);
    req->result_.completed = true;
    return req;
  };
  // Checked here, before curl sees the URL: nothing but http and https ever goes out.
  if (!IsAllowedUrl(req->url_)) {
    std::string scheme = SchemeOf(req->url_);
    return fail("refused URL: only http and https are allowed" + (scheme.empty() ? "" : " (got " + scheme + ")"));
  }
  if (!multi_) return fail("HTTP client could not be initialised");
  auto t = std::make_unique<HttpRequest::Transfer>();
  t->easy = curl_easy_init();
  if (!t->easy) return fail("HTTP transfer could not be created");
  t->max_body = options.max_body_bytes;
  CURL* e = t->easy;
  curl_easy_setopt(e, CURLOPT_URL, req->url_.c_str());
  curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
  // IsAllowedUrl sees just the first URL; this option stops a redirect to another scheme.
  curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, options.max_redirects > 0 ? 1L : 0L);
  curl_easy_setopt(e, CURLOPT_MAXREDIRS, static_cast<long>(std::max(0, options.max_redirects)));
  curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, Millis(options.timeout_seconds));
  curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, Millis(options.connect_timeout_seconds));
  // Lets curl refuse early when the server announces the size; OnData covers the other bodies.
  curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.max_body_bytes));
  curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(e, CURLOPT_USERAGENT, "tolmar/0.1");
  curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->error);
  curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &HttpRequest::Transfer::OnData);
  curl_easy_setopt(e, CURLOPT_WRITEDATA, req.get());
  curl_easy_setopt(e, CURLOPT_PRIVATE, req.get());
  if (req->method_ == "POST") {
    // Curl does not copy POSTFIELDS, so the body moves into the Transfer first. The explicit size
    // lets it contain zero bytes.
    t->post_body = std::move(body);
    curl_easy_setopt(e, CURLOPT_POST, 1L);
    curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t->post_body.size()));
    curl_easy_setopt(e, CURLOPT_POSTFIELDS, t->post_body.c_str());
    if (!content_type.empty()) t->headers = curl_slist_append(t->headers, ("Content-Type: " + content_type).c_str());
    // No "100 continue" round trip: bodies here are small.
    t->headers = curl_slist_append(t->headers, "Expect:");
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headers);
  }
  req->transfer_ = std::move(t);
  if (curl_multi_add_handle(static_cast<CURLM*>(multi_), e) != CURLM_OK) {
    req->transfer_.reset();
    return fail("HTTP transfer could not be started");
  }
  active_.push_back(req);
  return req;
}

void HttpClient::Finish(HttpRequest& req, int code) {
  HttpResult& r = req.result_;
  HttpRequest::Transfer& t = *req.transfer_;
  if (code == CURLE_OK) {
    long status = 0;
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
    r.transport_ok = true;
    r.status = status;
  } else {
    // Drops a partial body, so a failed request does not show cut-off data.
    r.body.clear();
    if (t.too_large || code == CURLE_FILESIZE_EXCEEDED)
      r.error = "response body larger than " + std::to_string(t.max_body) + " bytes";
    else if (t.error[0] != '\0')
      r.error = t.error;
    else
      r.error = curl_easy_strerror(static_cast<CURLcode>(code));
  }
  // The error text has been copied by now, as reset destroys the buffer. Removing the handle also
  // invalidates curl's message, which is why the result code is passed in by value.
  curl_multi_remove_handle(static_cast<CURLM*>(multi_), t.easy);
  req.transfer_.reset();
  r.completed = true;
}

void HttpClient::Poll(int wait_ms) {
  if (active_.empty() || !multi_) return;
  CURLM* multi = static_cast<CURLM*>(multi_);
  int running = 0;
  curl_multi_perform(multi, &running);
  if (wait_ms > 0 && running > 0) {
    curl_multi_poll(multi, nullptr, 0, wait_ms, nullptr);
    curl_multi_perform(multi, &running);
  }
  int left = 0;
  bool finished = false;
  while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
    if (msg->msg != CURLMSG_DONE) continue;
    HttpRequest* req = nullptr;
    curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &req);
    if (req && req->transfer_) {
      Finish(*req, msg->data.result);
      finished = true;
    }
  }
  // Erasing waits until the message loop is over; until then active_ keeps the requests alive that
  // curl's private pointers refer to.
  if (finished) {
    active_.erase(std::remove_if(active_.begin(), active_.end(), [](const auto& r) { return r->IsDone(); }),
                  active_.end());
  }
}

}  // namespace engine
