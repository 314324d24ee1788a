/*
 * Shows the meanings of a word as a tree of parts of speech, senses and synonyms, from which the
 * user looks up further words or chooses one. The constructor, the Look Up button, Return in the
 * word box and a double-click in the tree all lead to lookUp, which asks the thesaurus and lets
 * showMeanings rebuild the tree and the status line. copyChoice puts the choice into m_chosen,
 * then either accepts the dialog or, when m_closeOnCopy is off, stays open and reports the choice.
 */
#include "ThesaurusWindow.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Long names of the parts of speech MyThes writes in brackets.
QString partOfSpeechTitle(const QString& tag) {
    // Built at the first call, so the titles keep the interface language in force at that moment.
    static const QHash<QString, QString> titles{
        {QStringLiteral("noun"), QCoreApplication::translate("ThesaurusWindow", "Noun")},
        {QStringLiteral("verb"), QCoreApplication::translate("ThesaurusWindow", "Verb")},
        {QStringLiteral("adj"), QCoreApplication::translate("ThesaurusWindow", "Adjective")},
        {QStringLiteral("adv"), QCoreApplication::translate("ThesaurusWindow", "Adverb")},
    };
    // A tag outside the table is shown as it stands; a meaning without a part of speech comes
    // under "Other".
    return titles.value(tag, tag.isEmpty() ? QCoreApplication::translate("ThesaurusWindow", "Other")
                                           : tag);
}

} // namespace

ThesaurusWindow::ThesaurusWindow(const Thesaurus& thesaurus, const QString& word, bool closeOnCopy,
                                 QWidget* parent, Thesaurus::StemsFunction stems)
    : QDialog(parent), m_thesaurus(thesaurus), m_stems(std::move(stems)),
      m_closeOnCopy(closeOnCopy) {
    setObjectName(QStringLiteral("ThesaurusWindow"));
    setWindowTitle(tr("Thesaurus"));
    resize(420, 460);

    m_word = new QLineEdit(this);
    m_word->setObjectName(QStringLiteral("txtWord"));
    auto* lookUpButton = new QPushButton(tr("&Look Up"), this);
    lookUpButton->setObjectName(QStringLiteral("btnLookUp"));
    auto* wordRow = new QHBoxLayout;
    auto* wordLabel = new QLabel(tr("&Word"), this);
    wordLabel->setBuddy(m_word);
    wordRow->addWidget(wordLabel);
    wordRow->addWidget(m_word, 1);
    wordRow->addWidget(lookUpButton);

    m_meanings = new QTreeWidget(this);
    m_meanings->setObjectName(QStringLiteral("tvMeanings"));
    m_meanings->setHeaderHidden(true);
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("lblStatus"));

    auto* buttons = new QDialogButtonBox(this);
    // An action button: the box makes its first accepting button the default one, which Return
    // would press.
    m_copy = buttons->addButton(tr("&Copy"), QDialogButtonBox::ActionRole);
    m_copy->setObjectName(QStringLiteral("btnCopy"));
    QPushButton* close = buttons->addButton(tr("C&lose"), QDialogButtonBox::RejectRole);
    close->setObjectName(QStringLiteral("btnClose"));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(wordRow);
    layout->addWidget(m_meanings, 1);
    layout->addWidget(m_status);
    layout->addWidget(buttons);

    connect(lookUpButton, &QPushButton::clicked, this, [this] { lookUp(m_word->text()); });
    connect(m_word, &QLineEdit::returnPressed, this, [this] { lookUp(m_word->text()); });
    connect(m_meanings, &QTreeWidget::itemDoubleClicked, this, &ThesaurusWindow::lookUpSelected);
    // The Copy button must not close the window through the button box's accept.
    disconnect(buttons, &QDialogButtonBox::accepted, this, nullptr);
    connect(m_copy, &QPushButton::clicked, this, &ThesaurusWindow::copyChoice);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    // Return looks the word up (in the word box) and never presses Copy: the choice replaces
    // the word in the page, so it takes the button itself or Alt+C.
    for (QPushButton* button : {lookUpButton, m_copy, close}) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    m_word->setAccessibleName(tr("Word"));
    m_meanings->setAccessibleName(tr("Meanings and synonyms"));
    // Comes last, because the lookup fills the word box, the tree and the status label created
    // above.
    lookUp(word);
}

void ThesaurusWindow::lookUp(const QString& word) {
    // The box is set before showMeanings runs, which quotes its text and compares it with `found`.
    m_word->setText(word.trimmed());
    QString found;
    const QList<Thesaurus::Meaning> meanings = m_thesaurus.lookup(word, m_stems, &found);
    showMeanings(meanings, found);
}

void ThesaurusWindow::showMeanings(const QList<Thesaurus::Meaning>& meanings,
                                   const QString& found) {
    m_meanings->clear();
    QHash<QString, QTreeWidgetItem*> groups;
    for (const Thesaurus::Meaning& meaning : meanings) {
        // The reference points into the hash, where a new key starts as null, so assigning to
        // `group` below also records the heading. Headings appear in the order in which their part
        // of speech first occurs, not in hash order.
        QTreeWidgetItem*& group = groups[meaning.partOfSpeech];
        if (!group) {
            group = new QTreeWidgetItem(m_meanings, {partOfSpeechTitle(meaning.partOfSpeech)});
            // Without the selectable flag a heading cannot be picked as a word.
            group->setFlags(Qt::ItemIsEnabled);
            QFont bold = group->font(0);
            bold.setBold(true);
            group->setFont(0, bold);
        }
        auto* sense = new QTreeWidgetItem(group, {meaning.headword});
        for (const QString& synonym : meaning.synonyms) {
            // Leaves out a synonym that repeats its sense: under "glad", "glad (related term)" is
            // not listed. Other synonyms keep their note on display, and selectedWord removes it.
            if (Thesaurus::plainWord(synonym) != meaning.headword)
                new QTreeWidgetItem(sense, {synonym});
        }
    }
    m_meanings->expandAll();
    // `found` differs from the word box when a dictionary form supplied the meanings: after a
    // search for "running" the line may name "run", so the user sees whose meanings these are.
    if (meanings.isEmpty())
        m_status->setText(tr("No entry for \"%1\".").arg(m_word->text()));
    else if (found != m_word->text())
        m_status->setText(tr("%1 meaning(s) of \"%2\".").arg(meanings.size()).arg(found));
    else
        m_status->setText(tr("%1 meaning(s).").arg(meanings.size()));
    // Makes the first sense current, so Copy has a choice at once without a click in the tree.
    if (QTreeWidgetItem* first = m_meanings->topLevelItem(0); first && first->childCount() > 0)
        m_meanings->setCurrentItem(first->child(0));
}

QString ThesaurusWindow::selectedWord() const {
    const QTreeWidgetItem* item = m_meanings->currentItem();
    // An item without a parent is a part-of-speech heading, which is no word to look up or copy.
    if (!item || !item->parent())
        return {};
    return Thesaurus::plainWord(item->text(0));
}

void ThesaurusWindow::lookUpSelected() {
    // The word is copied out first, because lookUp clears the tree and so deletes the item it came
    // from. On a heading it is empty and no lookup follows.
    const QString word = selectedWord();
    if (!word.isEmpty())
        lookUp(word);
}

void ThesaurusWindow::copyChoice() {
    const QString selected = selectedWord();
    // The selection in the tree goes before the word box, even if the box has been edited since.
    // The typed word is taken when no word is selected, for example after a lookup without an
    // entry.
    m_chosen = selected.isEmpty() ? m_word->text().trimmed() : selected;
    // In a window that stays open, each further Copy replaces m_chosen, so the last choice counts.
    if (m_closeOnCopy)
        accept();
    else
        m_status->setText(tr("Chosen: %1").arg(m_chosen));
}
