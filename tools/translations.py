#!/usr/bin/env python3
"""The translations against the sources.

  translations.py update LUPDATE [LANGUAGE...]
      Brings every translations/vellicor_*.ts up to date with the sources (new texts come in
      unfinished, texts no longer used go), and starts a file for each LANGUAGE given
      (de, pt_BR, ...) that has none yet.
  translations.py check LUPDATE
      Fails when a .ts file is not what `update` would make of it, or holds an entry that is
      unfinished, vanished or obsolete, or a translation that leaves out or adds a %1..%9 or
      %n of its source text.

lupdate collects tr(), QT_TRANSLATE_NOOP, translate() and, in the renaming logic, which has
no Qt, the UserText and CountedUserText calls (rename/base/user_text.h).
"""

import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

ROOT = pathlib.Path(__file__).resolve().parent.parent
TRANSLATIONS = ROOT / "translations"
SOURCES = ["app", "cli", "language", "listing", "rename", "ui"]
LUPDATE_OPTIONS = [
    "-silent", "-locations", "none", "-no-ui-lines", "-no-obsolete", "-extensions", "cpp,h",
    "-tr-function-alias", "QT_TRANSLATE_NOOP+=UserText,QT_TRANSLATE_N_NOOP+=CountedUserText",
]
PLACEHOLDER = re.compile(r"%([1-9n])")


def ts_files(folder):
    return sorted(folder.glob("vellicor_*.ts"))


def run_lupdate(lupdate, files):
    subprocess.run([lupdate, *LUPDATE_OPTIONS, *SOURCES, "-ts", *map(str, files)], cwd=ROOT,
                   check=True)


def update(lupdate, languages):
    for language in languages:
        if not re.fullmatch(r"[a-z]{2,3}(_[A-Z]{2})?", language):
            sys.exit(f"not a language: {language} (de, pt_BR, ...)")
        new = TRANSLATIONS / f"vellicor_{language}.ts"
        if not new.exists():
            subprocess.run([lupdate, *LUPDATE_OPTIONS, "-target-language", language, *SOURCES,
                            "-ts", str(new)], cwd=ROOT, check=True)
    run_lupdate(lupdate, ts_files(TRANSLATIONS))


def placeholders(text):
    return sorted(set(PLACEHOLDER.findall(text or "")))


def defects(path):
    found = []
    for context in ElementTree.parse(path).getroot().iter("context"):
        context_name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source")
            where = f"{path.name}: {context_name}: {source!r}"
            translation = message.find("translation")
            kind = translation.get("type")
            if kind in ("unfinished", "vanished", "obsolete"):
                found.append(f"{where} is {kind}")
                continue
            forms = ([form.text for form in translation.iter("numerusform")]
                     if message.get("numerus") == "yes" else [translation.text])
            for form in forms:
                if not form:
                    found.append(f"{where} has an empty translation")
                elif placeholders(form) != placeholders(source):
                    found.append(f"{where}: the translation {form!r} has "
                                 f"{placeholders(form)}, the source {placeholders(source)}")
    return found


def check(lupdate):
    files = ts_files(TRANSLATIONS)
    if not files:
        sys.exit("no translations found in " + str(TRANSLATIONS))
    problems = []
    with tempfile.TemporaryDirectory() as scratch:
        copies = [pathlib.Path(scratch) / path.name for path in files]
        for path, copy in zip(files, copies):
            shutil.copyfile(path, copy)
        run_lupdate(lupdate, copies)
        for path, copy in zip(files, copies):
            if path.read_bytes() != copy.read_bytes():
                problems.append(f"{path.name} is out of date with the sources: run "
                                "tools/translations.py update, then translate what is new")
    for path in files:
        problems += defects(path)
    for problem in problems:
        print(problem, file=sys.stderr)
    return 1 if problems else 0


def main(arguments):
    if len(arguments) >= 2 and arguments[0] == "update":
        update(arguments[1], arguments[2:])
        return 0
    if len(arguments) == 2 and arguments[0] == "check":
        return check(arguments[1])
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
