// main() for GoogleTest suites that need a QApplication.
#include <QApplication>
#include <QByteArray>
#include <QTemporaryFile>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
  // The offscreen screen is not square (Qt's own is 800 × 800), so that no
  // test can take a screen's width for its height.
  QTemporaryFile screens;
  const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
  if (platform.isEmpty() || platform == "offscreen") {
    if (screens.open() &&
        screens.write(R"({"screens": [{"name": "offscreen", "x": 0, "y": 0, "width": 1024, "height": 768}]})") > 0 &&
        screens.flush())
      qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(screens.fileName()));
    else
      qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  // The tests look for the written texts: in the C locale, whatever the
  // developer's own. Set here rather than in each test's environment, where
  // a list of several variables does not survive the test discovery.
  qputenv("LC_ALL", "C");
  // TAVI_TEST_DPI=N gives the screen N logical dpi: with Qt's high-dpi
  // scaling off, QT_FONT_DPI sets the logical dpi instead of a scale factor.
  if (const QByteArray dpi = qgetenv("TAVI_TEST_DPI"); !dpi.isEmpty()) {
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    qputenv("QT_FONT_DPI", dpi);
  }
  QApplication application(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
