#include "rename/titles/title_read_ahead.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <ctime>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#include "rename/base/errors.h"
#include "rename/base/processors.h"

namespace vellicor {

// Rows first_row to end_row - 1 in a ring of slots. The calling thread puts
// each row's path into its slot, as far ahead as the ring allows; the workers
// claim the rows in order, read them and mark them done; the calling thread
// takes them out in order. Only the path and the outcome pass between threads.
class TitleReadAhead::Pool {
 public:
  struct Outcome {
    Row row;
    std::exception_ptr error;
    bool out_of_descriptors = false;
  };

  Pool(FileServices& files, const RowList& sources, int first_row, int end_row,
       ReadAheadLimits limits);
  Pool(const Pool&) = delete;
  Pool& operator=(const Pool&) = delete;
  ~Pool();

  // The next row's outcome, waiting for its read if need be.
  Outcome Take();
  // Whether each row is read with no other file of the pool's open.
  bool ReadsAlone() const { return threads_.empty(); }
  int Threads() const { return static_cast<int>(threads_.size()); }

 private:
  struct Slot {
    std::string path;
    Title title{};
    std::exception_ptr error;
    bool out_of_descriptors = false;
    std::atomic<bool> done{false};
  };

  using Clock = std::chrono::steady_clock;

  Slot& SlotOf(int row) { return slots_[static_cast<std::size_t>(row % capacity_)]; }
  void StartThreads(int count);
  void Read(Slot& slot);
  void FillAhead(int taking);
  void WaitUntilDone(int row);
  void GrowIfWaitingForTheDisk();
  void Work();
  void WaitForWork();

  FileServices& files_;
  const RowList& sources_;
  const int end_row_;
  const int capacity_;
  const int batch_;
  std::unique_ptr<Slot[]> slots_;

  // The calling thread's alone.
  int taken_;
  int most_threads_;
  const int processors_ = UsableProcessors();
  int stretch_rows_ = 0;
  int waiting_stretches_ = 0;
  Clock::time_point stretch_start_ = Clock::now();
  std::clock_t stretch_processor_time_ = std::clock();
  Clock::duration waited_{};

  // Rows below submitted_ have their paths in their slots; rows below
  // claimed_ belong to a worker.
  std::atomic<int> submitted_;
  std::atomic<int> claimed_;
  std::atomic<bool> stopping_{false};
  // Set by whoever is about to sleep, so that the other side wakes it only
  // then: most rows pass without a lock or a system call.
  std::atomic<int> idle_workers_{0};
  std::atomic<int> taker_waits_for_{kNoRow};
  std::mutex mutex_;
  std::condition_variable work_arrived_;
  std::condition_variable row_done_;
  std::vector<std::thread> threads_;
};

TitleReadAhead::Pool::Pool(FileServices& files, const RowList& sources, int first_row, int end_row,
                           ReadAheadLimits limits)
    : files_(files),
      sources_(sources),
      end_row_(end_row),
      capacity_(limits.threads > 0
                    ? std::min(std::max(limits.look_ahead, limits.threads), end_row - first_row)
                    : 1),
      // Filling in batches wakes idle workers once per batch, not per row.
      batch_(std::max(1, capacity_ / 8)),
      slots_(std::make_unique<Slot[]>(static_cast<std::size_t>(capacity_))),
      taken_(first_row),
      most_threads_(std::max(0, std::min(limits.threads, end_row - first_row))),
      submitted_(first_row),
      claimed_(first_row) {
  threads_.reserve(static_cast<std::size_t>(most_threads_));
  StartThreads(std::min(std::max(limits.starting_threads, 1), most_threads_));
}

void TitleReadAhead::Pool::StartThreads(int count) {
  for (int started = 0; started < count; ++started) {
    try {
      threads_.emplace_back([this] { Work(); });
    } catch (const std::system_error&) {
      // The system allows no more threads: fewer read, or none and the caller does.
      most_threads_ = Threads();
      return;
    }
  }
}

TitleReadAhead::Pool::~Pool() {
  {
    const std::lock_guard lock(mutex_);
    stopping_.store(true);
  }
  work_arrived_.notify_all();
  for (std::thread& thread : threads_) thread.join();
}

void TitleReadAhead::Pool::Read(Slot& slot) {
  try {
    slot.title = ReadSongTitle(files_, slot.path);
  } catch (const FileReadError& error) {
    slot.error = std::current_exception();
    slot.out_of_descriptors = error.ErrorCode() == kTooManyOpenFilesCode;
  } catch (...) {
    slot.error = std::current_exception();
  }
}

// Puts the paths of the rows up to the end of the ring into their slots: the
// slots of the rows before `taking` have been emptied.
void TitleReadAhead::Pool::FillAhead(int taking) {
  const int submitted = submitted_.load(std::memory_order_relaxed);
  const int limit = std::min(end_row_, taking + capacity_);
  if (submitted > taking && limit - submitted < batch_) return;
  for (int row = submitted; row < limit; ++row) SlotOf(row).path = sources_.RowText(row);
  submitted_.store(limit);
  if (idle_workers_.load() > 0) {
    { const std::lock_guard lock(mutex_); }
    work_arrived_.notify_all();
  }
}

// A calling thread that waits for the reads is woken once for a stretch of
// rows, not once for each: a wake-up costs both threads more than a row's work.
void TitleReadAhead::Pool::WaitUntilDone(int row) {
  constexpr int kRowsPerWakeUp = 32;
  if (SlotOf(row).done.load(std::memory_order_acquire)) return;
  const Clock::time_point start = Clock::now();
  int awaited = std::min({row + kRowsPerWakeUp, end_row_, submitted_.load()}) - 1;
  {
    std::unique_lock lock(mutex_);
    while (!SlotOf(row).done.load()) {
      taker_waits_for_.store(awaited);
      if (SlotOf(awaited).done.load()) {
        awaited = row;  // the rows finish in any order: this one may still be under way
        continue;
      }
      row_done_.wait(lock);
    }
    taker_waits_for_.store(kNoRow);
  }
  waited_ += Clock::now() - start;
}

// While the calling thread spends most of its time waiting for titles and
// the processors are mostly idle, the reads wait for the disk: more of them at
// once shorten the wait, up to as many as the disk's queue takes. Where they
// wait for the processors instead, more threads would only take the calling
// thread's share. The processor time of a short stretch is too coarse to
// tell, and a single stall (the machine busy with other work for a moment)
// is no reason to grow, so it takes two stretches of some milliseconds each.
void TitleReadAhead::Pool::GrowIfWaitingForTheDisk() {
  constexpr int kRowsBetweenLooks = 64;
  constexpr std::chrono::milliseconds kStretch{25};
  constexpr int kWaitingStretchesToGrow = 2;
  if (Threads() >= most_threads_ || ++stretch_rows_ % kRowsBetweenLooks != 0) return;
  const Clock::time_point now = Clock::now();
  if (now - stretch_start_ < kStretch) return;
  const std::clock_t processor_time = std::clock();
  const double busy_processors = static_cast<double>(processor_time - stretch_processor_time_) /
                                 CLOCKS_PER_SEC /
                                 std::chrono::duration<double>(now - stretch_start_).count();
  const bool waiting_for_the_disk = 4 * waited_ > 3 * (now - stretch_start_) &&
                                    2 * busy_processors < std::min(Threads() + 1, processors_);
  waiting_stretches_ = waiting_for_the_disk ? waiting_stretches_ + 1 : 0;
  if (waiting_stretches_ == kWaitingStretchesToGrow) StartThreads(most_threads_ - Threads());
  stretch_rows_ = 0;
  stretch_start_ = now;
  stretch_processor_time_ = processor_time;
  waited_ = {};
}

TitleReadAhead::Pool::Outcome TitleReadAhead::Pool::Take() {
  const int row = taken_++;
  FillAhead(row);
  Slot& slot = SlotOf(row);
  if (ReadsAlone()) {
    Read(slot);
  } else {
    WaitUntilDone(row);
    GrowIfWaitingForTheDisk();
  }
  Outcome outcome{{std::move(slot.path), std::move(slot.title)},
                  std::exchange(slot.error, nullptr),
                  std::exchange(slot.out_of_descriptors, false)};
  slot.done.store(false, std::memory_order_relaxed);
  return outcome;
}

void TitleReadAhead::Pool::Work() {
  int row = claimed_.load(std::memory_order_relaxed);
  for (;;) {
    if (stopping_.load(std::memory_order_relaxed) || row >= end_row_) return;
    if (row >= submitted_.load(std::memory_order_acquire)) {
      WaitForWork();
      row = claimed_.load(std::memory_order_relaxed);
      continue;
    }
    if (!claimed_.compare_exchange_weak(row, row + 1, std::memory_order_relaxed)) continue;
    Slot& slot = SlotOf(row);
    Read(slot);
    slot.done.store(true);
    if (taker_waits_for_.load() == row) {
      { const std::lock_guard lock(mutex_); }
      row_done_.notify_one();
    }
    row = claimed_.load(std::memory_order_relaxed);
  }
}

void TitleReadAhead::Pool::WaitForWork() {
  std::unique_lock lock(mutex_);
  idle_workers_.fetch_add(1);
  work_arrived_.wait(lock, [this] {
    return stopping_.load() || submitted_.load() > claimed_.load(std::memory_order_relaxed);
  });
  idle_workers_.fetch_sub(1);
}

TitleReadAhead::TitleReadAhead(FileServices& files, const RowList& sources, int rows,
                               ReadAheadLimits limits)
    : files_(files), sources_(sources), rows_(rows), limits_(limits) {
  if (rows_ > 0) StartPool(0);
}

TitleReadAhead::~TitleReadAhead() = default;

void TitleReadAhead::StartPool(int first_row) {
  pool_ = std::make_unique<Pool>(files_, sources_, first_row, rows_, limits_);
}

TitleReadAhead::Row TitleReadAhead::Next() {
  Pool::Outcome outcome = pool_->Take();
  const int row = next_row_++;
  if (outcome.out_of_descriptors && !pool_->ReadsAlone()) {
    // The descriptor may have been held by the pool's other reads: once they
    // have ended, only this row's own read decides. The process is short of
    // descriptors, so the rest is read with fewer at a time.
    limits_.threads = pool_->Threads() / 2;
    limits_.starting_threads = std::min(limits_.starting_threads, limits_.threads);
    pool_.reset();
    Row alone{std::move(outcome.row.source), {}};
    alone.title = ReadSongTitle(files_, alone.source);
    if (row + 1 < rows_) StartPool(row + 1);
    return alone;
  }
  if (outcome.error) std::rethrow_exception(outcome.error);
  return std::move(outcome.row);
}

}  // namespace vellicor
