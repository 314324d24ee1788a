#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

// A small HTML tokenizer: cuts a page into tags and runs of text, with no model of nesting.

// One item of a page: a tag or a run of text.
class THTMLItem {
public:
    virtual ~THTMLItem() = default;
    virtual bool isTag() const = 0;
};

// A parameter of a tag, as KEY=value.
class THTMLParam {
public:
    QString Key; // upper case
    QString Value;
    QString Raw;
    void SetParam(const QString& text);
};

class THTMLTag : public THTMLItem {
public:
    QString Name; // upper case; "/" kept for closing tags
    QString Raw;  // the text between '<' and '>'
    std::vector<THTMLParam> Params;
    bool isTag() const override { return true; }
    void SetTag(const QString& text);
};

class THTMLText : public THTMLItem {
public:
    QString Text; // line feeds as spaces, runs of spaces joined, entities decoded
    QString Raw;
    bool isTag() const override { return false; }
    void SetText(const QString& text);
};

class TvelmHTMLParser {
public:
    QStringList Lines;
    std::vector<std::unique_ptr<THTMLItem>> Items;
    // Fills Items from Lines.
    void Execute();

    // The streaming form over a whole text (line ends CR LF, LF or CR): each item goes to `sink`
    // as soon as it is complete. The item objects are reused, so the sink must not keep them.
    using Sink = std::function<void(const THTMLItem&)>;
    static void Tokenize(QStringView text, const Sink& sink);
};

namespace HtmlEntities {
// The 100 named entities of ISO 8859-1 ("&quot;" ... "&yuml;") with their codes.
struct NamedEntity {
    QString name; // with its '&' and ';'
    int code;
};
const std::vector<NamedEntity>& namedEntities();
// The character of code 0 to 255: a space for codes 0 to 31 and 160, otherwise the character
// that byte stands for in Windows-1252.
QChar codeTableChar(int code);
// Decodes the entities of a text, left to right.
QString decode(const QString& text);
} // namespace HtmlEntities
