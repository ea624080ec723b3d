/*
 * Turns the program's arguments into a ParsedCommandLine and composes the --help text, both from
 * the same table of CommandOption rows. ParseCommandLine lets Qt split escaped copies of the
 * arguments into options and positionals, then applies the rules Qt does not know: which options
 * go together and how many FOLDERs or RUNs a command takes. The first rule broken ends the parse
 * with a one-line mistake in the result. UsageText builds its lines from the table through
 * CommandSyntax and Wrapped. Nothing here prints, exits or runs a command; that is left to the
 * caller.
 */
#include "cli/command_line.h"

#include <QCommandLineParser>
#include <QStringList>
#include <QtGlobal>
#include <cctype>
#include <cstdint>
#include <optional>
#include <sstream>

#include "cli/line_text.h"
#include "language/catalogues.h"
#include "language/localized_text.h"
#include "listing/byte_text.h"

namespace vellicor::cli {

namespace {

// The texts of --help and of the mistakes, in the user's language; the rows the commands
// print are never translated.
constexpr char kContext[] = "CommandLine";

// QT_TRANSLATE_NOOP only marks a literal for the translation catalogue and leaves it in English,
// so these constants can be constexpr. The lookup happens in Translated, when the help text is
// built.
constexpr const char* kNullDescription = QT_TRANSLATE_NOOP(
    "CommandLine",
    "With --list or --rename: end each path with a zero byte instead of a tab or a line feed, and "
    "write paths without escapes (for xargs -0 and the like).");
constexpr const char* kRecursiveDescription = QT_TRANSLATE_NOOP(
    "CommandLine",
    "With --list or --rename: take each FOLDER with all its subfolders, depth first: a "
    "folder's module files, then its subfolders in order. Links to folders are not followed; "
    "a subfolder that cannot be read is named on standard error, the rest is taken, and the "
    "exit status is 1.");
constexpr const char* kHelpDescription =
    QT_TRANSLATE_NOOP("CommandLine", "Show this help and exit.");
constexpr const char* kVersionDescription =
    QT_TRANSLATE_NOOP("CommandLine", "Show the version and exit.");

constexpr const char* kAbout = QT_TRANSLATE_NOOP(
    "CommandLine",
    "Vellicor renames tracker module files (*.it, *.xm, *.s3m, *.mod, *.mptm) after the song "
    "title in each file's header, without ever replacing a file. Without a command it opens "
    "its window in FOLDER, or in the current folder when none is given.");
constexpr const char* kRows = QT_TRANSLATE_NOOP(
    "CommandLine",
    "--list and --rename print one row per module file: its path, a tab, the new path and a "
    "line feed. A tab, a line feed or a backslash inside a path is written as \\t, \\n or "
    "\\\\, any other control byte or DEL as \\x and two hexadecimal digits (\\x1b), and so "
    "is each byte of a C1 control character (\\xc2\\x9b) and each byte from 0x80 to 0x9F "
    "outside UTF-8, so that no row can move the cursor or change the terminal. Their "
    "failures, the closing "
    "count, errors and progress go to standard error; "
    "--undo prints its failures and its count on standard output.");
constexpr const char* kExitStatus = QT_TRANSLATE_NOOP(
    "CommandLine",
    "Exit status: 0 when all went well, 1 when a file could not be read, renamed or restored, "
    "2 for a mistake on the command line (an unknown option, a FOLDER that cannot be opened).");

// Only the description is marked for translation; the command is printed exactly as it would be
// typed.
struct Example {
  const char* command;
  const char* description;
};
constexpr Example kExamples[] = {
    {"vellicor ~/Modules", QT_TRANSLATE_NOOP("CommandLine", "open the window there")},
    {"vellicor --list ~/Modules ~/Incoming",
     QT_TRANSLATE_NOOP("CommandLine", "show what the files would be called")},
    {"vellicor --list -r ~/Modules",
     QT_TRANSLATE_NOOP("CommandLine", "the same, subfolders and all")},
    {"vellicor --rename ~/Modules", QT_TRANSLATE_NOOP("CommandLine", "rename them")},
    {"vellicor --undo", QT_TRANSLATE_NOOP("CommandLine", "take that back")},
};

constexpr std::size_t kWidth = 80;
constexpr std::size_t kDescriptionColumn = 22;
// The longest example, "vellicor --list ~/Modules ~/Incoming", takes 38 columns with its two
// leading spaces, so 40 keeps each description on the line of its command.
constexpr std::size_t kExampleColumn = 40;

QString Latin1(const char* text) { return QString::fromLatin1(text); }

using language::Localized;

// One of this file's texts in the user's language.
std::string Translated(const char* english) {
  // The English text is itself the key, so it has to be a literal that was marked under the same
  // context.
  return language::translate(kContext, english).toStdString();
}

// What the usage lines call a FOLDER argument.
std::string FolderWord() {
  //: The name of the folder argument in the usage lines of --help; the other texts of --help
  //: and the mistakes use the same word.
  return Translated(QT_TRANSLATE_NOOP("CommandLine", "FOLDER"));
}

// `text` broken at spaces into lines of at most kWidth columns, each after `indent` spaces;
// the first line after `first` instead, padded to the indent.
std::string Wrapped(const std::string& first, std::size_t indent, const std::string& text) {
  std::string out = first;
  std::size_t column = Columns(first);
  // A `first` that reaches the indent gets a line to itself and the text starts on the next. The
  // test for empty keeps a paragraph with indent 0 from opening with a blank line.
  if (column >= indent && !first.empty()) {
    out += '\n';
    column = 0;
  }
  // Reading word by word folds any run of white space in `text` into a single space.
  std::istringstream words(text);
  std::string word;
  bool line_has_words = false;
  while (words >> word) {
    // A line may fill all 80 columns: at column 70 a word of 9 still fits (70 + 1 + 9), one of 10
    // moves down. A word too wide for any line is still written, alone on its line, because the
    // break needs a word before it.
    if (line_has_words && column + 1 + Columns(word) > kWidth) {
      out += '\n';
      column = 0;
      line_has_words = false;
    }
    if (!line_has_words) {
      // `column` is either the width of `first`, which the check above leaves below the indent, or
      // 0, so this unsigned subtraction cannot wrap around.
      out += std::string(indent - column, ' ');
      column = indent;
    } else {
      out += ' ';
      ++column;
    }
    out += word;
    column += Columns(word);
    line_has_words = true;
  }
  return out + '\n';
}

// What the usage lines call a RUN argument.
std::string RunWord() {
  //: The name of the argument of --undo in the usage lines of --help: a run's number, as
  //: --history shows it. The mistakes use the same word.
  return Translated(QT_TRANSLATE_NOOP("CommandLine", "RUN"));
}

// `with_null` governs both optional switches, [--null] and [-r]. A command "list" that takes both
// gives "--list [--null] [-r] FOLDER..." for the usage lines and the shorter "--list FOLDER..."
// for the list of commands, where the description column is narrow.
std::string CommandSyntax(const CommandOption& command, bool with_null) {
  std::string syntax = std::string("--") + command.name;
  if (with_null && command.takes_null) syntax += " [--null]";
  if (with_null && command.takes_folders) syntax += " [-r]";
  if (command.takes_folders) syntax += " " + FolderWord() + "...";
  if (command.takes_run) syntax += " [" + RunWord() + "]";
  return syntax;
}

// A run's number as --history shows it: decimal digits only, from 1 on.
std::optional<std::uint64_t> RunNumber(const std::string& text) {
  // At most eight digits keep the number under 100,000,000, so the sum below cannot overflow.
  // Leading zeros count towards the eight: "007" is 7, while "000000001" is refused.
  if (text.empty() || text.size() > 8) return std::nullopt;
  std::uint64_t number = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    number = number * 10 + static_cast<std::uint64_t>(c - '0');
  }
  if (number == 0) return std::nullopt;
  return number;
}

// The word before the last name when CommandNames lists several.
enum class Joint { kOr, kAnd };

// "--a", "--a or --b", "--a, --b or --c" (or "and"): the commands that `wanted` picks.
template <typename Wanted>
std::string CommandNames(std::span<const CommandOption> commands, Wanted wanted,
                         Joint joint = Joint::kOr) {
  std::vector<std::string> names;
  for (const CommandOption& command : commands) {
    if (wanted(command)) names.push_back(std::string("--") + command.name);
  }
  if (names.empty()) return {};
  std::string head = names.front();
  // Commas join all names but the last, which goes in through the translated phrase, so that a
  // language can place its own "or". With a, b and c, `head` becomes "--a, --b" and then "--a, --b
  // or --c"; with two names this loop does nothing.
  for (std::size_t i = 1; i + 1 < names.size(); ++i) head += ", " + names[i];
  if (names.size() == 1) return head;
  UserText joined = joint == Joint::kOr ? UserText("CommandLine", "%1 or %2")
                                        : UserText("CommandLine", "%1 and %2");
  return language::Localized(std::move(joined).With(head).With(names.back()));
}

// Starts from a fresh result, so a mistake carries no command and no arguments, even when some had
// been read before it was found.
ParsedCommandLine Mistake(std::string text) {
  ParsedCommandLine parsed;
  parsed.kind = ParsedCommandLine::Kind::kMistake;
  parsed.mistake = std::move(text);
  return parsed;
}

// The option an argument gives a value to ("--list=a"), before any "--"; empty when none does.
std::string OptionGivenAValue(const std::vector<std::string>& arguments) {
  for (const std::string& argument : arguments) {
    if (argument == "--") break;
    const std::size_t equals = argument.find('=');
    // Only arguments with two dashes count: a FOLDER such as "music=old" may hold an equals sign.
    // After a bare "--" even "--a=b" is a FOLDER.
    if (argument.starts_with("--") && equals != std::string::npos)
      return argument.substr(0, equals);
  }
  return {};
}

// Called only after Qt's parse has failed. Tries the causes from the most specific to the least,
// so Qt's own wording is the last resort.
std::string ParserMistake(const QCommandLineParser& parser,
                          const std::vector<std::string>& arguments) {
  // Qt reports the names without dashes and in the escaped form they were parsed in. Both are
  // undone here: "x" becomes "-x" and "lst" becomes "--lst". Only the first unknown option is
  // named.
  const QStringList unknown = parser.unknownOptionNames();
  if (!unknown.isEmpty()) {
    const std::string name = listing::UnescapedBytes(unknown.front());
    return Localized(UserText("CommandLine", "unknown option %1")
                         .With(std::string(name.size() == 1 ? "-" : "--") + name));
  }
  // None of the options takes a value, and that is the one mistake left that the parser finds.
  if (const std::string option = OptionGivenAValue(arguments); !option.empty()) {
    return Localized(UserText("CommandLine", "unexpected value after '%1'").With(option));
  }
  // Anything else in Qt's own words, begun and ended as the program's other mistakes are.
  std::string text = listing::UnescapedBytes(parser.errorText());
  if (!text.empty() && text.back() == '.') text.pop_back();
  // The cast matters: tolower is undefined for a negative char, which a byte from 0x80 up can be.
  if (!text.empty())
    text.front() = static_cast<char>(std::tolower(static_cast<unsigned char>(text.front())));
  return text;
}

}  // namespace

// The order of the checks decides which mistake is reported when there are several: Qt's own
// first, then --version, then two commands at once, then the number of arguments, and last --null
// and --recursive.
ParsedCommandLine ParseCommandLine(const std::vector<std::string>& arguments,
                                   std::span<const CommandOption> commands) {
  QCommandLineParser parser;
  const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
  const QCommandLineOption version(QStringLiteral("version"));
  const QCommandLineOption null(QStringLiteral("null"));
  const QCommandLineOption recursive(QStringList{QStringLiteral("r"), QStringLiteral("recursive")});
  parser.addOptions({help, version, null, recursive});
  std::vector<QCommandLineOption> command_options;
  // Kept in the order of `commands`, because the search for the chosen command below uses one
  // index for both.
  for (const CommandOption& command : commands) command_options.emplace_back(Latin1(command.name));
  for (const QCommandLineOption& option : command_options) parser.addOption(option);

  // Qt's parser works on QStrings; the escaped form gives back every byte of a FOLDER.
  QStringList texts{QStringLiteral("vellicor")};
  for (const std::string& argument : arguments) texts.append(listing::EscapedText(argument));
  // parse() only reports failure; QCommandLineParser::process() would print the error and end the
  // program itself.
  if (!parser.parse(texts)) return Mistake(ParserMistake(parser, arguments));

  ParsedCommandLine parsed;
  // Help wins over every rule below, so "--help --null" shows the help although --null alone is a
  // mistake. An option Qt does not know has already failed above.
  if (parser.isSet(help)) {
    parsed.kind = ParsedCommandLine::Kind::kHelp;
    return parsed;
  }
  if (parser.isSet(version)) {
    // Counts the arguments as given, so a FOLDER, another option or a second --version is refused
    // alike.
    if (arguments.size() > 1) {
      return Mistake(Localized(UserText("CommandLine", "--version takes no other argument")));
    }
    parsed.kind = ParsedCommandLine::Kind::kVersion;
    return parsed;
  }
  // A RUN arrives here too, since Qt cannot tell it from a FOLDER; it is moved to its own field
  // once the command is known.
  for (const QString& folder : parser.positionalArguments()) {
    parsed.arguments.folders.push_back(listing::UnescapedBytes(folder));
  }
  parsed.arguments.null_separated = parser.isSet(null);
  parsed.arguments.recursive = parser.isSet(recursive);
  const std::size_t folder_count = parsed.arguments.folders.size();

  for (std::size_t i = 0; i < commands.size(); ++i) {
    if (!parser.isSet(command_options[i])) continue;
    // Only two different commands clash; the same one given twice is set once and passes. The
    // message names them in table order, not in the order typed.
    if (parsed.command != nullptr) {
      return Mistake(Localized(UserText("CommandLine", "%1 and %2 cannot be used together")
                                   .With(std::string("--") + parsed.command->name)
                                   .With(std::string("--") + commands[i].name)));
    }
    // Points into the caller's table, which therefore has to outlive the result.
    parsed.command = &commands[i];
  }
  // The messages below pick their command names from the table with these, so a new row shows up
  // in them without a change here.
  const auto takes_null = [](const CommandOption& command) { return command.takes_null; };
  const auto takes_folders = [](const CommandOption& command) { return command.takes_folders; };
  if (parsed.command == nullptr) {
    if (parsed.arguments.null_separated) {
      return Mistake(Localized(UserText("CommandLine", "--null goes only with %1")
                                   .With(CommandNames(commands, takes_null))));
    }
    if (parsed.arguments.recursive) {
      return Mistake(Localized(UserText("CommandLine", "--recursive goes only with %1")
                                   .With(CommandNames(commands, takes_folders))));
    }
    if (folder_count > 1) {
      return Mistake(
          Localized(UserText("CommandLine", "the window opens one FOLDER; %1 take several")
                        .With(CommandNames(commands, takes_folders, Joint::kAnd))));
    }
    // `kind` is still its default, kWindow, and `folders` holds one entry or none.
    return parsed;
  }
  const std::string name = std::string("--") + parsed.command->name;
  if (parsed.command->takes_folders && folder_count == 0) {
    return Mistake(Localized(UserText("CommandLine", "%1 needs at least one FOLDER").With(name)));
  }
  if (parsed.command->takes_run && folder_count > 0) {
    if (folder_count > 1) {
      return Mistake(Localized(UserText("CommandLine", "%1 takes one RUN at most").With(name)));
    }
    // The text "12" becomes run 12 and `folders` is emptied, so the command does not also see it
    // as a folder. Without a RUN the field stays empty.
    parsed.arguments.run = RunNumber(parsed.arguments.folders.front());
    if (!parsed.arguments.run) {
      return Mistake(Localized(
          UserText("CommandLine", "RUN is the number of a run that --history shows, not '%1'")
              .With(parsed.arguments.folders.front())));
    }
    parsed.arguments.folders.clear();
  } else if (!parsed.command->takes_folders && folder_count > 0) {
    return Mistake(Localized(UserText("CommandLine", "%1 takes no FOLDER").With(name)));
  }
  if (parsed.arguments.null_separated && !parsed.command->takes_null) {
    return Mistake(Localized(UserText("CommandLine", "--null does not go with %1").With(name)));
  }
  if (parsed.arguments.recursive && !parsed.command->takes_folders) {
    return Mistake(
        Localized(UserText("CommandLine", "--recursive does not go with %1").With(name)));
  }
  // Set last, so that kCommand means every check above has passed.
  parsed.kind = ParsedCommandLine::Kind::kCommand;
  return parsed;
}

std::string UsageText(std::span<const CommandOption> commands) {
  const std::string folder = FolderWord();
  // The lines after the first stand under its "vellicor".
  const std::string usage = Translated(QT_TRANSLATE_NOOP("CommandLine", "Usage:")) + " ";
  // Measured in columns rather than bytes, since the translated "Usage:" may hold characters of
  // several bytes.
  const std::string indent(Columns(usage), ' ');
  std::string text = usage + "vellicor [" + folder + "]\n";
  for (const CommandOption& command : commands) {
    text += indent + "vellicor " + CommandSyntax(command, true) + "\n";
  }
  text += indent + "vellicor --help | --version\n\n";
  text += Wrapped("", 0, Translated(kAbout)) + "\n" +
          Translated(QT_TRANSLATE_NOOP("CommandLine", "Commands:")) + "\n";
  for (const CommandOption& command : commands) {
    // "  --list FOLDER..." is 18 columns wide, so its description starts after four spaces; a
    // syntax of 22 columns or more has it on the next line.
    text += Wrapped("  " + CommandSyntax(command, false), kDescriptionColumn,
                    Translated(command.description));
  }
  text += "\n" + Translated(QT_TRANSLATE_NOOP("CommandLine", "Options:")) + "\n";
  text += Wrapped("  --null", kDescriptionColumn, Translated(kNullDescription));
  text += Wrapped("  -r, --recursive", kDescriptionColumn, Translated(kRecursiveDescription));
  text += Wrapped("  -h, --help", kDescriptionColumn, Translated(kHelpDescription));
  text += Wrapped("  --version", kDescriptionColumn, Translated(kVersionDescription));
  text += "\n" + Wrapped("", 0, Translated(kRows)) + "\n" +
          Wrapped("", 0, Translated(kExitStatus)) + "\n" +
          Translated(QT_TRANSLATE_NOOP("CommandLine", "Examples:")) + "\n";
  for (const Example& example : kExamples) {
    text += Wrapped("  " + std::string(example.command), kExampleColumn,
                    Translated(example.description));
  }
  return text;
}

}  // namespace vellicor::cli
