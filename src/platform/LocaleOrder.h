#pragma once

#include <QCollator>

// The order names are listed in (the scanned files, imported folders, sorted nodes): the user
// locale's collation, without regard to case, accents sorted with their letters and numbers
// compared as numbers ("Chapter 2" before "Chapter 10"), as the desktop's file managers sort.
namespace LocaleOrder {

// The collation of the user's locale; the C and POSIX locales have none of their own, so they
// sort by the language-neutral root collation instead of by character codes.
QCollator collator();

} // namespace LocaleOrder
