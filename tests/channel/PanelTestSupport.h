// Set-up shared by the panel tests: the shipped panel texts in the test's resource
// folder, a fixed installed version, the "Canvas" the panels go on, and helpers that
// count rows and press by node path.
#pragma once

#include <string>

#include "ChannelTestSupport.h"
#include "EndpointServer.h"
#include "engine/Files.h"
#include "engine/ui/Driver.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"

namespace chnl_test {

class PanelTest : public ChannelTest {
 protected:
  void SetUp() override {
    ChannelTest::SetUp();
    auto forms = engine::Files::ReadAll(std::string(TOLMAR_SOURCE_DIR) + "/data/forms.json");
    ASSERT_TRUE(forms);
    WriteResource("forms.json", *forms);
    chnl::AppEnv::SetVersion("0.1.0");
  }

  static engine::Object* MakeCanvas() { return engine::ui::CreateNode("Canvas", nullptr, 720, 1280); }

  // A channel whose network services ask the stand-in, and a flow that shows the
  // agreement, the update check and the credentials in its work steps.
  void Describe(const endpoints::EndpointServer& server) {
    WriteResource("flow.json", R"({"load":[{"kind":1,"servs":["pos"]},
                                          {"kind":1,"servs":["agrt","upd","link","rec","cred"]}],
                                  "work":[{"kind":2,"servs":["agrt"]},{"kind":2,"servs":["upd"]},
                                          {"kind":2,"servs":["cred"]}]})");
    WriteResource("chnl.json", R"({"plat":3,"chnl":10000,"game":42,
      "pos":{"hdlr":"QzrPosHandler","url":")" + server.Url("/pos") + R"("},
      "agrt":{"hdlr":"QzrAgrtHandler","save":"Test.Agreed","priv":"https://example.com/privacy",
              "serv":"https://example.com/service"},
      "upd":{"hdlr":"QzrUpdHandler","url":")" + server.Url("/upd") + R"(","save":"Test.LastVer"},
      "link":{"hdlr":"QzrLinkHandler","url":")" + server.Url("/link") + R"("},
      "rec":{"hdlr":"QzrRecHandler","url":")" + server.Url("/rec") + R"("},
      "cred":{"hdlr":"QzrCredHandler","url":")" + server.Url("/cred") + R"("}})");
  }

  // Rows shown in a list panel.
  static std::size_t Rows(engine::ui::Driver& ui, const std::string& form) {
    engine::Object* list = ui.Find(form + "/Panel/Content/List/Viewport/ListPanel");
    if (!list || !list->ActiveInHierarchy()) return 0;
    std::size_t n = 0;
    for (std::size_t i = 0; i < list->ChildCount(); ++i) n += list->GetChild(i)->ActiveSelf() ? 1 : 0;
    return n;
  }
  static std::string RowPath(const std::string& form, const std::string& page, std::size_t i) {
    return form + "/Panel/Content/List/Viewport/ListPanel/" + page + (i == 0 ? "" : std::to_string(i));
  }
  static std::string Clipboard() { return chnl::PlatGeneric::GetClipboard().GetText(); }
};

}  // namespace chnl_test
