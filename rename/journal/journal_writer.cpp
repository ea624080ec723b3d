/*
 * Sealed lines go to one descriptor, at first straight from the caller's thread and, once
 * StartSyncing has run, through a buffer that a second thread empties. Gather and that thread
 * share the buffer under mutex_, while error_, written_ and the descriptor are the thread's alone
 * until StopSyncing joins it. So WriteNow, Write and Reseal belong before StartSyncing, and Finish
 * comes last. The first failure stays in error_, and later writes return it without touching the
 * file.
 */
#include "rename/journal/journal_writer.h"

#include <time.h>

#include <algorithm>
#include <cerrno>
#include <span>

namespace vellicor {

Timestamp Now() {
  struct timespec now {};
  ::clock_gettime(CLOCK_REALTIME, &now);
  return {now.tv_sec, now.tv_nsec};
}

JournalWriter::JournalWriter(SystemCalls& calls, int fd, LineChain chain)
    : calls_(calls), fd_(fd), chain_(chain) {}

JournalWriter::~JournalWriter() {
  StopSyncing();
  // What cannot be written now is found again by identity, as after a crash.
  if (!gathered_.empty()) (void)WriteSynced(gathered_);
  // Every line that counts was synced above; close has nothing left to report.
  (void)calls_.Close(fd_);
}

Status JournalWriter::WriteAll(std::string_view text) {
  if (!error_) return error_;
  error_ = vellicor::WriteAll(calls_, fd_, text.data(), text.size());
  if (error_) written_ += text.size();
  return error_;
}

Status JournalWriter::WriteSynced(std::string_view text) {
  if (Status wrote = WriteAll(text); !wrote) return wrote;
  if (calls_.Fsync(fd_) != 0) return error_ = SystemError{errno};
  return {};
}

Status JournalWriter::WriteNow(std::string lines) {
  SealLines(lines, chain_);
  return WriteSynced(lines);
}

Status JournalWriter::Write(std::vector<std::string> pieces) {
  for (std::string& piece : pieces) {
    SealLines(piece, chain_);
    if (Status wrote = WriteAll(piece); !wrote) return wrote;
  }
  return {};
}

Status JournalWriter::Reseal(LineChain chain) {
  if (!error_) return error_;
  // Longer than any line: two paths of PATH_MAX bytes, each spelt with "\x" at worst.
  constexpr std::size_t kPiece = std::size_t{1} << 20;
  std::string piece(kPiece, '\0');
  for (std::size_t at = 0; at < written_;) {
    const ssize_t got =
        calls_.Pread(fd_, piece.data(), std::min(kPiece, written_ - at), static_cast<off_t>(at));
    if (got <= 0) return error_ = SystemError{got < 0 ? errno : EIO};
    // A line cut off by the end of the piece is read again with the next one: if the last newline
    // of 1,048,576 bytes is at 1,048,499, the next read starts at 1,048,500. Without a newline,
    // npos + 1 wraps to 0.
    const std::size_t whole =
        std::string_view(piece.data(), static_cast<std::size_t>(got)).rfind('\n') + 1;
    if (whole == 0) return error_ = SystemError{EIO};
    SealLines(std::span<char>(piece.data(), whole), chain);
    for (std::size_t put = 0; put < whole;) {
      const ssize_t wrote =
          calls_.Pwrite(fd_, piece.data() + put, whole - put, static_cast<off_t>(at + put));
      if (wrote <= 0) return error_ = SystemError{wrote < 0 ? errno : ENOSPC};
      put += static_cast<std::size_t>(wrote);
    }
    at += whole;
  }
  chain_ = chain;
  if (calls_.Fsync(fd_) != 0) return error_ = SystemError{errno};
  return {};
}

void JournalWriter::StartSyncing() {
  syncer_ = std::thread([this] { SyncPeriodically(); });
}

void JournalWriter::Gather(std::string_view line) {
  const std::lock_guard lock(mutex_);
  const std::size_t start = gathered_.size();
  gathered_ += line;
  SealLines(std::span<char>(gathered_).subspan(start), chain_);
}

void JournalWriter::SyncPeriodically() {
  std::unique_lock lock(mutex_);
  // False after a full interval, true once stopping_ is set; what is gathered by then is left to
  // Finish or the destructor.
  while (!wake_.wait_for(lock, kSyncInterval, [this] { return stopping_; })) {
    if (gathered_.empty()) continue;
    std::string batch;
    batch.swap(gathered_);
    // Only this thread writes while it runs; the run goes on gathering.
    lock.unlock();
    // A failure stays in error_, and Finish reports it.
    (void)WriteSynced(batch);
    lock.lock();
  }
}

void JournalWriter::StopSyncing() {
  if (!syncer_.joinable()) return;
  {
    // Under the lock, stopping_ cannot change between the thread's check and its sleep, which
    // would lose the wake-up.
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  syncer_.join();
}

Status JournalWriter::Finish(std::string closing_line) {
  // Once the thread has been joined, gathered_ needs no lock and the closing line lands after
  // every earlier batch.
  StopSyncing();
  SealLines(closing_line, chain_);
  gathered_ += closing_line;
  std::string rest;
  rest.swap(gathered_);
  return WriteSynced(rest);
}

}  // namespace vellicor
