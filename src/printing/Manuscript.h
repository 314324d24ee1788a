#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class NodeTreeModel;

// Compiling: the pages of a document, or of one branch, joined in tree order into one
// manuscript file that publishers and readers take.
namespace Manuscript {

enum class Format { Odt, Docx, Epub, Pdf, Markdown, Html, Text };

// What goes between two nodes of the manuscript.
enum class NodeBreak { None, Scene, Page };

// What the manuscript is for. Draft: every node with its title as a heading and the chosen break
// between nodes. Manuscript: standard manuscript format for a submission (one body font, double
// spaced, a title page with the word count, a running header, chapters on new pages, "#" between
// scenes, "END" at the close). Reading: a reading copy in the pages' own fonts and styles.
enum class Preset { Draft, Manuscript, Reading };

// The body font of the manuscript preset.
enum class BodyFont { Times, Courier };

struct Options {
    std::optional<int> branchId; // the node whose branch is compiled; the whole tree when empty
    bool headings = true;        // each node's title as a heading of its level (draft)
    NodeBreak nodeBreak = NodeBreak::Page; // between nodes (draft)
    bool titlePage = true;                 // from the document properties, when they name a title
    Preset preset = Preset::Draft;
    BodyFont bodyFont = BodyFont::Times;
    // Manuscript and reading: the level of the tree that holds the chapters (a heading and a page
    // break before each; the levels above get headings and page breaks too) and the one that holds
    // the scenes (no heading, a scene break between two scenes; 0: no scene breaks). Level 1 is
    // the top of what is compiled, below a book's one top node. Nodes between and below run on.
    int chapterLevel = 1;
    int sceneLevel = 2;
};

// The deepest level a chapter or a scene can be at.
constexpr int kDeepestLevel = 6;
// Whether the chapter and scene levels can be used: a chapter at 1 to kDeepestLevel, a scene
// below it (at most kDeepestLevel) or 0.
bool validLevels(int chapterLevel, int sceneLevel);

// "draft", "manuscript", "reading" (any case).
std::optional<Preset> presetFromName(const QString& name);
QString presetName(Preset preset);

// The word count of a title page: to the nearest 100 under 10,000 words, else to the nearest
// 1,000 (never 0 for a manuscript with words).
int approximateWordCount(int words);

// "odt", "docx", "epub", "pdf", "md", "html", "txt" (any case; "markdown", "htm", "text" too).
std::optional<Format> formatFromName(const QString& name);
// The format a file name's extension stands for.
std::optional<Format> formatFromPath(const QString& path);
// The usual extension of a format, without the dot.
QString extensionOf(Format format);

// False (with the reason) when `outPath` is the document file `documentPath` itself: the
// manuscript would take the place of every word of the document.
bool isSafeTarget(const QString& outPath, const QString& documentPath, QString* error = nullptr);

// Called once per node written: how many of `total` nodes are done.
using Progress = std::function<void(int done, int total)>;

// Compiles the nodes of `tree` whose pages lie in the workspace folder `workDir` (`<id>.rtf`,
// the document properties in "File.ini") into `outPath`. Each page is read from its file when
// its turn comes, so only the file being written grows with the manuscript. The target is
// replaced only once the whole manuscript is written.
bool compile(const NodeTreeModel& tree, const QString& workDir, const QString& outPath,
             Format format, const Options& options, const Progress& progress = {},
             QString* error = nullptr);
// The same; `warnings` receives what the manuscript could not hold although it was written
// (characters no installed font can draw in a PDF).
bool compile(const NodeTreeModel& tree, const QString& workDir, const QString& outPath,
             Format format, const Options& options, const Progress& progress, QStringList* warnings,
             QString* error);

} // namespace Manuscript
