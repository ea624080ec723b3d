#include "cli/command_line.h"

#include <QCommandLineParser>
#include <QStringList>
#include <cctype>
#include <sstream>

#include "listing/byte_text.h"

namespace vellicor::cli {

namespace {

constexpr char kNullDescription[] =
    "With --list or --rename: end each path with a zero byte instead of a tab or a line feed, and "
    "write paths without escapes (for xargs -0 and the like).";
constexpr char kHelpDescription[] = "Show this help and exit.";
constexpr char kVersionDescription[] = "Show the version and exit.";

constexpr char kAbout[] =
    "Vellicor renames tracker module files (*.it, *.xm, *.s3m, *.mod, *.mptm) after the song "
    "title in each file's header, without ever replacing a file. Without a command it opens "
    "its window in FOLDER, or in the current folder when none is given.";
constexpr char kRows[] =
    "--list and --rename print one row per module file: its path, a tab, the new path and a "
    "line feed. A tab, a line feed or a backslash inside a path is written as \\t, \\n or "
    "\\\\, any other control byte or DEL as \\x and two hexadecimal digits (\\x1b), so "
    "that no row can move the cursor or change the terminal. Their failures, the closing "
    "count, errors and progress go to standard error; "
    "--undo prints its failures and its count on standard output.";
constexpr char kExitStatus[] =
    "Exit status: 0 when all went well, 1 when a file could not be read, renamed or restored, "
    "2 for a mistake on the command line (an unknown option, a FOLDER that cannot be opened).";
constexpr char kExamples[] =
    "Examples:\n"
    "  vellicor ~/Modules                    open the window there\n"
    "  vellicor --list ~/Modules ~/Incoming  show what the files would be called\n"
    "  vellicor --rename ~/Modules           rename them\n"
    "  vellicor --undo                       take that back\n";

constexpr std::size_t kWidth = 80;
constexpr std::size_t kDescriptionColumn = 22;

QString Latin1(const char* text) { return QString::fromLatin1(text); }

// `text` broken at spaces into lines of at most kWidth, each after `indent` spaces; the first
// line after `first` instead, padded to the indent.
std::string Wrapped(const std::string& first, std::size_t indent, const std::string& text) {
  std::string out = first;
  std::size_t column = first.size();
  if (column >= indent && !first.empty()) {
    out += '\n';
    column = 0;
  }
  std::istringstream words(text);
  std::string word;
  bool line_has_words = false;
  while (words >> word) {
    if (line_has_words && column + 1 + word.size() > kWidth) {
      out += '\n';
      column = 0;
      line_has_words = false;
    }
    if (!line_has_words) {
      out += std::string(indent - column, ' ');
      column = indent;
    } else {
      out += ' ';
      ++column;
    }
    out += word;
    column += word.size();
    line_has_words = true;
  }
  return out + '\n';
}

std::string CommandSyntax(const CommandOption& command, bool with_null) {
  std::string syntax = std::string("--") + command.name;
  if (with_null && command.takes_null) syntax += " [--null]";
  if (command.takes_folders) syntax += " FOLDER...";
  return syntax;
}

// "--a", "--a or --b", "--a, --b or --c" (or `last_joint` instead of "or"): the commands that
// `wanted` picks.
template <typename Wanted>
std::string CommandNames(std::span<const CommandOption> commands, Wanted wanted,
                         const char* last_joint = " or ") {
  std::vector<std::string> names;
  for (const CommandOption& command : commands) {
    if (wanted(command)) names.push_back(std::string("--") + command.name);
  }
  std::string joined;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i > 0) joined += i + 1 == names.size() ? last_joint : ", ";
    joined += names[i];
  }
  return joined;
}

ParsedCommandLine Mistake(std::string text) {
  ParsedCommandLine parsed;
  parsed.kind = ParsedCommandLine::Kind::kMistake;
  parsed.mistake = std::move(text);
  return parsed;
}

std::string ParserMistake(const QCommandLineParser& parser) {
  const QStringList unknown = parser.unknownOptionNames();
  if (!unknown.isEmpty()) {
    const std::string name = listing::UnescapedBytes(unknown.front());
    return "unknown option " + std::string(name.size() == 1 ? "-" : "--") + name;
  }
  // Qt's own words, begun and ended as the program's other mistakes are.
  std::string text = listing::UnescapedBytes(parser.errorText());
  if (!text.empty() && text.back() == '.') text.pop_back();
  if (!text.empty())
    text.front() = static_cast<char>(std::tolower(static_cast<unsigned char>(text.front())));
  return text;
}

}  // namespace

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& arguments,
                                   std::span<const CommandOption> commands) {
  QCommandLineParser parser;
  const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
  const QCommandLineOption version(QStringLiteral("version"));
  const QCommandLineOption null(QStringLiteral("null"));
  parser.addOptions({help, version, null});
  std::vector<QCommandLineOption> command_options;
  for (const CommandOption& command : commands) command_options.emplace_back(Latin1(command.name));
  for (const QCommandLineOption& option : command_options) parser.addOption(option);

  // Qt's parser works on QStrings; the escaped form gives back every byte of a FOLDER.
  QStringList texts{QStringLiteral("vellicor")};
  for (const std::string& argument : arguments) texts.append(listing::EscapedText(argument));
  if (!parser.parse(texts)) return Mistake(ParserMistake(parser));

  ParsedCommandLine parsed;
  if (parser.isSet(help)) {
    parsed.kind = ParsedCommandLine::Kind::kHelp;
    return parsed;
  }
  if (parser.isSet(version)) {
    parsed.kind = ParsedCommandLine::Kind::kVersion;
    return parsed;
  }
  for (const QString& folder : parser.positionalArguments()) {
    parsed.arguments.folders.push_back(listing::UnescapedBytes(folder));
  }
  parsed.arguments.null_separated = parser.isSet(null);
  const std::size_t folder_count = parsed.arguments.folders.size();

  for (std::size_t i = 0; i < commands.size(); ++i) {
    if (!parser.isSet(command_options[i])) continue;
    if (parsed.command != nullptr) {
      return Mistake(std::string("--") + parsed.command->name + " and --" + commands[i].name +
                     " cannot be used together");
    }
    parsed.command = &commands[i];
  }
  const auto takes_null = [](const CommandOption& command) { return command.takes_null; };
  if (parsed.command == nullptr) {
    if (parsed.arguments.null_separated) {
      return Mistake("--null goes only with " + CommandNames(commands, takes_null));
    }
    if (folder_count > 1) {
      return Mistake("the window opens one FOLDER; " +
                     CommandNames(
                         commands, [](const auto& c) { return c.takes_folders; }, " and ") +
                     " take several");
    }
    return parsed;
  }
  const std::string name = std::string("--") + parsed.command->name;
  if (parsed.command->takes_folders && folder_count == 0) {
    return Mistake(name + " needs at least one FOLDER");
  }
  if (!parsed.command->takes_folders && folder_count > 0) return Mistake(name + " takes no FOLDER");
  if (parsed.arguments.null_separated && !parsed.command->takes_null) {
    return Mistake("--null does not go with " + name);
  }
  parsed.kind = ParsedCommandLine::Kind::kCommand;
  return parsed;
}

std::string UsageText(std::span<const CommandOption> commands) {
  std::string text = "Usage: vellicor [FOLDER]\n";
  for (const CommandOption& command : commands) {
    text += "       vellicor " + CommandSyntax(command, true) + "\n";
  }
  text += "       vellicor --help | --version\n\n";
  text += Wrapped("", 0, kAbout) + "\nCommands:\n";
  for (const CommandOption& command : commands) {
    text += Wrapped("  " + CommandSyntax(command, false), kDescriptionColumn, command.description);
  }
  text += "\nOptions:\n";
  text += Wrapped("  --null", kDescriptionColumn, kNullDescription);
  text += Wrapped("  -h, --help", kDescriptionColumn, kHelpDescription);
  text += Wrapped("  --version", kDescriptionColumn, kVersionDescription);
  text += "\n" + Wrapped("", 0, kRows) + "\n" + Wrapped("", 0, kExitStatus) + "\n" + kExamples;
  return text;
}

}  // namespace vellicor::cli
