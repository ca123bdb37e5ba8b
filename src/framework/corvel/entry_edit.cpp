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
      drop_nuls(text, cursor);
      if (!take(text, cursor) && (text.size() >= held_.size() || entry_.accept(held_.toStdString()))) {
        return Invalid;
      }
    }
    held_ = text;
    return Acceptable;
  }

 private:
  /// The store would end the text at a NUL, and lose what follows it.
  static void drop_nuls(QString& text, int& cursor) {
    cursor -= static_cast<int>(text.left(cursor).count(QChar(0)));
    text.remove(QChar(0));
  }

  /// What was typed or pasted in is cut where the entry stops taking it, as typing stops at the limit.
  bool take(QString& text, int& cursor) const {
    qsizetype before = 0, after = 0;
    const qsizetype shorter = std::min(text.size(), held_.size());
    while (before < shorter && text[before] == held_[before]) ++before;
    while (after < shorter - before && text[text.size() - 1 - after] == held_[held_.size() - 1 - after])
      ++after;
    const qsizetype whole = text.size() - after;
    for (qsizetype end = whole; end == whole || end > before; --end) {
      if (end < whole && text[end].isLowSurrogate()) continue;
      const auto accepted = entry_.accept((text.left(end) + text.right(after)).toStdString());
      if (!accepted) continue;
      const bool at_end = after == 0 && (cursor == text.size() || end < whole);
      if (end < whole) cursor = static_cast<int>(end);
      text = qt(*accepted);
      if (at_end) cursor = static_cast<int>(text.size());
      return true;
    }
    return false;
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
