// The shipped data set loads without a problem and passes the data check.
#include <gtest/gtest.h>

#include <string>

#include "ConfTestSupport.h"
#include "config/ConfCheck.h"
#include "config/ConfManager.h"
#include "engine/Log.h"

TEST(ShippedData, LoadsAndPassesTheCheck) {
  ResourceFolderScope scope(std::string(TOLMAR_SOURCE_DIR) + "/data");
  ConfManager conf;
  engine::LogCapture log;
  conf.LoadAll();
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
  EXPECT_EQ(conf.ConstInts.Size(), 51u);
  EXPECT_FALSE(conf.LangInfos.Empty());
  std::string report;
  for (auto& p : ConfCheck::Run(conf)) report += p.Line() + "\n";
  EXPECT_TRUE(report.empty()) << report;
}
