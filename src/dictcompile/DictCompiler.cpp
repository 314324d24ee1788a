#include "DictCompiler.h"

#include "platform/TextEncoding.h"
#include "spelling/soundex/Soundex.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

void DictCompiler::addWord(const QString& word) {
    if (word.isEmpty())
        return;
    const QString code = SoundexCode(word);
    const QString key = SoundexKey(code);
    const auto found = m_lineOfCode.constFind(key);
    if (found == m_lineOfCode.constEnd()) {
        m_lineOfCode.insert(key, m_codes.size());
        m_codes.append(code);
        m_tableLines.append(word + u',');
        return;
    }
    QString& line = m_tableLines[*found];
    line.append(word);
    line.append(u',');
}

bool ReadLineFile(const QString& path, QStringList* lines, QString* error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("Cannot open file \"%1\". %2").arg(path, file.errorString());
        return false;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        *error = QStringLiteral("Cannot read file \"%1\". %2").arg(path, file.errorString());
        return false;
    }
    *lines = TextEncoding::splitLines(TextEncoding::decode(bytes));
    return true;
}

bool WriteLineFile(const QString& path, const QStringList& lines, QString* error) {
    qsizetype length = 0;
    for (const QString& line : lines)
        length += line.size() + 2;
    QString text;
    text.reserve(length);
    for (const QString& line : lines) {
        text.append(line);
        text.append(QLatin1StringView("\r\n"));
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = QStringLiteral("Cannot create file \"%1\". %2").arg(path, file.errorString());
        return false;
    }
    file.write(TextEncoding::encode(text));
    if (!file.commit()) {
        *error = QStringLiteral("Cannot write file \"%1\". %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

DictCompileResult CompileDictFiles(const QString& dictPath, const QString& hashPath,
                                   const QString& tablePath, const DictCompileProgress& progress) {
    DictCompileResult result;
    if (dictPath.isEmpty() || !QFileInfo(dictPath).isFile())
        return result;
    result.outcome = DictCompileResult::Outcome::Failed;
    QStringList words;
    if (!ReadLineFile(dictPath, &words, &result.error))
        return result;
    if (progress.started)
        progress.started(words.size());
    DictCompiler compiler;
    for (qsizetype i = 0; i < words.size(); ++i) {
        if (progress.line)
            progress.line(i);
        compiler.addWord(words.at(i));
    }
    if (!WriteLineFile(hashPath, compiler.codes(), &result.error) ||
        !WriteLineFile(tablePath, compiler.tableLines(), &result.error))
        return result;
    result.outcome = DictCompileResult::Outcome::Done;
    return result;
}

QString ReplaceExtension(const QString& path, const QString& extension) {
    const qsizetype nameStart = path.lastIndexOf(u'/') + 1;
    const qsizetype dot = path.lastIndexOf(u'.');
    return (dot >= nameStart ? path.left(dot) : path) + extension;
}
