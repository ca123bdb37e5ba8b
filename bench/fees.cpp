/*
 * Times filling the fee items of the term's classes and transferring them to the bank file,
 * against a bare rewrite of the bytes that the transfer produced.
 */
#include "bench/harness.h"
#include "fees/bank_file.h"
#include "fees/fee_codes.h"
#include "platform/files/replace.h"

namespace ostrel::bench {
namespace {

constexpr int fee_count = 20;

/// Every class of the term gets twenty fees, and the bank file is written from them.
void fill_and_transfer(Run& run) {
  const Term term = run.office.term;
  fees::fee_codes(run.store, term).remove();
  run.store.from<Smfeetmp>().remove();
  for (int code = 1; code <= fee_count; ++code) {
    // Code 7 is stored as "07" with a fee of 700, code 20 as "20" with 2000.
    run.store.insert(Feebase{.fe_mark = "A",
                             .fe_num = fmt::format("{:02}", code),
                             .fe_name = fmt::format("費用{}", code),
                             .fe_fee = 100 * code,
                             .fe_yrul = fees::fee_term(term)});
  }
  const std::vector<Class> classes = classes_of(run.store, term).all();
  run.timed([&] {
    fees::fill_fee_items(run.store, term, classes);
    fees::transfer_to_bank(run.office, classes);
  });

  // Read after the timed work, which writes this file, and outside the floor, so that the floor
  // counts the replacing alone.
  const std::string bytes = read_file(fees::bank_file(run.office));
  run.floor([&] { replace_file(run.root / "bare.dbf", bytes); });
}

const Job transfer{"fees: fill and transfer the term's fees", 3, fill_and_transfer};

}  // namespace
}  // namespace ostrel::bench
