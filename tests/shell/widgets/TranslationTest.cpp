// A translation in the program directory's translations folder is loaded for the user's locale
// and reaches the command captions, the dialogs and the messages of the core.
#include "ShellTestWindow.h"
#include "TestEnvironment.h"
#include "document/TreeFile.h"
#include "document/widgets/NodeIcons.h"
#include "document/widgets/TfrmChooseIcon.h"
#include "editing/widgets/FindReplaceDialog.h"
#include "editing/widgets/TfrmTopicProp.h"
#include "platform/ProgramDir.h"
#include "shell/CommandLine.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QStandardItemModel>
#include <QTextBlock>
#include <QTextCursor>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

// A translation installed as the program's, for the duration of a test: by default the German
// test translation.
class TranslatedProgram {
public:
    explicit TranslatedProgram(const QString& qm = QStringLiteral(VARNEL_TEST_QM),
                               const QLocale& locale = QLocale(QLocale::German, QLocale::Germany))
        : m_locale(QLocale()) {
        const QString folder =
            TestEnvironment::freshDir(QStringLiteral("program")) + QStringLiteral("translations/");
        QDir().mkpath(folder);
        m_copied = QFile::copy(qm, folder + QFileInfo(qm).fileName());
        ProgramDir::setOverride(QFileInfo(folder + "..").canonicalFilePath());
        QLocale::setDefault(locale);
        CommandLine::installTranslations(*QCoreApplication::instance());
    }
    ~TranslatedProgram() {
        qDeleteAll(QCoreApplication::instance()->findChildren<QTranslator*>(
            Qt::FindDirectChildrenOnly)); // a translator removes itself when deleted
        QLocale::setDefault(m_locale);
        ProgramDir::setOverride(TestEnvironment::programDir());
    }
    bool copied() const { return m_copied; }

private:
    QLocale m_locale;
    bool m_copied = false;
};

TEST(Translation, LoadedForTheLocaleReachesCommandsDialogsAndCoreMessages) {
    TranslatedProgram german;
    ASSERT_TRUE(german.copied());

    ShellTestWindow w;
    EXPECT_EQ(w.action("FileNew")->text(), QStringLiteral("&Neu"));
    EXPECT_EQ(w.action("FileNew")->statusTip(), QStringLiteral("Neue Datei anlegen"));
    // A text the translation does not hold stays English.
    EXPECT_EQ(w.action("FileOpen")->text(), QStringLiteral("&Open"));

    FindReplaceDialog replace(FindReplaceDialog::Kind::Replace);
    EXPECT_EQ(replace.windowTitle(), QStringLiteral("Ersetzen"));

    QString error;
    EXPECT_FALSE(TreeFile::readTreeStream(
        QByteArray("not a tree"), [](const auto&) {}, nullptr, &error));
    EXPECT_EQ(error, QStringLiteral("Ungültiges Datenformat"));
}

// The translations the build compiles and places beside the programs.
TEST(Translation, TheShippedGermanAndFrenchAreLoadedForTheirLocales) {
    const QString folder = TestEnvironment::buildBinDir() + QStringLiteral("/translations/");
    const struct {
        const char* qm;
        QLocale locale;
        const char* fileNew;
        const char* nothingToPrint;
    } cases[] = {
        {"varnel_de.qm", QLocale(QLocale::German, QLocale::Germany), "&Neu", "Nichts zu drucken"},
        {"varnel_fr.qm", QLocale(QLocale::French, QLocale::France), "&Nouveau",
         "Rien \xc3\xa0 imprimer"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.qm);
        TranslatedProgram program(folder + QLatin1String(c.qm), c.locale);
        ASSERT_TRUE(program.copied());
        ShellTestWindow w;
        EXPECT_EQ(w.action("FileNew")->text(), QString::fromUtf8(c.fileNew));
        EXPECT_EQ(QCoreApplication::translate("PagePrinting", "Nothing to print"),
                  QString::fromUtf8(c.nothingToPrint));
    }
}

// Texts kept in tables (icon names, the statistics labels) and messages with numbers in them
// come out translated, and what the window looks up by the English text still works.
TEST(Translation, TablesAndMessagesWithNumbersAreTranslatedInTheShippedGerman) {
    TranslatedProgram german(TestEnvironment::buildBinDir() +
                             QStringLiteral("/translations/varnel_de.qm"));
    ASSERT_TRUE(german.copied());

    TfrmChooseIcon icons;
    auto* list = icons.findChild<QListWidget*>(QStringLiteral("lvIcons"));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), NodeIcons::kCount);
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("Marineblaue Seite"));
    EXPECT_EQ(list->item(24)->text(), QStringLiteral("Kalender"));
    EXPECT_EQ(NodeIcons::names().at(0), QStringLiteral("Navy Page")) << "the key stays English";

    QStandardItemModel tree;
    TfrmTopicProp properties(TfrmTopicProp::Use::Article, tree, nullptr);
    TfrmTopicProp::Statistics counts;
    counts.totalWords = 1234;
    properties.setStatistics(counts);
    QLineEdit* words = properties.statisticsBox(QStringLiteral("Total Words : "));
    ASSERT_NE(words, nullptr);
    EXPECT_EQ(words->text(), QStringLiteral("1234"));
    QStringList labels;
    for (QLabel* label : properties.findChildren<QLabel*>())
        labels << label->text();
    EXPECT_TRUE(labels.contains(QStringLiteral("Wörter insgesamt: ")))
        << labels.join(u'|').toStdString();

    ShellTestWindow w;
    w.setText(QStringLiteral("one\ntwo"));
    QTextCursor caret(w.editor->document()->lastBlock());
    caret.movePosition(QTextCursor::EndOfBlock);
    w.editor->setTextCursor(caret);
    auto* position = w.window->findChild<QLabel*>(QStringLiteral("sbarPosition"));
    ASSERT_NE(position, nullptr);
    EXPECT_TRUE(position->text().startsWith(u"Zeile: 2 Spalte: 4 Artikel"))
        << position->text().toStdString();
}

TEST(Translation, NoneForTheLocaleKeepsTheEnglishTexts) {
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    ProgramDir::setOverride(TestEnvironment::freshDir(QStringLiteral("bare")));
    CommandLine::installTranslations(*QCoreApplication::instance());

    ShellTestWindow w;
    EXPECT_EQ(w.action("FileNew")->text(), QStringLiteral("&New"));
    // The locale, the program directory and the translations are put back after every case.
}

} // namespace
