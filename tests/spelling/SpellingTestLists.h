#pragma once

#include "spelling/SpellingLists.h"
#include "spelling/soundex/Soundex.h"

#include "TestEnvironment.h"
#include "TestFiles.h"

#include <QStringList>

// Small spelling lists written the way the dictionary compiler writes them: the dictionary, and
// the hash and table files made from a list of suggestion words (codes in first-met order, each
// table line the words of its code followed by commas). `emptyCodes` adds hash lines whose
// table line is empty.
struct SpellingTestLists {
    QString dir = TestEnvironment::freshDir(QStringLiteral("lists")) + u'/';
    SpellingLists lists;

    SpellingTestLists(const QStringList& dictionary, const QStringList& suggestionWords,
                      const QStringList& emptyCodes = {}) {
        QStringList codes;
        QStringList lines;
        for (const QString& word : suggestionWords) {
            const QString code = Soundex::SoundexCode(word);
            qsizetype at = codes.indexOf(code);
            if (at < 0) {
                codes.append(code);
                lines.append(QString());
                at = codes.size() - 1;
            }
            lines[at] += word + u',';
        }
        codes += emptyCodes;
        for (qsizetype i = 0; i < emptyCodes.size(); ++i)
            lines.append(QString());
        write(QStringLiteral("english.dict"), dictionary);
        write(QStringLiteral("english.hash"), codes);
        write(QStringLiteral("english.table"), lines);
        lists.LoadSpellingLists(dir);
    }

    void write(const QString& name, const QStringList& lines) {
        QByteArray bytes;
        for (const QString& line : lines)
            bytes += line.toUtf8() + "\r\n";
        TestFiles::writeBytes(dir + name, bytes);
    }
};
