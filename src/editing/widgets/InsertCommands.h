#pragma once

#include <QByteArray>
#include <QImage>
#include <QObject>

#include <functional>
#include <optional>

class CommandTable;
class EditorContext;
class FormatCommands;
class Prompter;
class RichEditor;

// The insertions into the text page: a picture from a file, a node icon, a text file appended at
// the end, and the embedded objects. The embedded objects of the page are pictures: Insert
// Object offers the kinds there are (a picture from a file), Object Properties sets the shown
// size of the picture that is selected.
class InsertCommands : public QObject {
    Q_OBJECT
public:
    InsertCommands(CommandTable& table, EditorContext& editor, Prompter& prompter,
                   QObject* parent = nullptr);

    void InsertPicture();
    void InsertIcon();
    void InsertFromFile();
    void InsertObject();
    void InsertObjectProperties();

    // Chooses a node icon; the icon chooser unless replaced (tests).
    std::function<std::optional<int>()> chooseIcon;

    // Reads a picture file of any format the image readers know; JPEG files keep their bytes,
    // other pictures are stored as PNG when the page is written. False with the reader's reason.
    static bool insertPictureFile(RichEditor& editor, const QString& path, QString* error);
    // Puts `image` at the selection (unless that would change protected text); `jpeg`, when not
    // empty, holds the JPEG bytes kept for the page file.
    static bool insertPicture(RichEditor& editor, const QImage& image, const QByteArray& jpeg = {});
    // The file dialog filter of every picture format that can be read.
    static QString pictureFilter();

private:
    bool insertPictureFromDialog();

    EditorContext& m_editor;
    Prompter& m_prompter;
};

struct WindowContext;

// Connects the insertion commands, and hands the node icon list to `format` for InsertAll.
void installInsertions(WindowContext& context, FormatCommands& format);
