#pragma once

#include <string_view>

#include <QString>
#include <QWidget>

namespace ostrel {

inline QString qt(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

/// Tooltips guess at markup, and many of ours hold "<…>".
inline QString plain_tip(std::string_view text) {
  return text.find('<') == text.npos ? qt(text) : "<qt>" + qt(text).toHtmlEscaped() + "</qt>";
}

/// The room that so many Big5 bytes take in the widget's font. Short texts are mostly codes in capitals,
/// which are wider than half a Chinese character.
inline int room_for(const QWidget& widget, int bytes) {
  const QFontMetrics font = widget.fontMetrics();
  const int codes = std::min(bytes, 10);
  return codes * font.horizontalAdvance('0') + (bytes - codes) * font.horizontalAdvance(u'國') / 2 +
         font.horizontalAdvance('0') / 2;
}

}  // namespace ostrel
