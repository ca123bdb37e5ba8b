#include <QApplication>

#include <gtest/gtest.h>

#include "framework/corvel/look.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
    if (!text.startsWith("This plugin does not support")) std::fprintf(stderr, "%s\n", qPrintable(text));
  });
  const QApplication application(argc, argv);
  ostrel::dress_application();
  return RUN_ALL_TESTS();
}
