#pragma once

#include "reference/NameLookup.h"

#include <QDialog>
#include <QHash>
#include <QRandomGenerator>
#include <QStringList>

class QAbstractButton;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTextBrowser;
class QUrl;

// The Name Lookup dialog: looks a first name up in the boys' or girls' list and shows its
// meaning and variants as a page whose variant links look those up in turn.
class TfrmNameLookup : public QDialog {
    Q_OBJECT
public:
    // `boys` and `girls` are the lines of the two name lists.
    TfrmNameLookup(QStringList boys, QStringList girls, QWidget* parent = nullptr);

    QLineEdit* txtName() const { return m_txtName; }
    QTextBrowser* wb() const { return m_wb; }
    NameLookup::Gender gender() const;
    void setGender(NameLookup::Gender gender);
    // The page last shown (empty before the first search).
    const QString& pageHtml() const { return m_page; }

    // Search: shows the page for the name in the name box; an empty box does nothing.
    void Button1Click();
    // Random: puts a random name of the selected list into the name box and shows its page.
    void Button2Click();
    // A click on a page link: a LOOKUP link looks its name up; true when it was one.
    bool wbHotSpotClick(const QUrl& link);

private:
    void buildControls();
    void showPopup(const QPoint& pos);
    void showPage(const QString& html);
    const QStringList& selectedList() const;

    QStringList m_lbBoys;
    QStringList m_lbGirls;
    QRandomGenerator m_random;
    QString m_page;
    // The page's link targets as written, by their form after QUrl has read them (QUrl lower-
    // cases the host, which holds the name).
    QHash<QString, QString> m_links;
    QLineEdit* m_txtName = nullptr;
    QRadioButton* m_male = nullptr;
    QRadioButton* m_female = nullptr;
    QTextBrowser* m_wb = nullptr;
};
