/*
 * Finds a given name in a list of text lines and builds an HTML page of its meanings and related
 * spellings. loadList() reads the lines, readLine() splits each into hyphen-separated spellings
 * and a meaning, and buildPage() collects what linesForEntry() makes of them. The derivatives on
 * the page are LOOKUP links; lookupTarget() gets the name back out of such a link, ready for
 * another buildPage() call.
 */
#include "reference/NameLookup.h"

#include "platform/Errors.h"
#include "platform/ProgramDir.h"
#include "platform/TextEncoding.h"
#include "texttools/StringUtils.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace NameLookup {

namespace {

const QString kPageStart = QStringLiteral("<HTML><HEAD><TITLE>Name Search Results</TITLE></HEAD>");
const QString kMaleBody =
    QStringLiteral("<body bgcolor=\"#92C5EF\" text=\"#000000\" link=\"#0000FF\" vlink=\"#0000FF\" "
                   "alink=\"#FF0000\">");
const QString kMaleHeading = QStringLiteral("<H1 align=\"center\">Boy's Name Lookup</h1>");
const QString kFemaleBody =
    QStringLiteral("<body bgcolor=\"#D294ED\" text=\"#000000\" link=\"#0000FF\" vlink=\"#0000FF\" "
                   "alink=\"#FF0000\">");
const QString kFemaleHeading = QStringLiteral("<H1 align=\"center\">Girls's Name Lookup</h1>");
const QString kSeparator = QStringLiteral("<HR Width=30% align=\"center\">");
const QString kNoMatch = QStringLiteral("<h3>No Name Matches Found</h3>");

QString removeQuotes(const QString& s) {
    return StringUtils::ReplaceText(s, QStringLiteral("\""), QString(), true);
}

QString nameParagraph(const QString& variant, const QString& meaning) {
    return QStringLiteral("<P><B>Name</B> (<I>") + variant + QStringLiteral("</I>) means ") +
           meaning;
}

// Each name is trimmed because it serves as both link target and link text. An empty list still
// gives the heading and an empty paragraph.
QString derivativesLine(const QStringList& derivatives) {
    QString line = QStringLiteral("<h3>Derivatives</h3><P>");
    for (const QString& d : derivatives) {
        const QString name = StringUtils::Trim(d);
        line += QStringLiteral("<A href=\"LOOKUP://") + name + QStringLiteral("\">") + name +
                QStringLiteral("</a><BR>");
    }
    return line + QStringLiteral("</P>");
}

// The page lines one list line adds for the upper-cased name `key`: a name paragraph for each
// spelling equal to it, then the other spellings as derivatives. Nothing when no spelling is
// equal (the name may still occur inside a longer spelling).
QStringList linesForEntry(const QString& line, const QString& key) {
    const NameLine entry = readLine(line);
    // A first filter on the whole field: "AM" passes it for James-Jim but equals neither spelling,
    // so the result is still empty.
    if (!StringUtils::UpperCase(entry.variantsField).contains(key))
        return {};
    QStringList page;
    QStringList derivatives;
    // For the spellings James-Jim-Jamie and the key JIM, Jim gets the name paragraph while James
    // and Jamie become derivatives.
    for (const QString& variant : entry.variants) {
        if (StringUtils::UpperCase(StringUtils::Trim(variant)) == key)
            page.append(nameParagraph(variant, entry.meaning));
        else
            derivatives.append(variant);
    }
    if (page.isEmpty())
        return {};
    page.append(derivativesLine(derivatives) + kSeparator);
    return page;
}

} // namespace

NameLine readLine(const QString& line) {
    QStringList fields;
    StringUtils::SplitAt(fields, line, QStringLiteral(","));
    NameLine result;
    if (!fields.isEmpty())
        result.variantsField = removeQuotes(fields.at(0));
    if (fields.size() > 1)
        result.meaning = StringUtils::Trim(removeQuotes(fields.at(1)));
    // Covers a missing meaning as well as one that is blank once its quotes are removed.
    if (result.meaning.isEmpty())
        result.meaning = QStringLiteral("Unknown?");
    // Split after the quotes are gone, so the first and last spelling carry none.
    StringUtils::SplitAt(result.variants, result.variantsField, QStringLiteral("-"));
    return result;
}

QString firstName(const QString& line) {
    const NameLine entry = readLine(line);
    // Falls back to the whole field when the split gave no spelling.
    return entry.variants.isEmpty() ? entry.variantsField : entry.variants.first();
}

QString buildPage(const QStringList& list, const QString& name, Gender gender) {
    const QString key = StringUtils::UpperCase(StringUtils::Trim(name));
    // A blank name gives an empty string instead of a page; an empty key would pass the contains()
    // filter for every line.
    if (key.isEmpty())
        return {};
    const bool male = gender == Gender::Male;
    QStringList page{kPageStart, male ? kMaleBody : kFemaleBody,
                     male ? kMaleHeading : kFemaleHeading};
    // A name may match several lines, each adding its own section; the no-match heading comes
    // once, when none did.
    bool found = false;
    for (const QString& line : list) {
        const QStringList added = linesForEntry(line, key);
        found = found || !added.isEmpty();
        page += added;
    }
    if (!found)
        page.append(kNoMatch);
    page.append(QStringLiteral("</BODY>"));
    page.append(QStringLiteral("</HTML>"));
    return page.join(u'\n') + u'\n';
}

QString lookupTarget(const QString& link) {
    const QString scheme = StringUtils::URLSchemePart(link);
    if (StringUtils::UpperCase(scheme) != QLatin1String(kLookupScheme))
        return {};
    // The last segment of what follows the scheme, without a query: LOOKUP://James gives James.
    QString rest = link.mid(link.indexOf(u':') + 1);
    // The query goes first, so a slash inside it is not taken for the last one: //James?x=1
    // becomes //James, then James. Without a slash lastIndexOf() gives -1 and the whole rest is
    // kept.
    rest = rest.left(rest.indexOf(u'?') < 0 ? rest.size() : rest.indexOf(u'?'));
    return StringUtils::Trim(rest.mid(rest.lastIndexOf(u'/') + 1));
}

QString listPath(Gender gender) {
    return ProgramDir::filePath(gender == Gender::Male ? QStringLiteral("Names/Boys.txt")
                                                       : QStringLiteral("Names/Girls.txt"));
}

bool loadList(const QString& path, QStringList* lines, QString* error) {
    bool ok = false;
    const QString text = TextEncoding::readFile(path, &ok);
    if (!ok)
        return Errors::fail(
            error, QCoreApplication::translate("NameLookup", "Cannot read the name list %1")
                       .arg(QFileInfo(path).fileName()));
    // Cleared after the read has succeeded, so a failed load leaves the caller's list as it was.
    lines->clear();
    for (const QString& line : TextEncoding::splitLines(text)) {
        // Blank lines are dropped, but the lines kept are stored untrimmed.
        if (!StringUtils::Trim(line).isEmpty())
            lines->append(line);
    }
    return true;
}

} // namespace NameLookup
