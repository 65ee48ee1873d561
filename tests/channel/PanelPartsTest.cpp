// The pieces of the panel services that need no panel: the version rule, the random
// order of the recommended games, the credentials query, icon decoding, and the
// stand-in server's own behaviour under clients that stop reading.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <climits>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "PanelTestSupport.h"
#include "channel/Base/IconLoader.h"
#include "channel/Cred/QzrCredHandler.h"
#include "channel/Pos/QzrPosHandler.h"
#include "channel/Rec/QzrRecHandler.h"
#include "channel/Upd/QzrUpdHandler.h"

namespace {

using endpoints::EndpointScenario;
using endpoints::EndpointServer;

TEST(UpdVersion, ComparesThreeNumericParts) {
  struct Case {
    const char* ref;
    const char* now;
    bool newer;
  };
  const Case cases[] = {
      {"1.3.0", "1.2.3", true},   {"1.2.4", "1.2.3", true},  {"1.10.0", "1.9.3", true},
      {"1.9.9", "2.0.0", false},  {"1.2.3", "1.2.3", false}, {"1.2.3.9", "1.2.3", false},
      {"1.2", "1.0.0", false},    {"2.0.0", "1.2", false},   {"1..3", "1.0.0", false},
      // A part that is no number is never newer, so the service still reports.
      {"1.2.3-beta", "1.2.2", false}, {"1.3.0", "1.2.x", false}, {"2.0.0", "", false},
  };
  for (const Case& c : cases) EXPECT_EQ(chnl::UpdData::Newer(c.ref, c.now), c.newer) << c.ref << " vs " << c.now;
}

TEST(UpdVersion, NoAddressNeverAsksForAnUpdate) {
  chnl::UpdData data;
  data.ver_min = data.ver_max = "9.0.0";
  data.ver_now = "1.0.0";
  EXPECT_FALSE(data.NeedUpd());
  EXPECT_FALSE(data.ForceUpd());
  data.upd_url = "https://example.com/download";
  EXPECT_TRUE(data.NeedUpd());
  EXPECT_TRUE(data.ForceUpd());
}

std::shared_ptr<chnl::RecData> Game(const std::string& name, std::int32_t prio) {
  auto e = std::make_shared<chnl::RecData>();
  e->name = name;
  e->prio = prio;
  return e;
}

std::string Names(const chnl::RecForm::Entries& order) {
  std::string out;
  for (const auto& e : order) out += e->name;
  return out;
}

TEST(RecOrder, FollowsTheWeightsWithAFixedSeed) {
  std::mt19937_64 random(20261229);
  const chnl::RecForm::Entries two = {Game("a", 1), Game("b", 3)};
  std::map<std::string, int> firsts;
  for (int i = 0; i < 4000; ++i) ++firsts[chnl::RecForm::RandSort(two, random).front()->name];
  // Three quarters of the time the heavier one comes first.
  EXPECT_NEAR(firsts["b"] / 4000.0, 0.75, 0.03);
  // The same seed gives the same orders.
  std::mt19937_64 r1(7), r2(7);
  const chnl::RecForm::Entries four = {Game("a", 5), Game("b", 1), Game("c", 9), Game("d", 2)};
  for (int i = 0; i < 20; ++i) EXPECT_EQ(Names(chnl::RecForm::RandSort(four, r1)), Names(chnl::RecForm::RandSort(four, r2)));
}

TEST(RecOrder, LeavesOutWeightsOfZeroOrLessAndSumsInSixtyFourBits) {
  std::mt19937_64 random(1);
  EXPECT_EQ(Names(chnl::RecForm::RandSort({Game("a", 0), Game("b", -4)}, random)), "");
  EXPECT_EQ(Names(chnl::RecForm::RandSort({Game("a", 0), Game("b", 2), Game("c", -1)}, random)), "b");
  // Three weights at the 32-bit limit: their sum does not fit 32 bits.
  const chnl::RecForm::Entries big = {Game("a", INT32_MAX), Game("b", INT32_MAX), Game("c", INT32_MAX)};
  for (int i = 0; i < 50; ++i) EXPECT_EQ(chnl::RecForm::RandSort(big, random).size(), 3u);
}

TEST(IconDecode, KeepsWithinItsLimits) {
  std::string why;
  auto ok = chnl::IconLoader::Decode(EndpointServer::IconPng(1, 96, 80), &why);
  ASSERT_NE(ok, nullptr) << why;
  EXPECT_EQ(ok->width, 96);
  EXPECT_EQ(ok->height, 80);
  EXPECT_EQ(ok->channels, 4);
  EXPECT_EQ(chnl::IconLoader::Decode(EndpointServer::IconPng(1, 1025, 8), &why), nullptr);
  EXPECT_NE(why.find("beyond 1024x1024"), std::string::npos);
  EXPECT_EQ(chnl::IconLoader::Decode("<html>not json", &why), nullptr);
  EXPECT_EQ(why, "not an image");
  EXPECT_EQ(chnl::IconLoader::Decode(std::string(chnl::IconLoader::kMaxBytes + 1, 'x'), &why), nullptr);
  EXPECT_EQ(chnl::IconLoader::Decode("", &why), nullptr);
}

class CredQueryTest : public chnl_test::ChannelTest {};

TEST_F(CredQueryTest, TheCountryIsPercentEncodedInTheQuery) {
  EndpointServer server(EndpointScenario::Normal);
  chnl::ChnlControl* facade = MakeFacade(R"({"game":42,"pos":{"hdlr":"QzrPosHandler","url":""},
    "cred":{"hdlr":"QzrCredHandler","url":")" + server.Url("/cred") + R"("}})");
  facade->Init("pos", nullptr);
  RunUntil([&] { return engine_->Http().ActiveCount() == 0; });
  // A country from a server reply may carry anything.
  facade->GetAs<chnl::PosHandler>("pos")->pos_data.cnty = "A&B #中";
  bool done = false;
  facade->Init("cred", [&] { done = true; });
  ASSERT_TRUE(RunUntil([&] { return done; }));
  ASSERT_EQ(server.Requests().size(), 1u);
  EXPECT_EQ(server.Requests()[0], "/cred?game_id=42&cnty_id=A%26B%20%23%E4%B8%AD");
  EXPECT_EQ(facade->GetAs<chnl::QzrCredHandler>("cred")->cred_datas().size(), 3u);
}

// Clients that ask for the oversized body and never read a byte of it.
TEST(EndpointStandIn, StopsWithoutWaitingForClientsThatNeverRead) {
  EndpointServer server(EndpointScenario::Oversized);
  ASSERT_TRUE(server.ok());
  std::vector<int> clients;
  for (int i = 0; i < 4; ++i) {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    int small = 4096;
    setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(static_cast<std::uint16_t>(server.port()));
    ASSERT_EQ(connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    const std::string ask = "GET /link HTTP/1.1\r\nHost: x\r\n\r\n";
    ASSERT_EQ(send(fd, ask.data(), ask.size(), 0), static_cast<ssize_t>(ask.size()));
    clients.push_back(fd);
  }
  // Every client is being served (its answer stuck in a full socket buffer) ...
  for (int i = 0; i < 500 && server.Clients() < clients.size(); ++i) usleep(10000);
  ASSERT_EQ(server.Clients(), clients.size());
  // ... and stopping returns while they are all still connected: a server that
  // waited for them would never get here.
  server.Stop();
  EXPECT_EQ(server.Clients(), 0u);
  for (int fd : clients) close(fd);
}

TEST(EndpointStandIn, AnswersIconsAndEveryServiceInEveryScenario) {
  for (EndpointScenario s : EndpointServer::AllScenarios()) {
    SCOPED_TRACE(EndpointServer::NameOf(s));
    EXPECT_EQ(EndpointServer::ScenarioFromName(EndpointServer::NameOf(s)), s);
    if (s == EndpointScenario::Slow) continue;  // answered by nobody
    for (const char* path : {"/pos", "/ctrl", "/upd", "/link", "/rec", "/cred", "/pbz", "/icon/1.png"}) {
      const auto answer = EndpointServer::Answer(s, path, 1);
      EXPECT_NE(answer.status, 404) << path;
    }
  }
  const auto icon = EndpointServer::Answer(EndpointScenario::Normal, "/icon/4.png", 1);
  EXPECT_EQ(icon.content_type, "image/png");
  EXPECT_EQ(EndpointServer::Answer(EndpointScenario::Normal, "/icon/0.png", 1).status, 404);
}

}  // namespace
