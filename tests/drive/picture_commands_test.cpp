/*
 * Takes pictures with preview, which needs no running app, and with screenshot, which does. A
 * camera facing a single ball gives the pictures and the benchmark something to draw, and the
 * checks look at the answers and at the file on disk.
 */
#include "support/drive_fixture.h"

namespace {

using PictureCommands = support::DriveTest;
using testing::HasSubstr;

TEST_F(PictureCommands, DrawBeforeDuringAndAfterARunAndSayWhatIsWrong) {
  driver.Content().Add("Test/Ball", "{asset: Model, parts: {ball: 1}}");
  driver.Content().Add("Test/Nothing", "children: {Empty: {}}");
  driver.Content().Add("Scenes/Test", "children: {Eye: {Camera: {}}, Ball: {at: [0, 0, 5], ModelRenderer: Test/Ball}}");
  const std::string file = dataFolder / "picture.png";

  EXPECT_EQ(Do("preview " + file + " Test/*")["shown"], drive::Json::array({"Test/Ball"}));
  // The second round shows that drawing works again after a quit. Removing the file first ensures
  // that the size check sees a new picture.
  for (int run = 0; run < 2; ++run) {
    std::filesystem::remove(file);
    EXPECT_GT(Do("open Test\nscreenshot " + file + "\nbench 0.1 fast")["triangles"], 20);
    const drive::Json simulated = Do("bench 0.1 none");
    EXPECT_TRUE(simulated.contains("simMsMean") && !simulated.contains("frameMs")) << simulated;
    EXPECT_GT(std::filesystem::file_size(file), 1000u);
    // The picture is a plain file, so no path can lie below it.
    EXPECT_THAT(ErrorOf("screenshot " + file + "/below.png"), HasSubstr("cannot be written"));
    Do("quit");
  }
  EXPECT_THAT(ErrorOf("screenshot " + file), HasSubstr("not running"));
  EXPECT_THAT(ErrorOf("preview " + file + " Test/Missing"), HasSubstr("no content"));
}

}  // namespace
