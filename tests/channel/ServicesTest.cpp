#include <algorithm>
#include <string>
#include <vector>

#include "ChannelTestSupport.h"
#include "channel/Pbz/QzrPbzHandler.h"
#include "EndpointServer.h"

namespace {

using endpoints::EndpointScenario;
using endpoints::EndpointServer;

class ServicesTest : public chnl_test::ChannelTest {
 protected:
  // A flow that initialises the network services against the stand-in server, the
  // position first so that the later services see its country.
  void Describe(const EndpointServer& server) {
    WriteResource("flow.json", R"({"load":[{"kind":1,"servs":["pos"]},
                                         {"kind":1,"servs":["ctrl","pbz","frm"]}],
                                 "work":[{"kind":2,"servs":["frm"]}]})");
    WriteResource("chnl.json", R"({"plat":3,"chnl":10000,"game":42,
      "pos":{"hdlr":"QzrPosHandler","url":")" + server.Url("/pos") + R"("},
      "ctrl":{"hdlr":"QzrCtrlHandler","url":")" + server.Url("/ctrl") + R"("},
      "pbz":{"hdlr":"QzrPbzHandler","url":")" + server.Url("/pbz") + R"("},
      "frm":{"hdlr":"QzrFrmHandler","url":")" + server.Url("/forum") + R"("},
      "frm_cn":{"hdlr":"QzrFrmHandler","url":"file:///etc/passwd"}})");
  }
};

TEST_F(ServicesTest, EveryScenarioEndsTheStepsWithTheRightState) {
  struct Case {
    EndpointScenario scenario;
    const char* cnty;   // country afterwards ("" = the device's region)
    bool ads;           // CanAds
    const char* word;   // the main list's first word ("" = none)
    const char* line;   // a log line expected ("" = none)
  };
  const Case cases[] = {
      {EndpointScenario::Normal, "CN", true, "badword", ""},
      {EndpointScenario::Incomplete, "", false, "", ""},
      {EndpointScenario::Empty, "", false, "", ""},
      {EndpointScenario::Malformed, "", false, "", "not valid Base64"},
      {EndpointScenario::ErrorStatus, "", false, "shipped", "Server Data Load Fail: HTTP 500"},
      {EndpointScenario::Oversized, "", false, "shipped", "Server Data Load Fail: "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(EndpointServer::NameOf(c.scenario));
    chnl::SdkManager::Reset();
    NewEngine();
    log_.Clear();
    EndpointServer server(c.scenario);
    ASSERT_TRUE(server.ok());
    Describe(server);
    WriteResource("words.txt", R"({"code":0,"data":"c2hpcHBlZA=="})");  // "shipped"
    ASSERT_TRUE(RunLoad());
    auto& facade = chnl::ChnlControl::Instance();
    std::string cnty = *c.cnty ? c.cnty : engine::Device::RegionCode();
    EXPECT_EQ(facade.Cnty(), cnty);
    EXPECT_EQ(facade.CanAds(), c.ads);
    auto* pbz = facade.GetAs<chnl::QzrPbzHandler>("pbz");
    ASSERT_NE(pbz, nullptr);
    std::string first = pbz->exist_datas().size() ? pbz->exist_datas().words()[0] : "";
    EXPECT_EQ(first, c.word);
    if (*c.line) {
      EXPECT_TRUE(log_.Contains(c.line));
    }
    // The exact queries, in the order the steps sent them.
    auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0], "/pos");
    // The services of one step ask at the same time: their order is the network's.
    std::vector<std::string> second(requests.begin() + 1, requests.end());
    std::sort(second.begin(), second.end());
    EXPECT_EQ(second, (std::vector<std::string>{"/ctrl?game_id=42&chnl_id=10000", "/pbz"}));
  }
}

TEST_F(ServicesTest, NormalRepliesFillTheRecords) {
  EndpointServer server(EndpointScenario::Normal);
  Describe(server);
  ASSERT_TRUE(RunLoad());
  auto& facade = chnl::ChnlControl::Instance();
  EXPECT_EQ(facade.IP(), "127.0.0.1");
  EXPECT_EQ(facade.City(), "Shanghai");
  EXPECT_EQ(facade.Area(), "Shanghai");
  EXPECT_FALSE(facade.CanPay());  // 0
  EXPECT_TRUE(facade.CanShr());   // 2
  EXPECT_EQ(facade.SaveUrl(), server.Url("/save"));
  EXPECT_EQ(facade.RankUrl(), "");
  std::string word;
  EXPECT_TRUE(facade.CheckWord("a 违禁词 here", word));
  EXPECT_EQ(word, "违禁词");
  // The country entry of the forum applies (the position said CN), and its address is
  // not http(s): refused, never opened, and the call still reports.
  bool worked = false;
  chnl::SdkManager::Instance().Work([&] { worked = true; });
  EXPECT_TRUE(worked);
  EXPECT_TRUE(opener_->opened.empty());
  EXPECT_TRUE(log_.Contains("refused to open"));
}

TEST_F(ServicesTest, ASlowServerEndsTheStepAtTheTimeOut) {
  EndpointServer server(EndpointScenario::Slow);
  Describe(server);
  chnl::NetHandler::RequestOptions().timeout_seconds = 0.3;
  ASSERT_TRUE(RunLoad());
  EXPECT_EQ(log_.Count(engine::LogLevel::Error), 3u);
  EXPECT_TRUE(log_.Contains("Server Data Load Fail: "));
  EXPECT_EQ(chnl::ChnlControl::Instance().Cnty(), engine::Device::RegionCode());
}

TEST_F(ServicesTest, StatusesOtherThan200AreNotParsed) {
  // No server on this port: the request fails, and the step still ends.
  EndpointServer probe;
  int port = probe.port();
  probe.Stop();
  auto* facade = MakeFacade(R"({"pos":{"hdlr":"QzrPosHandler","url":"http://127.0.0.1:)" + std::to_string(port) +
                            R"(/pos"}, "ctrl":{"hdlr":"QzrCtrlHandler","url":"ftp://127.0.0.1/x"}})");
  int reports = 0;
  facade->Init("pos", [&] { ++reports; });
  facade->Init("ctrl", [&] { ++reports; });
  EXPECT_TRUE(RunUntil([&] { return reports == 2; }));
  EXPECT_EQ(log_.Count(engine::LogLevel::Error), 2u);

  EndpointServer server;
  struct Case {
    const char* path;
    const char* line;
  };
  for (Case c : {Case{"/status/404", "Server Data Load Fail: HTTP 404"},
                 Case{"/status/204", "Server Data Load Error: 204"},
                 Case{"/status/302", "Server Data Load Error: 302"}}) {
    log_.Clear();
    auto* f = MakeFacade(R"({"pos":{"hdlr":"QzrPosHandler","url":")" + server.Url(c.path) + R"("}})");
    bool done = false;
    f->Init("pos", [&] { done = true; });
    EXPECT_TRUE(RunUntil([&] { return done; })) << c.path;
    EXPECT_EQ(log_.Texts(engine::LogLevel::Error), std::vector<std::string>{c.line}) << c.path;
  }
}

TEST_F(ServicesTest, WordFilterLists) {
  // ab|cd|ab, with a doubled separator, and an extra list with a blank-only line and
  // one ending in a carriage return.
  WriteResource("words.txt", R"(x{"data":"YWJ8fGNkfGFi"}y)");
  WriteResource("extra.txt", "EF\n\n  \nCR\r\ncd\n");
  auto* facade = MakeFacade(R"({"pbz":{"hdlr":"QzrPbzHandler","url":"ftp://nowhere"}})");
  facade->Init("pbz", nullptr);
  auto* pbz = facade->GetAs<chnl::QzrPbzHandler>("pbz");
  ASSERT_NE(pbz, nullptr);
  EXPECT_EQ(pbz->exist_datas().words(), (std::vector<std::string>{"ab", "cd"}));
  EXPECT_EQ(pbz->extra_datas().words(), (std::vector<std::string>{"EF", "  ", "CR\r", "cd"}));
  struct Case {
    const char* text;
    bool found;
    const char* word;
  };
  for (Case c : {Case{"xxcdxx", true, "cd"}, Case{"AB", false, ""}, Case{"ef EF", true, "EF"},
                 Case{"a  b", true, "  "}, Case{"CR\r", true, "CR\r"}, Case{"CR", false, ""},
                 Case{"plain", false, ""}}) {
    std::string word = "stale";
    EXPECT_EQ(facade->CheckWord(c.text, word), c.found) << c.text;
    EXPECT_EQ(word, c.word) << c.text;
  }
  // Escaped slashes decode the same; closing marker first: empty list.
  pbz->Parse(R"({"data":"Pz8\/"})");
  EXPECT_EQ(pbz->exist_datas().words(), (std::vector<std::string>{"???"}));
  pbz->Parse(R"("}{"data":"YWI=")");
  EXPECT_EQ(pbz->exist_datas().size(), 0u);
  EXPECT_FALSE(chnl::DecodeBase64("YWI"));
  EXPECT_FALSE(chnl::DecodeBase64("YW=I"));
  EXPECT_EQ(chnl::DecodeBase64("YWI=").value(), "ab");
}

}  // namespace
