#pragma once

#include "school/codes.h"

namespace ostrel {

/// A text that begins with a date, yy/mm/dd or yyy/mm/dd, whose slot may be unfilled.
struct DatedDocument : Encoded {
  using Encoded::Encoded;

  Date date() const { return DatedText::split(*this).date(); }
  Text without_date() const { return DatedText::split(*this).rest; }
  /// What stands between "第" and "號", or the end where the field had no room for "號"; trimmed.
  Text serial() const;
};

/// An approval by the education authority: "115/09/15教中字第1150521號".
struct ApprovalDocument : DatedDocument {
  using DatedDocument::DatedDocument;

  /// What the boxes offer to be filled in. It is two bytes longer than the fields.
  static constexpr const char* preset = "  /  /  教中  字第            號";

  /// Blank, or its date was never filled in.
  bool none() const { return blank() || trimmed().starts_with("/"); }
  /// The issuing words between the date and "字"; trimmed.
  Text words() const;
};

/// The number of a graduation or qualification certificate: "115/06/10澄畢證字第000012號".
struct CertificateNumber : DatedDocument {
  using DatedDocument::DatedDocument;

  /// `words` end in "第".
  static CertificateNumber of(Date approved, const Text& words, int running_number, int digits = 6);
};

}  // namespace ostrel
