#pragma once

#include <QString>

#include <functional>

class DocumentSession;
class DocumentFile;

// Importing a document of the older format (".vrl"): the archive is unpacked into a fresh
// workspace and its tree read; from then on the document is an ordinary one whose file is the
// archive's path with the extension ".bnl".
class LegacyImport {
public:
    LegacyImport(DocumentSession& session, DocumentFile& documentFile);

    // ImportLegacyDocument: false when no file exists at `path` or no tree could be read from
    // the archive (the error is shown and the open document stays as it was).
    bool ImportLegacyDocument(const QString& path);
    // The command "Import Varnel File": the save question, the file dialog, the import.
    void fileImportCog();

    // The document path a legacy archive becomes: its extension changed to ".bnl".
    static QString documentPathFor(const QString& legacyPath);

private:
    DocumentSession& m_session;
    DocumentFile& m_documentFile;
};
