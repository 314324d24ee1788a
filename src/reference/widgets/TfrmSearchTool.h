#pragma once

#include <QDialog>

#include <functional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QUrl;

// The search tool ("Search Form"): opens a web search for a term in one of the research search
// engines, in the system's web browser. The last engine, option, text and window place are kept
// in the settings group "SearchTool" of the store "Brindle".
class TfrmSearchTool : public QDialog {
    Q_OBJECT
public:
    // Opens an address in the browser; false when it could not. Tests record instead.
    using UrlOpener = std::function<bool(const QUrl&)>;

    explicit TfrmSearchTool(QWidget* parent = nullptr, UrlOpener opener = {});
    ~TfrmSearchTool() override;

    QLineEdit* txtSearch() const { return m_txtSearch; }
    QComboBox* cboengine() const { return m_cboengine; }
    QCheckBox* chkAllText() const { return m_chkAllText; }

    // The Search button: opens the selected engine's address for the search text. The dialog
    // stays open; an address the system cannot open is ignored.
    void btnSearchClick();
    // The address the Search button opens now.
    QString searchAddress() const;

    void restoreSettings();
    void saveSettings() const;

protected:
    void done(int result) override;

private:
    void buildControls();

    UrlOpener m_opener;
    QLineEdit* m_txtSearch = nullptr;
    QComboBox* m_cboengine = nullptr;
    QCheckBox* m_chkAllText = nullptr;
};
