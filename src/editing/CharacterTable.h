#pragma once

#include <QString>

// The character table a writer inserts with Alt+Scroll Lock: for every code from 32 to 255 the
// code, " = [", the character of that code in Windows-1252, "]" and a tab; a carriage return
// (without line feed) after every ninth entry.
namespace CharacterTable {

QString text();

} // namespace CharacterTable
