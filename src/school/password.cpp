/*
 * Makes and checks Argon2id password hashes through libsodium, trimming trailing blanks on both
 * paths so that they agree.
 */
#include "school/password.h"

#include <sodium.h>

#include "platform/text/failure.h"
#include "platform/text/text.h"

namespace ostrel {
namespace {

// The constant includes the closing zero, so a whole hash string fits the field.
static_assert(crypto_pwhash_argon2id_STRBYTES <= password_hash_width);

// Applies to new hashes only: each hash string carries its own cost, so older ones still verify
// after a change.
struct Cost {
  unsigned long long passes = crypto_pwhash_argon2id_OPSLIMIT_INTERACTIVE;
  std::size_t memory = crypto_pwhash_argon2id_MEMLIMIT_INTERACTIVE;
} cost;

void start_sodium() {
  // A repeated call returns 1, which is no failure; only a negative result is.
  if (sodium_init() < 0) throw Failure("無法啟動密碼加密功能。");
}

}  // namespace

std::string hash_password(std::string_view password) {
  start_sodium();
  const std::string plain(trim_right(password));
  char hash[crypto_pwhash_argon2id_STRBYTES];
  if (crypto_pwhash_argon2id_str(hash, plain.c_str(), plain.size(), cost.passes, cost.memory) != 0)
    throw Failure("記憶體不足，無法將密碼加密。");
  return hash;
}

bool password_matches(std::string_view stored, std::string_view typed) {
  if (!is_password_hash(stored)) return false;
  start_sodium();
  const std::string plain(trim_right(typed));
  // The copy supplies the closing zero that a string_view need not have.
  return crypto_pwhash_argon2id_str_verify(std::string(stored).c_str(), plain.c_str(), plain.size()) == 0;
}

bool is_password_hash(std::string_view stored) {
  return stored.starts_with(crypto_pwhash_argon2id_STRPREFIX);
}

void use_cheapest_password_hashes() {
  cost = {crypto_pwhash_argon2id_OPSLIMIT_MIN, crypto_pwhash_argon2id_MEMLIMIT_MIN};
}

}  // namespace ostrel
