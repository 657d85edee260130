// main() for GoogleTest suites that need a QApplication.
#include <QApplication>
#include <QByteArray>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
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
