#include "framework/corvel/entry_edit.h"

#include <QValidator>

#include "framework/corvel/qt_text.h"

namespace ostrel {
namespace {

class EntryValidator : public QValidator {
 public:
  EntryValidator(QLineEdit& edit, Entry entry) : QValidator(&edit), edit_(edit), entry_(std::move(entry)) {}

  State validate(QString& text, int& cursor) const override {
    // Only typing sets the modified flag; what the program shows stays as it is stored.
    if (edit_.isModified() && text != held_) {
      if (const auto accepted = entry_.accept(text.toStdString())) {
        if (cursor == text.size()) cursor = static_cast<int>(qt(*accepted).size());
        text = qt(*accepted);
      } else if (text.size() >= held_.size() || entry_.accept(held_.toStdString())) {
        return Invalid;
      }
    }
    held_ = text;
    return Acceptable;
  }

 private:
  QLineEdit& edit_;
  Entry entry_;
  mutable QString held_;
};

}  // namespace

void restrict_to(QLineEdit& edit, const Entry& entry) {
  delete edit.validator();
  edit.setValidator(new EntryValidator(edit, entry));
  edit.setAttribute(Qt::WA_InputMethodEnabled, entry.takes_chinese());
}

}  // namespace ostrel
