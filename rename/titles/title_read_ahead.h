// The song titles of the source rows, read ahead on a pool of threads and
// handed out in row order, so that Generate List waits for the disk as little
// as the disk allows while its result stays that of reading one row after the
// other.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "rename/base/row_list.h"
#include "rename/files/file_services.h"
#include "rename/titles/read_ahead_limits.h"
#include "rename/titles/song_title.h"

namespace vellicor {

class TitleReadAhead {
 public:
  // Whatever the title reader gives for one file.
  using Title =
      decltype(ReadSongTitle(std::declval<FileServices&>(), std::declval<const std::string&>()));

  struct Row {
    std::string source;  // the row's text in the source list
    Title title;
  };

  // Reads the titles of rows 0 to rows - 1 of `sources`. The paths are taken
  // from the list on the calling thread, as the rows are needed: the threads
  // only ever call the file services.
  TitleReadAhead(FileServices& files, const RowList& sources, int rows, ReadAheadLimits limits);
  TitleReadAhead(const TitleReadAhead&) = delete;
  TitleReadAhead& operator=(const TitleReadAhead&) = delete;
  // Waits for the reads still under way; their titles are dropped.
  ~TitleReadAhead();

  // The next row, from row 0 on, with its title; or throws what reading that
  // row throws. A row that found no file descriptor free while others were
  // open is read again on its own, once nothing else is open, before its
  // verdict counts.
  Row Next();

 private:
  class Pool;

  void StartPool(int first_row);

  FileServices& files_;
  const RowList& sources_;
  const int rows_;
  ReadAheadLimits limits_;
  int next_row_ = 0;
  std::unique_ptr<Pool> pool_;
};

}  // namespace vellicor
