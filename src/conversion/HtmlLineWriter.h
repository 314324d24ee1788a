#pragma once

#include <QString>
#include <QStringList>

#include <memory>

// Collects the HTML that the RTF converter writes in small pieces, cleans away tag pairs that
// enclose nothing, cuts the text into lines after each "<P>" and "<BR>" (or after a tag once a run
// grows long), links "http://" addresses and hands every finished line to the output text, each
// line ended by CR LF.
class HtmlLineWriter {
public:
    // One clean-up pattern; a new one goes to the front, so the list runs in reverse order of
    // adding.
    struct slelem {
        QString Pattern;
        std::unique_ptr<slelem> Next;
    };

    explicit HtmlLineWriter(bool optimize = false);
    ~HtmlLineWriter();
    HtmlLineWriter(const HtmlLineWriter&) = delete;
    HtmlLineWriter& operator=(const HtmlLineWriter&) = delete;

    // Appends text to the buffer and puts every complete line into the output.
    void WriteHtml(const QString& text);
    // The text with empty and back-to-back tag pairs removed, repeated until nothing changes.
    QString OptimizeHtml(const QString& text) const;
    // One output line with each "http://" address wrapped in a link.
    static QString LinkUrls(const QString& line);

    // Puts a clean-up pattern at the front of the list (used only with the optimize option).
    void AddPattern(const QString& pattern);
    // The patterns front to back.
    QStringList patterns() const;

    // Puts a line into the output unchanged (no cleaning, no links).
    void putLine(const QString& line);
    // The text not yet put into the output as a line.
    const QString& buffer() const { return m_buffer; }
    // Takes the buffer away, leaving it empty.
    QString takeBuffer();

    bool optimize() const { return m_optimize; }
    // Room for about this many characters of output.
    void reserveOutput(qsizetype size) { m_output.reserve(size); }
    // Everything put so far, lines ended by CR LF.
    const QString& output() const { return m_output; }

private:
    void putLinkedLine(const QString& line);
    // Position just after the first "<P>", or else the first "<BR>", at or after `from`; -1 when
    // there is none.
    static qsizetype findCut(const QString& text, qsizetype from);

    bool m_optimize;
    std::unique_ptr<slelem> m_patterns;
    QString m_buffer;
    // The buffer holds no "><": it is then its own cleaned form (every clean-up pattern is two
    // adjacent tags) and has no cut, so appending needs to look only at the new text.
    bool m_bufferPlain = true;
    // The buffer is its own cleaned form (it was cleaned, or cleaning changed nothing).
    bool m_bufferClean = true;
    QString m_output;
};

// Replaces every occurrence of `find` by `repl`, scanning left to right and going on after each
// inserted text (exact, case-sensitive).
QString ReplaceAll(const QString& text, const QString& find, const QString& repl);
