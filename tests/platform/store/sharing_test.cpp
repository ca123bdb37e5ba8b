#include <csignal>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

#include "tests/platform/store/store_fixture.h"

namespace ostrel::testing {
namespace {

using ::testing::ElementsAre;

/// Another process with its own Store. It does its work, waits where that calls `pause`, and is killed.
class OtherPc {
 public:
  using Work = std::function<void(Store&, const std::function<void()>& pause)>;

  OtherPc(const std::string& location, const Work& work) : process_(fork()) {
    if (process_ == 0) {
      try {
        Store store(location, pupils());
        work(store, [] { raise(SIGSTOP); });
      } catch (...) {
      }
      _exit(1);
    }
    int status = 0;
    waitpid(process_, &status, WUNTRACED);
    if (!WIFSTOPPED(status)) throw std::runtime_error("the other process failed");
  }

  ~OtherPc() {
    kill(process_, SIGKILL);
    waitpid(process_, nullptr, 0);
  }

 private:
  pid_t process_;
};

bool can_hold(Store& store, Access access, const std::string& table = "table") {
  try {
    return store.hold(table, access) != nullptr;
  } catch (const Failure&) {
    return false;
  }
}

/// A server needs a moment to notice that a connection has ended.
bool soon(const std::function<bool()>& condition) {
  for (int tries = 0; tries < 500 && !condition(); ++tries)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  return condition();
}

ON_BOTH_ENGINES(Sharing);

TEST_P(Sharing, EditsToDifferentFieldsOfOneRowBothSurvive) {
  Pupil mine = store->insert(pupil("a", "舊名"));
  const OtherPc other(database->location(), [](Store& theirs, auto pause) {
    Pupil row = *theirs.from<Pupil>().first();
    theirs.update(row, [](Pupil& changed) { changed.name = "新名"; });
    pause();
  });
  store->update(mine, [](Pupil& changed) { changed.score = 60; });
  EXPECT_EQ(everyone().first()->name, "新名");
  EXPECT_EQ(everyone().first()->score, 60);
}

TEST_P(Sharing, AnEditOfARowThatAnotherPcDeletedWritesNothing) {
  Pupil mine = store->insert(pupil("a", "甲"));
  const Pupil next = store->insert(pupil("b", "乙"));
  open()->remove(mine);
  EXPECT_THAT([&] { store->set(mine, &Pupil::name, "丙"); }, FailsSaying("已被其他使用者刪除"));
  EXPECT_THAT([&] { store->update(mine, [](Pupil& changed) { changed.order = 9; }); },
              FailsSaying("已被其他使用者刪除"));
  EXPECT_EQ(mine.name, "甲");

  // Of several rows saved together, none is written.
  Pupil after_mine = mine, after_next = next;
  after_mine.order = after_next.order = 9;
  const Store::Revision both[]{{&next, &after_next}, {&mine, &after_mine}};
  EXPECT_THAT([&] { store->update(schema_of<Pupil>(), both); }, FailsSaying("已被其他使用者刪除"));
  EXPECT_THAT(codes(everyone()), ElementsAre("b"));
  EXPECT_FALSE(everyone().where(&Pupil::order, 9).exists());
}

TEST_P(Sharing, HoldsRefuseOtherProcessesUntilTheirOwnerDies) {
  for (const Access theirs : {Access::shared, Access::exclusive}) {
    {
      const OtherPc other(database->location(), [&](Store& their_store, auto pause) {
        const Hold hold = their_store.hold("table", theirs);
        pause();
      });
      EXPECT_THAT([&] { return store->hold("table", Access::exclusive); }, FailsSaying("資料表 table"));
      EXPECT_EQ(can_hold(*store, Access::shared), theirs == Access::shared);
      EXPECT_TRUE(can_hold(*store, Access::exclusive, "another"));
    }
    EXPECT_TRUE(soon([&] { return can_hold(*store, Access::exclusive); }));
  }
}

TEST_P(Sharing, HoldsOfOneStoreRiseAndFallTogether) {
  const auto other = open();
  Hold screen = store->hold("table", Access::shared);
  {
    const Hold theirs = other->hold("table", Access::shared);
    EXPECT_FALSE(can_hold(*store, Access::exclusive));
  }
  EXPECT_FALSE(can_hold(*other, Access::exclusive)) << "a refusal keeps the shared hold";
  {
    const Hold job = store->hold("table", Access::exclusive);
    EXPECT_TRUE(can_hold(*store, Access::shared));
    EXPECT_TRUE(can_hold(*store, Access::exclusive));
    EXPECT_FALSE(can_hold(*other, Access::shared));
  }
  EXPECT_TRUE(can_hold(*other, Access::shared));
  EXPECT_FALSE(can_hold(*other, Access::exclusive));
  screen.reset();
  EXPECT_TRUE(can_hold(*other, Access::exclusive));

  screen = store->hold("table", Access::shared);
  store.reset();  // before its hold
}

TEST_P(Sharing, AProcessKilledInsideATransactionLeavesNothingOfIt) {
  store->insert(pupil("before"));
  OtherPc(database->location(), [](Store& theirs, auto pause) {
    const Transaction transaction(theirs);
    theirs.from<Pupil>().set(&Pupil::code, "changed");
    std::vector<Pupil> rows(3000);
    theirs.insert_all(rows);
    pause();
  });
  everyone().set(&Pupil::order, 1);
  EXPECT_THAT(codes(everyone()), ElementsAre("before"));
}

TEST_P(Sharing, AWriteWaitsForAnotherTransaction) {
  store->insert(pupil("a"));
  const auto other = open();
  Transaction transaction(*store);
  everyone().set(&Pupil::name, "甲");
  std::jthread waiting([&] { EXPECT_NO_THROW(other->from<Pupil>().set(&Pupil::order, 2)); });
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  transaction.commit();
  waiting.join();
  EXPECT_EQ(everyone().where(&Pupil::name, "甲").where(&Pupil::order, 2).count(), 1);
}

TEST_P(Sharing, AWaitIsToldAsItGoesAndMayBeGivenUp) {
  store->insert(pupil("a"));
  const auto other = open();
  std::optional<Transaction> transaction(std::in_place, *store);
  everyone().set(&Pupil::name, "甲");
  std::vector<std::chrono::milliseconds> told;
  other->while_waiting = [&](std::chrono::milliseconds waited) {
    told.push_back(waited);
    return told.size() < 3;
  };
  const auto started = std::chrono::steady_clock::now();
  EXPECT_THAT([&] { other->from<Pupil>().set(&Pupil::order, 2); }, FailsSaying("其他使用者正在寫入"));
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
  EXPECT_EQ(told.size(), 3u);
  EXPECT_TRUE(std::ranges::is_sorted(told));

  // The other PC ends its work while this one is told that it waits.
  other->while_waiting = [&](std::chrono::milliseconds) {
    if (transaction) transaction->commit();
    transaction.reset();
    return true;
  };
  other->from<Pupil>().set(&Pupil::order, 2);
  EXPECT_EQ(everyone().where(&Pupil::name, "甲").where(&Pupil::order, 2).count(), 1);
}

}  // namespace
}  // namespace ostrel::testing
