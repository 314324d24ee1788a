// Build step that makes the shipped dictionary: "dict" turns the system word list into
// english.dict, "compile" compiles it into english.hash and english.table with the same code as
// the dictcompile window.
#include "DictCompiler.h"
#include "WordListImport.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

int fail(const QString& message) {
    std::fprintf(stderr, "varnel-dictbuild: %s\n", qPrintable(message));
    return 1;
}

int makeDictionary(const QString& wordListPath, const QString& dictPath) {
    QStringList lines;
    QString error;
    if (!DictCompile::readLineFile(wordListPath, &lines, &error))
        return fail(error);
    if (!DictCompile::writeLineFile(dictPath, WordListImport::dictionaryFromWordList(lines),
                                    &error))
        return fail(error);
    return 0;
}

int compile(const QString& dictPath, const QString& hashPath, const QString& tablePath) {
    QString error;
    if (!DictCompile::compileDictFiles(dictPath, hashPath, tablePath, {}, &error))
        return fail(error);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() == 3 && args.at(0) == u"dict")
        return makeDictionary(args.at(1), args.at(2));
    if (args.size() == 4 && args.at(0) == u"compile")
        return compile(args.at(1), args.at(2), args.at(3));
    return fail(QStringLiteral("usage: varnel-dictbuild dict WORDLIST DICT | "
                               "compile DICT HASH TABLE"));
}
