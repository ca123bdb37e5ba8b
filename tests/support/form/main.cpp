#include <QApplication>
#include <QTemporaryFile>

#include <gtest/gtest.h>

#include "framework/corvel/look.h"

namespace {

/// An offscreen display of 1366×768, or of the size that OSTREL_TEST_SCREEN gives ("1920x1080"), so that
/// screens meet the room of a real one. QT_SCALE_FACTOR scales it as it would a real one. A test run under a
/// window manager (scripts/with-window-manager) keeps the display that it was given.
void set_display(QTemporaryFile& config) {
  const QStringList sides = qEnvironmentVariable("OSTREL_TEST_SCREEN", "1366x768").split('x');
  if (sides.size() != 2 || !config.open()) qFatal("OSTREL_TEST_SCREEN reads WIDTHxHEIGHT");
  config.write(QStringLiteral(R"({"screens": [{"name": "test", "x": 0, "y": 0, "width": %1, "height": %2,
                                   "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                   .arg(sides[0], sides[1])
                   .toUtf8());
  config.close();
  qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.fileName().toUtf8());
}

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  QTemporaryFile display;
  if (!qEnvironmentVariableIsSet("OSTREL_WINDOW_MANAGER")) set_display(display);
  qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
    if (!text.startsWith("This plugin does not support")) std::fprintf(stderr, "%s\n", qPrintable(text));
  });
  const QApplication application(argc, argv);
  ostrel::dress_application();
  return RUN_ALL_TESTS();
}
