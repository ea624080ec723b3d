#include "rename/journal/journal_writer.h"

#include <time.h>

#include <cerrno>

namespace vellicor {

Timestamp Now() {
  struct timespec now {};
  ::clock_gettime(CLOCK_REALTIME, &now);
  return {now.tv_sec, now.tv_nsec};
}

JournalWriter::JournalWriter(SystemCalls& calls, int fd) : calls_(calls), fd_(fd) {}

JournalWriter::~JournalWriter() {
  StopSyncing();
  // What cannot be written now is found again by identity, as after a crash.
  if (!gathered_.empty()) (void)WriteNow(gathered_);
  // Every line that counts was synced above; close has nothing left to report.
  (void)calls_.Close(fd_);
}

Status JournalWriter::WriteAll(std::string_view text) {
  if (!error_) return error_;
  return error_ = vellicor::WriteAll(calls_, fd_, text.data(), text.size());
}

Status JournalWriter::WriteNow(std::string_view text) {
  if (Status wrote = WriteAll(text); !wrote) return wrote;
  if (calls_.Fsync(fd_) != 0) return error_ = SystemError{errno};
  return {};
}

Status JournalWriter::Write(const std::vector<std::string>& pieces) {
  for (const std::string& piece : pieces) {
    if (Status wrote = WriteAll(piece); !wrote) return wrote;
  }
  return {};
}

Status JournalWriter::WriteNow(const std::vector<std::string>& pieces) {
  if (Status wrote = Write(pieces); !wrote) return wrote;
  return WriteNow(std::string_view());
}

void JournalWriter::StartSyncing() {
  syncer_ = std::thread([this] { SyncPeriodically(); });
}

void JournalWriter::Gather(std::string_view line) {
  const std::lock_guard lock(mutex_);
  gathered_ += line;
}

void JournalWriter::SyncPeriodically() {
  std::unique_lock lock(mutex_);
  while (!wake_.wait_for(lock, kSyncInterval, [this] { return stopping_; })) {
    if (gathered_.empty()) continue;
    std::string batch;
    batch.swap(gathered_);
    // Only this thread writes while it runs; the run goes on gathering.
    lock.unlock();
    // A failure stays in error_, and Finish reports it.
    (void)WriteNow(batch);
    lock.lock();
  }
}

void JournalWriter::StopSyncing() {
  if (!syncer_.joinable()) return;
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  syncer_.join();
}

Status JournalWriter::Finish(std::string_view closing_line) {
  StopSyncing();
  gathered_ += closing_line;
  std::string rest;
  rest.swap(gathered_);
  return WriteNow(rest);
}

}  // namespace vellicor
