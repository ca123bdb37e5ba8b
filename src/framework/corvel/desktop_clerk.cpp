#include "framework/corvel/desktop_clerk.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

#include "framework/corvel/passing_window.h"
#include "framework/corvel/qt_text.h"
#include "platform/files/paths.h"
#include "platform/print/form/output.h"

namespace ostrel {
namespace {

QMessageBox::Icon picture_of(Icon icon) {
  switch (icon) {
    case Icon::information: return QMessageBox::Information;
    case Icon::question: return QMessageBox::Question;
    case Icon::exclamation: return QMessageBox::Warning;
    case Icon::stop: return QMessageBox::Critical;
    default: return QMessageBox::NoIcon;
  }
}

/// Beyond this many lines a message lists them in a box that scrolls, so its buttons stay on the screen.
constexpr int lines_shown_whole = 20;

int put_long(const Message& message, QMessageBox::StandardButtons buttons,
             QMessageBox::StandardButton preset) {
  QDialog box(owner_window());
  box.setWindowTitle(qt(message.title));
  auto& layout = *new QVBoxLayout(&box);
  // The heading stays in view while the lines under it scroll.
  const QString text = qt(message.text).replace('\r', '\n');
  const auto heading_end = text.indexOf('\n');
  layout.addWidget(new QLabel(text.left(heading_end)));
  auto& list = *new QPlainTextEdit(text.mid(heading_end + 1));
  list.setReadOnly(true);
  list.setLineWrapMode(QPlainTextEdit::NoWrap);
  list.setMinimumSize(list.fontMetrics().averageCharWidth() * 60, list.fontMetrics().height() * 16);
  layout.addWidget(&list);
  auto& choices = *new QDialogButtonBox(QDialogButtonBox::StandardButtons(int(buttons)));
  layout.addWidget(&choices);
  int pressed = QMessageBox::Cancel;
  QObject::connect(&choices, &QDialogButtonBox::clicked, &box, [&](QAbstractButton* button) {
    pressed = choices.standardButton(button);
    box.accept();
  });
  if (auto* button = choices.button(QDialogButtonBox::StandardButton(int(preset)))) {
    button->setDefault(true);
    button->setFocus();
  }
  if (box.exec() != QDialog::Accepted && !(buttons & QMessageBox::Cancel)) pressed = preset;
  return pressed;
}

int put(const Message& message, QMessageBox::StandardButtons buttons, QMessageBox::StandardButton preset) {
  if (std::ranges::count(message.text, '\n') >= lines_shown_whole) return put_long(message, buttons, preset);
  QMessageBox box(picture_of(message.icon), qt(message.title), qt(message.text).replace('\r', '\n'), buttons,
                  owner_window());
  box.setTextFormat(Qt::PlainText);
  box.setDefaultButton(preset);
  return box.exec();
}

/// The desktop's opener ends at once when it finds no program for a file, but on some desktops only when
/// the program it started ends; one that ends later than this had found its program.
constexpr int opener_found_program_ms = 20'000;

/// Hands the file or folder to the desktop's opener, which is not waited for; `failed` runs when it could not
/// open it.
void start_opener(const std::filesystem::path& path, std::function<void()> failed) {
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
  // There the desktop answers at once.
  if (!QDesktopServices::openUrl(QUrl::fromLocalFile(qt(path_text(path))))) failed();
#else
  // Here the desktop would accept any file and leave the failure to its opener's exit status.
  auto* opener = new QProcess(qApp);
  opener->setStandardOutputFile(QProcess::nullDevice());
  opener->setStandardErrorFile(QProcess::nullDevice());
  QElapsedTimer running;
  running.start();
  QObject::connect(opener, &QProcess::finished, opener,
                   [opener, running, failed](int code, QProcess::ExitStatus status) {
                     opener->deleteLater();
                     const bool opened = status == QProcess::NormalExit && code == 0;
                     if (!opened && running.elapsed() < opener_found_program_ms) failed();
                   });
  QObject::connect(opener, &QProcess::errorOccurred, opener, [opener, failed](QProcess::ProcessError error) {
    if (error != QProcess::FailedToStart) return;
    opener->deleteLater();
    failed();
  });
  opener->start("xdg-open", {qt(path_text(path))});
#endif
}

/// Names the file and offers to open its folder, whose path the clerk can also copy from the message.
void tell_not_opened(const std::filesystem::path& file) {
  QMessageBox box(QMessageBox::Warning, qt(usual_title), qt(not_opened_text(file)), QMessageBox::Ok,
                  owner_window());
  box.setTextFormat(Qt::PlainText);
  box.setTextInteractionFlags(Qt::TextSelectableByMouse);
  const QPushButton* folder = box.addButton("開啟資料夾", QMessageBox::ActionRole);
  box.setDefaultButton(QMessageBox::Ok);
  box.exec();
  if (box.clickedButton() == folder) start_opener(file.parent_path(), [] {});
}

}  // namespace

void DesktopClerk::show(const Message& message) {
  put(message, QMessageBox::Ok, QMessageBox::Ok);
}

Answer DesktopClerk::answer(const Question& question) {
  using enum Question::Buttons;
  const auto yes = question.buttons == ok_cancel ? QMessageBox::Ok : QMessageBox::Yes;
  QMessageBox::StandardButtons buttons = yes;
  if (question.buttons != ok_cancel) buttons |= QMessageBox::No;
  if (question.buttons != yes_no) buttons |= QMessageBox::Cancel;
  const std::array by_answer{yes, QMessageBox::No, QMessageBox::Cancel};

  const int pressed = put(question.message, buttons, by_answer[static_cast<int>(question.preset)]);
  return pressed == yes ? Answer::yes : pressed == QMessageBox::No ? Answer::no : Answer::cancel;
}

std::optional<std::filesystem::path> DesktopClerk::choose(const PathRequest& request) {
  using enum PathRequest::Kind;
  QFileDialog dialog(owner_window(), qt(request.prompt), qt(path_text(request.start)), qt(request.patterns));
  if (request.kind == existing_file) {
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setLabelText(QFileDialog::Accept, "開啟");
  } else if (request.kind == new_file) {
    dialog.setAcceptMode(QFileDialog::AcceptSave);
  } else {
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
  }
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return text_path(dialog.selectedFiles().front().toStdString());
}

bool DesktopClerk::open_document(const std::filesystem::path& file) {
  start_opener(file, [file] { tell_not_opened(file); });
  return true;
}

void DesktopClerk::not_opened(const std::filesystem::path& file) {
  tell_not_opened(file);
}

void DesktopClerk::send_to_print(const Printout& printout, PrintTo destination) {
  (destination == PrintTo::preview ? preview : print_directly)(printout, owner_window());
}

bool DesktopClerk::keeps_waiting(std::chrono::milliseconds waited) {
  return waits("其他電腦正在寫入資料庫，正在等候它完成", waited);
}

bool DesktopClerk::keeps_waiting_for(const std::filesystem::path& file, std::chrono::milliseconds waited) {
  return waits(fmt::format("其他程式正在使用檔案 {}，正在等候它結束", path_text(file)), waited);
}

bool DesktopClerk::waits(std::string_view why, std::chrono::milliseconds waited) {
  using namespace std::chrono_literals;
  // A wait on one of the jobs' own threads goes on to its end: only the window's thread may show a window.
  if (QThread::currentThread() != QApplication::instance()->thread()) return true;
  if (waited < 1s) {
    // Too short to be noticed; a work window over the screen goes on answering, as only it can be pressed.
    if (QApplication::activeModalWidget()) QApplication::processEvents();
    return true;
  }
  if (!waiting_) {
    // It goes by itself once the waits stop, so a message shown meanwhile takes the window under it.
    waiting_ = new QProgressDialog(owner_window());
    mark_passing(*waiting_);
    waiting_->setWindowTitle(qt(usual_title));
    waiting_->setCancelButtonText("放棄");
    waiting_->setRange(0, 0);
    waiting_->setWindowModality(Qt::ApplicationModal);
    auto* waits_end = new QTimer(waiting_);
    waits_end->setObjectName("waits_end");
    waits_end->setSingleShot(true);
    QObject::connect(waits_end, &QTimer::timeout, [this] { stop_waiting(); });
  }
  waiting_->setLabelText(
      qt(fmt::format("{}…(已等候 {} 秒)\n"
                     "按「放棄」可取消這項作業。",
                     why, waited / 1s)));
  waiting_->show();
  waiting_->findChild<QTimer*>("waits_end")->start(500);
  // The window is modal, so its button is all that the clerk can press meanwhile.
  QApplication::processEvents();
  if (waiting_ && !waiting_->wasCanceled()) return true;
  stop_waiting();
  return false;
}

void DesktopClerk::stop_waiting() {
  if (waiting_) waiting_->deleteLater();
  waiting_ = nullptr;
}

}  // namespace ostrel
