// Generate List: a new path for every source row, named after its song title.
#include "rename/job/generate_list.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "rename/job/clash_numbering.h"
#include "rename/job/job.h"
#include "rename/job/new_name_policy.h"
#include "rename/job/path_parts.h"
#include "rename/titles/song_title.h"
#include "rename/titles/title_read_ahead.h"

namespace vellicor {

namespace {

// The rows as read, before any is named: a name must differ from the names that later rows
// keep as well. A million rows cost 16 bytes each and their texts, kept in blocks that never
// grow, so that no text is ever copied nor held twice on the way.
struct ReadRows {
  struct Row {
    std::uint32_t block = 0;   // in blocks, of the cleaned title and then the extension
    std::uint32_t offset = 0;  // in the block
    std::uint32_t title_length = 0;
    std::uint16_t extension_length = 0;  // of the new name, with its full stop: ".IT"
    bool named = false;                  // after its title; otherwise the file keeps its name
  };
  static_assert(sizeof(Row) == 16);
  static constexpr std::size_t kBlock = std::size_t{1} << 20;

  void AppendNamed(std::string_view title, std::string_view extension) {
    const std::size_t length = title.size() + extension.size();
    // A text longer than a block gets a block of its own.
    if (blocks.empty() || blocks.back().size() + length > kBlock) {
      blocks.emplace_back().reserve(std::max(kBlock, length));
    }
    std::string& block = blocks.back();
    rows.push_back({static_cast<std::uint32_t>(blocks.size() - 1),
                    static_cast<std::uint32_t>(block.size()),
                    static_cast<std::uint32_t>(title.size()),
                    static_cast<std::uint16_t>(extension.size()), true});
    block.append(title).append(extension);
  }
  std::string_view Title(const Row& row) const {
    return std::string_view(blocks[row.block]).substr(row.offset, row.title_length);
  }
  std::string_view Extension(const Row& row) const {
    return std::string_view(blocks[row.block])
        .substr(row.offset + row.title_length, row.extension_length);
  }

  // Naming takes the rows in order: a block that no row still to be named uses is given
  // back, so that the titles do not stay while the new names and clash keys grow.
  void ReleaseBlocksBefore(std::uint32_t block) {
    for (; released < block; ++released) std::string().swap(blocks[released]);
  }

  std::vector<Row> rows;
  std::vector<std::string> blocks;
  std::uint32_t released = 0;  // the blocks before it are given back
  // The row after the last one read could not be read: the run ends there, after the rows
  // above it, as reading row by row would.
  std::exception_ptr unreadable;
};

// The titles are read ahead, and the first row that cannot be read ends the reading as if it
// had been read alone: the titles of the rows after it are never used. Each name a row keeps
// is taken.
ReadRows ReadTitles(Job& job, int count, ReadAheadLimits limits, ClashIndex& taken) {
  ReadRows read;
  read.rows.reserve(static_cast<std::size_t>(count));
  TitleReadAhead titles(job.Files(), job.Sources(), count, limits);
  try {
    for (int row = 0; row < count; ++row) {
      TitleReadAhead::Row next = titles.Next();
      const bool named = next.title && ShowsSomething(next.title->text);
      if (named) {
        read.AppendNamed(CleanedTitle(std::move(next.title->text)), NewNameExtension(*next.title));
      } else {
        taken.Take(next.source);
        read.rows.push_back({});
      }
      job.ReportProgress(row + 1, count);
    }
  } catch (...) {
    read.unreadable = std::current_exception();
  }
  return read;
}

}  // namespace

void GenerateList(Job& job, ReadAheadLimits limits) {
  RowList& sources = job.Sources();
  RowList& new_names = job.NewNames();
  const int count = sources.RowCount();
  if (count == 0) return;
  // No Add comes before Clear starts a new job, or, after a first row that could not be read,
  // the set takes the rows in again: its memory is better spent on the clash keys.
  job.Listed().Clear();

  new_names.ClearRows();
  ClashIndex taken;
  // Each row takes one name.
  taken.Reserve(static_cast<std::size_t>(count));
  ReadRows read = ReadTitles(job, count, limits, taken);
  std::string stem;  // kept from row to row for its storage
  for (std::size_t row = 0; row < read.rows.size(); ++row) {
    const ReadRows::Row& next = read.rows[row];
    std::string new_path = sources.RowText(static_cast<int>(row));
    if (next.named) {
      stem.assign(FolderPart(new_path));
      stem.append(read.Title(next));
      new_path = taken.NumberedName(stem, read.Extension(next));
      read.ReleaseBlocksBefore(next.block);
    }
    new_names.AppendRow(new_path);
  }
  // A run that stopped at a row it could not read leaves the job collecting, with the new
  // names as far as it got: they show where it stopped, but nothing is corrected or renamed
  // from a list that was not read to its end, and the next run starts it afresh.
  if (read.unreadable) std::rethrow_exception(read.unreadable);
  job.SetPhase(JobPhase::kCorrecting);
  new_names.SelectRow(0);
  job.SetCorrectionText(new_names.RowText(new_names.SelectedRow()));
}

void GenerateList(Job& job) { GenerateList(job, MachineReadAheadLimits()); }

}  // namespace vellicor
