#pragma once

#include "platform/store/record.h"
#include "school/password.h"

/// The staff: operators and teachers.
namespace ostrel {

// clang-format off

/// An operator's login account.
struct Sirno : Record {
  OSTREL_TABLE(Sirno, "sirno",
    (acc,      Text,   10),                   // account; letter case counts
    (pwd,      Secret, password_hash_width),
    (op_level, int,    1))                    // 1 管理者, 2 教學組, 3 註冊組, 4 生輔組, 5 V.I.P
  static constexpr bool accounts = true;
  static Order<Sirno> by_account() { return {&Sirno::acc}; }
};

/// A row of the password table, which the login does not read.
struct Password : Record {
  OSTREL_TABLE(Password, "password",
    (pas_id,   Text,   10),                   // account
    (pas_num,  Secret, password_hash_width),  // password
    (pas_name, Text,   10),
    (sure,     bool),                         // 確認
    (level,    int,    1))
  static Order<Password> by_account() { return {&Password::pas_id}; }
};

/// A teacher.
struct Sir : Record {
  OSTREL_TABLE(Sir, "sir",
    (sr_no,    Text,   5),                    // teacher code
    (sr_name,  Text,   10),
    (sr_id,    Text,   10),                   // national ID number
    (sr_bdate, Date),                         // birth
    (sr_blood, Text,   2),
    (sr_tel,   Text,   20),
    (sr_add,   Text,   76),
    (sr_quit,  bool),                         // has left the school
    (sr_idate, Date),                         // joined the school
    (sr_lic1,  Text,   30),                   // teaching licence
    (acc,      Text,   10),                   // account
    (pwd,      Secret, password_hash_width),  // asked before score entry
    (sr_mark,  Text,   1),                    // selection mark
    (dp_no,    Text,   3))                    // department
  static constexpr const char* kept_in = "教師基本資料";
  static Order<Sir> by_code() { return {&Sir::sr_no}; }
  static Indexes<Sir> indexes() { return {by_code()}; }
};

// clang-format on

}  // namespace ostrel
