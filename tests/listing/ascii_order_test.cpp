/*
 * Holds the quick sort of AsciiOrder against a slow reference, ByCollator, which asks the collator
 * about each pair. Sort either takes a list and must give the reference's order, or declines and
 * must leave the list as it was. The tests run one set of awkward names through several locales,
 * then check when a list must be taken and when it must be declined. The last test goes through
 * SortNames, which follows the default locale, so it sets that default for each pass and puts the
 * old one back at the end.
 */
#include "listing/ascii_order.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <algorithm>

#include "listing/name_order.h"
#include "listing/readable_name.h"

namespace vellicor::listing {
namespace {

using Names = std::vector<std::string>;

// The order every listing had before the quick way: the collator asked about each pair.
Names ByCollator(Names names, const QCollator& collator) {
  // Names the collator finds equal are ordered by their bytes, so exactly one order is right and
  // lists can be compared with EXPECT_EQ. A.it and a.it differ in case alone and compare as 0; the
  // byte 0x41 of A is below 0x61 of a, so A.it comes first.
  std::sort(names.begin(), names.end(), [&](const std::string& a, const std::string& b) {
    const int order = collator.compare(ReadableName(a), ReadableName(b));
    return order != 0 ? order < 0 : a < b;
  });
  return names;
}

// Numeric mode stays at Qt's default, off, so digits compare one by one and 10.it sorts before
// 9.it.
QCollator CollatorOf(const QLocale& locale) {
  QCollator collator(locale);
  collator.setCaseSensitivity(Qt::CaseInsensitive);
  return collator;
}

// Letter case, digits, every punctuation mark, dots, spaces, control characters (which the
// collator ignores), and the letter pairs and letters that some languages sort apart.
const Names kAsciiNames = {
    "b.IT",     "a.it",    "A.it",    "B.it",     "alpha.it", "ALPHA.it", "Alpha.it", "10.it",
    "9.it",     "1.it",    "01.it",   "001.it",   "1a.it",    "a1.it",    "a10.it",   "a9.it",
    "-a.it",    "_a.it",   " a.it",   "a b.it",   "a-b.it",   "a_b.it",   "a.b.it",   "a,b.it",
    "a~b.it",   "a(b).it", "a[b].it", "a{b}.it",  "a'b.it",   "a\"b.it",  "a!b.it",   "a#b.it",
    "a$b.it",   "a%b.it",  "a&b.it",  "a+b.it",   "a=b.it",   "a@b.it",   "a^b.it",   "a`b.it",
    "a|b.it",   "a\\b.it", "a;b.it",  "a:b.it",   "a<b.it",   "a>b.it",   "a?b.it",   "a*b.it",
    "a/b.it",   "ab.it",   "a..it",   "a.it.it",  "a.",       ".a",       "...",      "a",
    "a\x01.it", "\x1f.it", "a\tb.it", "a\x7f.it", "a\nb.it",  "ch.it",    "ci.it",    "cz.it",
    "Ch.it",    "cs.it",   "h.it",    "hz.it",    "aa.it",    "AA.it",    "az.it",    "zz.it",
    "z.it",     "ij.it",   "ii.it",   "y.it",     "i.it",     "I.it",     "Ia.it",    "ib.it",
    "v.it",     "w.it",    "wa.it",   "vb.it",    "ll.it",    "lz.it",    "dz.it",    "dzs.it",
    "ng.it",    "nz.it",   "th.it",   "tz.it",    "x.IT",     "X.it",
};

// Several of these give ASCII letters an order of their own: Czech takes ch as one letter after h,
// Danish sorts aa near the end, Lithuanian puts y beside i.
const QLocale kLocales[] = {
    QLocale(QLocale::English, QLocale::UnitedStates),
    QLocale::c(),
    QLocale(QLocale::German, QLocale::Germany),
    QLocale(QLocale::French, QLocale::France),
    QLocale(QLocale::Swedish, QLocale::Sweden),
    QLocale(QLocale::Turkish, QLocale::Turkey),
    QLocale(QLocale::Czech, QLocale::CzechRepublic),
    QLocale(QLocale::Danish, QLocale::Denmark),
    QLocale(QLocale::Hungarian, QLocale::Hungary),
    QLocale(QLocale::Lithuanian, QLocale::Lithuania),
    QLocale(QLocale::Welsh, QLocale::UnitedKingdom),
};

// The same names, all with one start, as the files of one folder often are.
Names WithSharedStart(const std::string& start) {
  Names names;
  for (const std::string& name : kAsciiNames) names.push_back(start + name);
  return names;
}

TEST(AsciiOrderTest, GivesTheCollatorsOrderOrLeavesTheNamesAlone) {
  for (const QLocale& locale : kLocales) {
    SCOPED_TRACE(locale.name().toStdString());
    const QCollator collator = CollatorOf(locale);
    const AsciiOrder order(collator);
    for (const Names& unsorted : {kAsciiNames, WithSharedStart("Tune"), WithSharedStart("c\x01")}) {
      // Sort works on the list it is given, so it gets a copy and `unsorted` stays whole for both
      // comparisons.
      Names names = unsorted;
      // Either answer passes here as long as the list fits it; the next test insists on true.
      if (order.Sort(names, collator)) {
        EXPECT_EQ(names, ByCollator(unsorted, collator)) << unsorted.front();
      } else {
        EXPECT_EQ(names, unsorted);
      }
    }
  }
}

TEST(AsciiOrderTest, TakesEveryAsciiNameInTheLanguagesOfTheProgram) {
  for (const QLocale& locale :
       {QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::German),
        QLocale(QLocale::French), QLocale(QLocale::Spanish), QLocale(QLocale::Italian),
        QLocale(QLocale::Portuguese, QLocale::Brazil)}) {
    SCOPED_TRACE(locale.name().toStdString());
    const QCollator collator = CollatorOf(locale);
    for (const Names& unsorted : {kAsciiNames, WithSharedStart("Tune")}) {
      Names names = unsorted;
      EXPECT_TRUE(AsciiOrder(collator).Sort(names, collator));
    }
  }
}

TEST(AsciiOrderTest, LeavesNamesThatAreNotPlainAsciiToTheCollator) {
  const QCollator collator = CollatorOf(QLocale(QLocale::English, QLocale::UnitedStates));
  for (const std::string odd : {"\xc3\x84rger.it", "caf\xe9.it", "\xff.it"}) {
    // The two plain names stand in reverse order around the odd one, so a sort that moved them
    // before declining would show.
    Names names = {"b.it", odd, "a.it"};
    EXPECT_FALSE(AsciiOrder(collator).Sort(names, collator)) << odd;
    EXPECT_EQ(names, (Names{"b.it", odd, "a.it"}));
  }
}

// Whichever way each sort goes, every listing keeps the collator's order, also for names that
// are not plain ASCII among plain ones.
TEST(AsciiOrderTest, SortNamesKeepsTheCollatorsOrderInEveryLocale) {
  Names mixed = kAsciiNames;
  for (const std::string odd : {"\xc3\x84rger.it", "caf\xc3\xa9.it", "caf\xe9.it", "\xff.it",
                                "\xe2\x82.it", "\xc4\xb1.it", "\xc4\xb0.it", "\xc3\xa5.it"}) {
    mixed.push_back(odd);
  }
  // A default-made QLocale takes the default in force, so this has to come before the first
  // setDefault.
  const QLocale saved;
  for (const QLocale& locale : kLocales) {
    SCOPED_TRACE(locale.name().toStdString());
    QLocale::setDefault(locale);
    for (const Names& unsorted : {kAsciiNames, mixed}) {
      Names names = unsorted;
      SortNames(names);
      // The collator is asked for inside the loop, after setDefault, so that the reference follows
      // the locale of this pass.
      EXPECT_EQ(names, ByCollator(unsorted, NameCollator()));
    }
  }
  QLocale::setDefault(saved);
}

}  // namespace
}  // namespace vellicor::listing
