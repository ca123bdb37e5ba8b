#pragma once

#include <string>

#include "platform/text/roc.h"

/// How the second class overview groups students by age and classes by size.
namespace ostrel::statistics {

/// The day school's age bucket 1 to 9 of a birth date, by the age in completed years on 31 August of
/// the ROC year: under 14 is 1, 14 to 20 are 2 to 8, and 21 and over 9.
int judgeyear(int year, Date birth);
/// The continuing school's bucket 1 to 15: as the day school's up to 20, then 21 to 24 one a year,
/// 25 to 44, 45 to 64, and 65 and over.
int judgeyearB(int year, Date birth);
/// "14", "14-15" … "21" of the day school's buckets; "21-22" … "65" of the continuing school's.
std::string age_text(int bucket, bool continuing);

/// A class of at most 24 is 1, and each ten more one bucket more up to 5 for 55 and over.
int jugb(int head_count);

}  // namespace ostrel::statistics
