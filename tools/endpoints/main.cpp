// Serves the channel's service endpoints on the loopback interface until interrupted:
//   tolmar-endpoints [--port N] [--scenario normal|optional-update|forced-update|empty|
//                     incomplete|malformed|error|slow|oversized]
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
#include <chrono>

#include "EndpointServer.h"

namespace {

volatile std::sig_atomic_t g_stop = 0;
void OnSignal(int) { g_stop = 1; }

int Usage() {
  std::fprintf(stderr, "usage: tolmar-endpoints [--port N] [--scenario NAME]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  int port = 18080;
  endpoints::EndpointScenario scenario = endpoints::EndpointScenario::Normal;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--port" && i + 1 < argc) {
      auto value = endpoints::ParseNumber(argv[++i]);
      if (!value || *value < 1 || *value > 65535) return Usage();
      port = *value;
    } else if (arg == "--scenario" && i + 1 < argc) {
      auto value = endpoints::EndpointServer::ScenarioFromName(argv[++i]);
      if (!value) return Usage();
      scenario = *value;
    } else {
      return Usage();
    }
  }
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);
  endpoints::EndpointServer server(scenario, port);
  if (!server.ok()) {
    std::fprintf(stderr, "tolmar-endpoints: cannot listen on 127.0.0.1:%d\n", port);
    return 1;
  }
  std::printf("serving %s on %s\n", endpoints::EndpointServer::NameOf(scenario), server.Url("/").c_str());
  std::fflush(stdout);
  while (!g_stop) std::this_thread::sleep_for(std::chrono::milliseconds(100));
  server.Stop();
  return 0;
}
