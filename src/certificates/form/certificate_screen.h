#pragma once

#include "certificates/cohort.h"
#include "certificates/printing.h"
#include "framework/corvel/corvel.h"

namespace ostrel::certificates {

/// What the four certificate screens share: the registry boxes, the range and the order, and the work
/// table, which the screen holds alone while it is open, against other PCs and other screens alike.
class CertificateScreen : public Screen {
 protected:
  CertificateScreen(Office& office, std::string_view caption, const WorkTable& table, const Text& student,
                    Mode mode);
  ~CertificateScreen() override;

  /// 學號, 入學年度, 科別, 記號 and 退學除外; 僅退學 where the screen has it.
  Item registry_boxes(bool with_leavers_only);
  /// 重計, 全部 with 從 and 至, 班級排序.
  Item range_boxes();
  static Label explanation();
  /// [證明書字號]: "(" year ")" word "證字第" number "號", typed at each print and never stored.
  static Item certificate_number(Text& year, Text& word, Text& number);

  RegistryChoice choice_;
  PrintRange range_;
  bool recount_ = false;

 private:
  std::string table_name_;
};

}  // namespace ostrel::certificates
