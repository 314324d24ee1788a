#pragma once

#include <QDialog>

#include <QList>
#include <QPointF>

#include <functional>

class QComboBox;
class QGraphicsScene;
class QGraphicsView;
class QLabel;
class QPrintDialog;
class QPrinter;
class QPrintPreviewWidget;
class QSpinBox;
class QTextDocument;

// The print preview window: the pages of the text as they will print, with boxes for the
// columns and rows of pages shown, the zoom, the spaces between pages and the scale mode, and a
// row to turn the pages (Ctrl+Page Up, Ctrl+Page Down, Ctrl+Home, Ctrl+End), zoom in and out and
// close. A number box takes effect when its up-down button is clicked, not while it is typed in.
class TfrmPreview : public QDialog {
    Q_OBJECT
public:
    // Scale modes, in the order of the "Scale Mode:" list.
    enum ScaleMode { FullPage = 0, PageWidth, UseScale, UseAutoScale, UseColsRows };

    TfrmPreview(const QTextDocument& page, QPrinter& printer, QWidget* parent = nullptr);

    // What "&Setup" runs (the printer setup command).
    void setSetupHandler(std::function<void()> handler) { m_setup = std::move(handler); }
    // Told the message when "&Print" could not print.
    void setFailureHandler(std::function<void(const QString&)> handler) {
        m_failed = std::move(handler);
    }
    // Shows the print dialog of "&Print"; the window's own shows Qt's print dialog.
    void setPrintDialogRunner(std::function<bool(QPrintDialog&)> runner) {
        m_runPrintDialog = std::move(runner);
    }

    // The settings the preview took.
    int columns() const { return m_columns; }
    int rows() const { return m_rows; }
    int zoomPercent() const;
    int verticalSpacing() const { return m_verticalSpacing; }
    int horizontalSpacing() const { return m_horizontalSpacing; }
    ScaleMode scaleMode() const { return m_scaleMode; }
    int pageCount() const;
    // The page the preview shows at its top (from 1).
    int currentPage() const;
    // Turns to the page, kept within the first and the last.
    void goToPage(int page);
    QPrintPreviewWidget* previewControl() const { return m_pd; }
    // Where the pages lie in the preview, in page order (scene units of the preview).
    QList<QPointF> pagePositions() const;

    // Sets the print dialog of "&Print" to print all pages, with page numbers from 1 to the
    // number of preview pages when there are any.
    static void preparePrintDialog(QPrintDialog& dialog, int pageCount);

    // "&Print": the preview's print dialog; on OK the whole text prints as the job "Varnel".
    void printFromPreview();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QSpinBox* addNumberBox(class QHBoxLayout* row, const QString& label, const char* editName,
                           const char* upDownName, int minimum, int maximum, int start,
                           void (TfrmPreview::*apply)(int));
    QWidget* buildNavigationBar();
    void showCurrentPage();
    void stepZoom(bool in);
    void applyScaleMode(int mode);
    void applyColumns(int value);
    void applyRows(int value);
    void applyZoom(int value);
    void applyVerticalSpacing(int value);
    void applyHorizontalSpacing(int value);
    void showPages();
    void showTakenValues();
    void spacePages();
    void spacePagesInGrid();
    void fitColumnsAndRows();
    QGraphicsView* pageView() const;
    QGraphicsScene* pageScene() const;

    const QTextDocument& m_page;
    QPrinter& m_printer;
    QPrintPreviewWidget* m_pd = nullptr;
    QComboBox* m_cbScaleMode = nullptr;
    QSpinBox* m_udCols = nullptr;
    QSpinBox* m_udRows = nullptr;
    QSpinBox* m_udZoom = nullptr;
    QSpinBox* m_udVertSpacing = nullptr;
    QSpinBox* m_udHorzSpacing = nullptr;
    QSpinBox* m_sePage = nullptr;
    QLabel* m_lblPageCount = nullptr;
    bool m_showingPage = false; // the page box follows the preview
    int m_columns = 1;
    int m_rows = 1;
    int m_verticalSpacing = 8;
    int m_horizontalSpacing = 8;
    ScaleMode m_scaleMode = PageWidth;
    bool m_spacingPages = false;          // spacePages is at work
    QObject* m_watchedViewport = nullptr; // resizes refit the columns and rows
    std::function<void()> m_setup;
    std::function<bool(QPrintDialog&)> m_runPrintDialog;
    std::function<void(const QString&)> m_failed;
};
