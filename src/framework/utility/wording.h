#pragma once

#include "framework/utility/numerals.h"
#include "school/term.h"

/// How reports word dates, headings, titles and marks. A blank date gives an empty text.
namespace ostrel {

namespace roc_date {

/// "中華民國95年03月05日編製"
std::string report_line(Date date);
/// "950305"; from the year 100 on, seven digits.
std::string digits(Date date);
/// "中華民國九十五年三月五日"
std::string certificate(Date date);

}  // namespace roc_date

/// "fifth day of January,1990"
std::string Eng_Date(Date date);

/// "九十五學年度第一學期" and the title.
std::string yrul_title(Term term, std::string_view title = "");

/// "115學年度第1學期" and the title, as the heading of a sheet reads.
std::string term_title(Term term, std::string_view title = "");

/// The trimmed name after the marker for a girl and after a blank for anyone else.
std::string fem_mark(const Text& name, int sex, const Text& marker = "*");

/// Without any blank, as a code or a name is printed where blanks inside it would only mislead.
std::string without_blanks(std::string_view text);

/// "+" for a practice course, then "*" for an elective or "@" for a certified one; always two characters.
std::string Jgmstkind(int kind, const Text& type);

/// A class cadre's title, filled to 8 bytes.
std::string FdTask(const Text& class_cadre_code);

/// The digits in the characters of the barcode font; anything else counts as 0.
std::string BarCode(const Text& digits);

}  // namespace ostrel
