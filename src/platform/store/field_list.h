#pragma once

// Turns one list of (name, type, width, decimals) into a row's members and into their description.
// See Record for its use.

#define OSTREL_TABLE(Row, name, ...)                       \
  using Declaring = Row;                                   \
  static constexpr const char* table_name = name;          \
  OSTREL_EACH(OSTREL_MEMBER, __VA_ARGS__)                  \
  static void declare_fields(::ostrel::Schema& declared) { \
    using Self = Row;                                      \
    OSTREL_EACH(OSTREL_DESCRIBE, __VA_ARGS__)              \
  }

#define OSTREL_MEMBER(name, Type, ...) Type name{};
#define OSTREL_DESCRIBE(name, Type, ...)                 \
  declared.add(#name, ::ostrel::Member::of(&Self::name), \
               std::same_as<Type, ::ostrel::Secret> __VA_OPT__(, ) __VA_ARGS__);

// The preprocessor cannot recurse, but it can be made to rescan: each scan applies the macro once more.
#define OSTREL_EACH(macro, ...) OSTREL_SCAN_81(OSTREL_STEP(macro, __VA_ARGS__))
#define OSTREL_STEP(macro, first, ...) \
  macro first __VA_OPT__(OSTREL_AGAIN OSTREL_PARENTHESES(macro, __VA_ARGS__))
#define OSTREL_AGAIN() OSTREL_STEP
#define OSTREL_PARENTHESES ()
#define OSTREL_SCAN_81(...) OSTREL_SCAN_27(OSTREL_SCAN_27(OSTREL_SCAN_27(__VA_ARGS__)))
#define OSTREL_SCAN_27(...) OSTREL_SCAN_9(OSTREL_SCAN_9(OSTREL_SCAN_9(__VA_ARGS__)))
#define OSTREL_SCAN_9(...) OSTREL_SCAN_3(OSTREL_SCAN_3(OSTREL_SCAN_3(__VA_ARGS__)))
#define OSTREL_SCAN_3(...) OSTREL_SCAN(OSTREL_SCAN(OSTREL_SCAN(__VA_ARGS__)))
#define OSTREL_SCAN(...) __VA_ARGS__
