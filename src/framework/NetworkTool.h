// Local addresses, URL escaping and asynchronous HTTP requests. A request runs as a
// routine on a host component and reports once through its handler, in the frame in
// which the answer is seen; when the host goes away first, nothing is reported.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Device.h"
#include "engine/Http.h"

// The report of an asynchronous tool operation: flag is true on success.
template <typename T>
using ToolEvent = std::function<void(bool flag, T data)>;

class NetworkTool {
 public:
  static constexpr double kTimeoutSeconds = 30.0;

  static std::string GetIPv4();
  static std::string GetIPv6();
  // The first address of that family, interface by interface in the system's order
  // (loopback and interfaces that are down included); "" when there is none.
  static std::string GetIPAddr(engine::AddressFamily family);

  // UTF-8 percent-encoding.
  static std::string UrlEncode(std::string_view info);

  // GET of url: handler(true, body) for status 200; otherwise handler(false, body) with
  // the status logged, or handler(false, error text) when the transfer failed.
  static void AsyncGet(engine::Component* host, std::string url, ToolEvent<std::string> handler);
  // POST of data, escaped as form data, as application/x-www-form-urlencoded.
  static void AsyncPost(engine::Component* host, std::string url, std::string data, ToolEvent<std::string> handler);
  // POST of named fields, form-encoded.
  static void AsyncPost(engine::Component* host, std::string url, engine::HttpFields form,
                        ToolEvent<std::string> handler);
};
